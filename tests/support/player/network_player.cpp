// A test tool, not a game feature: one side of a new network game played
// headless from a short script. The two-process tests start two of these on
// loopback, master and slave. Each writes the world it holds as every turn
// passes (where both machines hold the same: see TurnWatch) to
// <dump>/<role>-<turn>.txt, what its start left on the screen to
// <role>-start.txt, a line for every window it was shown to <role>-seen.txt,
// and what it waits on or does now to <role>-step.txt; each turn is handed
// over through <role>-sent-<turn> and <role>-took-<turn> (see
// Player::turnPassed), a hand-over that failed named in
// <role>-problems.txt; the slave writes
// <dump>/slave-listening once the master may connect. On its own turn, once the game has begun it, it
// waits until the other side has written the last turn before it plays the
// script's day (playGreenDay, playRedDay) as a player would, through the
// buy panel, map clicks and order keys; then it ends the turn.
//
//   network_player master|slave PORT COLUMNS SEED DUMP_DIR DAYS [PAUSE_SCALE] [WORD...]
//
// Words: "visible" (master) starts a world with all terrain visible; "stay"
// keeps the window open after the last day, to be looked at; "shot" saves
// the window to <dump>/<role>-moving-<turn>.png the first time in each of
// the other side's turns that one of its units is seen to move; "radar"
// presses the radar's "Update" as its first day begins and saves the window
// to <dump>/<role>-radar.png; "boxes" shows the message boxes as the game
// does and waits for their answer, for a screenshot to catch them;
// "wrong-number" (slave) has the player type a secret number other than the
// one its saved game was made with. "save"
// (master) saves the game to <dump>/resume.tvg through the Save Game dialog
// once the days are played, Green to move; "save-red" once its own turn of
// the last day is ended, Red to move, and quits then, the slave with it.
// Either writes the world it saved to <dump>/master-saved.txt. "in-debt"
// (master, with "save") charges Green down to -2500 funds just before the
// save, through the game's one way money changes, as a bombed city's charge
// can leave a side, so a negative account is saved. "resume"
// (master) starts from <dump>/resume.tvg as the setup screen's "Play Svd
// Game" does, typing its number in the connection dialog; the slave starts
// as ever. Either side of a resumed game writes what it holds at the start,
// views and the game's values included, to <dump>/<role>-resumed.txt once
// it holds all of it, the start's names taken, and before anything of play
// has moved: the side to move waits for both files as its first turn
// begins, before its walk moves a unit that holds orders. "surrender" (both)
// plays no day: the master waits in its first turn, which it tells by
// <dump>/master-waiting, and the slave then gives up through Orders >
// Surrender. Once its game is over each side writes to <dump>/<role>-over.txt
// whether it lost and its register row as the database holds it, and ends.
// "random" (both) has a random player (support/random_player.h) play each
// day of the side, from the seed, instead of the script, and answer every
// box and form once the game has begun; it writes what it presses and
// answers to <dump>/<role>-presses.txt, with the turns and the error log's
// new lines among them (a press that came while the game paused inside one
// of its actions marked "[pause of action N]"), and what went wrong on its
// side (a save of its own that does not read back, the piece array gone
// wrong, a day that E and End Turn could not end) to
// <dump>/<role>-problems.txt, and as each turn passes how many presses it
// made and held in the game's pauses, how many saves it chose while the
// other side's moves replayed and how many saves it read back whole, to
// <dump>/<role>-pauses.txt ("made M held H missed N saves-during-their-moves
// S read-back R real-questions Q answered A closed-by-the-game C
// saves-at-them V": the turn's questions it was shown for real in a game of
// an odd seed, see RandomPlayer::showQuestionsForReal; in a game whose seed
// halved is odd, half its information windows are sent away with Escape,
// and each one it was shown that did not show its own message's title and
// words is a problem). A day it could not end
// ends the program with a failure: the game cannot go on. "texts" (both)
// has each side type a random name from the seed on its setup screen (a
// resumed master takes its names from the save) and, with "random", type a
// random line in the chat box now and then as its day begins, some longer
// than the box holds; each side notes the lines it sent and what arrived
// beside the dumps (support/chat_lines.h). "map" (master) makes a map from
// the seed (support/seeded_map.h), saves it in its maps folder and plays it
// against the human as the setup screen's "Play A Map" does. Each turn's
// dump ends with the names, the map's author, as both machines hold them.

#include "combat/bombing_state.h"
#include "display/frm_load_units.h"
#include "display/frm_map.h"
#include "display/picture_box.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/error_log.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/chat_box_room.h"
#include "network/connection.h"
#include "network/data_out.h"
#include "network/frm_connect_form.h"
#include "network/new_game_state.h"
#include "network/tcp_link.h"
#include "network/secret_code.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "reports/frm_video.h"
#include "reports/shared_timer.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "storage/file_starts.h"
#include "storage/game_register.h"
#include "storage/game_register_state.h"
#include "platform/database.h"
#include "combat/attack_resolve.h"
#include "mapmaker/map_writer.h"
#include "support/answering_prompts.h"
#include "support/chat_lines.h"
#include "support/random_player.h"
#include "support/random_texts.h"
#include "support/seeded_map.h"
#include "support/setup_screen.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/frm_build.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <deque>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

enum class Save : uint8_t { None, GreenToMove, RedToMove };

struct Options {
    bool master = true;
    int port = 0;
    int16_t columns = 30;
    uint32_t seed = 1;
    std::string dump;
    int days = 3;
    bool stay = false;
    Save save = Save::None;
    bool resume = false;
    bool shot = false;
    bool inDebt = false;
    bool surrender = false;
    bool radar = false;
    bool boxes = false;
    bool wrongNumber = false;
    bool random = false;
    bool texts = false;
    bool map = false;
    std::string savedGame() const { return dump + "/resume.tvg"; }
};

constexpr int16_t kMasterNumber = 111;
constexpr int16_t kSlaveNumber = 222;

std::string role(bool master) { return master ? "master" : "slave"; }

std::string dumpPath(const Options& o, bool master, int turn)
{
    return o.dump + "/" + role(master) + "-" + std::to_string(turn) + ".txt";
}

// A held text on one line of a dump: each control byte as \xNN.
std::string shown(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            line += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        line += escaped;
    }
    return line;
}

// The world as both machines must hold it: every record but a square's two
// views, the names, the accounts, and the statistics as "Green's" and
// "Red's" whichever machine keeps them.
std::string worldText()
{
    std::ostringstream out;
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    out << "pieces " << glngTotNumOfPieces << " cities " << int{gbytTotNumOfCities} << "\n";
    for (int32_t i = 1; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        // A square's strength and fuel mean nothing, and a saved game does
        // not keep them.
        if (i <= squares) {
            out << i << ' ' << int{p.Cat} << ' ' << int{p.Typ} << ' ' << p.Loc << ' ' << int{p.Own} << ' ' << p.Val
                << ' ' << int{p.OcT} << ' ' << p.OcI << "\n";
            continue;
        }
        out << i << ' ' << int{p.Cat} << ' ' << int{p.Typ} << ' ' << p.Loc << ' ' << int{p.Own} << ' ' << p.Str << ' '
            << p.Spd << ' ' << p.Fue << ' ' << p.Val << ' ' << p.Des << ' ' << p.Pat << ' ' << p.Hnt << ' ' << p.Alv
            << ' ' << p.Age << ' ' << p.Bat << ' ' << int{p.OcT} << ' ' << p.OcI << ' ' << p.Cry << ' ' << int{p.Ord}
            << ' ' << int{p.Mis} << "\n";
    }
    for (size_t k = 1; k < gstrCityNames.size(); ++k)
        out << "name " << shown(gstrCityNames[k]) << "\n";
    out << "funds " << glngPlayer1BankAccount << ' ' << glngPlayer2BankAccount << "\n";
    const auto& green = gbolIsMaster ? gintMyUnitStats : gintOpponentUnitStats;
    const auto& red = gbolIsMaster ? gintOpponentUnitStats : gintMyUnitStats;
    for (size_t t = 0; t < green.size(); ++t)
        out << "stats " << t << ' ' << green[t].Purchased << ' ' << green[t].Killed << ' ' << green[t].Lost << ' '
            << red[t].Purchased << ' ' << red[t].Killed << ' ' << red[t].Lost << "\n";
    return out.str();
}

// The players' names and the map's author, as both machines must hold them.
std::string heldTexts()
{
    return "names " + shown(gstrPlayer1Name) + '|' + shown(gstrPlayer2Name) + "\nauthor " + shown(gstrMapAuthor) + "\n";
}

// Whole or not at all: the other side goes on once it sees the file.
void writeText(const std::string& path, const std::string& text)
{
    const std::string temp = path + ".part";
    std::ofstream(temp) << text;
    std::rename(temp.c_str(), path.c_str());
}

// What a resumed side holds at its start, as both must hold it: the world,
// then the values the game state carries, and each square's view of Red
// (the slave's own, the master's of its opponent).
void writeResumedWorld(const std::string& path)
{
    std::ostringstream out;
    out << worldText() << "day " << gintDayNumber << " turn " << int{gbytWhosTurn} << " skill " << int{gbytSkillLevel} << "\n";
    out << "incomes " << gintPlayer1Income << ' ' << gintPlayer2Income << "\n";
    out << heldTexts();
    out << "hits " << glngPlayer1HitsScored << ' ' << glngPlayer2HitsScored << "\n";
    out << "allowances " << (gbolIsMaster ? gintOpponentInvasionCraftAllowance : gintInvasionCraftAllowance) << "\n";
    out << "red view ";
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    for (int32_t i = 1; i <= squares; ++i)
        out << int{gbolIsMaster ? piece(i).Ord : piece(i).Mis};
    out << "\n";
    std::ofstream(path) << out.str();
    // The register row each side plays under: the master keeps the slave's.
    std::ofstream(path + ".id") << (gbolIsMaster ? glngSlaveGameId : glngGameId) << "\n";
}

// A line for each window the player was shown, to <dump>/<role>-seen.txt.
class SeenLog {
public:
    void open(const std::string& path) { path_ = path; }
    void add(const std::string& title, const std::string& text)
    {
        std::string flat = text;
        for (char& c : flat)
            if (c == '\r' || c == '\n')
                c = ' ';
        std::ofstream(path_, std::ios::app) << title << " | " << flat << "\n";
    }

private:
    std::string path_;
};

// Answers as a player: builds what the build window offers first, loads
// the unit the script names onto a container, and on a bombing hit kills
// the first unit listed. Every window shown is logged; every other prompt
// is let pass.
class PlayerPrompts final : public Prompts {
public:
    SeenLog seen;
    // The unit the next loading screen moves into the container.
    int32_t toLoad = 0;
    // Set when this side's bomber killed a unit in a city.
    bool bombed = false;
    // Where the Save Game dialog saves.
    std::string saveTo;
    // The master's connection as the dialog takes it.
    int port = 0;
    // The player means to give up.
    bool surrendering = false;
    // The game's own boxes, left for the player to answer.
    bool boxes = false;
    // The random player's answers, once the game has begun.
    Prompts* player = nullptr;

    int messageBox(const std::string& text, int style, const std::string& title) override
    {
        seen.add(title, text);
        if (surrendering && title == "SURRENDER")
            return Mb::Yes;
        if (player)
            return player->messageBox(text, style, title);
        if (boxes) {
            setPrompts(nullptr);
            const int answer = prompts().messageBox(text, style, title);
            setPrompts(this);
            return answer;
        }
        return pass_.messageBox(text, style, title);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        if (player)
            return player->inputBox(prompt, title, defaultText);
        return pass_.inputBox(prompt, title, defaultText);
    }
    int showModal(QDialog& form) override
    {
        if (auto* connect = dynamic_cast<FrmConnect*>(&form)) {
            typeConnection(*connect);
            return QDialog::Accepted;
        }
        if (auto* file = qobject_cast<QFileDialog*>(&form); file && !saveTo.empty()) {
            file->selectFile(QString::fromStdString(saveTo));
            return QDialog::Accepted;
        }
        if (auto* video = dynamic_cast<FrmVideo*>(&form))
            seen.add(video->windowTitle().toStdString(), video->lblVideo->text().toStdString());
        if (player)
            return player->showModal(form);
        if (auto* build = dynamic_cast<FrmBuild*>(&form)) {
            build->cmdBuild_Click();
            return QDialog::Accepted;
        }
        if (auto* load = dynamic_cast<FrmLoadUnits*>(&form)) {
            answerLoadScreen(*load);
            return QDialog::Accepted;
        }
        return pass_.showModal(form);
    }

private:
    // The master's connection typed as a player does, with its number.
    void typeConnection(FrmConnect& form) const
    {
        form.optConnectAs[2]->click();
        form.txtIPAddress->setText("127.0.0.1");
        form.txtSlavePort->setText(QString::number(port));
        form.txtSecretCode->setPlainText(QString::number(kMasterNumber));
        form.cmdConnect->click();
    }

    void answerLoadScreen(FrmLoadUnits& load)
    {
        if (gbolIsBombingRun) {
            load.lstCityUnits->setCurrentRow(0);
            load.cmdCityUnits->click();
            bombed = true;
            return;
        }
        for (int row = 0; row < load.lstCityUnits->count(); ++row)
            if (load.lstCityUnits->item(row)->data(Qt::UserRole).toInt() == toLoad)
                load.lstCityUnits->setCurrentRow(row);
        load.cmdCityUnits->click();
        load.cmdContinueLoading->click();
    }

    AnsweringPrompts pass_;
};

struct Way {
    uint8_t key;
    int dx, dy;
};
// The step keys, in the order a step is looked for.
constexpr Way kWays[] = {{38, 0, -1}, {40, 0, 1}, {39, 1, 0}, {37, -1, 0},
                         {33, 1, -1}, {36, -1, -1}, {34, 1, 1}, {35, -1, 1}};

int column(int32_t square) { return (square - 1) % gintMapColumns + 1; }
int row(int32_t square) { return (square - 1) / gintMapColumns + 1; }

// The square a step key leads to from loc, or 0 off the map.
int32_t stepTarget(int32_t loc, const Way& w)
{
    const int c = column(loc) + w.dx;
    const int r = row(loc) + w.dy;
    if (c < 1 || c > gintMapColumns || r < 1 || r > gintMapRows)
        return 0;
    return (r - 1) * int32_t{gintMapColumns} + c;
}

// The step key towards the first empty square of a terrain next to loc, or 0.
uint8_t keyTowardsOpen(int32_t loc, uint8_t terrain)
{
    for (const Way& w : kWays) {
        const int32_t to = stepTarget(loc, w);
        if (to != 0 && piece(to).Typ == terrain && piece(to).OcT == OcT::Empty)
            return w.key;
    }
    return 0;
}

int distance(int32_t a, int32_t b) { return std::max(std::abs(column(a) - column(b)), std::abs(row(a) - row(b))); }

// The first step key of a shortest way from loc to the target square over
// empty squares of any terrain, as aircraft fly; 0 when there is none.
uint8_t keyTowards(int32_t loc, int32_t target)
{
    std::vector<uint8_t> firstKey(static_cast<size_t>(squareCount()) + 1, 0);
    std::deque<int32_t> open{loc};
    firstKey[static_cast<size_t>(loc)] = 1; // seen, and no key of its own
    while (!open.empty()) {
        const int32_t at = open.front();
        open.pop_front();
        for (const Way& w : kWays) {
            const int32_t to = stepTarget(at, w);
            if (to == 0 || firstKey[static_cast<size_t>(to)] != 0)
                continue;
            const uint8_t key = at == loc ? w.key : firstKey[static_cast<size_t>(at)];
            if (to == target)
                return key;
            if (piece(to).OcT != OcT::Empty)
                continue;
            firstKey[static_cast<size_t>(to)] = key;
            open.push_back(to);
        }
    }
    return 0;
}

// Every message this side sends over the connection, noted among the random
// player's presses with the side to move as this machine sees it, then sent
// on; nothing once the connection is closed.
class NotedLink final : public MessageTransport {
public:
    NotedLink(TcpLink& link, RandomPlayer& player) : link_(link), player_(player) {}
    void send(const std::string& text) override
    {
        if (connectionLink() != &link_)
            return;
        const std::string body = text.substr(0, text.find(kMessageEnd));
        player_.noteInFile("  sent " + body.substr(0, 2) + " " + body.substr(2, 40) + " (turn " +
                     std::to_string(gbytWhosTurn) + ")");
        link_.send(text);
    }

private:
    TcpLink& link_;
    RandomPlayer& player_;
};

// How deep the event handling goes: the game lets events in at its pauses,
// and a tick that comes while another event is still being handled (a
// received end of turn changing the day, say) finds the game in the middle
// of its own work, where no player could press anything.
class PlayerApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        ++depth_;
        const bool taken = QApplication::notify(receiver, event);
        --depth_;
        return taken;
    }
    static bool isInsideAnotherEvent() { return depth_ > 1; }

private:
    static inline int depth_ = 0;
};

// The one moment of a turn's end that both machines pass with the same
// world: the whose-turn label changes once the turn has passed, the day
// with it, after the mover's last record went out and, on the other
// machine, after that record and all before it were replayed, and before
// the new turn's own work (its walk, an explorer's first move) begins. Each
// change of side there is one turn more for the caller, told the side now
// to move; the buy panel, turned on as a turn of this machine begins and
// before its walk, tells the caller that turn begins; everything else goes
// on to the window.
class TurnWatch final : public TurnDisplay {
public:
    // firstSide: the side to move as the game starts, as far as this
    // machine knows before it has begun.
    TurnWatch(std::function<void(uint8_t toMove)> turnPassed, std::function<void()> turnBegins, uint8_t firstSide)
        : turnPassed_(std::move(turnPassed)), turnBegins_(std::move(turnBegins)), side_(firstSide)
    {
    }

    void setWhosUp(const std::string& caption, uint8_t player) override
    {
        frmMapTurnDisplay().setWhosUp(caption, player);
        // Shown before the game has begun (a resumed slave's), it is the
        // side the game starts with; no turn has passed.
        const bool passed = gbolIsGameStarted && player != side_;
        side_ = player;
        if (passed)
            turnPassed_(player);
    }
    void setBuyEnabled(bool on) override
    {
        if (on && gbolIsGameStarted)
            turnBegins_();
        frmMapTurnDisplay().setBuyEnabled(on);
    }
    void setRadarButtonEnabled(bool on) override { frmMapTurnDisplay().setRadarButtonEnabled(on); }
    bool everyThirdTurnChecked() const override { return frmMapTurnDisplay().everyThirdTurnChecked(); }

private:
    std::function<void(uint8_t toMove)> turnPassed_;
    std::function<void()> turnBegins_;
    uint8_t side_;
};

// How long one side waits for the other as a turn is handed over before it
// gives up: far above a turn's replay on a loaded machine, well inside a
// run's limit.
constexpr auto kHandOverLimit = std::chrono::seconds(60);

// The socket the game's link talks over (the slave's came from its
// listener), or nullptr once there is none.
QTcpSocket* linkSocket()
{
    TcpLink* link = connectionLink();
    if (!link || !link->isConnected())
        return nullptr;
    for (QTcpSocket* socket : link->findChildren<QTcpSocket*>())
        if (socket->state() == QAbstractSocket::ConnectedState)
            return socket;
    return nullptr;
}

// What the system holds for the socket: SIOCOUTQ, what this side sent and
// the other has not acknowledged; FIONREAD, what came and is not read yet.
int systemBytes(QTcpSocket& socket, unsigned long request)
{
    int bytes = 0;
    return ioctl(static_cast<int>(socket.socketDescriptor()), request, &bytes) == 0 ? bytes : 0;
}

// The other side closed the connection (or it broke), seen without events.
bool peerGone(QTcpSocket& socket)
{
    pollfd watch{static_cast<int>(socket.socketDescriptor()), POLLRDHUP, 0};
    return poll(&watch, 1, 0) != 0;
}

// The most presses of a random player's day, the share of its turn's
// questions shown for real in a game that shows them, and of its information
// windows sent away with Escape in a game that presses it, as in the
// one-player games.
constexpr int kRandomActions = 50;
constexpr double kRealQuestionShare = 0.75;
constexpr double kEscapeShare = 0.5;

class Player : public QObject {
public:
    Player(Options o, PlayerPrompts& prompts, RandomPlayer* random, RandomTexts& texts)
        : o_(std::move(o)), prompts_(prompts), random_(random), texts_(texts),
          turnWatch_([this](uint8_t toMove) { turnPassed(toMove); }, [this] { turnBegins(); },
                     o_.master && o_.resume ? gbytWhosTurn : Own::Green)
    {
        prompts_.seen.open(o_.dump + "/" + role(o_.master) + "-seen.txt");
        setTurnDisplay(&turnWatch_);
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(20);
    }

private:
    void step()
    {
        // The slave tells the test when the master may connect.
        if (!o_.master && !listening_ && connectionLink() && connectionLink()->isListening()) {
            listening_ = true;
            std::ofstream(o_.dump + "/slave-listening");
        }
        // The end's own steps (the register, the windows) run first.
        if (o_.surrender && gbolEndGameDone && ++overFor_ > 25) {
            writeOver();
            return;
        }
        if (!gbolIsGameStarted || gbolGameOver) {
            reach(gbolGameOver ? std::string("the game is over") : startStep());
            return;
        }
        if (o_.surrender) {
            playToSurrender();
            return;
        }
        beginWatching();
        if (resumedGame())
            writeResumedOnce();
        if (random_)
            noteNewLogLines();
        if (!writeTakenWorlds())
            return;
        const std::string turn = "turn " + std::to_string(turns_) + ": ";
        const std::string theirs = dumpPath(o_, !o_.master, turns_);
        const bool settled = taken_.empty();
        if (!settled)
            reach(turn + "waiting for the controls to let go, to save before the turn's world is written");
        if (turns_ >= o_.days * 2) {
            if (settled)
                reach(turn + "the days are played; waiting for " + theirs);
            if (settled && !o_.stay && QFile::exists(QString::fromStdString(theirs)))
                QCoreApplication::exit(0);
            return;
        }
        const uint8_t me = o_.master ? 1 : 2;
        if (o_.shot)
            shootTheirMove(gbytWhosTurn != me && gbytWhosTurn != 3);
        if (!settled)
            return;
        if (gbytWhosTurn != me) {
            reach(turn + "the other side's turn");
            return;
        }
        if (playedTurn_ == turns_) {
            const std::string pick = RandomPlayer::openPick();
            reach(turn + "played, yet still this side's turn" + (pick.empty() ? "" : "; " + pick + " is open"));
            // The day's presses are spent: the player ends the turn as soon
            // as the game takes the key. A day E cannot end fails the game;
            // nothing else ends it.
            if (!random_ && !controlsHeld()) {
                EndTurnP();
                return;
            }
            if (random_ && !controlsHeld()) {
                playing_ = true;
                const bool ended = random_->endDay(mainWindow());
                playing_ = false;
                writeProblems();
                if (!ended) {
                    reach(turn + "the day could not be ended" + (pick.empty() ? "" : "; " + pick + " is open"));
                    QCoreApplication::exit(1);
                }
            }
            return;
        }
        // A player's orders wait until the turn's own work (its beginning,
        // the walk, a save, an order) has let go of the controls.
        if (controlsHeld()) {
            reach(turn + "waiting for the turn's own work to let go of the controls");
            return;
        }
        if (turns_ > 0 && !QFile::exists(QString::fromStdString(theirs))) {
            reach(turn + "waiting for " + theirs);
            return;
        }
        playedTurn_ = turns_;
        reach(turn + "playing day " + std::to_string(turns_ / 2 + 1));
        playing_ = true;
        playDay(turns_ / 2 + 1);
        playing_ = false;
    }

    // Once the game has begun: the random player answers and notes what
    // goes out, and what the start left on the screen is written.
    void beginWatching()
    {
        if (startWritten_)
            return;
        startWritten_ = true;
        if (random_) {
            prompts_.player = &random_->prompts();
            random_->watchTheirMoves();
            if (TcpLink* link = connectionLink(); link && messageTransport() == link) {
                notedLink_ = std::make_unique<NotedLink>(*link, *random_);
                setMessageTransport(notedLink_.get());
            }
        }
        if (random_ && o_.texts)
            chatNotes_ = std::make_unique<ChatNotes>(*mainWindow().txtMessage, o_.dump, role(o_.master));
        writeStart();
    }

    // A saved game or a map: the master sent the world as its file holds it.
    bool resumedGame() const { return o_.resume || gbytStartMode == 1; }

    // The world as resumed, written once this machine holds all of it, the
    // start's names all taken: on the slave the master's (a map game's
    // master sends its name once more as it begins to play), on the master
    // the slave's answer to each. True once written.
    bool writeResumedOnce()
    {
        const int namesDue = o_.master ? gStartHandshake.namesSent : gbolPlayAMapChosen ? 2 : 1;
        if (!resumedWritten_ && gStartHandshake.namesTaken == namesDue) {
            writeResumedWorld(resumedPath(o_.master));
            resumedWritten_ = true;
        }
        return resumedWritten_;
    }

    // A resumed game's first turn begins, before its walk, where a unit
    // holding orders moves at once: the world as resumed, written later,
    // would hold the move on this machine and, as the records came, perhaps
    // not on the other. So the mover writes it here and waits, with events
    // running (its name answer goes out, or the slave's comes in), until the
    // other side has written its own; that side has nothing of play to
    // replay before then.
    void turnBegins()
    {
        if (resumeAgreed_ || !resumedGame())
            return;
        resumeAgreed_ = true;
        tick_.stop();
        beginWatching();
        reach("turn 0: waiting for " + resumedPath(!o_.master));
        const QString theirs = QString::fromStdString(resumedPath(!o_.master));
        const auto deadline = std::chrono::steady_clock::now() + kHandOverLimit;
        while (!(writeResumedOnce() && QFile::exists(theirs)) && linkSocket() &&
               std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!resumedWritten_ || !QFile::exists(theirs))
            writeLinkProblem(resumedWritten_ ? "the other side never wrote the world it resumed"
                                             : "the start's names never all came");
        tick_.start();
    }

    // The world of the turn just passed is taken once both machines hold
    // every record of the turn; the file comes on a tick, once a save due
    // first has been made. The records the other machine sent during this
    // side's turn (a loss it counted in an attack) may still be on their way
    // when this side ends it, so the two hand the turn over through the dump
    // folder: the receiver, which has replayed the whole turn, gets its own
    // records acknowledged by the mover's system and writes
    // <role>-sent-<turn>; the mover reads and replays until nothing is left,
    // takes its world and writes <role>-took-<turn>, which the receiver
    // waits for before anything of its new turn goes out.
    void turnPassed(uint8_t toMove)
    {
        const bool moved = toMove != (o_.master ? Own::Green : Own::Red);
        if (chatNotes_)
            chatNotes_->turnPassed(turns_, !moved);
        ++turns_;
        if (moved)
            awaitReplies();
        taken_.push_back(worldText() + heldTexts());
        // Saving on Red's turn, the master hands the turn over only once the
        // save is made: Red's walk would otherwise move its units during it.
        if (moved && !savesWithRedToMove(turns_))
            writeText(handOverPath(o_.master, "took"), "");
        else if (!moved)
            handOver();
        // The presses file tells the turns apart as the dumps number them.
        if (random_) {
            random_->note("-- after turn " + std::to_string(turns_) + ": " +
                          (gbytWhosTurn == Own::Green ? "Green" : "Red") + " to move, day " +
                          std::to_string(gintDayNumber));
            writeProblems();
        }
    }

    bool savesWithRedToMove(int turn) const
    {
        return o_.master && o_.save == Save::RedToMove && turn == o_.days * 2 - 1;
    }

    std::string handOverPath(bool master, const std::string& what) const
    {
        return o_.dump + "/" + role(master) + "-" + what + "-" + std::to_string(turns_);
    }

    // The mover: with events running (its end of turn goes out, the other
    // machine's records come in and are replayed) and no tick of its own,
    // until the receiver says all it sent is here; then it reads and
    // replays until the system holds nothing more.
    void awaitReplies()
    {
        tick_.stop();
        const QString sent = QString::fromStdString(handOverPath(!o_.master, "sent"));
        const auto deadline = std::chrono::steady_clock::now() + kHandOverLimit;
        while (!QFile::exists(sent) && !gbolGameOver && linkSocket() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (QFile::exists(sent))
            replayAllCome();
        else
            writeLinkProblem("not handed over: the other side never said it had sent all its records");
        tick_.start();
    }

    // Until the socket and the system hold nothing unread. What the link
    // reads it hands on through the event queue: posted at once, not left
    // for a later pass.
    static void replayAllCome()
    {
        for (;;) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            // Looked up again: the events may have dropped the link.
            QTcpSocket* socket = linkSocket();
            if (!socket || (socket->bytesAvailable() == 0 && systemBytes(*socket, FIONREAD) == 0))
                return;
        }
    }

    // The receiver: its records of the turn reach the mover's system, then
    // it waits, with no events (nothing of its new turn may go out), until
    // the mover has taken its world.
    void handOver()
    {
        const auto deadline = std::chrono::steady_clock::now() + kHandOverLimit;
        const QString took = QString::fromStdString(handOverPath(!o_.master, "took"));
        QTcpSocket* socket = linkSocket();
        if (socket)
            connectionLink()->writeOut(2000);
        for (bool said = false;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            // Gone before the look for the file: a mover that took its
            // world and quit (to save on Red's turn) wrote it first.
            const bool gone = !socket || peerGone(*socket);
            if (!said && !gone && systemBytes(*socket, SIOCOUTQ) == 0) {
                writeText(handOverPath(o_.master, "sent"), "");
                said = true;
            }
            if (said && QFile::exists(took))
                return;
            if (gone || std::chrono::steady_clock::now() > deadline) {
                writeLinkProblem(said ? "not handed over: the other side never took its world"
                                      : "not handed over: the other side never took this side's records");
                return;
            }
        }
    }

    void writeLinkProblem(const std::string& what) const
    {
        std::ofstream(o_.dump + "/" + role(o_.master) + "-problems.txt", std::ios::app)
            << "turn " << turns_ << " " << what << (gbolGameOver ? " (the game is over)" : "")
            << (linkSocket() ? "" : " (the connection is gone)") << "\n";
    }

    // Writes the worlds taken, in turn order; false once the program is to
    // end. The save comes before its turn's world is written: the other side
    // waits for that file before it goes on. A save waits until the turn's
    // own work has let go of the controls, as a player's would.
    bool writeTakenWorlds()
    {
        while (!taken_.empty()) {
            const int turn = writtenTurns_ + 1;
            const bool greenSave = o_.save == Save::GreenToMove && turn == o_.days * 2;
            const bool redSave = savesWithRedToMove(turn);
            if (o_.master && (greenSave || redSave)) {
                if (controlsHeld())
                    return true;
                save();
                if (redSave) {
                    writeText(handOverPath(o_.master, "took"), "");
                    QCoreApplication::exit(0);
                    return false;
                }
            }
            writeText(dumpPath(o_, o_.master, turn), taken_.front());
            taken_.pop_front();
            writtenTurns_ = turn;
        }
        return true;
    }

    bool controlsHeld() const
    {
        return turnYetToBegin() || gbolIsTurnWalkBusy || gbolIsOrderInProgress || gbolIsMapClickBusy || playing_ ||
               saveWaitsForTheAction() || PlayerApplication::isInsideAnotherEvent();
    }

    // The game's first turn begins on the start's last timer tick, and a
    // slave resumed on Red's turn begins it once the master's name came: a
    // player sees its turn only then, whatever its files say.
    static bool turnYetToBegin()
    {
        const bool startTickDue =
            mainWindow().tmrShared->isActive() && gbytSharedTimerMode == SharedTimerMode::StartGame;
        return startTickDue || gStartHandshake.turnAwaitsMaster;
    }

    // Where this side stands, in <dump>/<role>-step.txt, for a test that
    // gives up on it to tell. What a day's play waits on stays in the file
    // until the day is played.
    void reach(const std::string& where)
    {
        if (playing_ || where == reached_)
            return;
        reached_ = where;
        std::ofstream(o_.dump + "/" + role(o_.master) + "-step.txt") << where << "\n";
    }

    static std::string startStep()
    {
        return std::string("starting: ") + (gbolIsConnected ? "connected" : "not connected") + ", start phase " +
               std::to_string(static_cast<int>(gStartHandshake.phase)) +
               (gbolSlaveOceansDone ? ", oceans dug" : "") + (gbolSlavePaintingDone ? ", world painted" : "");
    }

    std::string resumedPath(bool master) const { return o_.dump + "/" + role(master) + "-resumed.txt"; }

    // The master waits in its first turn; the slave gives up in it, as a
    // player does through the Orders menu.
    void playToSurrender()
    {
        const std::string waiting = o_.dump + "/master-waiting";
        if (o_.master) {
            if (gbytWhosTurn == Own::Green && !turnYetToBegin() && !gbolIsTurnWalkBusy) {
                std::ofstream{waiting};
                reach("waiting in Green's first turn for the slave to give up");
            }
            return;
        }
        if (surrendered_ || !QFile::exists(QString::fromStdString(waiting))) {
            reach(surrendered_ ? "surrendered; waiting for the answer" : "waiting for the master's turn");
            return;
        }
        surrendered_ = true;
        reach("surrendering in the master's turn");
        prompts_.surrendering = true;
        mainWindow().mnuSurrender->trigger();
        prompts_.surrendering = false;
    }

    // How the game ended here, and the register row as this side's
    // database holds it; then the program ends.
    void writeOver()
    {
        std::string row = "none";
        if (glngGameId != 0) {
            Statement query = registerDatabase().prepare("SELECT fldGameOver, fldWinner FROM tblGames WHERE fldId = ?");
            query.bind(1, int64_t{glngGameId});
            if (query.step())
                row = query.columnText(0) + " won by " + query.columnText(1);
        }
        std::ofstream(o_.dump + "/" + role(o_.master) + "-over.txt")
            << "lost " << gbolLocalSideLost << "\nrow " << row << "\n";
        QCoreApplication::exit(0);
    }

    // Each new line of this side's error log, in the presses file where it
    // was written.
    void noteNewLogLines()
    {
        std::error_code unknown;
        const auto size = std::filesystem::file_size(errorLogPath(), unknown);
        if (unknown || size == logSize_)
            return;
        logSize_ = size;
        const std::vector<std::string> log = errorLogLines();
        for (size_t k = logLinesNoted_; k < log.size(); ++k)
            random_->note("  error log: " + log[k]);
        logLinesNoted_ = log.size();
    }

    // What went wrong on this side since the last time (its day, the other
    // side's moves), each with the presses that led there, to
    // <dump>/<role>-problems.txt; its pause figures so far to
    // <dump>/<role>-pauses.txt.
    void writeProblems()
    {
        std::ofstream out(o_.dump + "/" + role(o_.master) + "-problems.txt", std::ios::app);
        for (const std::string& problem : random_->takeProblems())
            out << problem << "\n";
        for (const std::string& sign : random_->takeFirstSigns())
            if (!sign.starts_with("the error log grew"))
                out << sign << "\n";
        const RandomPlayer::PausePresses& pauses = random_->pausePresses();
        const RandomPlayer::Saves& saves = random_->saves();
        const RandomPlayer::RealQuestions& real = random_->realQuestions();
        writeText(o_.dump + "/" + role(o_.master) + "-pauses.txt",
                  "made " + std::to_string(pauses.made) + " held " + std::to_string(pauses.held) + " missed " +
                      std::to_string(pauses.missed) + " saves-during-their-moves " +
                      std::to_string(saves.duringTheirMoves) + " read-back " + std::to_string(saves.readBack) +
                      " real-questions " + std::to_string(real.shown) + " answered " +
                      std::to_string(real.answered) + " closed-by-the-game " + std::to_string(real.closedByTheGame) +
                      " saves-at-them " + std::to_string(real.savesMade) + "\n");
    }

    // The master saves as a player does, through Save Game and its dialog,
    // and writes the world it saved to <dump>/master-saved.txt.
    void save()
    {
        reach("saving the game to " + o_.savedGame());
        if (o_.inDebt)
            AdjustMoneyP(1, static_cast<int16_t>(glngPlayer1BankAccount + 2500), true);
        prompts_.saveTo = o_.savedGame();
        playing_ = true;
        mainWindow().mnuSaveGame->trigger();
        playing_ = false;
        prompts_.saveTo.clear();
        writeText(o_.dump + "/master-saved.txt", worldText());
    }

    // The window, the first time in the other side's turn that one of its
    // units is seen to move (or to come into view). Where their units stand
    // is followed all the time.
    void shootTheirMove(bool theirTurn)
    {
        const uint8_t them = o_.master ? 2 : 1;
        bool moved = false;
        std::map<int32_t, std::pair<int, int>> now;
        for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i) {
            const int16_t image = GetICIF(i);
            if (!piece(i).Alv || piece(i).Own != them || image < 1 || !spriteImage(image).visible)
                continue;
            now[i] = {spriteImage(image).left, spriteImage(image).top};
            const auto seen = seenAt_.find(i);
            moved = moved || seen == seenAt_.end() || seen->second != now[i];
        }
        seenAt_ = std::move(now);
        if (!theirTurn || !moved || shotTurn_ == turns_)
            return;
        shotTurn_ = turns_;
        mainWindow().grab().save(
            QString::fromStdString(o_.dump + "/" + role(o_.master) + "-moving-" + std::to_string(turns_) + ".png"));
    }

    // The radar's "Update" as a player presses it, then the window to
    // <dump>/<role>-radar.png.
    void pressRadarUpdate()
    {
        FrmMap& f = mainWindow();
        f.cmdRadarScreen->click();
        f.grab().save(QString::fromStdString(o_.dump + "/" + role(o_.master) + "-radar.png"));
    }

    // What the start left on the screen: the info bar, and whether the
    // saving menus can be used; the radar's picture to
    // <dump>/<role>-radar-start.png.
    void writeStart()
    {
        FrmMap& f = mainWindow();
        f.picViewer->image().save(QString::fromStdString(o_.dump + "/" + role(o_.master) + "-radar-start.png"));
        std::ofstream(o_.dump + "/" + role(o_.master) + "-start.txt")
            << infoBarText << "\nSave Game " << (f.mnuSaveGame->isEnabled() ? "enabled" : "disabled")
            << "\nAutoSave " << (f.mnuAutoSave->menuAction()->isEnabled() ? "enabled" : "disabled") << "\n";
    }

    void playDay(int day)
    {
        if (o_.radar && day == 1)
            pressRadarUpdate();
        // A day the random player did not end itself is ended on the next
        // tick, once the game has let go of the controls.
        if (random_) {
            if (chatNotes_ && texts_.chance(0.4))
                typeChatLine();
            random_->playDay(mainWindow(), kRandomActions);
            writeProblems();
            return;
        }
        if (o_.master)
            playGreenDay(day);
        else
            playRedDay(day);
    }

    // A random line pasted with the keys over all the chat box holds (a
    // text read, perhaps longer than a line), some longer than the box
    // takes, and sent with Enter. The box keeps a line of the paste.
    void typeChatLine()
    {
        const std::string line = texts_.chance(0.25) ? texts_.boxFilling() : texts_.text(static_cast<size_t>(texts_.between(1, 300)));
        random_->note("chat line of " + std::to_string(line.size()) + " bytes");
        QLineEdit* box = mainWindow().txtMessage;
        QGuiApplication::clipboard()->setText(QString::fromStdString(line));
        const auto press = [box](int key, Qt::KeyboardModifiers modifiers) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers);
            QCoreApplication::sendEvent(box, &event);
        };
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        if (box->text().size() > ChatBoxRoom::kChatLineLength)
            writeLinkProblem("chat box held " + std::to_string(box->text().size()) + " characters of a paste");
        press(Qt::Key_Return, Qt::NoModifier);
    }

    // Green buys a Bomber and flies it at Red's capital, bombing a unit in it
    // on day 4; its Engineer builds an Air Base and its Infantry stands
    // sentry.
    void playGreenDay(int day)
    {
        if (day == 1)
            bomber_ = buy(Typ::Bomber);
        if (day == 2)
            engineer_ = buy(Typ::Engineer);
        if (day == 3) {
            infantry_ = buy(Typ::Infantry);
            stepOut(engineer_, Typ::Clear);
            if (isMine(engineer_, Typ::Engineer))
                order(engineer_, 66);
        }
        if (day == 4) {
            stepOut(infantry_, Typ::Clear);
            order(infantry_, 83);
        }
        if (day >= 2)
            flyAtRedCapital(day == 4);
    }

    // Red's Infantry attacks the nearest neutral city from the capital (and
    // stays there if it lives); Red loads another Infantry onto a Transport
    // and sails it, loaded, out of the capital, then puts it on sentry.
    void playRedDay(int day)
    {
        if (day == 1)
            infantry_ = buy(Typ::Infantry);
        if (day == 2) {
            attackNearestNeutralCity(infantry_);
            transport_ = buy(Typ::Transport);
        }
        if (day == 3) {
            prompts_.toLoad = buy(Typ::Infantry);
            order(transport_, 76);
        }
        if (day == 3 || day == 4)
            for (int steps = 0; steps < 2; ++steps)
                stepOut(transport_, Typ::Water);
        if (day == 4)
            order(transport_, 83);
    }

    // Buys a unit in this side's capital as a player does: the class
    // picture pressed until it shows the type, Buy, a click on the capital.
    // The new unit's index, or 0.
    int32_t buy(uint8_t type)
    {
        std::vector<bool> alive;
        for (int32_t i = 0; i <= glngTotNumOfPieces; ++i)
            alive.push_back(piece(i).Alv);
        FrmMap& f = mainWindow();
        const int16_t buyClass = static_cast<int16_t>(unitCategory(type) - Cat::Land + 1);
        for (int presses = 0; presses < 8 && !(gbytBuyType == type && gbytBuyCategory == unitCategory(type)); ++presses)
            f.imgBuy_MouseDown(buyClass, 1, 0, 0, 0);
        f.cmdBuy_Click();
        const int32_t capital = o_.master ? glngGreenCapital : glngRedCapital;
        ImagePieceMouseDownP(GetICIF(capital), 1, 0, 0, 0);
        for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
            if (piece(i).Alv && piece(i).Typ == type && (i >= int32_t(alive.size()) || !alive[size_t(i)]))
                return i;
        return 0;
    }

    bool isMine(int32_t unit, uint8_t type) const
    {
        return unit > 0 && piece(unit).Alv && piece(unit).Typ == type && piece(unit).Own == (o_.master ? 1 : 2);
    }

    // One key for the unit, then a player's pause before the next.
    void order(int32_t unit, uint8_t key)
    {
        gCPI = unit;
        GlobalMenusP(key, 0);
        PauseP(0.3f);
    }

    // One step onto an empty square of the terrain next to the unit.
    void stepOut(int32_t unit, uint8_t terrain)
    {
        if (unit == 0 || !piece(unit).Alv)
            return;
        if (const uint8_t key = keyTowardsOpen(piece(unit).Loc, terrain))
            order(unit, key);
    }

    void attackNearestNeutralCity(int32_t unit)
    {
        int32_t city = 0;
        for (int32_t c = glngFirstCityIndex; c < firstUnitIndex(); ++c)
            if (piece(c).Own == Own::Neutral && piece(c).Alv && unit > 0 &&
                (city == 0 || distance(piece(c).Loc, piece(unit).Loc) < distance(piece(city).Loc, piece(unit).Loc)))
                city = c;
        for (int moves = 0; city > 0 && moves < 4 && piece(unit).Alv && piece(unit).Spd > 0; ++moves) {
            const bool next = distance(piece(unit).Loc, piece(city).Loc) == 1;
            if (const uint8_t key = keyTowards(piece(unit).Loc, piece(city).Loc))
                order(unit, key);
            if (next)
                return;
        }
    }

    // The Bomber's moves of the day towards Red's capital; when bomb is set,
    // it strikes the capital until a unit in it dies or the Bomber can no
    // more.
    void flyAtRedCapital(bool bomb)
    {
        const int32_t target = piece(glngRedCapital).Loc;
        for (int moves = 0; moves < 16 && isMine(bomber_, Typ::Bomber) && piece(bomber_).Spd > 0; ++moves) {
            if (prompts_.bombed || (!bomb && distance(piece(bomber_).Loc, target) == 1))
                return;
            const uint8_t key = keyTowards(piece(bomber_).Loc, target);
            if (key == 0)
                return;
            order(bomber_, key);
        }
    }

    Options o_;
    QTimer tick_;
    int turns_ = 0;
    int writtenTurns_ = 0;
    // The worlds taken as their turns passed and not yet written, oldest first.
    std::deque<std::string> taken_;
    int playedTurn_ = -1;
    PlayerPrompts& prompts_;
    RandomPlayer* random_;
    RandomTexts& texts_;
    std::unique_ptr<ChatNotes> chatNotes_;
    TurnWatch turnWatch_;
    std::unique_ptr<NotedLink> notedLink_;
    uintmax_t logSize_ = 0;
    size_t logLinesNoted_ = 0;
    int32_t bomber_ = 0;
    int32_t engineer_ = 0;
    int32_t infantry_ = 0;
    int32_t transport_ = 0;
    bool listening_ = false;
    bool playing_ = false;
    std::map<int32_t, std::pair<int, int>> seenAt_;
    int shotTurn_ = -1;
    bool startWritten_ = false;
    bool resumedWritten_ = false;
    bool resumeAgreed_ = false;
    bool surrendered_ = false;
    int overFor_ = 0;
    std::string reached_;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: network_player master|slave PORT COLUMNS SEED DUMP_DIR DAYS [PAUSE_SCALE] [WORD...]\n");
        return 2;
    }
    PlayerApplication app(argc, argv);
    Options o;
    o.master = std::string(argv[1]) == "master";
    o.port = std::atoi(argv[2]);
    o.columns = static_cast<int16_t>(std::atoi(argv[3]));
    o.seed = static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10));
    o.dump = argv[5];
    o.days = std::atoi(argv[6]);
    double pauseScale = 0.0;
    bool visible = false;
    for (int k = 7; k < argc; ++k) {
        const std::string word = argv[k];
        if (k == 7 && !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.'))
            pauseScale = std::atof(argv[k]);
        visible = visible || word == "visible";
        o.stay = o.stay || word == "stay";
        o.shot = o.shot || word == "shot";
        o.resume = o.resume || word == "resume";
        o.inDebt = o.inDebt || word == "in-debt";
        o.surrender = o.surrender || word == "surrender";
        o.radar = o.radar || word == "radar";
        o.boxes = o.boxes || word == "boxes";
        o.wrongNumber = o.wrongNumber || word == "wrong-number";
        o.random = o.random || word == "random";
        o.texts = o.texts || word == "texts";
        o.map = o.map || word == "map";
        if (word == "save")
            o.save = Save::GreenToMove;
        if (word == "save-red")
            o.save = Save::RedToMove;
    }
    setPauseScale(pauseScale);
    PlayerPrompts answers;
    answers.port = o.port;
    answers.boxes = o.boxes;
    setPrompts(&answers);
    setProgramEnd([] { std::_Exit(0); });
    // As the start-up window does: run-time errors are logged, not fatal.
    gbolErrorTrapOn = true;

    ensureProgramFolder();
    const std::filesystem::path map = mapsFolder() / "seeded.tvm";
    if (o.master && o.map)
        writeSeededMap(map, o.seed, o.columns);

    gbytGameType = GameType::Network;
    gbytStartMode = 0;
    gbolIsMaster = o.master;
    gbytMyPlayerNumber = o.master ? 1 : 2;
    // Its own stream: the names and lines do not move the player's draws.
    RandomTexts texts(o.seed * 2 + (o.master ? 0 : 1));
    if (!o.texts) {
        gstrSetupName = o.master ? "Anna" : "Bob";
        gstrPlayer1Name = o.master ? "Anna" : "";
    } else if (!(o.master && o.resume)) {
        typedOnTheSetupScreen(texts.name(), o.map ? kPlayAMap : kPlayAGame);
    }
    gintMapColumns = gintMapRows = o.columns;
    gbytLandDensity = 2;
    gbytCityDensity = 3;
    gbolIsEconomicBalancingOn = true;
    gbolIsAllTerrainVisible = visible;
    gstrRemoteIpAddress = "127.0.0.1";
    gintRemotePort = static_cast<int16_t>(o.port);
    gintListenPort = static_cast<int16_t>(o.port);
    gintMasterSecretNumber = kMasterNumber;
    gintSlaveSecretNumber = o.wrongNumber ? kSlaveNumber + 1 : kSlaveNumber;
    seedRandom(o.seed + (o.master ? 0 : 1));
    if (o.master && o.map && !o.resume) {
        // As "Play A Map" against a human reads the map chosen, in a program
        // that holds no world yet.
        Gpiece.clear();
        gstrCityNames.clear();
        gstrMapAuthor.clear();
        gbytTileSize = 32;
        gbytLandDensity = 5;
        gbytStartMode = 1;
        gbolPlayAMapChosen = gbolPlayMapWithHuman = true;
        ReadMapFileP(map, true);
        gbytGameType = GameType::Network;
    }
    if (o.master && o.resume) {
        // As "Play Svd Game" reads the file before the main window opens.
        gbytTileSize = 32;
        gbytStartMode = 1;
        ReadSavedGameFileP(o.savedGame());
    }

    // The presses differ on the two sides as the game's draws do.
    std::unique_ptr<RandomPlayer> random;
    if (o.random) {
        random = std::make_unique<RandomPlayer>(o.seed + (o.master ? 0 : 1), o.master ? Own::Green : Own::Red);
        random->writeTo(o.dump + "/" + role(o.master) + "-presses.txt");
        // Every other game both sides see most of their turn's questions as
        // the game shows them.
        if (o.seed % 2 == 1)
            random->showQuestionsForReal(kRealQuestionShare);
        // In half the games, crossing those, both send half the
        // information windows away with Escape.
        if (o.seed / 2 % 2 == 1)
            random->dismissMessagesWithEscape(kEscapeShare);
    }
    Player player(o, answers, random.get(), texts);
    showFrmMap();
    return app.exec();
}
