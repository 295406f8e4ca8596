/*
 * Builds the message texts of a saved network game and prepares a freshly reset slave to take them
 * in. savedWorldStream sets up a small world and the game globals and encodes them as messages
 * without their end marker. It also keeps copies of the records, city names and unit statistics to
 * compare against. slaveAwaitsStream clears the globals and takes the slave through settings and
 * version; receiveAll then feeds the texts in order.
 */
#include "network/saved_world_stream.h"

#include "combat/attack_resolve.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "network/data_in.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_messages.h"
#include "network/new_game_roads.h"
#include "network/new_game_state.h"
#include "network/remote_update.h"
#include "network/secret_code.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

namespace {

// Drops the trailing kMessageEnd and assumes the text ends with it; DataInP is given texts in this
// form.
std::string body(const std::string& text) { return text.substr(0, text.size() - std::string(kMessageEnd).size()); }

// Funds outside 0..999,999, for example 1,000,000, go into the state message as 0; player 1's full
// amount then follows in an ownFundsMessage.
bool fitsSixDigits(int32_t funds) { return funds >= 0 && funds <= 999'999; }

} // namespace

// Each finder returns the index of the first text with the given two-character prefix, or
// texts.size() when no text has it.
size_t SavedWorldStream::stateAt() const
{
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].starts_with("59"))
            return i;
    return texts.size();
}

size_t SavedWorldStream::firstRowAt() const
{
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].starts_with("57"))
            return i;
    return texts.size();
}

size_t SavedWorldStream::firstRecordAt() const
{
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].starts_with("34"))
            return i;
    return texts.size();
}

SavedWorldStream savedWorldStream(const ResumeOptions& o)
{
    World w = twoCapitalsWorld();
    w.city(Own::Neutral, 8, 20);
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 1, 5);
    const int32_t carried = w.unit(Typ::Infantry, Own::Green, 1, 5);
    piece(transport).Cry = "A" + cargoEntry(carried);
    piece(carried).Cry = "B";
    const int32_t dead = w.unit(Typ::Infantry, Own::Green, 6, 6);
    // Red's Infantry has its move left.
    piece(w.unit(Typ::Infantry, Own::Red, 20, 20)).Spd = 1;
    w.unit(Typ::HeavyTank, Own::Red, 20, 20);
    w.unit(Typ::Fighter, Own::Red, 21, 21);
    // With the scout, its 3 by 3 block (rows 9 to 11, columns 19 to 21) is set back to explored
    // inside the dark area.
    if (o.redScoutNearTheCity)
        w.unit(Typ::Infantry, Own::Red, 10, 20);
    // The dead unit's square is emptied before AssignDeadValuesP, so no square still names the
    // unit as its occupant.
    piece(piece(dead).Loc).OcT = OcT::Empty;
    piece(piece(dead).Loc).OcI = NoOccupant;
    AssignDeadValuesP(dead, true);
    // The slave's view: dark around the neutral city (everywhere on a map).
    for (int16_t r = 1; r <= 30; ++r)
        for (int16_t c = 1; c <= 30; ++c)
            if (o.mapGame || (r >= 5 && r <= 12 && c >= 15 && c <= 28))
                piece(w.square(r, c)).Ord = View::Unexplored;
    // The scout has lit the squares next to it.
    if (o.redScoutNearTheCity)
        for (int16_t r = 9; r <= 11; ++r)
            for (int16_t c = 19; c <= 21; ++c)
                piece(w.square(r, c)).Ord = View::Explored;
    piece(w.square(22, 22)).Val = 40;

    SavedWorldStream s;
    s.slaveGameId = o.slaveGameId;
    gbytGameType = GameType::Network;
    gintDayNumber = 17;
    glngPlayer1BankAccount = SavedWorldStream::kGreenFunds;
    glngPlayer2BankAccount = SavedWorldStream::kRedFunds;
    gbytSkillLevel = 0;
    gintPlayer1Income = 300;
    gintPlayer2Income = 250;
    glngPlayer1HitsScored = 40;
    glngPlayer2HitsScored = 33;
    gintMyUnitStats = {};
    gintOpponentUnitStats = {};
    gintMyUnitStats[1] = {12, 3, 4};
    gintMyUnitStats[16] = {2, 0, 1};
    gintOpponentUnitStats[7] = {5, 1, 2};
    gintOpponentInvasionCraftAllowance = 3;
    gstrPlayer1Name = "Alice";
    gstrPlayer2Name = "Bob";
    gstrCityNames = {"", "Avalon", "Brest", "Hed-Nacu"};

    // The last entry is 0 for a map game; otherwise it is SecretLongCodeF of the game id, the
    // slave role and o.savedSlaveNumber.
    std::vector<int64_t> state{GameType::Network, 200, SavedWorldStream::kGameId, o.slaveGameId, o.whosTurn,
                               glngTotNumOfPieces, gbytTotNumOfCities, gintDayNumber,
                               fitsSixDigits(glngPlayer1BankAccount) ? glngPlayer1BankAccount : 0,
                               fitsSixDigits(glngPlayer2BankAccount) ? glngPlayer2BankAccount : 0, gbytSkillLevel,
                               gintPlayer1Income, gintPlayer2Income, glngNextPieceIndex, glngLastUsedIndex,
                               gbolIsAllTerrainVisible, gbolIsEconomicBalancingOn, gbolGameOver,
                               glngPlayer1HitsScored, glngPlayer2HitsScored, 0,
                               o.mapGame ? 0 : SecretLongCodeF(SavedWorldStream::kGameId, SecretRole::Slave,
                                                               o.savedSlaveNumber)};
    // Next come three counters for each unit type from 1: Purchased, Killed and Lost from
    // gintMyUnitStats, then the same three from gintOpponentUnitStats.
    for (size_t type = 1; type < kStatTypes; ++type)
        for (const auto* side : {&gintMyUnitStats, &gintOpponentUnitStats})
            for (int16_t counter : {(*side)[type].Purchased, (*side)[type].Killed, (*side)[type].Lost})
                state.push_back(counter);

    if (o.mapGame)
        s.texts.push_back(body(mapAuthorMessage("Mapper")));
    s.texts.push_back(body(savedGameStateMessage(state, gstrPlayer1Name + "~23~" + gstrPlayer2Name)));
    if (!fitsSixDigits(glngPlayer1BankAccount))
        s.texts.push_back(body(ownFundsMessage(glngPlayer1BankAccount)));
    s.texts.push_back(body(allowanceRestoreMessage(gintOpponentInvasionCraftAllowance)));
    // One message per map row; each entry carries the square's index, type, value, view, occupant
    // type and occupant index.
    for (int16_t r = 1; r <= gintMapRows; ++r) {
        std::vector<SavedTerrainEntry> row;
        for (int16_t c = 1; c <= gintMapColumns; ++c) {
            const int32_t k = w.square(r, c);
            const PieceInfo& p = piece(k);
            row.push_back({k, p.Typ, p.Val, p.Ord, p.OcT, p.OcI});
        }
        s.texts.push_back(body(savedTerrainRowMessage(r, row)));
    }
    // While sent is in scope, it collects in sent.texts the records that RemoteUpdatePropertiesP
    // emits for each piece from the first city on.
    SentMessages sent;
    for (int32_t k = glngFirstCityIndex; k <= glngTotNumOfPieces; ++k)
        RemoteUpdatePropertiesP(k);
    for (const std::string& record : sent.texts)
        s.texts.push_back(body(record));
    s.texts.push_back(body(cityNamesMessage(joinCityNames({gstrCityNames.begin() + 1, gstrCityNames.end()}))));

    // The snapshots are taken after all messages are built and serve as the expected state on the
    // receiving side.
    s.pieces = Gpiece;
    s.cityNames = gstrCityNames;
    s.masterStats = gintMyUnitStats;
    s.masterOpponentStats = gintOpponentUnitStats;
    return s;
}

// Resets everything the stream will fill, makes this program player 2 rather than the master, and
// stops after the settings step.
void slaveAwaitsStream(const ResumeOptions& o)
{
    // A fresh program: nothing of an earlier world.
    Gpiece.clear();
    imgPiece.clear();
    clearImagePictures();
    glngTotNumOfPieces = 0;
    glngNextPieceIndex = 0;
    gbytTotNumOfCities = 0;
    gstrCityNames.clear();
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbolIsGameStarted = false;
    gbolPlayAMapChosen = false;
    gbolSlavePaintingDone = false;
    gstrMapAuthor.clear();
    // o.slaveNumber may differ from o.savedSlaveNumber, which the stream used for its secret code.
    gintSlaveSecretNumber = o.slaveNumber;
    beginStartHandshake(StartPhase::SlaveListening);
    SentMessages sent;
    // o.mapGame is passed here too, so the slave's settings agree with whether the stream begins
    // with a map author message.
    DataInP(body(gameSettingsMessage(30, false, false, 1, 0, o.mapGame)));
    DataInP(body(versionMessage(kGameVersion)));
    NewGame2PlayerNetSlaveAfterSettingsP();
}

// Feeds each text to DataInP in order; the texts are expected without their end marker, as body
// leaves them.
void receiveAll(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        DataInP(t);
}
