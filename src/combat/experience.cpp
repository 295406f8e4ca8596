#include "combat/experience.h"

#include "model/pieces.h"
#include "platform/guard.h"

int16_t GetExperienceF(int32_t piece)
{
    return guardF("GetExperienceF", int16_t{0}, [&] {
        const PieceInfo& p = ::piece(piece);
        // Every intermediate is a 16-bit value, so three times a large battle
        // count overflows even when the sum would fit.
        const int16_t battles = checkedNarrow<int16_t>(3 * static_cast<int32_t>(p.Bat));
        return checkedNarrow<int16_t>(static_cast<int32_t>(p.Age) + battles);
    });
}
