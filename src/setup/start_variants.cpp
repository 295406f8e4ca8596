/*
 * Runs the three one-player starts through one shared frame. The starts differ only in the
 * progress caption, the initialize step and the build step. Each variant hands its name, caption
 * and two steps to startFrame. startFrame runs them after the shared first step and before the
 * preference read, then lets the set-up windows go and arms the shared timer, whose first tick
 * begins play.
 */
#include "setup/start_variants.h"

#include "display/frm_map.h"
#include "network/connection_controls.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "reports/shared_timer.h"
#include "setup/frm_progress.h"
#include "setup/initialize.h"
#include "setup/preferences.h"
#include "setup/progress.h"
#include "setup/start_dispatch.h"
#include "setup/start_steps.h"
#include "setup/world_generator.h"

#include <QTimer>

namespace {

// The shared timer's first tick starts the game loop.
constexpr int kFirstTickMs = 1000;

// Every step runs under the variant's own guard, so a failing step never
// stops the frame: the timer is armed even after a failed build.
void startFrame(const char* variant, const char* progressText, void (*initialize)(), void (*build)())
{
    // The first step lays out the main window before initialize and build run. The timer's mode
    // and interval are set before it starts, so its first tick, a second later, runs in StartGame
    // mode.
    runGuardedSteps({
        {variant, [progressText] { gstrProgressText = progressText; }},
        {variant, [] { showFrmProgress(); }},
        {variant, [] { PauseP(1.0f); }},
        {variant, [] { StartingAnyGameFirstStepP(); }},
        {variant, initialize},
        {variant, build},
        {variant, [] { ConnectionEnableControlsP(); }},
        {variant, [] { StartingAnyGameGetUserPreferencesP(); }},
        {variant, [] { progressWindow().unloadProgress(); }},
        {variant, [] { StartingAnyGameReleaseSetUpFormsP(); }},
        {variant, [] { gbytSharedTimerMode = SharedTimerMode::StartGame; }},
        {variant, [] { mainWindow().tmrShared->setInterval(kFirstTickMs); }},
        {variant, [] { mainWindow().tmrShared->start(); }},
    });
}

} // namespace

void NewGame1PlayerP()
{
    // A new random world's caption is "Digging The Oceans"; the two file starts below share
    // "Painting The World".
    startFrame("NewGame1PlayerP", "Digging The Oceans", NewGame1PlayerInitializeP, NewGame1PlayerBuildMapP);
}

void ResumeGame1PlayerP()
{
    startFrame("ResumeGame1PlayerP", "Painting The World", ResumeGame1PlayerInitializeP,
               ResumeGame1PlayerBuildMapP);
}

void NewGame1PlayerFromMapP()
{
    startFrame("NewGame1PlayerFromMapP", "Painting The World", NewGame1PlayerFromMapInitializeP,
               NewGame1PlayerFromMapBuildMapP);
}
