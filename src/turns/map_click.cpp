#include "turns/map_click.h"

// Completed with the turns subsystem; until then a click changes nothing.
void ImagePieceMouseDownP(int16_t /*Index*/, int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
