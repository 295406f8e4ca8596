#pragma once
// How a network start opens its connection, and what the connection tells
// the start. The TCP transport installs itself here; tests put a fake link
// in its place.

#include <stdexcept>
#include <string>

// An address the master cannot connect to at all.
struct InvalidAddress : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class StartConnection {
public:
    virtual ~StartConnection() = default;
    // Master: connect to the slave. The outcome arrives through
    // frmMap_ippMaster_Connected; an address that cannot be used throws
    // InvalidAddress.
    virtual void connectToSlave(const std::string& host, int port) = 0;
    // Slave: listen for the master. Each incoming connection arrives
    // through frmMap_ipdSlave_Connected.
    virtual void listenForMaster(int port) = 0;
};

// Installs c (not owned); nullptr leaves no way to connect.
void setStartConnection(StartConnection* c);
StartConnection* startConnection();

// The master's connect result: 0 connected, anything else failed.
void frmMap_ippMaster_Connected(int status);
// An incoming connection on the slave's listener: 0 connected.
void frmMap_ipdSlave_Connected(int status);

// Connection settings the two-player dialog leaves for the start roads.
inline std::string gstrRemoteIpAddress;
inline int gintRemotePort = 0;
inline int gintListenPort = 0;
