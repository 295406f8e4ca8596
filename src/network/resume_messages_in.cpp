/*
 * Handles the slave's side of a start from a saved or player-made world. Each handler gates its
 * message by the handshake's phase and by what has already arrived, then reads fields into locals,
 * under orFailStart where a read can fail, before writing globals or the piece array. The order it
 * enforces is the optional author, the game state, the allowance, the terrain rows in sequence,
 * then piece records and missions, and last the city names. The names trigger a check of the whole
 * world, mark the start done and build the map. resumedWorldFaultF lends the piece array to a
 * FileWorld so that file-loading checks judge the streamed world.
 */
#include "network/resume_messages.h"

#include "combat/attack_resolve.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "network/receiver_rules.h"
#include "network/remote_update.h"
#include "network/resume_slave.h"
#include "network/secret_code.h"
#include "network/start_receiving.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_bytes.h"
#include "storage/file_starts.h"
#include "storage/game_register_state.h"
#include "storage/world_records.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <array>
#include <string>
#include <vector>

namespace datain {

namespace {

// The game state's message number; stateTaken tests this bit in the handshake's set of messages
// taken.
constexpr size_t kStateCode = 59;

bool stateTaken() { return gStartHandshake.taken.test(kStateCode); }
// Rows must come in order and each one taken bumps nextRow, so this turns true only after the
// last: with 30 rows, nextRow is 31 once row 30 is in.
bool allRowsTaken() { return gStartHandshake.nextRow > gintMapRows; }

// The game's state as 59 carries it, every field within its range.
struct SavedState {
    int32_t slaveGameId = 0;
    uint8_t whosTurn = 0;
    int32_t totNumOfPieces = 0;
    uint8_t cities = 0;
    int16_t day = 0;
    // A balance too wide for six digits reaches here as 0, and its whole value follows in a funds
    // message of its own.
    int32_t player1Account = 0;
    int32_t player2Account = 0;
    uint8_t skill = 0;
    int16_t player1Income = 0;
    int16_t player2Income = 0;
    int32_t nextPieceIndex = 0;
    int32_t lastUsedIndex = 0;
    bool allTerrainVisible = false;
    bool balancing = false;
    bool gameOver = false;
    int32_t player1Hits = 0;
    int32_t player2Hits = 0;
    // The master's game state carries 0 in this field, so 0 is what gets stored as the master's
    // code.
    int32_t masterCode = 0;
    int32_t slaveCode = 0;
    // Per unit type 1 to 26: the master's own counters, then its opponent's.
    std::array<UnitStats, kStatTypes> masterStats{};
    std::array<UnitStats, kStatTypes> opponentStats{};
    std::string player1Name;
    std::string player2Name;
};

// The numbered fields of 59, in the order of its layout.
enum StateField : size_t {
    // Field 2, the version, has no name and is not read; from GameIdField = 3 each name counts up
    // by one, so SlaveCodeField is 22 and the counters begin at 23.
    GameTypeField = 1, GameIdField = 3, SlaveGameIdField, WhosTurnField, PiecesField, CitiesField, DayField,
    Player1AccountField, Player2AccountField, SkillField, Player1IncomeField, Player2IncomeField, NextIndexField,
    LastUsedField, AllVisibleField, BalancingField, GameOverField, Player1HitsField, Player2HitsField,
    MasterCodeField, SlaveCodeField, FirstCounterField
};

SavedState readSavedState(const Fields& f)
{
    SavedState st;
    const int32_t bound = glngGpieceUpperBound;
    // The value is discarded: the field only has to be exactly the network game type, or the
    // message fails.
    f.field(GameTypeField, GameType::Network, GameType::Network, "game type");
    st.slaveGameId = static_cast<int32_t>(f.field(SlaveGameIdField, 0, 999'999, "slave's game id"));
    st.whosTurn = static_cast<uint8_t>(f.field(WhosTurnField, 1, 3, "whose turn"));
    // Two capitals and up to the 188 other names the list holds.
    st.cities = static_cast<uint8_t>(f.field(CitiesField, 2, 190, "cities"));
    // Its lower bound depends on the cities just read and leaves room for every square and city:
    // 1600 squares and 2 cities need at least 1602 pieces in use.
    st.totNumOfPieces =
        static_cast<int32_t>(f.field(PiecesField, squareCount() + st.cities, bound, "pieces in use"));
    st.day = static_cast<int16_t>(f.field(DayField, 0, 999, "day"));
    st.player1Account = static_cast<int32_t>(f.field(Player1AccountField, 0, 999'999, "player 1's funds"));
    st.player2Account = static_cast<int32_t>(f.field(Player2AccountField, 0, 999'999, "player 2's funds"));
    st.skill = static_cast<uint8_t>(f.field(SkillField, 0, 99, "skill level"));
    st.player1Income = static_cast<int16_t>(f.field(Player1IncomeField, 0, INT16_MAX, "player 1's income"));
    st.player2Income = static_cast<int16_t>(f.field(Player2IncomeField, 0, INT16_MAX, "player 2's income"));
    st.nextPieceIndex = static_cast<int32_t>(f.field(NextIndexField, 0, bound, "next piece index"));
    st.lastUsedIndex = static_cast<int32_t>(f.field(LastUsedField, 0, bound, "last used index"));
    st.allTerrainVisible = f.field(AllVisibleField, 0, 1, "visibility flag") != 0;
    st.balancing = f.field(BalancingField, 0, 1, "balancing flag") != 0;
    st.gameOver = f.field(GameOverField, 0, 1, "game-over flag") != 0;
    st.player1Hits = static_cast<int32_t>(f.field(Player1HitsField, 0, 99'999, "player 1's hits"));
    st.player2Hits = static_cast<int32_t>(f.field(Player2HitsField, 0, 99'999, "player 2's hits"));
    st.masterCode = static_cast<int32_t>(f.field(MasterCodeField, 0, 99'999'999, "master's code"));
    st.slaveCode = static_cast<int32_t>(f.field(SlaveCodeField, 0, 99'999'999, "slave's code"));
    // There are three counters per side per type, the master's first: type 1 takes fields 23 to 25
    // for the master and 26 to 28 for its opponent, and type 2 starts at 29.
    size_t n = FirstCounterField;
    for (size_t type = 1; type < kStatTypes; ++type)
        for (auto* side : {&st.masterStats, &st.opponentStats}) {
            UnitStats& s = (*side)[type];
            for (int16_t* counter : {&s.Purchased, &s.Killed, &s.Lost})
                *counter = static_cast<int16_t>(f.field(n++, 0, 9'999, "counter"));
        }
    const std::string& names = f.text();
    // Only the first separator splits the text: a text without one fails, and anything after it,
    // another separator included, goes to player 2's name.
    const size_t cut = names.find(kPlayerNamesSeparator);
    if (cut == std::string::npos)
        f.fail("player names without their separator");
    st.player1Name = carriedName(names.substr(0, cut));
    st.player2Name = carriedName(names.substr(cut + kPlayerNamesSeparator.size()));
    return st;
}

// Each machine keeps its own side's counters as its own: the master's are
// this side's opponent's.
void applySavedState(const SavedState& st)
{
    gbytGameType = GameType::Network;
    glngSlaveGameId = st.slaveGameId;
    glngGameId = glngSlaveGameId;
    gbytWhosTurn = st.whosTurn;
    glngTotNumOfPieces = st.totNumOfPieces;
    gbytTotNumOfCities = st.cities;
    gintDayNumber = st.day;
    // A player-made map gives Red pieces from the start: its first turn
    // walks them, as a game on a map does on the master.
    if (gintDayNumber > 1 || gbolPlayAMapChosen)
        gbolIsFirstTurn = false;
    glngPlayer1BankAccount = st.player1Account;
    glngPlayer2BankAccount = st.player2Account;
    gbytSkillLevel = st.skill;
    gintPlayer1Income = st.player1Income;
    gintPlayer2Income = st.player2Income;
    glngNextPieceIndex = st.nextPieceIndex;
    glngLastUsedIndex = st.lastUsedIndex;
    gbolIsAllTerrainVisible = st.allTerrainVisible;
    gbolIsEconomicBalancingOn = st.balancing;
    gbolGameOver = st.gameOver;
    glngPlayer1HitsScored = st.player1Hits;
    glngPlayer2HitsScored = st.player2Hits;
    glngMasterSecretCode = st.masterCode;
    // On a player-made map the slave's number itself stands for its code
    // until the first save.
    glngSlaveSecretCode = gbolPlayMapWithHuman ? gintSlaveSecretNumber : st.slaveCode;
    gintOpponentUnitStats = st.masterStats;
    gintMyUnitStats = st.opponentStats;
    gstrPlayer1Name = st.player1Name;
    gstrPlayer2Name = st.player2Name;
    // The unit walk starts at the first unit.
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
}

// The master refuses a wrong number by a 59 of zeros: code 0 matches none.
bool slaveSecretAccepted(const Fields& f)
{
    if (gbolPlayMapWithHuman)
        return true;
    // This check runs before readSavedState because a refusal's zeros would fail range checks,
    // such as cities being at least 2, and would end the start by that route instead of the
    // invalid-code one.
    const auto gameId = static_cast<int32_t>(f.field(GameIdField, 0, 999'999, "game id"));
    const auto code = static_cast<int32_t>(f.field(SlaveCodeField, 0, 99'999'999, "slave's code"));
    // The code is rebuilt from the game id in field 3 and the number entered on this side, and it
    // must equal the carried slave's code.
    return SecretLongCodeF(gameId, SecretRole::Slave, gintSlaveSecretNumber) == code;
}

void endOnInvalidSecret()
{
    gStartHandshake.failed = true;
    gStartHandshake.phase = StartPhase::None;
    std::string invalid = invalidSecretMessage();
    DataOutP(invalid);
    PauseP(0.5f);
    showInvalidSecretCodeBox();
    endProgram();
}

} // namespace

bool isResumeTransfer() { return !gbolIsMaster && gStartHandshake.phase == StartPhase::SlaveResuming; }

void receiveMapAuthor(const Fields& f)
{
    // Before the game's state, in a game on a player-made map.
    if (gbytStartMode != 1 || !gbolPlayMapWithHuman || stateTaken())
        f.fail("not expected now");
    requirePhase(f, 66, {StartPhase::SlaveSettled, StartPhase::SlaveResuming}, true);
    // applySavedState reads this flag to clear the first turn, which is why the author has to
    // arrive before 59.
    gbolPlayAMapChosen = true;
    gstrMapAuthor = carriedName(f.text());
}

void receiveSavedGameState(const Fields& f)
{
    requirePhase(f, static_cast<int>(kStateCode), {StartPhase::SlaveResuming}, true);
    if (!slaveSecretAccepted(f)) {
        endOnInvalidSecret();
        return;
    }
    SavedState st;
    // All fields land in st first; only applySavedState writes the globals, after the read.
    orFailStart([&f, &st] { st = readSavedState(f); });
    applySavedState(st);
}

void receiveAllowanceRestore(const Fields& f)
{
    if (!isResumeTransfer() || !stateTaken())
        f.fail("not expected now");
    requirePhase(f, 64, {StartPhase::SlaveResuming}, true);
    gintInvasionCraftAllowance = static_cast<int16_t>(f.field(1, 0, INT16_MAX, "allowance"));
}

void receiveSavedTerrainRow(const Fields& f)
{
    requirePhase(f, 57, {StartPhase::SlaveResuming}, false);
    const int32_t columns = gintMapColumns;
    struct Square {
        uint8_t Typ;
        int16_t Val;
        uint8_t view;
        uint8_t OcT;
        int32_t OcI;
    };
    std::vector<Square> row;
    int32_t r = 0;
    orFailStart([&] {
        if (!stateTaken())
            f.fail("a row before the game's state");
        r = static_cast<int32_t>(f.field(1, 1, gintMapRows, "row"));
        // Rows must follow one another strictly from nextRow, so a repeated or skipped row fails.
        if (r != gStartHandshake.nextRow)
            f.fail("row " + std::to_string(r) + " out of order");
        // Each square takes 16 characters after a 3-character head, so with 50 columns the payload
        // must be 803 long.
        if (f.payload().size() != 3 + static_cast<size_t>(columns) * 16)
            f.fail("row " + std::to_string(r) + " does not hold its squares");
        for (int32_t c = 1; c <= columns; ++c) {
            const size_t n = 2 + static_cast<size_t>(c - 1) * 6;
            // A square's own index must match its place: row 3 of a 50-column map begins with
            // square 101.
            if (f.field(n, 0, 99'999, "square") != (r - 1) * columns + c)
                f.fail("square out of order in row " + std::to_string(r));
            Square s{};
            s.Typ = static_cast<uint8_t>(f.field(n + 1, Typ::Clear, Typ::Border, "terrain"));
            s.Val = static_cast<int16_t>(f.field(n + 2, 0, 99, "value"));
            s.view = static_cast<uint8_t>(f.field(n + 3, View::Explored, View::Unexplored, "view"));
            // The range admits values between the two, but only its two ends are accepted.
            if (s.view != View::Explored && s.view != View::Unexplored)
                f.fail("view neither explored nor dark");
            s.OcT = static_cast<uint8_t>(f.field(n + 4, OcT::Empty, OcT::City, "occupant type"));
            s.OcI = static_cast<int32_t>(f.field(n + 5, NoOccupant, glngTotNumOfPieces, "occupant"));
            if (s.OcI != NoOccupant && s.OcI <= squareCount())
                f.fail("a square on top of a square");
            row.push_back(s);
        }
    });
    // The row is written only after all of it has passed; other fields of each square keep what
    // they held.
    for (int32_t c = 1; c <= columns; ++c) {
        PieceInfo& p = piece((r - 1) * columns + c);
        const Square& s = row[static_cast<size_t>(c - 1)];
        p.Typ = s.Typ;
        p.Val = s.Val;
        // The master sends its view of this side; here it is this side's own.
        p.Mis = s.view;
        p.OcT = s.OcT;
        p.OcI = s.OcI;
    }
    terrainChanged();
    ++gStartHandshake.nextRow;
    showStartProgress("Receiving terrain updates from master for row " + std::to_string(r) + "/" +
                          std::to_string(gintMapRows),
                      r == gintMapRows);
}

void receiveSavedPieceRecord(const Fields& f)
{
    ReceivedRecord rec;
    bool square = false;
    orFailStart([&f, &rec, &square] {
        rec = readPieceRecord(f);
        // A square whose value is too wide for its row follows it whole.
        square = isStartSquareRecord(rec.index);
        if (square) {
            // Such a square goes through takePieceRecord's in-play checks, which also store it.
            takePieceRecord(f, rec);
            return;
        }
        if (!stateTaken() || !allRowsTaken())
            f.fail("a piece record before the last row");
        const int32_t k = rec.index;
        const PieceInfo& r = rec.record;
        // Any other record must be a city or unit slot, neither a square nor past the pieces in
        // use.
        if (k <= squareCount() || k > glngTotNumOfPieces)
            f.fail("record " + std::to_string(k) + " outside the pieces in use");
        // Only the cargo text's shape is checked here, for a dead piece as well; its riders are
        // not checked here.
        checkCargoText(f, r.Cry);
        // A dead record is stored without its square, kind or owner being checked.
        if (!rec.alive)
            return;
        if (r.Loc < 1)
            f.fail("piece " + std::to_string(k) + " off the map");
        // A city slot needs a city type and category and an owner from Green up, with no upper
        // bound on the owner; a unit must be Green or Red.
        if (isCityIndex(k) ? !isCityType(r.Typ) || r.Cat != Cat::CityOrStructure || r.Own < Own::Green
                           : !isUnitRangeKind(r.Typ, r.Cat) || r.Own < Own::Green || r.Own > Own::Red)
            f.fail("type, category or owner of piece " + std::to_string(k));
    });
    if (square)
        return;
    // From here on isStartSquareRecord is false for this transfer, so a later square record fails
    // as outside the pieces in use.
    gStartHandshake.recordsBegun = true;
    PieceInfo& p = piece(rec.index);
    p = rec.record;
    // The copied record still holds this side's old orders and life flag, so both are set from the
    // message's own fields.
    p.Ord = rec.ord;
    p.Alv = rec.alive;
    showStartProgress("Receiving unit data for unit " + std::to_string(rec.index) + "/" +
                          std::to_string(glngTotNumOfPieces),
                      rec.index == glngTotNumOfPieces);
}

void receiveSavedMission(const Fields& f)
{
    int32_t k = 0;
    uint8_t mis = 0;
    orFailStart([&] {
        if (!stateTaken() || !allRowsTaken())
            f.fail("a mission before the last row");
        f.requireLength(7);
        // Unlike in play, the mission is not tied to the record before it: any piece in use may
        // receive one at any time after the rows.
        k = static_cast<int32_t>(f.number(1, 5, squareCount() + 1, glngTotNumOfPieces, "index"));
        mis = static_cast<uint8_t>(f.number(6, 2, 0, Mis::RemoveDarkness, "mission"));
    });
    piece(k).Mis = mis;
}

void receiveSavedCityNames(const Fields& f)
{
    requirePhase(f, 26, {StartPhase::SlaveResuming}, true);
    std::vector<std::string> names;
    orFailStart([&f, &names] {
        if (!stateTaken() || !allRowsTaken())
            f.fail("city names before the world");
        if (!splitCityNames(f.text(), names))
            f.fail("city names end inside an escape");
        // There must be one name per city counted in the game state, capitals included.
        if (names.size() != gbytTotNumOfCities)
            f.fail(std::to_string(names.size()) + " names for " + std::to_string(gbytTotNumOfCities) + " cities");
        // The whole streamed world is judged here, before any name is stored or the map is built.
        if (const auto fault = resumedWorldFaultF())
            f.fail(*fault);
    });
    // Index 0 holds an empty name, so the first name received sits at 1.
    gstrCityNames.assign(1, std::string());
    for (const std::string& name : names)
        gstrCityNames.push_back(carriedText(name));
    // The phase is set before the build, so from now on 34 and 27 leave the saved-world path for
    // the in-play checks.
    gStartHandshake.phase = StartPhase::Started;
    ResumeGame2PlayerNetSlaveBuildMapP();
    ResumeGame2PlayerNetSlaveFinalStepP();
}

} // namespace datain

std::optional<std::string> resumedWorldFaultF()
{
    FileWorld w;
    w.columns = gintMapColumns;
    w.rows = gintMapRows;
    w.totNumOfPieces = glngTotNumOfPieces;
    w.cities = gbytTotNumOfCities;
    // The array is moved, not copied, so it must be moved back; the catch below turns a failed
    // check into text so that control reaches that line.
    w.pieces = std::move(Gpiece);
    std::optional<std::string> fault;
    try {
        checkWorldSize(w);
        checkPieceIndexes(w);
        for (int32_t s = 1; s <= w.squares(); ++s) {
            const int32_t top = w.pieces[static_cast<size_t>(s)].OcI;
            if (top == NoOccupant)
                continue;
            // A top piece must be a city or unit within the pieces in use, alive, and standing on
            // that very square.
            if (top < w.firstCity() || top > w.totNumOfPieces || !w.pieces[static_cast<size_t>(top)].Alv ||
                w.pieces[static_cast<size_t>(top)].Loc != s)
                throw BadFile("square " + std::to_string(s) + ": top piece " + std::to_string(top) +
                              " is not a live piece standing there");
        }
        for (const int32_t capital : {w.firstCity(), w.firstCity() + 1}) {
            const PieceInfo& c = w.pieces[static_cast<size_t>(capital)];
            if (!c.Alv || c.Typ != Typ::City)
                throw BadFile("capital " + std::to_string(capital) + " is not a live city");
        }
    } catch (const std::exception& e) {
        fault = e.what();
    }
    Gpiece = std::move(w.pieces);
    return fault;
}
