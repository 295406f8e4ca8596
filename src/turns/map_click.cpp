#include "turns/map_click.h"

// Being built: the picks and the one-square step follow within the hour.
void ImagePieceMouseDownP(int16_t /*Index*/, int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void frmMap_picScrollMap_MouseDown(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
