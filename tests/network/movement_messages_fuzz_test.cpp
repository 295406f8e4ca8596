// Hostile and damaged step messages (35, 36, 43) fed to the receiver:
// whatever arrives, the piece array keeps its size, every live piece stands
// on the map, no city is removed and the remote-action flag ends off.
// Seeded, so a failure repeats.

#include "model/pieces.h"
#include "network/data_in.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/movement_messages.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Builds a small land map with one Green city, one Red city and twelve Red units, switches to a
// network game, and feeds 3000 randomly built step messages to DataInP. Each message is cut back,
// sometimes padded or truncated, then checked for invariants.
constexpr int16_t kColumns = 12;
constexpr int16_t kRows = 10;
// 12 × 10 = 120, so a live piece's Loc must lie in 1..120.
constexpr int32_t kSquares = int32_t{kColumns} * kRows;

TEST(MovementMessagesFuzz, HostileStepMessagesKeepTheWorldWhole)
{
    World w(kColumns, kRows);
    w.land(2, 2, 9, 11);
    const int32_t green = w.city(Own::Green, 3, 3);
    const int32_t red = w.city(Own::Red, 8, 10);
    for (int16_t c = 4; c <= 9; ++c) {
        w.unit(Typ::Fighter, Own::Red, 5, c);
        w.unit(Typ::LiteTank, Own::Red, 6, c);
    }
    gbytGameType = GameType::Network;
    w.start();
    SentMessages sent;
    std::mt19937 rng(20261212);
    const auto between = [&](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(rng);
    };
    const auto index = [&]() -> int32_t {
        // Three times in four the value falls in 118..140, around the last valid square; otherwise
        // it falls anywhere in 0..99999.
        return static_cast<int32_t>(between(0, 3) ? between(kSquares - 2, kSquares + 20) : between(0, 99999));
    };
    const size_t size = Gpiece.size();
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        switch (between(0, 2)) {
        case 0: text = departureMessage(index(), index()); break;
        case 1: text = unitLostMessage(index(), index()); break;
        default: text = killUnitMessage(index(), index(), index()); break;
        }
        // The end marker is dropped, so inserts and cuts below always land inside the message
        // body.
        text.resize(text.size() - std::string(kMessageEnd).size());
        // One message in four gets a "-" or one to four zeros inserted at any position, ends
        // included.
        if (between(0, 3) == 0)
            text.insert(static_cast<size_t>(between(0, static_cast<int64_t>(text.size()))),
                        between(0, 1) ? "-" : std::string(static_cast<size_t>(between(1, 4)), '0'));
        // One in six is cut to a random length, which may leave it empty.
        if (between(0, 5) == 0)
            text.resize(static_cast<size_t>(between(0, static_cast<int64_t>(text.size()))));
        DataInP(text);
        // Placed after DataInP, so each assertion below reports the message that broke it.
        SCOPED_TRACE(text);
        ASSERT_EQ(Gpiece.size(), size);
        ASSERT_FALSE(gbolIsRemoteAction);
        ASSERT_TRUE(piece(green).Alv && piece(red).Alv);
        ASSERT_EQ(piece(green).Own, Own::Green);
        for (size_t p = 1; p < Gpiece.size(); ++p)
            if (Gpiece[p].Alv) {
                ASSERT_TRUE(Gpiece[p].Loc >= 1 && Gpiece[p].Loc <= kSquares) << p;
            }
    }
    // Set back so that later tests run as a one-player game.
    gbytGameType = GameType::OnePlayer;
}

} // namespace
