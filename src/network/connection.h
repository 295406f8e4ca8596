#pragma once
// The connection of a network game as the start roads and the main window
// see it: the settings the connection dialog leaves, the socket set-up of
// each role, the connected, data-in and disconnected events, and the link
// itself while it is up.

#include <cstdint>
#include <string>

// Master: the slave's address as typed and the port to connect to.
inline std::string gstrRemoteIpAddress;
inline int16_t gintRemotePort = 0;
// Slave: the port to listen on.
inline int16_t gintListenPort = 0;
// Slave: the number of the master's connection on the listener.
inline int16_t gintConnectionId = 0;
// Set by the connected event; the start roads wait on it.
inline bool gbolIsConnected = false;
// Set on the master when the slave reports its map of water (message 14);
// the connection dialog clears it with the connection flag.
inline bool gbolSlaveOceansDone = false;

// The game and file version both machines must share.
inline constexpr int32_t kGameVersion = 200;

class TcpLink;

// Master: connects to gstrRemoteIpAddress at gintRemotePort, waits with
// events running until the connected event has run, then pauses a second.
// A failed attempt ends the program (frmMap_ippMaster_Connected).
void SocketSetUpMasterP();
// Slave: pauses a second, listens on gintListenPort of every address, waits
// with events running until the master has connected, then pauses a second.
// A port this machine cannot listen on is named in a box, with the reason;
// then false, and nothing waits.
bool SocketSetUpSlaveP();
// Slave: whether this machine can listen on port now, tried by listening
// there for a moment; a port it cannot take is named in the same box as in
// SocketSetUpSlaveP, with the reason, and the answer is false.
bool slaveCanListenOn(int16_t port);

// The link in use, or nullptr before the set-up and after the connection is
// dropped.
TcpLink* connectionLink();
// Drops the link (without the disconnected event); for the end of a test.
void closeConnectionLink();

// The socket events (one handler per role, as each role has its own socket).
void frmMap_ippMaster_Connected(int status, const std::string& description);
void frmMap_ipdSlave_Connected(int status, const std::string& description);
void frmMap_ippMaster_DataIn(const std::string& text);
void frmMap_ipdSlave_DataIn(const std::string& text);
void frmMap_ippMaster_Disconnected();
void frmMap_ipdSlave_Disconnected();
