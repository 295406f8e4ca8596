// The Home order: the unit heads for the nearest own City, or for an
// aircraft a strictly nearer Air Base or Aircraft Carrier.

#include "turns/orders_handlers.h"

void homeOrder()
{
    // Being built: needs the computer player's nearest-piece search.
}
