#include "ai/artillery_defence.h"

#include "purchase_fixture.h"
#include "support/world.h"

struct ArtilleryCase {
    int16_t enemyRow;      // a Green Infantry at (row, 18)
    bool spit;             // the front city has only two land neighbours
    bool allDefended;
    int expected;          // 0 none, 1 the front city, 2 the Red capital
};

class AiArtilleryDefence : public AiPurchase, public ::testing::WithParamInterface<ArtilleryCase> {};

// Red capital (25,25) and a front city (20,18); the Green capital at (3,3) is
// the human city facing them, the front city nearer it.
TEST_P(AiArtilleryDefence, ArtilleryForTheCityNearestTheFacingHumanCity)
{
    const ArtilleryCase c = GetParam();
    World w = twoCapitalsWorld();
    const int32_t front = w.city(Own::Red, 20, 18);
    w.unit(Typ::Infantry, Own::Green, c.enemyRow, 18);
    if (c.allDefended)
        for (int32_t city : {glngRedCapital, front})
            piece(w.unit(Typ::Artillery, Own::Red, 26, 26)).Pat = city;
    w.start();
    if (c.spit) {
        // Water all round but two land squares.
        for (int16_t row = 19; row <= 21; ++row)
            for (int16_t col = 17; col <= 19; ++col)
                if (row != 20 || col != 18)
                    piece(w.square(row, col)).Typ = Typ::Water;
        piece(w.square(20, 19)).Typ = Typ::Clear;
        piece(w.square(21, 19)).Typ = Typ::Mountain;
    }
    glngPlayer2BankAccount = 5000;
    const size_t before = computerUnits(Typ::Artillery).size();

    AiBuyArtilleryForDefenseP();

    const std::vector<int32_t> artillery = computerUnits(Typ::Artillery);
    if (c.expected == 0) {
        EXPECT_EQ(artillery.size(), before);
        EXPECT_EQ(glngPlayer2BankAccount, 5000);
        return;
    }
    ASSERT_EQ(artillery.size(), before + 1);
    const int32_t city = c.expected == 1 ? front : glngRedCapital;
    const PieceInfo& a = piece(artillery.back());
    EXPECT_EQ(a.Loc, piece(city).Loc);
    EXPECT_EQ(a.Pat, city);
    EXPECT_EQ(a.Ord, Ord::None);
    EXPECT_EQ(a.Mis, Mis::None);
    EXPECT_EQ(glngPlayer2BankAccount, 5000 - 810);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiArtilleryDefence,
                         ::testing::Values(ArtilleryCase{10, false, false, 1},   // 10 squares: still a threat
                                           ArtilleryCase{9, false, false, 0},    // 11 squares
                                           ArtilleryCase{10, true, false, 2},    // the front city on a spit
                                           ArtilleryCase{10, false, true, 0}));  // every city has one
