#pragma once
// The sending side of the two-machine game as the rest of the game sees it.
// Outside a network game nothing is connected and a send does nothing; the
// TCP transport installs itself when a connection is made.

#include <string>

// True while the receiver replays an action from the other machine, so the
// procedures it calls do not send that action back.
inline bool gbolIsRemoteAction = false;

class MessageTransport {
public:
    virtual ~MessageTransport() = default;
    // text already holds the code, the fields and the end mark.
    virtual void send(const std::string& text) = 0;
};

// Installs t (not owned) as the connection; nullptr disconnects.
void setMessageTransport(MessageTransport* t);
MessageTransport* messageTransport();
// Changes with every setMessageTransport: what was asked over one connection
// is not answered over the next.
unsigned long messageConnectionNumber();

// Sends one message to the other machine; by reference, as callers rely on.
void DataOutP(std::string& text);

// The end mark every message carries.
inline constexpr const char* kMessageEnd = ";6~9;";
