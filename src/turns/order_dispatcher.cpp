#include "turns/order_dispatcher.h"

// Completed with the turns subsystem; until then every key is dropped.
void GlobalMenusP(uint8_t /*KeyCode*/, uint8_t /*Shift*/) {}
