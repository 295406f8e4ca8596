#pragma once
// Message 58: the network slave tells the master the id of its own register
// row, which the master keeps in its saved games.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// The master's side: the id becomes glngSlaveGameId.
void receiveSlaveGameId(const datain::Fields& fields);
