/*
 * Builds the n-th message of a mixed run for the loopback tests, picking one of six message kinds
 * by n modulo 6, so that length and content change from one n to the next.
 */
#include "network/loopback.h"

#include "model/pieces.h"
#include "network/messages.h"

std::string mixedMessage(int n)
{
    std::string text;
    switch (n % 6) {
    case 0: text = unitMovedMessage(900 + n, n % 90000 + 1); break;
    case 1: {
        PieceInfo p;
        p.Loc = n;
        p.Cry = "B" + std::string(static_cast<size_t>(n % 40) * 5, '1');
        text = pieceRecordMessage(n % 99999, p);
        break;
    }
    case 2: text = chatMessage("line " + std::to_string(n)); break;
    case 3: text = ownFundsMessage(-n * 7); break;
    case 4: {
        std::vector<TerrainEntry> row(static_cast<size_t>(n % 300 + 1), TerrainEntry{n, 28, 5});
        text = newTerrainRowMessage(static_cast<int16_t>(n % 300 + 1), row);
        break;
    }
    default: text = endTurnMessage(); break;
    }
    // Drops the last five characters, which are the end mark every builder appends, so callers can
    // add or split end marks themselves.
    return text.substr(0, text.size() - 5);
}
