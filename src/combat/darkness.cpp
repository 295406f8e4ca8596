#include "combat/darkness.h"

#include "display/painters.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "setup/game_state.h"

// Every square of the block is announced, lit before or not: the other
// machine keeps this player's view square by square and the message carries
// nothing else to go by.
void DarknessRemoveP(int32_t pieceIndex)
{
    guardP("DarknessRemoveP", [pieceIndex] {
        const int16_t radius = pieceIndex == glngGreenCapital || pieceIndex == glngRedCapital ? 2 : 1;
        forEachSquareInBox(radius, pieceIndex, [](int32_t square) {
            guardP("DarknessRemoveP", [square] {
                piece(square).Mis = View::Explored;
                if (gbytGameType == GameType::Network && !gbolIsRemoteAction) {
                    std::string text = darknessRemovedMessage(square);
                    DataOutP(text);
                }
                PaintingMapSquareP(square);
            });
        });
    });
}
