/*
 * Tests the AI's memory lists: attacking subs, spotted structures, wolf packs and nuke-sub
 * payloads. Each is a global vector with an unused slot 0 and a separate count. emptyMemory puts
 * the lists back to their sentinel-only state, since they persist across tests. Random outcomes
 * are held to fixed bounds by seeding the generator, and globals such as the skill level are set
 * back at the end of a test.
 */
#include "ai/ai_state.h"
#include "ai/memory.h"
#include "fake_clock.h"

#include "model/containers.h"
#include "model/pieces.h"
#include "platform/random.h"
#include "setup/setup_outputs.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// Each list keeps only its slot-0 sentinel, each count drops to zero, and no sub is marked guilty.
void emptyMemory()
{
    glngAttackingSubs.assign(1, 0);
    glngAttackingSubSquares.assign(1, 0);
    gintAttackingSubCount = 0;
    glngSpottedStructures.assign(1, 0);
    gintSpottedStructureCount = 0;
    gNukeSubPayloads.assign(1, NukeSubPayload{});
    gintNukeSubPayloadCount = 0;
    glngGuiltyNukeSub = 0;
}

} // namespace

TEST(AiMemory, RecordingASubTwiceKeepsOneEntryWithTheLatestSquare)
{
    emptyMemory();
    AiRecordAttackingSubsP(950, 100);
    AiRecordAttackingSubsP(951, 200);
    // Recording sub 950 again updates its square in place, from 100 to 101, instead of adding a
    // third entry.
    AiRecordAttackingSubsP(950, 101);
    EXPECT_EQ(gintAttackingSubCount, 2);
    EXPECT_EQ(glngAttackingSubs, (std::vector<int32_t>{0, 950, 951}));
    EXPECT_EQ(glngAttackingSubSquares, (std::vector<int32_t>{0, 101, 200}));
    // Emptied the way the turn's end and a resume do it: nothing is read past the list.
    glngAttackingSubs.assign(1, 0);
    // The stale count of 2 does not carry over once the vector is cut back to its sentinel;
    // recording gives a count of 1.
    AiRecordAttackingSubsP(952, 300);
    EXPECT_EQ(gintAttackingSubCount, 1);
    EXPECT_EQ(glngAttackingSubs, (std::vector<int32_t>{0, 952}));
}

TEST(AiMemory, AttackingSubHunts)
{
    FakeClock clock;
    World w(30, 30);
    w.land(1, 1, 30, 3);
    const int32_t sub = w.unit(Typ::Submarine, Own::Green, 10, 10);
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Red, 10, 14);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 3);
    w.start();
    emptyMemory();
    // The destroyer sits four squares from the sub, so with speed 6 the sub is within its reach.
    piece(destroyer).Spd = 6;
    piece(tank).Spd = 8;

    // Still where it fought and within reach: the first pass hunts it there.
    AiRecordAttackingSubsP(sub, piece(sub).Loc);
    ASSERT_TRUE(AiWasAnAttackingSubFoundF(destroyer));
    EXPECT_EQ(piece(destroyer).Mis, Mis::Hunt);
    EXPECT_EQ(piece(destroyer).Hnt, sub);
    EXPECT_EQ(piece(destroyer).Ord, Ord::Destination);
    EXPECT_EQ(piece(destroyer).Des, piece(sub).Loc);

    // Moved away: only the skill roll's chase can find it, 30 times in 100 at
    // skill 1 and 75 at skill 10.
    piece(sub).Loc = w.square(11, 10);
    struct Row {
        uint8_t skill;
        int low, high;
    };
    // With 200 tries, 30% gives about 60 hunts and 75% about 150. The bounds 40–80 and 120–180
    // leave room around those numbers, and seed 7 makes each run the same.
    for (const Row& r : {Row{1, 40, 80}, Row{10, 120, 180}}) {
        gbytSkillLevel = r.skill;
        seedRandom(7);
        int hunted = 0;
        for (int i = 0; i < 200; ++i) {
            // The mission is reset before each try so that every call makes a fresh decision.
            piece(destroyer).Mis = Mis::None;
            if (AiWasAnAttackingSubFoundF(destroyer)) {
                ++hunted;
                EXPECT_EQ(piece(destroyer).Des, w.square(11, 10)) << "its present square";
            }
        }
        EXPECT_GT(hunted, r.low) << "skill " << int{r.skill};
        EXPECT_LT(hunted, r.high) << "skill " << int{r.skill};
    }
    // A land unit only gets the first pass.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(AiWasAnAttackingSubFoundF(tank));
    // The skill level is global and goes back to 1 for later tests.
    gbytSkillLevel = 1;
}

TEST(AiMemory, SpottedStructuresFillOnceAndDropDestroyedOnesAtTheRebuild)
{
    FakeClock clock;
    World w(30, 30);
    w.land(1, 1, 30, 10);
    const int32_t rig = w.unit(Typ::OilRig, Own::Green, 10, 12);
    const int32_t base = w.unit(Typ::AirBase, Own::Green, 5, 5);
    const int32_t ship = w.unit(Typ::Battleship, Own::Red, 10, 14);
    const int32_t far = w.unit(Typ::Battleship, Own::Red, 20, 20);
    w.start();
    emptyMemory();
    AiSpottedStructuresP(ship);
    // A second call from the same ship adds no duplicate, and the far ship spots nothing.
    AiSpottedStructuresP(ship);
    AiSpottedStructuresP(far);
    EXPECT_EQ(gintSpottedStructureCount, 1);
    EXPECT_EQ(glngSpottedStructures, (std::vector<int32_t>{0, rig}));

    ASSERT_TRUE(AiWasAStructureFoundF(ship));
    EXPECT_EQ(piece(ship).Hnt, rig);
    EXPECT_EQ(piece(ship).Des, piece(rig).Loc);

    // The rig's slot is marked destroyed, but the list keeps it until the rebuild.
    piece(rig).Typ = 0; // destroyed: a dead slot
    piece(rig).Alv = false;
    EXPECT_EQ(gintSpottedStructureCount, 1) << "dropped at the rebuild, not before";
    AiSpottedStructuresRebuildP();
    EXPECT_EQ(gintSpottedStructureCount, 0);
    EXPECT_FALSE(AiWasAStructureFoundF(ship));
    (void)base;
}

TEST(AiMemory, WolfPackCountsItsMembersOfAType)
{
    World w(30, 30);
    const int32_t lead = w.unit(Typ::Battleship, Own::Red, 10, 10);
    const int32_t d1 = w.unit(Typ::Destroyer, Own::Red, 10, 11);
    const int32_t d2 = w.unit(Typ::Destroyer, Own::Red, 10, 12);
    const int32_t sub = w.unit(Typ::Submarine, Own::Red, 10, 13);
    w.start();
    // Slot 0 is an empty pack. Pack 1 has three members, and pack 2 has a leader but no members.
    gWolfPacks = {WolfPack{}, WolfPack{lead, cargoEntry(d1) + cargoEntry(sub) + cargoEntry(d2)}, WolfPack{lead, ""}};
    gintWolfPackCount = 2;
    EXPECT_EQ(AiWolfCountOfTypeInPackF(1, Typ::Destroyer), 2);
    EXPECT_EQ(AiWolfCountOfTypeInPackF(1, Typ::Submarine), 1);
    EXPECT_EQ(AiWolfCountOfTypeInPackF(2, Typ::Destroyer), 0) << "a pack without members";
}

// Both subs launched since the day began: the later one in the watch is guilty.
TEST(AiMemory, GuiltyNukeSubIsTheLastWhoseLoadShrank)
{
    World w(30, 30);
    const int32_t s1 = w.unit(Typ::IcbmSub, Own::Green, 10, 10);
    const int32_t s2 = w.unit(Typ::IcbmSub, Own::Green, 12, 12);
    const int32_t s3 = w.unit(Typ::IcbmSub, Own::Green, 14, 14);
    w.unit(Typ::IcbmSub, Own::Red, 16, 16);
    w.start();
    emptyMemory();
    // The payloads are two, one and one missiles. The red sub is on the other side.
    piece(s1).Cry = "A" + cargoEntry(990) + cargoEntry(991);
    piece(s2).Cry = "A" + cargoEntry(992);
    piece(s3).Cry = "A" + cargoEntry(993);
    AiNukeSubPayloadGenerateArrayP();
    // Three entries come from four subs, and the first holds s1's two missiles.
    EXPECT_EQ(gintNukeSubPayloadCount, 3);
    EXPECT_EQ(gNukeSubPayloads[1].missiles, 2);
    // Both s1 and s2 now carry one missile fewer, so the guilty sub is the one later in the list.
    piece(s1).Cry = "A" + cargoEntry(990);
    piece(s2).Cry = "A";
    AiNukeSubPayloadGuiltyP();
    EXPECT_EQ(glngGuiltyNukeSub, s2);
}
