// A started two-player world, seen from the slave, takes hostile messages of
// every code: well-formed ones with random values, damaged ones and noise.
// After each, no city or capital has become anything else, no square has
// changed its terrain but by an engineer's build, no live piece lies above
// the pieces in use, and every cargo entry names a piece that can ride its
// container. Seeded, so a failure repeats.

#include "network/data_in.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/messages_layout.h"
#include "network/receiver_rules.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "support/closing_prompts.h"
#include "support/fuzz_random.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Squares are pieces 1 to kSquares (400 here), so cities and units start at kSquares + 1, as the
// cargo check in broken() assumes.
constexpr int16_t kSize = 20;
constexpr int32_t kSquares = int32_t{kSize} * kSize;

// Capitals, two neutral cities, and units of both sides: Green's Transport
// with a tank aboard, its carrier with a fighter, its engineer, bomber and
// missile; Red's tank, fighter, engineer and destroyer.
void startedWorld()
{
    World w(kSize, kSize);
    w.land(2, 2, 10, 19);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 9, 18);
    w.city(Own::Neutral, 5, 10);
    w.city(Own::Neutral, 8, 5);
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 12, 5);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 12, 5);
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 14, 8);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 14, 8);
    w.unit(Typ::Engineer, Own::Green, 4, 4);
    w.unit(Typ::Bomber, Own::Green, 6, 12);
    w.unit(Typ::TacticalMissile, Own::Green, 7, 14);
    w.unit(Typ::HeavyTank, Own::Red, 8, 16);
    w.unit(Typ::Fighter, Own::Red, 9, 15);
    w.unit(Typ::Engineer, Own::Red, 7, 17);
    w.unit(Typ::Destroyer, Own::Red, 12, 16);
    // A container's cargo is "A" followed by each rider's index as five zero-padded digits, and
    // its rider is marked "B"; broken() reads the indexes back in five-character steps from
    // position 1.
    piece(transport).Cry = "A" + zeroPadded(tank, 5);
    piece(tank).Cry = "B";
    piece(carrier).Cry = "A" + zeroPadded(fighter, 5);
    piece(fighter).Cry = "B";
    // The game type is set before start(); the world is then seen as the slave, player 2, with
    // both end-of-game flags cleared so each rebuilt world begins with the war still on.
    gbytGameType = GameType::Network;
    w.start();
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbolEndGameDone = false;
    gbolGameOver = false;
}

class HostileMaster : FuzzRandom {
public:
    explicit HostileMaster(uint32_t seed) : FuzzRandom(seed) {}

    std::string next()
    {
        // A kind below 5 gives noise of up to 40 random bytes, 5 to 59 an intact message, and the
        // rest a message damaged one to three times.
        const int64_t kind = between(0, 99);
        if (kind < 5)
            return randomBytes(between(0, 40));
        std::string text = wellFormed();
        if (kind < 60)
            return text;
        for (int64_t n = between(1, 3); n > 0; --n)
            mutate(text);
        return text;
    }

private:
    // A field's value: mostly the pieces and squares of this world, else
    // anything its width holds.
    int64_t value(const wire::Field& f)
    {
        // Flags get 0 or 1 and one-wide fields a single digit; five-wide fields mostly get a
        // square (1 to 400) or one of the first twenty pieces past them (401 to 420). Any other
        // field takes any value its width holds: width 3 gives max 1000, so 0 to 999.
        if (f.kind == wire::Kind::Flag)
            return between(0, 1);
        if (f.kind == wire::Kind::Digit || f.width == 1)
            return between(0, 9);
        if (f.kind == wire::Kind::Number)
            return between(-100000, 100000);
        if (f.width == 5 && between(0, 3) > 0)
            return between(0, 1) ? between(1, kSquares) : between(kSquares + 1, kSquares + 20);
        int64_t max = 1;
        for (int i = 0; i < f.width; ++i)
            max *= 10;
        return between(0, max - 1);
    }

    std::string text()
    {
        static const char* const texts[] = {"", "A", "B", "AirBase", "OilRig", "Patriot", "Hed-Nacu", "x-y-z"};
        std::string t = texts[between(0, 7)];
        // A lone "A" or "B" gains up to three five-digit indexes of pieces 401 to 420, the shape
        // of a cargo entry.
        if (t.size() == 1)
            for (int64_t n = between(0, 3); n > 0; --n)
                t += zeroPadded(between(kSquares + 1, kSquares + 20), 5);
        return t;
    }

    std::string wellFormed()
    {
        for (;;) {
            const int code = static_cast<int>(between(10, 66));
            const wire::Layout* layout = wire::layoutOf(code);
            // A code with no layout still goes out as its two digits plus random bytes, so the
            // receiver also meets codes it has no layout for.
            if (!layout)
                return zeroPadded(code, 2) + randomBytes(between(0, 10));
            std::vector<int64_t> numbers;
            for (const wire::Field& f : layout->head)
                numbers.push_back(value(f));
            if (!layout->group.empty())
                for (int64_t g = between(0, 4); g > 0; --g)
                    for (const wire::Field& f : layout->group)
                        numbers.push_back(value(f));
            std::string built = wire::buildMessage(code, numbers, layout->text ? text() : std::string());
            // The builder appends the end mark, and it is cut off here because DataInP is given
            // the body alone.
            return built.substr(0, built.size() - std::string(kMessageEnd).size());
        }
    }

    void mutate(std::string& text)
    {
        // at() can return text.size(), so a resize may keep the whole text and an insert may
        // append; case 2 takes it modulo the size to stay inside the text.
        const auto at = [&] { return static_cast<size_t>(between(0, static_cast<int64_t>(text.size()))); };
        switch (between(0, 5)) {
        case 0: text.resize(at()); break;
        case 1: text += randomBytes(between(1, 10)); break;
        case 2:
            if (!text.empty())
                text[at() % text.size()] = static_cast<char>('0' + between(0, 9));
            break;
        case 3: text.insert(at(), "-"); break;
        case 4: text.insert(at(), std::string(static_cast<size_t>(between(1, 9)), '0')); break;
        default:
            // Only characters after the first two are erased, so the message code survives; with
            // three characters, index 2 is removed.
            if (text.size() > 2)
                text.erase(2 + at() % (text.size() - 2), 1);
            break;
        }
    }
};

// Returns an empty string while every rule holds, otherwise a description of the first one broken.
std::string broken(const std::vector<uint8_t>& terrain, const std::string& text)
{
    for (int32_t s = 1; s <= kSquares; ++s)
        if (piece(s).Typ != terrain[static_cast<size_t>(s)] && !text.starts_with("29"))
            return "square " + std::to_string(s) + " changed its terrain";
    for (int32_t c = glngFirstCityIndex; c < glngFirstCityIndex + gbytTotNumOfCities; ++c) {
        const PieceInfo& city = piece(c);
        if (!city.Alv)
            continue;
        const bool capital = c == glngGreenCapital || c == glngRedCapital;
        // Dead cities are skipped. A live capital must still be a City, and any other city may
        // only be a City or a NeutralCity.
        if (city.Typ != Typ::City && (capital || city.Typ != Typ::NeutralCity))
            return "city " + std::to_string(c) + " became type " + std::to_string(city.Typ);
    }
    for (size_t i = static_cast<size_t>(glngTotNumOfPieces) + 1; i < Gpiece.size(); ++i)
        if (Gpiece[i].Alv)
            return "live piece " + std::to_string(i) + " above the pieces in use";
    for (int32_t i = kSquares + 1; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        // An entry shorter than six characters holds no rider index. For "A00412" the loop reads
        // one rider, 412, which must lie within Gpiece and be able to ride its container's type.
        if (!p.Alv || p.Cry.size() < 6)
            continue;
        for (size_t at = 1; at + 5 <= p.Cry.size(); at += 5) {
            const int32_t rider = std::stoi(p.Cry.substr(at, 5));
            if (rider < 1 || rider >= static_cast<int32_t>(Gpiece.size()) || !datain::canRide(p.Typ, piece(rider).Typ))
                return "piece " + std::to_string(i) + " carries " + std::to_string(rider) + ", no rider of it";
        }
    }
    return {};
}

TEST(StartedWorldFuzz, AHundredThousandHostileMessagesOfEveryCode)
{
    const ClosingPrompts noWindows;
    SentMessages sent;
    HostileMaster peer(20261212);
    constexpr int kMessages = 100000;
    for (int n = 0; n < kMessages; ++n) {
        // The world is rebuilt at messages 0, 5000, 10000 and so on, twenty times in all, so
        // damage can build up within a run of 5000 messages without a world surviving for the
        // whole test.
        if (n % 5000 == 0)
            startedWorld();
        // The peer is to move, so its messages meet every check there is.
        gbytWhosTurn = Own::Green;
        // The snapshot is retaken before every message, so only the latest message is blamed for a
        // change; index 0 stays unused.
        std::vector<uint8_t> terrain(static_cast<size_t>(kSquares) + 1);
        for (int32_t s = 1; s <= kSquares; ++s)
            terrain[static_cast<size_t>(s)] = piece(s).Typ;
        const std::string text = peer.next();
        DataInP(text);
        ASSERT_EQ(broken(terrain, text), "") << "after message " << n << ": \"" << text << "\"";
        // Clearing the sent texts each round keeps them from growing over the 100000 messages.
        sent.texts.clear();
    }
    // The globals go back to a one-player game played by the master, so later tests do not start
    // as this slave.
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbytGameType = GameType::OnePlayer;
    gbolEndGameDone = false;
    gbolGameOver = false;
}

} // namespace
