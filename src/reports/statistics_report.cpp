#include "reports/statistics_report.h"

#include "model/money.h"
#include "model/pieces.h"
#include "setup/game_state.h"

void ReportsStatisticsP(bool /*show*/, bool /*modal*/)
{
    // No handler of its own: a failure here is skipped silently.
    try {
        int16_t used = 0;
        int32_t available = 5;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& p = piece(i);
            if (!p.Alv || p.Own != gbytMyPlayerNumber)
                continue;
            if ((p.Typ >= Typ::Artillery && p.Typ <= Typ::Appache) ||
                (p.Typ >= Typ::Destroyer && p.Typ <= Typ::IcbmSub) || p.Typ == Typ::City)
                ++used;
            if (p.Typ == Typ::OilRig)
                available += p.Val;
        }
        gintOilUsed = used;
        gintOilAvailable = static_cast<int16_t>(available);
    } catch (...) {
    }
}
