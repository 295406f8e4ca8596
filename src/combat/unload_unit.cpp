#include "combat/unload_unit.h"

#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/data_out.h"
#include "platform/guard.h"

void UnloadUnitP(int32_t dead, int32_t attacker, int32_t defender, int16_t /*noAnimation*/)
{
    guardP("UnloadUnitP", [=] {
        UpdateStatKillsP(attacker == dead ? defender : attacker, dead);
        PieceInfo& square = piece(piece(dead).Loc);
        if (square.OcI == dead) {
            square.OcT = OcT::Empty;
            square.OcI = NoOccupant;
        }
        const int16_t image = GetICIF(dead);
        spriteImage(image).loaded = false;
        spriteImage(image).visible = false;
        mapDisplay().imageChanged(image);
        AssignDeadValuesP(dead, gbolIsRemoteAction);
    });
}
