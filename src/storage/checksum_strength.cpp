/*
 * Keeps the integrity total with the game register: one function writes glngCheckSumStrength to
 * the game's row, and the other sums it afresh from the pieces.
 */
#include "storage/checksum_strength.h"

#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/database.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "storage/game_register.h"
#include "storage/game_register_state.h"

void DatabaseUpdateCheckSumStrengthP()
{
    guardP("DatabaseUpdateCheckSumStrengthP", [] {
        if (gbytGameType != GameType::PlayByMail)
            return;
        Database& db = registerDatabase();
        Statement store = db.prepare("UPDATE tblGames SET fldCheckSum = ? WHERE fldId = ?");
        store.bind(1, glngCheckSumStrength).bind(2, glngGameId).run();
        requireRowChanged(db);
    });
}

int32_t DatabaseCalculateCheckSumStrengthF()
{
    return guardF("DatabaseCalculateCheckSumStrengthF", int32_t{0}, []() -> int32_t {
        if (gbolWatchingMovie)
            return 0;
        // The same total buying and hits keep up to date: the strength of
        // every live city and unit of the local side.
        const uint8_t local = gbolIsMaster ? Own::Green : Own::Red;
        // The total is summed in 64 bits and narrowed only once at the end, through checkedNarrow.
        int64_t total = 0;
        // The scan starts at glngFirstCityIndex, so pieces below that index are never counted.
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& p = piece(i);
            if (p.Alv && p.Own == local)
                total += p.Str;
        }
        return checkedNarrow<int32_t>(total);
    });
}
