#include "combat/experience.h"

#include "model/pieces.h"
#include "platform/guard.h"

int32_t GetExperienceF(int32_t piece)
{
    return guardF("GetExperienceF", int32_t{0}, [&] {
        const PieceInfo& p = ::piece(piece);
        // Three times the battles is a 16-bit value and overflows with a
        // large battle count; the sum itself is 32-bit.
        const int16_t battles = checkedNarrow<int16_t>(3 * static_cast<int32_t>(p.Bat));
        return static_cast<int32_t>(p.Age) + battles;
    });
}
