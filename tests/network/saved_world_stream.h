#pragma once
// The master's stream of a small saved network game as the slave receives
// it (66 on a map, 59, the funds that did not fit, 64, one 57 per row, every
// piece's 34 and 27, 26), built from a world of the tests with the game's own
// record sender and message builders; and the slave brought to where that
// stream begins: started as a new-game slave whom the master's settings told
// that the world comes from a file.
//
// The world, 30 x 30: Green's capital 901 at (3, 3), Red's 902 at (25, 25),
// a neutral city 903; a Green Transport at sea carrying an Infantry, a dead
// Green unit, a Red Tank beneath a Red Infantry, a Red Fighter. Green's
// funds do not fit the state message.

#include "model/pieces.h"
#include "model/statistics.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ResumeOptions {
    bool mapGame = false;
    uint8_t whosTurn = 1;
    int16_t slaveNumber = 4321;
    // The number the saved game's code was made of.
    int16_t savedSlaveNumber = 4321;
    // The slave's own register row as the saved game keeps it.
    int32_t slaveGameId = 77;
    // A Red Infantry (910) two squares south of the neutral city, whose
    // square Red has still not explored.
    bool redScoutNearTheCity = false;
};

struct SavedWorldStream {
    // Bodies without their end mark, in the master's send order.
    std::vector<std::string> texts;
    // The master's world as it sent it.
    std::vector<PieceInfo> pieces;
    std::vector<std::string> cityNames;
    std::array<UnitStats, kStatTypes> masterStats{};
    std::array<UnitStats, kStatTypes> masterOpponentStats{};
    int32_t slaveGameId = 0;

    // Indexes of the world's pieces.
    static constexpr int32_t kGreenCapital = 901, kRedCapital = 902, kNeutralCity = 903, kTransport = 904,
                             kCarried = 905, kDead = 906, kRedInfantry = 907, kRedTank = 908, kRedFighter = 909;
    static constexpr int32_t kGameId = 583;
    static constexpr int32_t kGreenFunds = -2500, kRedFunds = 1750;
    // Where each message of the stream stands in texts.
    size_t stateAt() const;
    size_t firstRowAt() const;
    size_t firstRecordAt() const;
};

// The master's world and its stream; the globals are left as the master's.
SavedWorldStream savedWorldStream(const ResumeOptions& options = {});
// The slave from a fresh start up to message 14 sent, with options' number
// typed.
void slaveAwaitsStream(const ResumeOptions& options = {});
// Hands each text to the slave's receiver in order.
void receiveAll(const std::vector<std::string>& texts);
