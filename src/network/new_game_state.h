#pragma once
// Where a network start stands. The start roads wait on the flags; the
// receiver takes each start message only in its machine's role and phase,
// and those marked once only once.

#include "network/connection.h"

#include <bitset>
#include <cstdint>

// The slave has built and painted its world (message 52).
inline bool gbolSlavePaintingDone = false;

enum class StartPhase : uint8_t {
    None,               // no network start runs: no start message is taken
    MasterConnected,    // master: 56, 14 and a version reply until the world is sent
    MasterWorldSent,    // master: 52
    SlaveListening,     // slave: 11 and 61; 61 is taken in every slave phase up to Started
    SlaveSettled,       // slave: settings taken; 51 while it digs
    SlaveReceiving,     // slave: water dug and 14 sent: 51, the rows in order, then 17
    SlaveAwaitingNames, // slave: cities built and painted: 26
    SlaveResuming,      // slave: water dug and 14 sent in a world from a file: 66, then
                        // 59, 64, the funds, the rows in order, the records and 26
    Started,            // play: the names (18), once each way
};

struct StartHandshake {
    StartPhase phase = StartPhase::None;
    // The slave's next expected terrain row.
    int32_t nextRow = 1;
    // The slave has taken the first record of a piece in a world from a
    // file: the rows and their squares' records are over.
    bool recordsBegun = false;
    // The once-only start codes already taken, by code.
    std::bitset<100> taken;
    // The start failed: the roads stop waiting; nothing more is built.
    bool failed = false;
    // The slave has taken the master's settings (11).
    bool settingsTaken = false;
    // The names (18) the master has sent, and the names taken on this side:
    // each name the master sends is answered once.
    uint8_t namesSent = 0;
    uint8_t namesTaken = 0;
    // The world comes from a file: the slave may refuse the master's secret
    // number (60).
    bool fromFile = false;
    // The slave resumed a game saved on Red's turn or between two days: that
    // goes on once the master plays, which its last name (18) tells.
    bool turnAwaitsMaster = false;
};

inline StartHandshake gStartHandshake;

// A fresh handshake in phase; the connection flags are cleared.
void beginStartHandshake(StartPhase phase);
