#include "combat/experience.h"

#include "model/pieces.h"
#include "platform/guard.h"

namespace {

int16_t checked16(int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw Overflow();
    return static_cast<int16_t>(value);
}

} // namespace

int16_t GetExperienceF(int32_t piece)
{
    return guardF("GetExperienceF", int16_t{0}, [&] {
        const PieceInfo& p = ::piece(piece);
        // Every intermediate is a 16-bit value, so three times a large battle
        // count overflows even when the sum would fit.
        const int16_t battles = checked16(3 * static_cast<int32_t>(p.Bat));
        return checked16(static_cast<int32_t>(p.Age) + battles);
    });
}
