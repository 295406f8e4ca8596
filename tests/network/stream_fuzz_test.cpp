// Byte streams from a hostile or broken peer, cut into messages by the frame
// reader and replayed through the receiver in arrival order: random bytes,
// real messages, mutated ones, end marks split across pieces, floods without
// an end mark. Whatever arrives, nothing crashes, the reader never holds more
// than one frame's limit, and the piece array keeps its size. Seeded, so a
// failure repeats; meant to run under the address and undefined-behaviour
// sanitizers too.

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/frame_reader.h"
#include "network/incoming.h"
#include "network/loopback.h"
#include "network/messages.h"
#include "platform/program_end.h"
#include "setup/game_state.h"
#include "support/fuzz_random.h"
#include "support/world.h"
#include "turns/end_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr int kStreams = 100000;
constexpr int kWorldRebuildEvery = 5000;

class StreamPeer : public FuzzRandom {
public:
    explicit StreamPeer(uint32_t seed) : FuzzRandom(seed) {}

    // A message of this world, a real one of another, or digits of any code.
    std::string message()
    {
        const auto piece = static_cast<int32_t>(between(880, 920));
        switch (between(0, 7)) {
        case 0: return unitMovedMessage(piece, static_cast<int32_t>(between(1, 901)));
        case 1: return waitOrderMessage(piece);
        case 2: return chatMessage(randomBytes(between(0, 30)));
        case 3: return connectionTestMessage(static_cast<uint8_t>(between(0, 3)));
        case 4: return indexQueryMessage(piece);
        case 5: return statisticMessage(static_cast<uint8_t>(between(0, 30)), 1, 5);
        case 6: return mixedMessage(static_cast<int>(between(0, 5999)));
        default: return zeroPadded(between(0, 99), 2) + randomBytes(between(0, 40)) + kMessageEnd;
        }
    }

    void mutate(std::string& text)
    {
        const auto at = [&] { return static_cast<size_t>(between(0, static_cast<int64_t>(text.size()))); };
        switch (between(0, 5)) {
        case 0: text.resize(at()); break;
        case 1: text.insert(at(), randomBytes(between(1, 10))); break;
        case 2:
            if (!text.empty())
                text[at() % text.size()] = static_cast<char>(between(0, 255));
            break;
        case 3: text.insert(at(), std::string(kMessageEnd).substr(0, static_cast<size_t>(between(1, 5)))); break;
        case 4: text.insert(at(), std::string(static_cast<size_t>(between(1, 20)), '9')); break;
        default: break;
        }
    }

    std::string stream()
    {
        const int64_t kind = between(0, 99);
        if (kind == 0)
            return std::string(static_cast<size_t>(between(64 * 1024, 80 * 1024)), '7') + message();
        if (kind < 20)
            return randomBytes(between(0, 64));
        std::string s;
        for (int64_t n = between(1, 4); n > 0; --n) {
            std::string m = message();
            if (between(0, 1))
                mutate(m);
            s += m;
        }
        return s;
    }

    // The stream in the pieces the network might hand over.
    std::vector<std::string> pieces(const std::string& s)
    {
        std::vector<std::string> out;
        for (size_t at = 0; at < s.size();) {
            const auto n = static_cast<size_t>(between(1, 64));
            out.push_back(s.substr(at, n));
            at += n;
        }
        return out;
    }

};

void networkWorld()
{
    World w = twoCapitalsWorld();
    w.unit(Typ::Transport, Own::Green, 1, 5);
    w.unit(Typ::Infantry, Own::Red, 20, 20);
    w.unit(Typ::Fighter, Own::Red, 21, 21);
    gbytGameType = GameType::Network;
    w.start();
}

} // namespace

TEST(StreamFuzz, NoStreamCrashesOrOutgrowsTheReader)
{
    int ends = 0;
    setProgramEnd([&ends] { ++ends; });
    SentMessages sent;
    StreamPeer peer(20261212);
    size_t arraySize = 0;
    int overflows = 0;
    for (int n = 0; n < kStreams; ++n) {
        if (n % kWorldRebuildEvery == 0) {
            networkWorld();
            gbolGameOver = false;
            arraySize = Gpiece.size();
        }
        FrameReader reader;
        for (const std::string& piece : peer.pieces(peer.stream())) {
            for (const std::string& text : reader.feed(piece))
                receiveMessageP(text);
            ASSERT_LT(reader.pending(), FrameReader::kMaxFrame + std::string_view(kMessageEnd).size())
                << "stream " << n;
        }
        overflows += reader.overflowed();
        ASSERT_EQ(Gpiece.size(), arraySize) << "stream " << n;
        ASSERT_FALSE(gbolIsRemoteAction) << "stream " << n;
        sent.texts.clear();
    }
    EXPECT_GT(overflows, 0) << "floods were among the streams";
    gbytGameType = GameType::OnePlayer;
    gbolGameOver = false;
    setProgramEnd({});
}
