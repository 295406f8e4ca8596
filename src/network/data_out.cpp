#include "network/data_out.h"

#include "platform/guard.h"

namespace {
MessageTransport* gTransport = nullptr;
}

void setMessageTransport(MessageTransport* t) { gTransport = t; }
MessageTransport* messageTransport() { return gTransport; }

void DataOutP(std::string& text)
{
    guardP("DataOutP", [&text] {
        if (gTransport)
            gTransport->send(text);
    });
}
