// Hostile resume streams: the master's stream of a saved world, mutated (a
// digit changed inside a field, bytes cut or added, messages dropped,
// repeated, swapped or brought in from elsewhere), handed to a slave that
// awaits it. Whatever arrives, nothing crashes, and a slave that starts has a
// world that holds together. Seeded, so a failure repeats; meant to run under
// the address and undefined-behaviour sanitizers too.

#include "network/saved_world_stream.h"

#include "display/frm_map.h"
#include "network/data_in.h"
#include "network/messages.h"
#include "network/new_game_state.h"
#include "platform/program_end.h"
#include "setup/game_state.h"
#include "support/closing_prompts.h"
#include "support/fuzz_random.h"
#include "support/fuzz_rounds.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class ResumePeer : public FuzzRandom {
public:
    explicit ResumePeer(uint32_t seed) : FuzzRandom(seed) {}

    // A message from elsewhere: the slave's own, a new game's, a record or
    // row of any index, or any code with any bytes.
    std::string stranger(const Texts& stream)
    {
        switch (between(0, 6)) {
        case 0: return "60";
        case 1: return "12001";
        case 2: return stream[static_cast<size_t>(between(0, static_cast<int64_t>(stream.size()) - 1))];
        case 3: return "34" + zeroPadded(between(0, 99999), 5) + digits(50) + "A";
        case 4: return "27" + zeroPadded(between(0, 99999), 5) + digits(2);
        case 5: return "57" + zeroPadded(between(0, 40), 3) + digits(16 * between(0, 31));
        default: return zeroPadded(between(0, 99), 2) + randomBytes(between(0, 40));
        }
    }

    std::string digits(int64_t count)
    {
        std::string d;
        for (int64_t i = 0; i < count; ++i)
            d += static_cast<char>('0' + between(0, 9));
        return d;
    }

    void mutate(Texts& t)
    {
        const auto any = [&] { return static_cast<size_t>(between(0, static_cast<int64_t>(t.size()) - 1)); };
        if (t.empty()) {
            t.push_back(stranger(t.empty() ? Texts{"26"} : t));
            return;
        }
        std::string& m = t[any()];
        const auto at = [&] { return static_cast<size_t>(between(2, std::max<int64_t>(2, static_cast<int64_t>(m.size()) - 1))); };
        switch (between(0, 9)) {
        case 0:
        case 1:
        case 2:
            // Most often a digit: the layout still reads, the values are wrong.
            if (m.size() > 2)
                m[at()] = static_cast<char>('0' + between(0, 9));
            break;
        case 3: m.resize(static_cast<size_t>(between(0, static_cast<int64_t>(m.size())))); break;
        case 4: m.insert(std::min(at(), m.size()), randomBytes(between(1, 8))); break;
        case 5: t.erase(t.begin() + static_cast<long>(any())); break;
        case 6: {
            const std::string copy = t[any()];
            t.insert(t.begin() + static_cast<long>(any()), copy);
            break;
        }
        case 7: std::swap(t[any()], t[any()]); break;
        case 8: t.insert(t.begin() + static_cast<long>(any()), stranger(t)); break;
        default:
            if (m.size() > 2)
                m[at()] = static_cast<char>(between(0, 255));
            break;
        }
    }
};

// What a started slave's world must hold to, checked here on its own: every
// live piece on a square, each square's top piece a live piece standing
// there (or none), cargo lists naming live riders on their container's
// square, both capitals live cities.
std::string startedWorldFault()
{
    const int32_t squares = squareCount();
    if (glngTotNumOfPieces < squares + gbytTotNumOfCities || glngTotNumOfPieces > glngGpieceUpperBound ||
        static_cast<int32_t>(Gpiece.size()) != glngGpieceUpperBound + 1)
        return "pieces in use outside the array";
    for (int32_t k = squares + 1; k <= glngTotNumOfPieces; ++k) {
        const PieceInfo& p = Gpiece[static_cast<size_t>(k)];
        if (!p.Alv)
            continue;
        if (p.Loc < 1 || p.Loc > squares)
            return "live piece " + std::to_string(k) + " off the map";
        if (p.Cry.size() > 1)
            for (size_t at = 1; at + 5 <= p.Cry.size(); at += 5) {
                const int32_t rider = std::stoi(p.Cry.substr(at, 5));
                if (rider <= squares || rider > glngTotNumOfPieces || !Gpiece[static_cast<size_t>(rider)].Alv ||
                    Gpiece[static_cast<size_t>(rider)].Loc != p.Loc)
                    return "cargo of " + std::to_string(k) + " names " + std::to_string(rider);
            }
    }
    for (int32_t s = 1; s <= squares; ++s) {
        const int32_t top = Gpiece[static_cast<size_t>(s)].OcI;
        if (top == NoOccupant)
            continue;
        if (top <= squares || top > glngTotNumOfPieces || !Gpiece[static_cast<size_t>(top)].Alv ||
            Gpiece[static_cast<size_t>(top)].Loc != s)
            return "square " + std::to_string(s) + " topped by " + std::to_string(top);
    }
    for (int32_t capital : {squares + 1, squares + 2})
        if (!Gpiece[static_cast<size_t>(capital)].Alv || Gpiece[static_cast<size_t>(capital)].Typ != Typ::City)
            return "capital " + std::to_string(capital);
    return {};
}

} // namespace

TEST(ResumeFuzz, NoHostileStreamCrashesOrStartsTheSlaveOnABrokenWorld)
{
    const auto window = std::make_unique<FrmMap>();
    int ends = 0;
    setProgramEnd([&ends] { ++ends; });
    ClosingPrompts prompts;
    const SavedWorldStream stream = savedWorldStream();
    ResumePeer peer(20261213);
    const int streams = fuzzRounds(3000, 100000);
    int started = 0;
    for (int n = 0; n < streams; ++n) {
        Texts texts = stream.texts;
        for (int64_t k = peer.between(1, 3); k > 0; --k)
            peer.mutate(texts);
        slaveAwaitsStream();
        SentMessages sent;
        for (const std::string& t : texts)
            DataInP(t);
        if (gbolIsGameStarted) {
            ++started;
            const std::string fault = startedWorldFault();
            ASSERT_EQ(fault, "") << "stream " << n;
        }
        ASSERT_FALSE(gbolIsRemoteAction) << "stream " << n;
        // What each start posted for later (windows let go of) is done with
        // between two streams, as a running program's event loop does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(started, 0) << "some mutations leave a world that holds together";
    EXPECT_LT(started, streams) << "most mutations are refused";
    setProgramEnd({});
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gStartHandshake = StartHandshake{};
    gbytGameType = GameType::OnePlayer;
    gbolGameOver = false;
    gbolIsAutoSaveOn = true;
}
