#include "ai/path_finder.h"

#include "ai/path_state.h"
#include "model/pieces.h"
#include "platform/guard.h"

// SEAM (straight step): until the greedy walk lands, both finders answer with
// one straight step toward the target so automatic movement can run. The
// real finder replaces straightStepSeam and removes it.
namespace {
int sign(int v) { return (v > 0) - (v < 0); }

bool straightStepSeam(int32_t mover, int32_t target)
{
    const int32_t s = piece(mover).Loc;
    const int32_t t = piece(target).Loc;
    const int cols = gintMapColumns;
    const int sr = (s - 1) / cols + 1, sc = s - (sr - 1) * cols;
    const int tr = (t - 1) / cols + 1, tc = t - (tr - 1) * cols;
    gintNextRow = static_cast<int16_t>(sr + sign(tr - sr));
    gintNextCol = static_cast<int16_t>(sc + sign(tc - sc));
    return true;
}
}

bool AiFindPathWaterF(int32_t mover, int32_t target)
{
    return guardF("AiFindPathWaterF", false, [&] { return straightStepSeam(mover, target); });
}

bool AiFindPathLandF(int32_t mover, int32_t target)
{
    return guardF("AiFindPathLandF", false, [&] { return straightStepSeam(mover, target); });
}

// SEAM: no detour until the real chooser lands.
int32_t AiAvoidTrafficJamF(int32_t piece)
{
    (void)piece;
    return 0;
}
