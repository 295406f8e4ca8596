/*
 * Moves the game's state between the globals and a SavedGame, in both directions. captureSavedGame
 * copies each global into the matching field, while applySavedGame copies the fields back and then
 * moves in the piece array and the city names. The computer's memory and its shown pieces travel
 * only when the game is against the computer. The opponent's stats and the two secret codes are
 * restored only when it is not. The globals keep the spotted-structure and shown-piece lists with
 * an unused entry 0, and the SavedGame keeps them without it, so the helpers shift by one each
 * way.
 */
#include "storage/saved_game_globals.h"

#include "ai/ai_state.h"
#include "combat/attack_resolve.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "network/secret_code.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_state.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <utility>

namespace {

bool imageShown(int32_t index)
{
    // A piece's image number is its index less the square count: on a 30 x 30 map, piece 905 has
    // image 5. Image 0 and anything past imgPiece count as not shown.
    const int32_t image = index - int32_t{gintMapColumns} * gintMapRows;
    return image > 0 && static_cast<size_t>(image) < imgPiece.size() && imgPiece[static_cast<size_t>(image)].loaded &&
           imgPiece[static_cast<size_t>(image)].visible;
}

// The computer's pieces the player could see when the game was saved.
std::vector<int32_t> shownComputerPieces()
{
    std::vector<int32_t> shown;
    // The scan runs from the first city to the highest index in use, so a Red city whose image is
    // shown is listed as well as Red units.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Alv && p.Own == Own::Red && imageShown(i))
            shown.push_back(i);
    }
    return shown;
}

ComputerMemory captureComputerMemory()
{
    ComputerMemory c;
    c.posture = gbytAiPosture;
    c.buildingTransport = glngAiBuildingTransport;
    c.wolfPackBuying = gbolAiWolfPackBuying;
    c.nextPlaneType = gbytAiNextPlaneType;
    c.guiltyNukeSub = glngGuiltyNukeSub;
    // Entries 1 to the count are copied and entry 0 is skipped, so the saved list starts at the
    // first real entry. at() throws if the count runs past the vector.
    for (int32_t k = 1; k <= gintSpottedStructureCount; ++k)
        c.spottedStructures.push_back(glngSpottedStructures.at(static_cast<size_t>(k)));
    c.transportsBought = gintAiTransportsBought;
    return c;
}

void applyComputerMemory(const ComputerMemory& c)
{
    gbytAiPosture = c.posture;
    glngAiBuildingTransport = c.buildingTransport;
    gbolAiWolfPackBuying = c.wolfPackBuying;
    gbytAiNextPlaneType = c.nextPlaneType;
    glngGuiltyNukeSub = c.guiltyNukeSub;
    // A 0 placeholder goes back in at entry 0, so the restored entries sit at 1 to the count,
    // where captureComputerMemory reads them.
    glngSpottedStructures.assign(1, 0);
    glngSpottedStructures.insert(glngSpottedStructures.end(), c.spottedStructures.begin(), c.spottedStructures.end());
    gintSpottedStructureCount = static_cast<int16_t>(c.spottedStructures.size());
    gintAiTransportsBought = c.transportsBought;
}

} // namespace

SavedGame captureSavedGame()
{
    SavedGame g;
    g.gameType = gbytGameType;
    g.landDensity = gbytLandDensity;
    g.cityDensity = gbytCityDensity;
    g.gameId = glngGameId;
    g.slaveGameId = glngSlaveGameId;
    g.whosTurn = gbytWhosTurn;
    g.dayNumber = gintDayNumber;
    g.player1Bank = glngPlayer1BankAccount;
    g.player2Bank = glngPlayer2BankAccount;
    g.skillLevel = gbytSkillLevel;
    g.player1Income = gintPlayer1Income;
    g.player2Income = gintPlayer2Income;
    g.nextPieceIndex = glngNextPieceIndex;
    g.lastUsedIndex = glngLastUsedIndex;
    g.player1Name = gstrPlayer1Name;
    g.player2Name = gstrPlayer2Name;
    g.allTerrainVisible = gbolIsAllTerrainVisible;
    g.economicBalancing = gbolIsEconomicBalancingOn;
    g.gameOver = gbolGameOver;
    g.movieRecording = gbolMovieRecording;
    g.greenCapital = glngGreenCapital;
    g.redCapital = glngRedCapital;
    g.invasionCraftAllowance = gintInvasionCraftAllowance;
    g.opponentInvasionCraftAllowance = gintOpponentInvasionCraftAllowance;
    // In other games these fields keep their SavedGame defaults.
    if (g.againstComputer()) {
        g.computer = captureComputerMemory();
        g.shownPieces = shownComputerPieces();
    }
    g.player1Hits = glngPlayer1HitsScored;
    g.player2Hits = glngPlayer2HitsScored;
    g.myStats = gintMyUnitStats;
    g.opponentStats = gintOpponentUnitStats;
    // What is stored is the code SecretLongCodeF derives from the game id and each side's secret
    // number, not the numbers themselves.
    g.masterSecretCode = SecretLongCodeF(g.gameId, SecretRole::Master, gintMasterSecretNumber);
    g.slaveSecretCode = SecretLongCodeF(g.gameId, SecretRole::Slave, gintSlaveSecretNumber);
    g.checkSumStrength = glngCheckSumStrength;
    g.world.columns = gintMapColumns;
    g.world.rows = gintMapRows;
    g.world.totNumOfPieces = glngTotNumOfPieces;
    g.world.cities = gbytTotNumOfCities;
    return g;
}

void applySavedGame(SavedGame&& g)
{
    gbytGameType = g.gameType;
    gbytLandDensity = g.landDensity;
    gbytCityDensity = g.cityDensity;
    glngGameId = g.gameId;
    glngSlaveGameId = g.slaveGameId;
    gbytWhosTurn = g.whosTurn;
    gintMapColumns = g.world.columns;
    gintMapRows = g.world.rows;
    glngTotNumOfPieces = g.world.totNumOfPieces;
    gbytTotNumOfCities = g.world.cities;
    gintDayNumber = g.dayNumber;
    glngPlayer1BankAccount = g.player1Bank;
    glngPlayer2BankAccount = g.player2Bank;
    gbytSkillLevel = g.skillLevel;
    gintPlayer1Income = g.player1Income;
    gintPlayer2Income = g.player2Income;
    glngNextPieceIndex = g.nextPieceIndex;
    glngLastUsedIndex = g.lastUsedIndex;
    gstrPlayer1Name = g.player1Name;
    gstrPlayer2Name = g.player2Name;
    gbolIsAllTerrainVisible = g.allTerrainVisible;
    gbolIsEconomicBalancingOn = g.economicBalancing;
    gbolGameOver = g.gameOver;
    gbolMovieRecording = g.movieRecording;
    glngGreenCapital = g.greenCapital;
    glngRedCapital = g.redCapital;
    gintInvasionCraftAllowance = g.invasionCraftAllowance;
    gintOpponentInvasionCraftAllowance = g.opponentInvasionCraftAllowance;
    // In a computer game the opponent's stats and the secret codes below are left as they are, and
    // in other games the computer's memory and shown pieces are.
    if (g.againstComputer()) {
        applyComputerMemory(g.computer);
        gintShownPieceCount = static_cast<int16_t>(g.shownPieces.size());
        // Same layout as the spotted structures: an unused entry 0, then the saved pieces at 1 to
        // the count.
        glngShownPieces.assign(1, 0);
        glngShownPieces.insert(glngShownPieces.end(), g.shownPieces.begin(), g.shownPieces.end());
    }
    glngPlayer1HitsScored = g.player1Hits;
    glngPlayer2HitsScored = g.player2Hits;
    gintMyUnitStats = g.myStats;
    if (!g.againstComputer()) {
        gintOpponentUnitStats = g.opponentStats;
        glngMasterSecretCode = g.masterSecretCode;
        glngSlaveSecretCode = g.slaveSecretCode;
    }
    glngCheckSumStrength = g.checkSumStrength;
    // The bound and the first city index come from the file's map size and cities, and they are
    // set before the new piece array replaces the old one.
    glngGpieceUpperBound = g.world.bound();
    glngFirstCityIndex = g.world.firstCity();
    // g is an rvalue, so the pieces and the city names are moved rather than copied.
    // terrainChanged runs only after the new array is in place.
    Gpiece = std::move(g.world.pieces);
    terrainChanged();
    gstrCityNames = std::move(g.world.cityNames);
}
