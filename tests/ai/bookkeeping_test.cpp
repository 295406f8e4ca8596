/*
 * Checks the computer's per-turn bookkeeping. AiRefreshPacksAndChoppersP rebuilds wolf packs from
 * live Red Battleships and the Red ships whose Pat names them, and sets the posture and the
 * missions of choppers in cities. AiDoEndOfTurnStuffForCpuP hides what lies under the top piece
 * and trims the attacking sub list. The fixture is AiPurchase under another name, and each test
 * builds its own twoCapitalsWorld.
 */
#include "ai/bookkeeping.h"

#include "ai/computer_turn.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/piece_life.h"
#include "purchase_fixture.h"
#include "support/world.h"

using AiBookkeeping = AiPurchase;

TEST_F(AiBookkeeping, BattleGroupsAreRebuiltFromTheBattleshipsAndTheirMembers)
{
    World w = twoCapitalsWorld();
    const int32_t first = w.unit(Typ::Battleship, Own::Red, 29, 10);
    const int32_t member = w.unit(Typ::Destroyer, Own::Red, 29, 11);
    const int32_t stray = w.unit(Typ::Submarine, Own::Red, 29, 12);
    const int32_t guard = w.unit(Typ::Destroyer, Own::Red, 29, 13);
    const int32_t green = w.unit(Typ::Destroyer, Own::Green, 29, 14);
    const int32_t second = w.unit(Typ::Battleship, Own::Red, 29, 15);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 20, 20);
    w.start();
    // Pat names a leader for member, a tank that leads no pack for stray, the capital for guard,
    // and a leader for a Green ship.
    piece(member).Pat = first;
    piece(stray).Pat = tank;  // names a unit that leads no pack
    piece(guard).Pat = glngRedCapital;
    piece(green).Pat = first;
    // Slot 0 is an empty WolfPack; slot 1 holds a stale pack led by 999 with a count of 1, all of
    // which the refresh is expected to replace.
    gWolfPacks = {WolfPack{}, WolfPack{999, "00999"}};
    gintWolfPackCount = 1;

    AiRefreshPacksAndChoppersP();

    ASSERT_EQ(gintWolfPackCount, 2);
    EXPECT_EQ(gWolfPacks.at(1).leader, first);
    // members is built from cargoEntry strings, so a pack with one member equals exactly
    // cargoEntry(member).
    EXPECT_EQ(gWolfPacks.at(1).members, cargoEntry(member));
    EXPECT_EQ(gWolfPacks.at(2).leader, second);
    EXPECT_EQ(gWolfPacks.at(2).members, "");
    EXPECT_EQ(piece(stray).Pat, 0) << "no pack has that leader";
    EXPECT_EQ(piece(guard).Pat, glngRedCapital) << "a city it defends is kept";
    EXPECT_EQ(piece(green).Pat, first) << "the human's ships are not the computer's business";

    // With both leaders dead, every pack is expected to vanish and the member's Pat to be cleared.
    kill(first);
    kill(second);
    AiRefreshPacksAndChoppersP();
    EXPECT_EQ(gintWolfPackCount, 0);
    EXPECT_EQ(piece(member).Pat, 0);
}

TEST_F(AiBookkeeping, ChoppersInCitiesLoadOrWaitInPostureOneOnly)
{
    World w = twoCapitalsWorld();
    w.city(Own::Neutral, 20, 20);
    const int32_t loaded = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 25, 25);
    const int32_t empty = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    const int32_t afield = w.unit(Typ::TransportChopper, Own::Red, 22, 22);
    w.start();
    // Posture starts at 2; the Neutral City at (20, 20), 5 squares from (25, 25), is expected to
    // set it to 1.
    gbytAiPosture = 2;

    AiRefreshPacksAndChoppersP();

    EXPECT_EQ(gbytAiPosture, 1) << "a computer city 5 squares from a Neutral City";
    // The loaded chopper is expected to pick up the tank on its square, its Cry becoming "A" plus
    // the tank's entry, while the empty chopper waits.
    EXPECT_EQ(piece(loaded).Cry, "A" + cargoEntry(tank));
    EXPECT_NE(piece(loaded).Mis, Mis::Waiting);
    EXPECT_EQ(piece(empty).Mis, Mis::Waiting);
    EXPECT_EQ(piece(afield).Mis, Mis::None) << "not in a city";
}

TEST_F(AiBookkeeping, NoChopperWaitsInPostureTwo)
{
    World w = twoCapitalsWorld();
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    w.start();

    AiRefreshPacksAndChoppersP();

    EXPECT_EQ(gbytAiPosture, 2) << "no Neutral City at all";
    EXPECT_EQ(piece(chopper).Mis, Mis::None);
}

TEST_F(AiBookkeeping, EndOfTurnHidesWhatIsUnderTheTopPieceAndForgetsAttackingSubs)
{
    World w = twoCapitalsWorld();
    // top and under share (29, 5); only the top piece's sprite is expected to stay visible.
    const int32_t top = w.unit(Typ::Transport, Own::Red, 29, 5);
    const int32_t under = w.unit(Typ::Destroyer, Own::Red, 29, 5);
    w.start();
    // Slot 0 is the zero placeholder and 1234 is one recorded sub with a count of 1; the list is
    // expected to shrink back to the single slot.
    glngAttackingSubs = {0, 1234};
    gintAttackingSubCount = 1;

    AiDoEndOfTurnStuffForCpuP();

    EXPECT_TRUE(spriteImage(GetICIF(top)).visible);
    EXPECT_FALSE(spriteImage(GetICIF(under)).visible);
    EXPECT_EQ(glngAttackingSubs.size(), 1u) << "no entries beyond the unused one";
}
