// Hostile and damaged messages fed to the receiver. A peer may send anything:
// whatever arrives, the piece array keeps its size, every live piece stands
// on the map, every cargo string stays well formed and lists only pieces that
// can ride, the images stay within the array, no live piece lies above the
// pieces in use, no creation, move or cargo message changes a city, and
// nothing is echoed back. Seeded, so a failure repeats.

#include "display/sprite_images.h"
#include "model/pieces.h"
#include "network/data_in.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "support/closing_prompts.h"
#include "support/fuzz_random.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int16_t kColumns = 12;
constexpr int16_t kRows = 10;
constexpr int32_t kSquares = int32_t{kColumns} * kRows;

// Two capitals, a Transport with an Infantry aboard and a Transport Chopper
// with an Infantry aboard, in a network game in play.
void smallWorld()
{
    World w(kColumns, kRows);
    w.land(2, 2, 9, 11);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 8, 10);
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 1, 5);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 1, 5);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Green, 4, 4);
    const int32_t rider = w.unit(Typ::Infantry, Own::Green, 4, 4);
    piece(transport).Cry = "A" + zeroPadded(infantry, 5);
    piece(infantry).Cry = "B";
    piece(chopper).Cry = "A" + zeroPadded(rider, 5);
    piece(rider).Cry = "B";
    gbytGameType = GameType::Network;
    w.start();
    // The peer is to move: what it sends is judged by what it says.
    gbytWhosTurn = Own::Red;
}

bool wellFormedCargo(const std::string& cry)
{
    if (cry.empty() || (cry[0] != 'A' && cry[0] != 'B') || (cry.size() - 1) % 5 != 0)
        return false;
    return cry.find_first_not_of("0123456789", 1) == std::string::npos;
}

// The cities as they stand: no message of piece creation, movement or cargo
// may change a city's type, owner, square or life (only a capture may).
struct CityRecord {
    uint8_t typ, own;
    int32_t loc;
    bool alv;
    bool operator==(const CityRecord&) const = default;
};
std::vector<CityRecord> cityRecords()
{
    std::vector<CityRecord> cities;
    for (int32_t i = glngFirstCityIndex; i < glngFirstCityIndex + gbytTotNumOfCities; ++i)
        cities.push_back({piece(i).Typ, piece(i).Own, piece(i).Loc, piece(i).Alv});
    return cities;
}

bool isPieceMessage(const std::string& text)
{
    for (const char* code : {"19", "20", "21", "30"})
        if (text.rfind(code, 0) == 0)
            return true;
    return false;
}

std::string brokenLayout(const std::vector<CityRecord>& citiesBefore, const std::string& text)
{
    if (isPieceMessage(text) && cityRecords() != citiesBefore)
        return "a city changed";
    for (size_t i = static_cast<size_t>(std::max(glngTotNumOfPieces, 0)) + 1; i < Gpiece.size(); ++i)
        if (Gpiece[i].Alv)
            return "live piece " + std::to_string(i) + " above the pieces in use (" +
                   std::to_string(glngTotNumOfPieces) + ")";
    for (size_t i = 1; i < Gpiece.size(); ++i) {
        const PieceInfo& p = Gpiece[i];
        if (!p.Alv || p.Cry.size() < 6 || !wellFormedCargo(p.Cry))
            continue;
        for (size_t at = 1; at + 5 <= p.Cry.size(); at += 5) {
            const auto rider = static_cast<size_t>(std::stol(p.Cry.substr(at, 5)));
            if (rider >= Gpiece.size() || Gpiece[rider].Typ < Typ::Infantry || Gpiece[rider].Typ > Typ::NuclearMissile)
                return "piece " + std::to_string(i) + " carries " + std::to_string(rider) + ", which cannot ride";
        }
    }
    return {};
}

// What must hold after any message, accepted or not; empty when all holds.
std::string brokenInvariant(size_t arraySize, const SentMessages& sent)
{
    if (Gpiece.size() != arraySize)
        return "the piece array changed size";
    if (imgPiece.size() > Gpiece.size() - kSquares)
        return "images past the piece array: " + std::to_string(imgPiece.size());
    if (gbolIsRemoteAction)
        return "the remote-action flag was left on";
    for (size_t i = 1; i < Gpiece.size(); ++i) {
        const PieceInfo& p = Gpiece[i];
        if (p.Alv && (p.Loc < 1 || p.Loc > kSquares))
            return "live piece " + std::to_string(i) + " at square " + std::to_string(p.Loc);
        // A slot never filled has no cargo string at all.
        if ((p.Alv || !p.Cry.empty()) && !wellFormedCargo(p.Cry))
            return "piece " + std::to_string(i) + " has cargo string \"" + p.Cry + "\"";
    }
    for (const std::string& text : sent.texts)
        if (text.rfind("45", 0) != 0)
            return "sent back: " + text;
    return {};
}

uintmax_t errorLogSize()
{
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(errorLogPath(), ec);
    return ec ? 0 : size;
}

class HostilePeer : FuzzRandom {
public:
    explicit HostilePeer(uint32_t seed) : FuzzRandom(seed) {}

    std::string next()
    {
        const int64_t kind = between(0, 99);
        if (kind < 8)
            return randomBytes(between(0, 40));
        if (kind < 12)
            return handledCode() + randomBytes(between(0, 30));
        std::string text = wellFormed();
        if (kind < 40)
            return text;
        for (int64_t n = between(1, 3); n > 0; --n)
            mutate(text);
        return text;
    }

private:
    std::string handledCode()
    {
        static const char* const codes[] = {"19", "20", "21", "30", "32", "33", "44", "45", "55", "63", "64"};
        return codes[between(0, 10)];
    }

    // Mostly the few pieces of this small world, so that messages meet the
    // same pieces again; else anywhere near the array, now and then
    // anywhere a five-digit field reaches.
    int32_t index()
    {
        const int64_t where = between(0, 9);
        if (where < 6)
            return static_cast<int32_t>(between(kSquares + 1, kSquares + 10));
        if (where < 9)
            return static_cast<int32_t>(between(kSquares - 2, static_cast<int64_t>(Gpiece.size()) + 2));
        return static_cast<int32_t>(between(0, 99999));
    }
    int32_t square() { return static_cast<int32_t>(between(0, 9) == 0 ? between(0, 99999) : between(0, kSquares + 1)); }

    std::string cargo()
    {
        std::string cry(1, between(0, 1) ? 'A' : 'B');
        const int64_t entries = between(0, 19) == 0 ? between(100, 3000) : between(0, 4);
        for (int64_t i = 0; i < entries; ++i)
            cry += zeroPadded(index(), 5);
        return cry;
    }

    std::string wellFormed()
    {
        std::string text;
        switch (between(0, 10)) {
        case 0:
            text = pieceImageMessage(static_cast<uint8_t>(between(0, 50)), static_cast<int16_t>(between(0, kRows) * 32),
                                     static_cast<int16_t>(between(0, kColumns) * 32), index(),
                                     static_cast<uint8_t>(between(0, 4)));
            break;
        case 1:
            text = pieceCreatedMessage(index(), static_cast<uint8_t>(between(0, 30)),
                                       static_cast<uint8_t>(between(1, 6)), square(),
                                       static_cast<uint8_t>(between(0, 4)), static_cast<int16_t>(between(0, 99)),
                                       static_cast<int16_t>(between(0, 99)), static_cast<int16_t>(between(0, 999)),
                                       static_cast<uint8_t>(between(0, 9)), static_cast<uint8_t>(between(0, 9)),
                                       index());
            break;
        case 2: text = "21" + zeroPadded(index(), 5) + zeroPadded(square(), 5) + kMessageEnd; break;
        case 3: text = cargoMessage(index(), cargo()); break;
        case 4: text = ownFundsMessage(static_cast<int32_t>(between(INT32_MIN, INT32_MAX))); break;
        case 5: text = yourFundsMessage(static_cast<int32_t>(between(INT32_MIN, INT32_MAX))); break;
        case 6: text = indexQueryMessage(index()); break;
        case 7: text = indexReplyMessage(between(0, 1) == 1); break;
        case 8:
            text = statisticMessage(static_cast<uint8_t>(between(0, 30)), static_cast<uint8_t>(between(0, 9)),
                                    static_cast<int16_t>(between(0, 9999)));
            break;
        case 9: text = allowanceReportMessage(static_cast<int16_t>(between(INT16_MIN, INT16_MAX))); break;
        default: text = "64" + std::to_string(between(INT16_MIN, INT16_MAX)) + kMessageEnd; break;
        }
        // The socket cuts the end mark off before the receiver sees the text.
        return text.substr(0, text.size() - std::string(kMessageEnd).size());
    }

    void mutate(std::string& text)
    {
        const auto at = [&] { return static_cast<size_t>(between(0, static_cast<int64_t>(text.size()))); };
        switch (between(0, 8)) {
        case 0: text.resize(at()); break;
        case 1: text += between(0, 1) ? randomBytes(between(1, 20)) : std::to_string(between(0, INT64_MAX)); break;
        case 2:
            if (!text.empty())
                text[at() % text.size()] = static_cast<char>(between(0, 255));
            break;
        case 3: text.insert(at(), "-"); break;
        case 4: text.insert(at(), std::string(static_cast<size_t>(between(10, 40)), '9')); break;
        case 5: text += std::string(kMessageEnd).substr(0, static_cast<size_t>(between(1, 5))); break;
        case 6: text.resize(std::min<size_t>(text.size(), 2)); break;
        case 7:
            if (!text.empty())
                text[at() % text.size()] = static_cast<char>('0' + between(0, 9));
            break;
        default: text.insert(at(), std::string(static_cast<size_t>(between(1, 300)), '0')); break;
        }
    }
};

TEST(DataInFuzz, HostileMessagesKeepTheWorldWhole)
{
    const ClosingPrompts noWindows;
    constexpr int kMessages = 10000;
    constexpr int kWorldRebuildEvery = 2500;
    HostilePeer peer(20240611);
    SentMessages sent;
    int accepted = 0;
    for (int n = 0; n < kMessages; ++n) {
        if (n % kWorldRebuildEvery == 0)
            smallWorld();
        const size_t arraySize = Gpiece.size();
        const std::string text = peer.next();
        const uintmax_t logSize = errorLogSize();
        const std::vector<CityRecord> cities = cityRecords();
        DataInP(text);
        if (errorLogSize() == logSize)
            ++accepted;
        // A surrender taken is answered, and the fall of the capital told.
        if (text == "48")
            sent.texts.clear();
        std::string broken = brokenInvariant(arraySize, sent);
        if (broken.empty())
            broken = brokenLayout(cities, text);
        ASSERT_EQ(broken, "") << "after message " << n << ": \"" << text << "\"";
        sent.texts.clear();
    }
    // Enough got through that later messages met a changed world.
    EXPECT_GT(accepted, kMessages / 10);
    gbytGameType = GameType::OnePlayer;
    gbolEndGameDone = false;
    gbolGameOver = false;
}

} // namespace
