#pragma once
// The saved game file (.tvg): the header, the computer's memory (games
// against the computer), hits and statistics, the squares, the secret codes
// (network games), the integrity value, the pieces, the computer's pieces
// shown at saving time, the cargo and patrol strings and the city names.
// This is the file alone: no game global is read or written here.

#include "model/statistics.h"
#include "storage/world_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int16_t kGameFileVersion = 200;

// The once-per-game choices and the memory of the computer opponent.
struct ComputerMemory {
    uint8_t posture = 1;
    int32_t buildingTransport = 0;
    bool wolfPackBuying = false;
    uint8_t nextPlaneType = 8;
    int32_t guiltyNukeSub = 0;
    std::vector<int32_t> spottedStructures; // entries 0 .. N - 1 of the file's 1 .. N
    int16_t transportsBought = 0;

    bool operator==(const ComputerMemory&) const = default;
};

struct SavedGame {
    uint8_t gameType = 1;
    uint8_t landDensity = 0;
    uint8_t cityDensity = 0;
    int16_t version = kGameFileVersion;
    int16_t secondVersion = kGameFileVersion;
    int32_t gameId = 0;
    int32_t slaveGameId = 0;
    uint8_t whosTurn = 1;
    int16_t dayNumber = 0;
    int32_t player1Bank = 0;
    int32_t player2Bank = 0;
    uint8_t skillLevel = 1;
    int16_t player1Income = 0;
    int16_t player2Income = 0;
    int32_t nextPieceIndex = 0;
    int32_t lastUsedIndex = 0;
    std::string player1Name;
    std::string player2Name;
    bool allTerrainVisible = false;
    bool economicBalancing = false;
    bool gameOver = false;
    bool movieRecording = false;
    int32_t greenCapital = 0;
    int32_t redCapital = 0;
    int16_t invasionCraftAllowance = 0;
    int16_t opponentInvasionCraftAllowance = 0;
    ComputerMemory computer;                 // games against the computer only
    int32_t player1Hits = 0;
    int32_t player2Hits = 0;
    std::array<UnitStats, kStatTypes> myStats{};
    std::array<UnitStats, kStatTypes> opponentStats{}; // other game types only
    int32_t masterSecretCode = 0;            // other game types only
    int32_t slaveSecretCode = 0;
    int32_t checkSumStrength = 0;
    std::vector<int32_t> shownPieces;        // games against the computer only
    FileWorld world;

    bool againstComputer() const { return gameType == 1; }
};

// The file's bytes. The world comes apart from the rest so the game's own
// piece array is written where it stands; progress (when given) after each
// map row of squares. Throws Overflow for a cargo or patrol string over 255
// bytes; a city name is written as countedTextOf keeps it.
std::string encodeSavedGame(const SavedGame& game, const std::vector<PieceInfo>& pieces,
                            const std::vector<std::string>& cityNames, const ReadProgress& progress = {});

// The version word (position 4), which the caller judges before decoding:
// another version's file need not follow this layout. Throws BadFile when
// the file is too short to hold it.
int16_t savedGameVersion(std::string_view bytes);

// Reads and checks the whole file; throws BadFile saying what is wrong. The
// version is read but not judged: the caller refuses another version.
SavedGame decodeSavedGame(std::string_view bytes, const ReadProgress& progress = {});
