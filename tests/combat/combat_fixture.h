#pragma once
// What the combat tests share: the sounds played, by number, and a fresh
// start of the combat globals on the usual two-capitals world.

#include "combat/attack_resolve.h"
#include "combat/attack_test.h"
#include "combat/bombing_state.h"
#include "combat/unload_unit.h"
#include "display/map_display.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "model/statistics.h"
#include "setup/game_state.h"
#include "setup/hit_numbers.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "support/sounds_asked.h"
#include "turns/end_game.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keeps the number of every sound played, in order.
// The sounds asked for, every sound switch on so none is filtered out.
struct SoundLog : SoundsAsked {
    SoundLog() { gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = true; }
};

// Resets what a game start resets for combat: the hit table, the counters,
// the flags, the end of game, the info bar.
inline void freshCombatState()
{
    StartingAnyGameGetHitNumbersP();
    gintHitNumber = 0;
    gintExperienceAdder = 0;
    gbolIsTargetInRange = false;
    gbolIsMoveAllowed = true;
    gbolIsMoveBlocked = false;
    gbolIsBombingHit = false;
    gbolUnloadQuietly = false;
    glngPlayer1HitsScored = 0;
    glngPlayer2HitsScored = 0;
    glngCheckSumStrength = 0;
    gbolGameOver = false;
    gbolEndGameDone = false;
    gbolAllPiecesVisible = false;
    gintMyUnitStats = {};
    gintOpponentUnitStats = {};
    infoBarText.clear();
}
