/*
 * Keeps the one installed connection and a counter raised on each install. DataOutP first records
 * each outgoing message with the receiver's rules, then sends it, within a guard, only when a
 * transport is installed.
 */
#include "network/data_out.h"

#include "network/receiver_rules.h"
#include "platform/guard.h"

namespace {
MessageTransport* gTransport = nullptr;
unsigned long gConnectionNumber = 0;
}

void setMessageTransport(MessageTransport* t)
{
    gTransport = t;
    ++gConnectionNumber;
}
unsigned long messageConnectionNumber() { return gConnectionNumber; }
MessageTransport* messageTransport() { return gTransport; }

void DataOutP(std::string& text)
{
    // Every action of this side's player reaches the other machine here.
    noteSentByThisMachine(text);
    guardP("DataOutP", [&text] {
        if (gTransport)
            gTransport->send(text);
    });
}
