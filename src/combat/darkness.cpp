#include "combat/darkness.h"

#include "display/map_display.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "platform/guard.h"

// Lights the squares only; telling the other machine of a network game comes
// with the fog-of-war rules.
void DarknessRemoveP(int32_t pieceIndex)
{
    guardP("DarknessRemoveP", [pieceIndex] {
        const int16_t radius = pieceIndex == glngGreenCapital || pieceIndex == glngRedCapital ? 2 : 1;
        forEachSquareInBox(radius, pieceIndex, [](int32_t square) {
            if (square >= glngFirstCityIndex)
                return;
            piece(square).Mis = View::Explored;
            mapDisplay().squaresChanged(square, square);
        });
    });
}

std::string darknessRemovedMessage(int32_t square) { return "54" + zeroPadded(square, 5) + ";6~9;"; }
