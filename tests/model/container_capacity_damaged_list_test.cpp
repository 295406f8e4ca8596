// The entry test of a step meets a damaged cargo list: an entry that names no
// piece of the array weighs nothing while errors are skipped silently, and
// is passed to the caller when they are not.

#include "model/containers.h"
#include "model/error_log.h"
#include "model/pieces.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

namespace {

TEST(ContainerCapacityDamagedList, AnEntryPastTheArrayIsSkippedWhileErrorsAreSkipped)
{
    const NewLogLines logged;
    World w(30, 30);
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 5, 5);
    const int32_t rider = w.unit(Typ::Infantry, Own::Green, 5, 5);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 5, 6);
    piece(transport).Cry = "A" + cargoEntry(rider) + "99999";
    gbolEnteredContainer = false;

    EXPECT_NO_THROW(ContainerCheckCapacityP(infantry, transport));
    EXPECT_TRUE(gbolEnteredContainer) << "the entries that exist still weigh, and the Infantry fits";
    EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(rider) + "99999" + cargoEntry(infantry));
    EXPECT_EQ(piece(infantry).Cry, "B");
    EXPECT_TRUE(logged().empty()) << "no handler of its own: nothing is logged";

    // With the silent skipping off, the caller's handler takes the error.
    const bool resume = gbolErrorResumeNextOn;
    gbolErrorResumeNextOn = false;
    EXPECT_ANY_THROW(ContainerCheckCapacityP(infantry, transport));
    gbolErrorResumeNextOn = resume;
}

} // namespace
