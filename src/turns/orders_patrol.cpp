#include "turns/orders_patrol.h"

// Being built with the order dispatcher.
void ClearOrdersP(int32_t /*piece*/) {}
void DestinationErrorP() {}
void PatrolTooLongErrorP() {}
void PatrolRelativePointsP(int32_t /*piece*/, int32_t /*square*/) {}
