#include "turns/surrender.h"

#include "combat/hit_animation.h"
#include "combat/unload_unit.h"
#include "display/scrolling.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "turns/end_game.h"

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
