#include "combat/hit_animation.h"

// Being built with the combat rules: no explosion is shown yet.
void DisplayHitP(int32_t /*hitPiece*/, int32_t /*other*/) {}
void DisplayDeathHitP(int32_t /*piece*/) {}
