// The weapon messages of a hostile or damaged peer: missile strikes (38, 42),
// the nuclear blast (37), Patriot kills (39), mine blasts (41), a bomber's
// kill (31) and thefts (65). Whatever arrives, the piece array keeps its
// size, every live piece stands on the map, the flags the receivers raise
// are down again, and nothing is echoed back. Seeded, so a failure repeats.

#include "combat/unload_unit.h"
#include "model/pieces.h"
#include "network/data_in.h"
#include "network/messages.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int16_t kSide = 30;
constexpr int32_t kSquares = int32_t{kSide} * kSide;

// Red's weapons and targets next to Green's, on land and sea, in a network
// game seen from the hosting machine.
void weaponsWorld()
{
    World w(kSide, kSide);
    w.land(1, 1, 30, 15);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 3);
    w.city(Own::Green, 10, 12);
    w.city(Own::Red, 12, 12);
    gstrCityNames = {"", "A", "B", "C", "D"};
    w.unit(Typ::HeavyTank, Own::Green, 10, 12);
    w.unit(Typ::TacticalMissile, Own::Red, 10, 13);
    w.unit(Typ::NuclearMissile, Own::Red, 11, 12);
    w.unit(Typ::Bomber, Own::Red, 9, 12);
    w.unit(Typ::Patriot, Own::Green, 11, 14);
    w.unit(Typ::Destroyer, Own::Green, 10, 20);
    w.unit(Typ::Mine, Own::Red, 10, 21);
    w.unit(Typ::Transport, Own::Red, 11, 21);
    w.unit(Typ::Mine, Own::Green, 12, 21);
    w.unit(Typ::OilRig, Own::Green, 9, 21);
    w.unit(Typ::TacticalMissile, Own::Green, 13, 13);
    gbytGameType = GameType::Network;
    w.start();
    gbytWhosTurn = 2;
}

std::string brokenInvariant(size_t arraySize, const SentMessages& sent)
{
    if (Gpiece.size() != arraySize)
        return "the piece array changed size";
    if (gbolIsRemoteAction)
        return "the remote-action flag was left on";
    if (gbolUnloadQuietly)
        return "removals left quiet";
    if (gbolIsOrderInProgress)
        return "orders left held off";
    for (size_t i = 1; i < Gpiece.size(); ++i)
        if (Gpiece[i].Alv && (Gpiece[i].Loc < 1 || Gpiece[i].Loc > kSquares))
            return "live piece " + std::to_string(i) + " at square " + std::to_string(Gpiece[i].Loc);
    for (const std::string& text : sent.texts)
        for (const char* echo : {"31", "37", "38", "39", "41", "42", "65"})
            if (text.rfind(echo, 0) == 0)
                return "sent back: " + text;
    return {};
}

TEST(WeaponReceiversFuzz, HostileWeaponMessagesKeepTheWorldWhole)
{
    std::mt19937 rng(16);
    auto between = [&](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(rng); };
    auto index = [&] {
        const int64_t where = between(0, 9);
        if (where < 7)
            return zeroPadded(between(kSquares + 1, kSquares + 15), 5);
        if (where < 9)
            return zeroPadded(between(0, kSquares + 300), 5);
        return zeroPadded(between(0, 99999), 5);
    };
    const char* codes[] = {"31", "37", "38", "39", "41", "42", "65"};
    for (int round = 0; round < 100; ++round) {
        weaponsWorld();
        SentMessages sent;
        const size_t arraySize = Gpiece.size();
        for (int n = 0; n < 100; ++n) {
            const std::string code = codes[between(0, 6)];
            std::string text = code;
            if (code == "65")
                text += zeroPadded(between(0, 1200), 3) + zeroPadded(between(0, 30), 2);
            else
                text += index() + index() + (code == "31" ? index() : "");
            if (between(0, 3) == 0) {
                const auto at = static_cast<size_t>(between(0, static_cast<int64_t>(text.size())));
                if (between(0, 1) == 0)
                    text.insert(at, 1, static_cast<char>(between(0, 255)));
                else if (at < text.size())
                    text.erase(at, 1);
            }
            DataInP(text);
            const std::string broken = brokenInvariant(arraySize, sent);
            ASSERT_TRUE(broken.empty()) << broken << " after " << text;
        }
    }
}

} // namespace
