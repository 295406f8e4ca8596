#include "turns/surrender.h"

#include "combat/hit_animation.h"
#include "combat/unload_unit.h"
#include "display/scrolling.h"
#include "model/pieces.h"
#include "network/incoming.h"
#include "platform/guard.h"
#include "platform/once_idle.h"
#include "setup/game_state.h"
#include "turns/end_game.h"
#include "turns/player_action.h"
#include "turns/turn_state.h"

#include <utility>

namespace {

std::function<void()> gChosenSurrender;

// Given up in the middle of an action (this side's, the computer's, or the
// other side's replayed), the game would end with the unit short of its
// square, and the rest of the action would run, or reach the other machine,
// after its war had ended. Only the game's own work counts: the end-turn
// prompt waits for the player, and a surrender made then is taken at once.
// A surrender of the other side that came in meanwhile came first: it is
// taken first, and ends the war.
void giveUpOnceIdle()
{
    // One dropped meanwhile looks no more.
    runOnceIdle([] { return gChosenSurrender && (isActionUnderWay() || otherSideSurrenderWaits()); },
                [] {
                    const std::function<void()> giveUp = std::exchange(gChosenSurrender, nullptr);
                    if (giveUp && !gbolEndGameDone)
                        giveUp();
                });
}

} // namespace

void SurrenderP()
{
    guardP("SurrenderP", [] {
        // Once the war is over there is no capital left to give up.
        if (gbolEndGameDone)
            return;
        const int32_t own = gbolIsMaster ? glngGreenCapital : glngRedCapital;
        const int32_t other = gbolIsMaster ? glngRedCapital : glngGreenCapital;
        ScrollMapToLocationP(0, 0, own);
        DisplayHitP(own, own);
        // The capital is passed as the dead piece and as the attacker, so the
        // statistics count it lost by this side, not killed by it.
        UnloadUnitP(own, own, other, 0);
        // The removal of a capital ends the game; EndGameP runs only once, so
        // this does nothing when the removal already did it.
        endGameWhenACapitalIsDead();
    });
}

void surrenderOnceIdle(std::function<void()> giveUp)
{
    // A second choice while the first waits replaces it; one look-again
    // serves both.
    const bool waiting = static_cast<bool>(gChosenSurrender);
    gChosenSurrender = std::move(giveUp);
    if (!waiting)
        giveUpOnceIdle();
}

void dropWaitingSurrender() { gChosenSurrender = nullptr; }

bool isSurrenderUnderWay()
{
    return static_cast<bool>(gChosenSurrender) || gbolSurrenderNoticeSent || otherSideSurrenderWaits();
}
