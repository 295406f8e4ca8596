/*
 * Sends a piece's whole record, then its mission, which the receiver pairs with the record just
 * before it.
 */
#include "network/remote_update.h"

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "turns/player_action.h"

void RemoteUpdatePropertiesP(int32_t pieceIndex)
{
    guardP("RemoteUpdatePropertiesP", [pieceIndex] {
        const PieceInfo& p = piece(pieceIndex);
        std::string record = pieceRecordMessage(pieceIndex, p);
        DataOutP(record);
        ordersTold(pieceIndex);
        // The receiver rejects a mission for a square's index.
        if (p.Cat == Cat::Square)
            return;
        std::string mission = missionMessage(pieceIndex, p.Mis);
        DataOutP(mission);
    });
}
