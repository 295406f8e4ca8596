// The receiving side of a new network game's start. Every message is taken
// only in its role and phase; the world's messages are checked whole before
// anything changes, and one that cannot be built ends the start.

#include "network/new_game_messages.h"

#include "display/frm_map.h"
#include "display/map_display.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/connection.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "network/new_game_setup.h"
#include "network/new_game_state.h"
#include "network/resume_messages.h"
#include "network/start_receiving.h"
#include "network/secret_code.h"
#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "turns/turn_driver.h"

#include <QLabel>

#include <set>

// Starts a fresh handshake in the given phase. Every handshake member goes back to its default,
// and the connected and oceans flags are cleared, so no wait sees a value left from an earlier
// start.
void beginStartHandshake(StartPhase phase)
{
    gStartHandshake = StartHandshake{};
    gStartHandshake.phase = phase;
    gbolIsConnected = false;
    gbolSlaveOceansDone = false;
}

// Setting failed and phase None stops every waitForStartFlag loop, and requirePhase refuses any
// further start message, since no accepted phase list holds None. Ending the program is left to
// DataInP.
void failNetworkStart(const std::string& why)
{
    gStartHandshake.failed = true;
    gStartHandshake.phase = StartPhase::None;
    prompts().messageBox("The other machine sent a game this one cannot start:\r\n" + why +
                             "\r\n\r\nTorvane will have to be shut down.",
                         Mb::OkOnly + Mb::Exclamation, "NETWORK GAME FAILED");
}

// Fails the start only for the damaged message this machine waits for in its phase: 11 while
// listening, 12 or 17 while receiving, 26 while awaiting names, and the resume world's 59, 57, 34,
// 27 or 26 on a resuming slave. Any other damaged message leaves the start running.
void failStartOnDamagedWorld(const std::string& text, const std::string& why)
{
    const std::string code = text.substr(0, 2);
    const StartPhase phase = gStartHandshake.phase;
    const bool resumeWorld = code == "59" || code == "57" || code == "34" || code == "27" || code == "26";
    if ((code == "11" && phase == StartPhase::SlaveListening) ||
        ((code == "12" || code == "17") && phase == StartPhase::SlaveReceiving) ||
        (code == "26" && phase == StartPhase::SlaveAwaitingNames) ||
        (resumeWorld && phase == StartPhase::SlaveResuming && !gbolIsMaster))
        failNetworkStart(why);
}

namespace datain {

namespace {

int32_t squares() { return int32_t{gintMapColumns} * gintMapRows; }

// The names the master sends: a map game's master sends its name once more
// after the slave's 52, right before it plays.
int masterNames() { return gbolPlayAMapChosen ? 2 : 1; }

// The label is chosen by pointer to member, so one helper serves both players. Nothing happens
// when the map form does not exist.
void setIncomeCaption(QLabel* FrmMap::*label, const std::string& name)
{
    if (FrmMap* f = frmMap())
        (f->*label)->setText(QString::fromStdString(name + "'s Income"));
}

} // namespace

bool inStartPhase(std::initializer_list<StartPhase> phases)
{
    for (StartPhase p : phases)
        if (gStartHandshake.phase == p)
            return true;
    return false;
}

// Refuses a message outside the listed phases. With once set, it also refuses a second copy of the
// code. The code is marked taken before the message body is checked, so a once-only message that
// later fails its checks still counts as taken.
void requirePhase(const Fields& f, int code, std::initializer_list<StartPhase> phases, bool once)
{
    if (!inStartPhase(phases))
        f.fail("not expected now");
    if (once && gStartHandshake.taken.test(static_cast<size_t>(code)))
        f.fail("already taken");
    if (once)
        gStartHandshake.taken.set(static_cast<size_t>(code));
}

// Sets the info bar text on each call, but repaints at most once per 50 ticks, plus always on the
// last update. For example, calls at ticks 1000, 1020 and 1060 repaint at 1000 and 1060.
void showStartProgress(const std::string& text, bool last)
{
    static int32_t shownAt = 0;
    infoBarText = text;
    const int32_t now = GetTickCount();
    if (last || now - shownAt >= 50) {
        shownAt = now;
        mapDisplay().infoBarChanged();
    }
}

// Takes the master's code 11 once while listening and reads every field before storing any. It
// then moves to SlaveSettled and answers with this machine's secret number in a 56.
void receiveGameSettings(const Fields& f)
{
    requirePhase(f, 11, {StartPhase::SlaveListening}, true);
    orFailStart([&f] {
        f.requireLength(12);
        // The map is square, so the rows take the same 30 to 300 as the columns.
        const auto columns = static_cast<int16_t>(f.number(1, 3, 30, 300, "map width"));
        // The setup screen offers widths in steps of ten; the piece array is
        // sized from this number.
        if (columns % 10 != 0)
            f.fail("map width not a multiple of 10");
        // Positions: width 1-3, balancing flag at 4, visibility flag at 5, start mode at 6, secret
        // number at 7-11 and play-a-map flag at 12, filling the 12 bytes required.
        const auto balancing = f.number(4, 1, 0, 9, "balancing flag");
        const auto visible = f.number(5, 1, 0, 9, "visibility flag");
        const auto mode = static_cast<uint8_t>(f.number(6, 1, 0, 1, "start mode"));
        const auto secret = static_cast<int16_t>(f.number(7, 5, 0, 32767, "secret number"));
        const auto playMap = f.number(12, 1, 0, 9, "play-a-map flag");
        gintMapColumns = columns;
        gintMapRows = columns;
        gbolIsEconomicBalancingOn = balancing != 0;
        // Only a visibility digit of 1 turns visibility on. Balancing and play-a-map take any
        // non-zero digit as on.
        gbolIsAllTerrainVisible = visible == 1;
        gbytStartMode = mode;
        gintMasterSecretNumber = secret;
        gbolPlayMapWithHuman = playMap != 0;
    });
    gStartHandshake.phase = StartPhase::SlaveSettled;
    gStartHandshake.settingsTaken = true;
    std::string answer = secretNumberMessage(gintSlaveSecretNumber);
    DataOutP(answer);
}

// Takes terrain rows only in order. Each row is a 3-digit row number, then one 9-byte entry per
// column: a 5-digit square, 2-digit terrain and 2-digit value. Every entry is checked before any
// square is written, so a refused row leaves the map unchanged.
void receiveTerrainRow(const Fields& f)
{
    requirePhase(f, 12, {StartPhase::SlaveReceiving}, false);
    const int32_t columns = gintMapColumns;
    orFailStart([&f, columns] {
        f.requireAtLeast(3);
        const auto row = static_cast<int32_t>(f.number(1, 3, 1, gintMapRows, "row"));
        if (row != gStartHandshake.nextRow)
            f.fail("row " + std::to_string(row) + " out of order");
        // A trailing partial entry is ignored; the whole ones must be the
        // row's squares in order.
        if ((f.payload().size() - 3) / 9 != static_cast<size_t>(columns))
            f.fail("row " + std::to_string(row) + " does not hold its squares");
        std::vector<std::pair<uint8_t, int16_t>> entries;
        entries.reserve(static_cast<size_t>(columns));
        for (int32_t c = 1; c <= columns; ++c) {
            // Positions count from 1, so column c's entry starts at 4+(c-1)*9: column 2 starts at
            // 13, and its terrain at 18 and its value at 20.
            const size_t at = 4 + static_cast<size_t>(c - 1) * 9;
            // Row 2 of a 50-column map must list squares 51 to 100 in order.
            const int32_t square = (row - 1) * columns + c;
            if (f.number(at, 5, 0, 99999, "square") != square)
                f.fail("square out of order in row " + std::to_string(row));
            const auto typ = static_cast<uint8_t>(f.number(at + 5, 2, Typ::Clear, Typ::Border, "terrain"));
            const auto val = static_cast<int16_t>(f.number(at + 7, 2, 0, 99, "value"));
            entries.emplace_back(typ, val);
        }
        for (int32_t c = 1; c <= columns; ++c) {
            PieceInfo& p = piece((row - 1) * columns + c);
            p.Typ = entries[static_cast<size_t>(c - 1)].first;
            p.Val = entries[static_cast<size_t>(c - 1)].second;
        }
        terrainChanged();
        // A nextRow past gintMapRows is what lets the city list in.
        ++gStartHandshake.nextRow;
        showStartProgress("Receiving terrain updates from master for row " + std::to_string(row) + "/" +
                         std::to_string(gintMapRows),
                     row == gintMapRows);
    });
}

// The slave's code 14 must be empty and may come only once, in MasterConnected. It releases
// masterAwaitSlaveOceansP.
void receiveOceansDug(const Fields& f)
{
    requirePhase(f, 14, {StartPhase::MasterConnected}, true);
    f.requireLength(0);
    gbolSlaveOceansDone = true;
}

void receiveProgressValue(const Fields& f)
{
    requirePhase(f, 15, {StartPhase::SlaveSettled, StartPhase::SlaveReceiving}, false);
    progressWindow().setProgressValue(static_cast<int32_t>(f.wholeNumber(0, 99999)));
}

// Takes the city list once, after the last row. It holds a 5-digit count of pieces in use, then 8
// bytes per city: a 5-digit square and a 3-digit value. All cities are checked before any piece is
// made.
void receiveNewCities(const Fields& f)
{
    requirePhase(f, 17, {StartPhase::SlaveReceiving}, true);
    struct City {
        int32_t loc;
        int16_t val;
    };
    std::vector<City> cities;
    orFailStart([&f, &cities] {
        if (gStartHandshake.nextRow <= gintMapRows)
            f.fail("cities before the last row");
        f.requireAtLeast(5);
        // Two capitals and up to the 188 other names the list holds.
        const int32_t first = glngFirstCityIndex;
        // The count of cities is total-first+1, so this range allows 2 to 190 cities. With a first
        // index of 100, total runs from 101 to 289.
        const auto total = static_cast<int32_t>(f.number(1, 5, first + 1, first + 189, "pieces in use"));
        if (total > glngGpieceUpperBound)
            f.fail("pieces in use past the array");
        const size_t count = static_cast<size_t>(total - first + 1);
        // For example, total 103 with a first index of 100 means 4 cities, so the payload must be
        // 5+4*8 = 37 bytes.
        if (f.payload().size() != 5 + count * 8)
            f.fail("city count does not match the pieces in use");
        std::set<int32_t> used;
        for (size_t k = 0; k < count; ++k) {
            const size_t at = 6 + k * 8;
            const auto loc = static_cast<int32_t>(f.number(at, 5, 1, squares(), "city square"));
            const auto val = static_cast<int16_t>(f.number(at + 5, 3, 0, 999, "city value"));
            if (piece(loc).Typ == Typ::Border)
                f.fail("city on the Border");
            if (!used.insert(loc).second)
                f.fail("two cities on one square");
            cities.push_back({loc, val});
        }
    });
    // The first two cities (k 0 and 1) become City pieces of players 1 and 2; the rest become
    // NeutralCity pieces. A city is placed at its square's tile: square 53 of a 50-column map is
    // row 2 column 3, one tile down and two across.
    for (size_t k = 0; k < cities.size(); ++k) {
        const int32_t loc = cities[k].loc;
        const int32_t row = (loc - 1) / gintMapColumns + 1;
        const int32_t column = loc - (row - 1) * gintMapColumns;
        const auto top = static_cast<int16_t>((row - 1) * gbytTileSize);
        const auto left = static_cast<int16_t>((column - 1) * gbytTileSize);
        const bool capital = k < 2;
        const uint8_t owner = capital ? static_cast<uint8_t>(k + 1) : Own::Neutral;
        const uint8_t type = capital ? Typ::City : Typ::NeutralCity;
        LoadPieceP(type, top, left, glngNextPieceIndex + 1, owner);
        AssignPieceInfoP(glngNextPieceIndex, type, Cat::CityOrStructure, loc, owner, capital ? 20 : 5, 0,
                         cities[k].val, Ord::None, Mis::None, 0);
    }
    // Moving to SlaveAwaitingNames is what lets the master's code 26 in.
    gStartHandshake.phase = StartPhase::SlaveAwaitingNames;
    NewGame2PlayerNetSlaveFinalStepP();
}

// The master takes one reply per name sent, from MasterWorldSent on. The slave takes names only
// once Started, and at most masterNames() of them. The slave answers each name with its own setup
// name.
void receivePlayerName(const Fields& f)
{
    if (gbolIsMaster) {
        // The answer to a map game's first name may come before the slave's 52.
        requirePhase(f, 18, {StartPhase::MasterWorldSent, StartPhase::Started}, false);
        if (gStartHandshake.namesTaken >= gStartHandshake.namesSent)
            f.fail("not expected now");
    } else {
        requirePhase(f, 18, {StartPhase::Started}, false);
        if (gStartHandshake.namesTaken >= masterNames())
            f.fail("already taken");
    }
    ++gStartHandshake.namesTaken;
    const std::string name = carriedName(f.text());
    if (gbolIsMaster) {
        gstrPlayer2Name = name;
        setIncomeCaption(&FrmMap::lblPlayer2Income, name);
        return;
    }
    gstrPlayer1Name = name;
    setIncomeCaption(&FrmMap::lblPlayer1Income, name);
    // Straight to the connection: this answer is never retried.
    if (MessageTransport* t = messageTransport())
        t->send(playerNameMessage(gstrSetupName));
    // The master takes the answer as Red's name; this machine holds the same,
    // whatever name the game's state message carried for Red before.
    gstrPlayer2Name = gstrSetupName;
    setIncomeCaption(&FrmMap::lblPlayer2Income, gstrSetupName);
    // Play starts only after the master's last name, which in a map game is the second one.
    if (gStartHandshake.turnAwaitsMaster && gStartHandshake.namesTaken == masterNames()) {
        gStartHandshake.turnAwaitsMaster = false;
        PlayGameP();
    }
}

// Outside a resume, the list is taken once while awaiting names. It must split cleanly and give
// exactly gbytTotNumOfCities names, and it replaces gstrCityNames from entry 1, with entry 0 left
// empty.
void receiveCityNames(const Fields& f)
{
    if (isResumeTransfer()) {
        receiveSavedCityNames(f);
        return;
    }
    requirePhase(f, 26, {StartPhase::SlaveAwaitingNames}, true);
    std::vector<std::string> names;
    orFailStart([&f, &names] {
        if (!splitCityNames(f.text(), names))
            f.fail("city names end inside an escape");
        if (names.size() != gbytTotNumOfCities)
            f.fail(std::to_string(names.size()) + " names for " + std::to_string(gbytTotNumOfCities) + " cities");
    });
    gstrCityNames.assign(1, std::string());
    for (const std::string& name : names)
        gstrCityNames.push_back(carriedText(name));
    gStartHandshake.phase = StartPhase::Started;
}

// Positions 1-5 hold the maximum and 6-10 the value, which may not exceed it; the text follows.
// The repaint is forced when the value reaches the maximum.
void receiveMasterProgress(const Fields& f)
{
    requirePhase(f, 51, {StartPhase::SlaveSettled, StartPhase::SlaveReceiving}, false);
    f.requireAtLeast(10);
    const int64_t max = f.number(1, 5, 0, 99999, "maximum");
    const int64_t value = f.number(6, 5, 0, max, "value");
    showStartProgress(carriedText(f.text()) + " " + std::to_string(value) + "/" + std::to_string(max),
                 value == max);
}

void receiveSlaveReady(const Fields& f)
{
    // Taken once, empty, and only after the master has sent the world; it releases the master's
    // last wait.
    requirePhase(f, 52, {StartPhase::MasterWorldSent}, true);
    f.requireLength(0);
    gbolSlavePaintingDone = true;
}

void receiveSecretNumber(const Fields& f)
{
    requirePhase(f, 56, {StartPhase::MasterConnected}, true);
    f.requireLength(5);
    gintSlaveSecretNumber = static_cast<int16_t>(f.number(1, 5, 0, 32767, "secret number"));
}

namespace {

// A version other than this one's, by its numeric value: the box, the
// reply, and the end of the program.
void compareVersion(const Fields& f)
{
    // The payload matches only when it is all digits, five or fewer, and equal by value to
    // kGameVersion, so "0042" matches 42. Any other payload fails the start, shows both versions,
    // replies with this version in a 62 and ends the program.
    const std::string& text = f.payload();
    if (allDigits(text) && text.size() <= 5 && std::stoi(text) == kGameVersion)
        return;
    gStartHandshake.failed = true;
    prompts().messageBox("You and your opponent are using different game\r\nversions. His version is compatible "
                         "with version" +
                             printable(f.payload()) + "\r\n and your version is compatible with version " +
                             std::to_string(kGameVersion) + ". You cannot play each other.",
                         Mb::OkOnly + Mb::Exclamation, "DIFFERENT GAME VERSIONS!");
    std::string reply = versionReplyMessage(kGameVersion);
    DataOutP(reply);
    endProgram();
}

} // namespace

void receiveVersion(const Fields& f)
{
    // The master sends it right after its settings, but the slave may
    // already be digging, or taking the world, when it arrives: until the
    // world has crossed it is still checked.
    requirePhase(f, 61,
                 {StartPhase::SlaveListening, StartPhase::SlaveSettled, StartPhase::SlaveReceiving,
                  StartPhase::SlaveResuming, StartPhase::SlaveAwaitingNames},
                 true);
    compareVersion(f);
}

void receiveVersionReply(const Fields& f)
{
    // The other machine found a mismatch and is ending; at any time.
    requirePhase(f, 62,
                 {StartPhase::MasterConnected, StartPhase::MasterWorldSent, StartPhase::SlaveListening,
                  StartPhase::SlaveSettled, StartPhase::SlaveReceiving, StartPhase::SlaveAwaitingNames,
                  StartPhase::Started},
                 true);
    // A reply goes through the same comparison, so a matching 62 is ignored and a differing one
    // ends this machine too.
    compareVersion(f);
}

} // namespace datain
