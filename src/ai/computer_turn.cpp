#include "ai/computer_turn.h"

#include "ai/ai_state.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "turns/cleanup_sweep.h"

void AiComputerTurnP()
{
    // The computer player's purchases and unit passes come with its own turn
    // driver; until then its turn passes at once.
}

void AiDoEndOfTurnStuffForCpuP()
{
    guardP("AiDoEndOfTurnStuffForCpuP", [] {
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            guardP("AiDoEndOfTurnStuffForCpuP", [i] {
                const PieceInfo& p = piece(i);
                if (p.Own != Own::Red || !p.Alv)
                    return;
                // Only the top piece of a square shows; the others hide under it.
                if (piece(p.Loc).OcI == i) {
                    bringImageToFront(GetICIF(i));
                } else {
                    spriteImage(GetICIF(i)).visible = false;
                    mapDisplay().imageChanged(GetICIF(i));
                }
            });
        }
        glngAttackingSubs.assign(1, 0);
        EndTurnCleanUpPiecesP();
    });
}
