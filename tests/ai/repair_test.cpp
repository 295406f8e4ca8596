/*
 * Tests AiRepairUnitP on a fixture map: a damaged unit standing in a computer city mends in place,
 * a unit outside is sent to a city its kind can reach, and a unit with no such city is left as it
 * was. RecordingPlayer is installed as the sound player with sound switched on, so
 * repairSoundPlayed can tell from the recorded file names whether the repair sound was played.
 * TearDown removes the player and switches sound off again, so later tests do not write to this
 * fixture's recorder.
 */
#include "ai/repair.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every file name passed to play, in order; stop does nothing, so only plays are
// observable.
class RecordingPlayer final : public SoundPlayer {
public:
    void play(const std::string& file, bool) override { files.push_back(file); }
    void stop() override {}
    std::vector<std::string> files;
};

// Land on the west half with Red's capital on the coast, the sea to the
// east; Green's capital far in the north-west corner.
class RepairWorld : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t redCity = 0;
    RecordingPlayer player;
    void SetUp() override
    {
        // Columns 1 to 15 are land and the rest is sea, so Red's city at (20, 15) sits on the last
        // land column, on the coast.
        w.land(1, 1, 30, 15);
        w.city(Own::Green, 2, 2);
        redCity = w.city(Own::Red, 20, 15);
        setSoundPlayer(&player);
        gbolSoundOn = true;
    }
    void TearDown() override
    {
        setSoundPlayer(nullptr);
        gbolSoundOn = false;
    }
    // Creates a Red unit with its full daily speed from GetMaxSpeedF, meaning it has not moved
    // yet, and the given strength.
    int32_t unit(uint8_t type, int16_t row, int16_t column, int16_t strength)
    {
        const int32_t u = w.unit(type, Own::Red, row, column);
        piece(u).Spd = GetMaxSpeedF(0, type);
        piece(u).Str = strength;
        return u;
    }
    bool repairSoundPlayed() const
    {
        // The repair sound is recognised by its full path, "Sounds/" followed by the file name of
        // sound 11.
        for (const std::string& f : player.files)
            if (f == "Sounds/" + soundFileName(11))
                return true;
        return false;
    }
};

} // namespace

TEST_F(RepairWorld, InACityAUnitWithItsWholeDayMendsOnePointForAllItsMovement)
{
    struct Row {
        const char* name;
        int16_t strength;
        int16_t spent;
        int16_t strengthAfter;
        bool mended;
    };
    for (const Row r : {Row{"damaged", 3, 0, 4, true}, Row{"already full", 6, 0, 6, true},
                        Row{"has moved today", 3, 1, 3, false}}) {
        player.files.clear();
        // The tank stands on Red's city square (20, 15), so every row is a repair inside a city.
        const int32_t tank = unit(Typ::HeavyTank, 20, 15, r.strength);
        const int16_t full = piece(tank).Spd;
        // Subtracting any spent points means the unit no longer has its whole day, which is what
        // stops the repair in the third row.
        piece(tank).Spd = static_cast<int16_t>(full - r.spent);

        AiRepairUnitP(tank);

        EXPECT_EQ(piece(tank).Str, r.strengthAfter) << r.name;
        // A mended unit's speed drops to 0; the "already full" row still uses up its day and plays
        // the sound, though its strength stays at 6.
        EXPECT_EQ(piece(tank).Spd, r.mended ? 0 : full - r.spent) << r.name;
        EXPECT_EQ(repairSoundPlayed(), r.mended) << r.name;
        EXPECT_EQ(piece(tank).Ord, Ord::None) << r.name;
    }
}

TEST_F(RepairWorld, OutsideACityAUnitIsSentOnlyToACityItsKindCanReach)
{
    // An inland Red city: no ship reaches it, the tank walks there, a plane flies.
    const int32_t inland = w.city(Own::Red, 10, 10);
    struct Row {
        const char* name;
        uint8_t type;
        int16_t row, column;
        int32_t city;
    };
    for (const Row r : {Row{"tank walks to the nearest city", Typ::HeavyTank, 10, 8, inland},
                        Row{"destroyer sails past the inland city to the coast", Typ::Destroyer, 10, 17, redCity},
                        Row{"fighter flies to the nearest city", Typ::Fighter, 10, 17, inland}}) {
        const int32_t u = unit(r.type, r.row, r.column, 1);
        // Set to a nonzero value so the test can see the repair order clear it to 0.
        piece(u).Hnt = 903;

        AiRepairUnitP(u);

        EXPECT_EQ(piece(u).Mis, Mis::Repair) << r.name;
        EXPECT_EQ(piece(u).Ord, Ord::Destination) << r.name;
        EXPECT_EQ(piece(u).Hnt, 0) << r.name;
        // The destination is the chosen city's Loc, which tells the three cases apart.
        EXPECT_EQ(piece(u).Des, piece(r.city).Loc) << r.name;
        EXPECT_FALSE(repairSoundPlayed()) << r.name;
    }
}

TEST_F(RepairWorld, AUnitWithNoComputerCityInReachKeepsItsOrders)
{
    // A tank cut off on an island of its own.
    w.land(5, 25, 6, 26);
    const int32_t tank = unit(Typ::HeavyTank, 5, 25, 2);

    AiRepairUnitP(tank);

    // Mission, order and destination all stay at their defaults, None and 0, because no city was
    // chosen.
    EXPECT_EQ(piece(tank).Mis, Mis::None);
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_EQ(piece(tank).Des, 0);
}
