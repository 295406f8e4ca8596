/*
 * Tests the computer player's search helpers: the computer city nearest a Neutral City and the
 * posture derived from that distance, the closest unit or threatened unit, landing spots, waiting
 * containers, cities lacking a defender, and clearing a unit's orders. Several helpers report
 * through globals (gbytAiPosture, gintAiClosestThreatDistance, gintAiThreatDistance,
 * glngAiCandidateCount), so tests preset or reset them before a call and read them afterwards.
 * Each test builds its own World, so no map carries over between tests.
 */
#include "ai/ai_state.h"
#include "ai/searches.h"
#include "fake_clock.h"

#include "model/geometry.h"
#include "model/pieces.h"
#include "support/world.h"

#include <gtest/gtest.h>

// 13 squares between a computer city and a Neutral City is the last distance
// of posture 1.
TEST(AiSearches, PostureIsOneWithinThirteenSquaresOfANeutralCityElseTwo)
{
    // With Red's city at (5, 5) and the Neutral City at (8, column), the distance is column minus
    // 5: column 18 gives 13 and posture 1, column 19 gives 14 and posture 2.
    struct Row {
        int16_t neutralColumn;
        uint8_t posture;
    };
    for (const Row& r : {Row{18, 1}, Row{19, 2}}) {
        World w(40, 40);
        w.land(1, 1, 40, 40);
        const int32_t red = w.city(Own::Red, 5, 5);
        w.city(Own::Neutral, 8, r.neutralColumn);
        w.city(Own::Green, 30, 30);
        w.start();
        // Zeroed first so a posture left over from an earlier call cannot make the check pass.
        gbytAiPosture = 0;
        EXPECT_EQ(AiFindCpuCityNearestNeutralCityF(), red);
        EXPECT_EQ(gintAiClosestThreatDistance, r.neutralColumn - 5);
        EXPECT_EQ(gbytAiPosture, r.posture) << "distance " << r.neutralColumn - 5;
    }
}

TEST(AiSearches, NoNeutralCityLeftMeansPostureTwoAndTheRedCapital)
{
    World w(40, 40);
    w.land(1, 1, 40, 40);
    w.city(Own::Green, 30, 30);
    const int32_t capital = w.city(Own::Red, 5, 5);
    w.city(Own::Red, 6, 6);
    const int32_t neutral = w.city(Own::Neutral, 8, 8);
    w.start();
    // Marking the only Neutral City dead leaves no city pair to measure.
    piece(neutral).Alv = false;
    EXPECT_EQ(AiFindCpuCityNearestNeutralCityF(), capital);
    EXPECT_EQ(gintAiClosestThreatDistance, 40) << "the map width when no pair is found";
    EXPECT_EQ(gbytAiPosture, 2);
}

TEST(AiSearches, ClosestUnitTakesAnAdjacentCandidateWithoutARouteButNeverItself)
{
    FakeClock clock;
    World w(30, 30);
    // The one land square sits between the two destroyers at columns 10 and 12, cutting off any
    // water route between them.
    w.land(10, 11, 10, 11); // a one-square island: no water route anywhere near it
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 10, 10);
    const int32_t other = w.unit(Typ::Destroyer, Own::Red, 10, 12);
    w.start();
    EXPECT_EQ(AiFindClosestUnitF(ship, Own::Red, Typ::Destroyer, 5, 0), other);
    // Only the other destroyer is counted, not the searching ship itself.
    EXPECT_EQ(glngAiCandidateCount, 1);
    // The reverse call returns the first ship, so the result does not depend on which unit was
    // created first.
    EXPECT_EQ(AiFindClosestUnitF(other, Own::Red, Typ::Destroyer, 5, 0), ship);
}

TEST(AiSearches, ThreatTextIsFiveDigitsOfPieceAndThreeOfDistance)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    w.city(Own::Green, 2, 2);
    w.city(Own::Red, 20, 20);
    const int32_t gun = w.unit(Typ::Artillery, Own::Red, 10, 10);
    w.unit(Typ::Infantry, Own::Green, 10, 17);
    w.start();
    char expected[16];
    // The gun's piece index padded to five digits, then distance 7 (infantry at column 17, gun at
    // column 10) padded to three; for piece 42 this would give "00042007".
    std::snprintf(expected, sizeof expected, "%05d007", static_cast<int>(gun));
    EXPECT_EQ(AiFindClosestThreatenedUnitAnyTypeF(Typ::Artillery), expected);
    // No Heavy Tank exists, so the text "Zero" is returned instead of digits.
    EXPECT_EQ(AiFindClosestThreatenedUnitAnyTypeF(Typ::HeavyTank), "Zero");
}

TEST(AiSearches, ClosestThreatWithoutPairLeavesTheCallersMark)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    w.city(Own::Green, 2, 2);
    w.start();
    // -1 acts as the caller's mark; with no pair found it must survive the call, while
    // gintAiClosestThreatDistance is set to the map width, 30.
    gintAiThreatDistance = -1;
    EXPECT_EQ(AiFindClosestThreatenedUnitF(Typ::City, Typ::City), 0);
    EXPECT_EQ(gintAiClosestThreatDistance, 30);
    EXPECT_EQ(gintAiThreatDistance, -1);
}

TEST(AiSearches, LandingSpotsNearTheTarget)
{
    World w(30, 30);
    w.land(1, 1, 30, 15);
    // (10, 15) is the last land column, so the destroyer at (10, 16) lies on water right beside
    // the target.
    const int32_t target = w.square(10, 15);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 10, 5);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 10, 16);
    w.start();
    // Nearest to the chopper, first in block order on ties: (9, 14).
    EXPECT_EQ(AiFindLandingSpotF(target, chopper), w.square(9, 14));
    // A ship's own square counts as free water.
    EXPECT_EQ(AiFindWaterLandingSpotF(ship, target), w.square(10, 16));
}

TEST(AiSearches, WaitingContainersWakeAndTheLastOnesTopPieceIsGiven)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    w.city(Own::Red, 5, 5);
    const int32_t first = w.unit(Typ::Transport, Own::Red, 5, 5);
    const int32_t second = w.unit(Typ::Transport, Own::Red, 7, 7);
    w.start();
    // Both transports are put on Waiting; the first call moves the first one to Explore and
    // returns the second, and a later call finds nothing left to return.
    piece(first).Mis = Mis::Waiting;
    piece(second).Mis = Mis::Waiting;
    EXPECT_EQ(AiFindWaitingContainerP(Typ::Transport), second);
    EXPECT_EQ(piece(first).Mis, Mis::Explore);
    EXPECT_EQ(AiFindWaitingContainerP(Typ::Transport), 0);
}

TEST(AiSearches, CityToDefendIsTheFirstWithoutADefenderOfTheType)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    const int32_t capital = w.city(Own::Red, 5, 5);
    const int32_t second = w.city(Own::Red, 9, 9);
    // The gun stands in the capital but has no Pat set, so the capital still counts as undefended
    // until Pat names it.
    const int32_t gun = w.unit(Typ::Artillery, Own::Red, 5, 5);
    w.start();
    EXPECT_EQ(AiFindCityToDefendF(Typ::Artillery), capital);
    piece(gun).Pat = capital;
    EXPECT_EQ(AiFindCityToDefendF(Typ::Artillery), second);
}

TEST(AiSearches, ClearUnitOrdersDerivesThePostureFromTheLastDistance)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 5, 5);
    w.start();
    piece(tank).Mis = Mis::Hunt;
    piece(tank).Ord = Ord::Destination;
    piece(tank).Hnt = 17;
    piece(tank).Des = 40;
    // 14 is one past 13, the last distance of posture 1, so clearing the orders yields posture 2.
    gintAiClosestThreatDistance = 14;
    AiClearUnitOrdersP(tank);
    EXPECT_EQ(gbytAiPosture, 2);
    EXPECT_EQ(piece(tank).Mis, Mis::None);
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_EQ(piece(tank).Hnt, 0);
    EXPECT_EQ(piece(tank).Des, 0);
}
