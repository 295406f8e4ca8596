#include "turns/cleanup_sweep.h"

// Being built.
void EndTurnCleanUpPiecesP() {}
