/*
 * Stores the slave's register row id, taken from message 58, in glngSlaveGameId.
 */
#include "storage/register_messages.h"

#include "network/data_out.h"
#include "network/message_fields.h"
#include "storage/game_register_state.h"

void receiveSlaveGameId(const datain::Fields& fields)
{
    glngSlaveGameId = static_cast<int32_t>(fields.wholeNumber(0, INT32_MAX));
}
