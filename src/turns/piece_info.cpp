#include "turns/piece_info.h"

// Being built: the information texts follow within the hour.
void PieceInformationP(int32_t /*clicked*/) {}
