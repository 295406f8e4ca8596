#pragma once
// Message 58: the network slave tells the master the id of its own register
// row, which the master keeps in its saved games.

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// "58", the id in decimal without padding, the message end.
std::string slaveGameIdMessage(int32_t gameId);

// The master's side: the id becomes glngSlaveGameId.
void receiveSlaveGameId(const datain::Fields& fields);
