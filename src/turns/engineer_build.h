#pragma once
// Engineer building: an Engineer becomes an Air Base, an Oil Rig or a
// Patriot battery under its own index, or changes its square to Clear land
// or Water and leaves the map.

#include <cstdint>

// What to build: 24 Air Base, 25 Oil Rig, 26 Patriot, 28 Clear, 32 Water.
inline uint8_t gbytBuildChoice = 0;
// The build dialog closed without "Build".
inline bool gbolBuildCancelled = true;
// While an engineer that changed terrain is removed: the removal plays the
// Build sound and shows no death animation.
inline bool gbolUnloadForBuild = false;

// The build order for gCPI (the computer's engineer comes with
// gbytBuildChoice already set and skips the checks and the dialog).
void BuildStuffP();
// Replays the opponent's build from message 29 (gCPI, gbytBuildChoice and
// gstrUnitTypeName set by the receiver).
void BuildStuffRemotelyP();

// Shows the build dialog frmBuild modally (window side).
void showBuildScreenModal();
