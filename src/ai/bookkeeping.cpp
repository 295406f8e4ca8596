/*
 * Brings the computer's bookkeeping up to date from the pieces as they stand. Its posture and
 * spotted structures are refreshed first. When the posture is 1, troops are loaded onto its
 * Transport Choppers in cities. The battle-group table is then rebuilt from scratch. Each piece is
 * handled under its own error skip, so a bad entry costs only itself.
 */
#include "ai/bookkeeping.h"

#include "ai/ai_state.h"
#include "ai/loading.h"
#include "ai/memory.h"
#include "ai/purchase_terms.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "platform/guard.h"

namespace {

bool onCitySquare(const PieceInfo& p) { return piece(p.Loc).OcT == OcT::City; }

bool isComputerChopper(const PieceInfo& p) { return p.Own == Own::Red && p.Typ == Typ::TransportChopper; }

void rebuildWolfPacks()
{
    // Slot 0 of the table stays empty; packs are counted and looked up from 1, one per computer
    // Battleship, which leads it.
    gintWolfPackCount = 0;
    gWolfPacks.assign(1, WolfPack{});
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
        skipOnError([i] {
            const PieceInfo& p = piece(i);
            if (p.Typ != Typ::Battleship || p.Own != Own::Red)
                return;
            ++gintWolfPackCount;
            gWolfPacks.push_back(WolfPack{i, ""});
        });
    // This second pass runs after every leader is listed: each computer sea piece whose Pat names
    // a unit joins the pack that unit leads.
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
        skipOnError([i] {
            PieceInfo& p = piece(i);
            if (p.Cat != Cat::Sea || p.Own != Own::Red || p.Pat < firstUnitIndex())
                return;
            for (int16_t k = 1; k <= gintWolfPackCount; ++k) {
                WolfPack& pack = gWolfPacks.at(static_cast<size_t>(k));
                if (pack.leader == p.Pat) {
                    pack.members += cargoEntry(i);
                    return;
                }
            }
            // Its leader is gone: it belongs to no pack any more.
            p.Pat = 0;
        });
}

} // namespace

void AiRefreshPacksAndChoppersP()
{
    // Nothing here is worth a report: a step that fails is left out quietly.
    skipOnError([] { refreshAiPosture(); });
    skipOnError([] { AiSpottedStructuresRebuildP(); });
    if (gbytAiPosture == 1) {
        for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
            skipOnError([i] {
                if (isComputerChopper(piece(i)) && onCitySquare(piece(i)))
                    AiPutUnitsOnChoppersP(i);
            });
        for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
            skipOnError([i] {
                PieceInfo& p = piece(i);
                // This runs after the loading pass, so only choppers still holding no riders are
                // set to wait.
                if (isComputerChopper(p) && p.Alv && onCitySquare(p) && p.Cry.size() <= 1)
                    p.Mis = Mis::Waiting;
            });
    }
    rebuildWolfPacks();
}
