// A test tool, not a game feature: one side of a new network game played
// headless from a short script. The two-process tests start two of these on
// loopback, master and slave. Each writes the world it holds after every
// turn (every end of turn sent or received) to <dump>/<role>-<turn>.txt,
// and what its start left on the screen to <role>-start.txt; the slave
// writes <dump>/slave-listening once the master may connect. On its own
// turn it waits until the other side has written the last turn
// before it plays the script's day: buy an Infantry in the capital on day
// 1 and 3 and an Engineer on day 1; on day 2 step the Infantry out of the
// capital and put it on sentry, and step the Engineer onto open Clear land
// and build an Air Base there; then end the turn.
//
//   network_player master|slave PORT COLUMNS SEED DUMP_DIR DAYS [PAUSE_SCALE [visible [stay]]]
//
// "visible" (master) starts a world with all terrain visible; "stay" keeps
// the window open after the last day, to be looked at.

#include "display/frm_map.h"
#include "model/buying.h"
#include "model/error_log.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/connection.h"
#include "network/tcp_link.h"
#include "network/secret_code.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "support/answering_prompts.h"
#include "turns/end_game.h"
#include "turns/frm_build.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Options {
    bool master = true;
    int port = 0;
    int16_t columns = 30;
    uint32_t seed = 1;
    std::string dump;
    int days = 3;
    bool stay = false;
};

std::string role(bool master) { return master ? "master" : "slave"; }

std::string dumpPath(const Options& o, bool master, int turn)
{
    return o.dump + "/" + role(master) + "-" + std::to_string(turn) + ".txt";
}

// The world as both machines must hold it: every record but a square's two
// views, the names, the accounts, and the statistics as "Green's" and
// "Red's" whichever machine keeps them.
void writeWorld(const std::string& path)
{
    std::ostringstream out;
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    out << "pieces " << glngTotNumOfPieces << " cities " << int{gbytTotNumOfCities} << "\n";
    for (int32_t i = 1; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        out << i << ' ' << int{p.Cat} << ' ' << int{p.Typ} << ' ' << p.Loc << ' ' << int{p.Own} << ' ' << p.Str << ' '
            << p.Spd << ' ' << p.Fue << ' ' << p.Val << ' ' << p.Des << ' ' << p.Pat << ' ' << p.Hnt << ' ' << p.Alv
            << ' ' << p.Age << ' ' << p.Bat << ' ' << int{p.OcT} << ' ' << p.OcI << ' ' << p.Cry;
        if (i > squares)
            out << ' ' << int{p.Ord} << ' ' << int{p.Mis};
        out << "\n";
    }
    for (size_t k = 1; k < gstrCityNames.size(); ++k)
        out << "name " << gstrCityNames[k] << "\n";
    out << "funds " << glngPlayer1BankAccount << ' ' << glngPlayer2BankAccount << "\n";
    const auto& green = gbolIsMaster ? gintMyUnitStats : gintOpponentUnitStats;
    const auto& red = gbolIsMaster ? gintOpponentUnitStats : gintMyUnitStats;
    for (size_t t = 0; t < green.size(); ++t)
        out << "stats " << t << ' ' << green[t].Purchased << ' ' << green[t].Killed << ' ' << green[t].Lost << ' '
            << red[t].Purchased << ' ' << red[t].Killed << ' ' << red[t].Lost << "\n";
    const std::string temp = path + ".part";
    std::ofstream(temp) << out.str();
    std::rename(temp.c_str(), path.c_str());
}

// Answers as a player who builds what the build window offers first.
// Every other prompt is let pass.
class PlayerPrompts final : public Prompts {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override
    {
        return pass_.messageBox(text, style, title);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        return pass_.inputBox(prompt, title, defaultText);
    }
    int showModal(QDialog& form) override
    {
        if (auto* build = dynamic_cast<FrmBuild*>(&form)) {
            build->cmdBuild_Click();
            return QDialog::Accepted;
        }
        return pass_.showModal(form);
    }

private:
    AnsweringPrompts pass_;
};

// The step key towards the first empty Clear square next to a piece, or 0.
uint8_t keyTowardsOpenClear(int32_t loc)
{
    struct Way {
        uint8_t key;
        int dx, dy;
    };
    static constexpr Way ways[] = {{38, 0, -1}, {40, 0, 1}, {39, 1, 0}, {37, -1, 0},
                                   {33, 1, -1}, {36, -1, -1}, {34, 1, 1}, {35, -1, 1}};
    for (const Way& w : ways) {
        const int32_t to = loc + w.dx + w.dy * int32_t{gintMapColumns};
        if (to >= 1 && to <= int32_t{gintMapColumns} * gintMapRows && piece(to).Typ == Typ::Clear &&
            piece(to).OcT == OcT::Empty)
            return w.key;
    }
    return 0;
}

class Player : public QObject {
public:
    explicit Player(Options o) : o_(std::move(o))
    {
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
        if (!gbolIsGameStarted || gbolGameOver)
            return;
        if (!startWritten_) {
            startWritten_ = true;
            writeStart();
        }
        // Every end of turn, sent or received, is one turn more; the world
        // is written once what came with it has arrived.
        if (gbytWhosTurn != lastTurn_) {
            lastTurn_ = gbytWhosTurn;
            if (gbytWhosTurn == 3)
                return;
            if (seenFirstTurn_)
                ++turns_;
            seenFirstTurn_ = true;
            settledAt_ = 0;
        }
        if (turns_ > writtenTurns_ && ++settledAt_ > 15) {
            writeWorld(dumpPath(o_, o_.master, turns_));
            writtenTurns_ = turns_;
        }
        if (turns_ >= o_.days * 2) {
            if (!o_.stay && writtenTurns_ == turns_ &&
                QFile::exists(QString::fromStdString(dumpPath(o_, !o_.master, turns_))))
                QCoreApplication::exit(0);
            return;
        }
        const uint8_t me = o_.master ? 1 : 2;
        if (gbytWhosTurn != me || playedTurn_ == turns_ || writtenTurns_ != turns_)
            return;
        if (turns_ > 0 && !QFile::exists(QString::fromStdString(dumpPath(o_, !o_.master, turns_))))
            return;
        playedTurn_ = turns_;
        playDay(turns_ / 2 + 1);
    }

    // What the start left on the screen: the info bar, and whether the
    // saving menus can be used.
    void writeStart()
    {
        FrmMap& f = mainWindow();
        std::ofstream(o_.dump + "/" + role(o_.master) + "-start.txt")
            << infoBarText << "\nSave Game " << (f.mnuSaveGame->isEnabled() ? "enabled" : "disabled")
            << "\nAutoSave " << (f.mnuAutoSave->menuAction()->isEnabled() ? "enabled" : "disabled") << "\n";
    }

    void playDay(int day)
    {
        const int32_t capital = o_.master ? glngGreenCapital : glngRedCapital;
        if (day == 1 || day == 3) {
            selectBuyType(Typ::Infantry);
            gbytBuyCategory = Cat::Land;
            BuyUnitP(capital);
            bought_ = glngTotNumOfPieces;
            if (day == 1) {
                selectBuyType(Typ::Engineer);
                gbytBuyCategory = Cat::Land;
                BuyUnitP(capital);
                engineer_ = glngTotNumOfPieces;
            }
        } else if (day == 2 && bought_ > 0 && piece(bought_).Alv) {
            // One step out of the capital, the first way that is open, then
            // sentry.
            gCPI = bought_;
            const int32_t from = piece(bought_).Loc;
            for (uint8_t key : {38, 40, 39, 37, 33, 36, 34, 35}) {
                if (piece(bought_).Loc != from)
                    break;
                gCPI = bought_;
                GlobalMenusP(key, 0);
            }
            gCPI = bought_;
            GlobalMenusP(83, 0);
            if (engineer_ > 0 && piece(engineer_).Typ == Typ::Engineer) {
                gCPI = engineer_;
                if (const uint8_t key = keyTowardsOpenClear(piece(engineer_).Loc)) {
                    GlobalMenusP(key, 0);
                    gCPI = engineer_;
                    GlobalMenusP(66, 0);
                }
            }
        }
        EndTurnP();
    }

    Options o_;
    QTimer tick_;
    uint8_t lastTurn_ = 0;
    bool seenFirstTurn_ = false;
    int turns_ = 0;
    int writtenTurns_ = 0;
    int playedTurn_ = -1;
    int settledAt_ = 0;
    int32_t bought_ = 0;
    int32_t engineer_ = 0;
    bool listening_ = false;
    bool startWritten_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: network_player master|slave PORT COLUMNS SEED DUMP_DIR DAYS [PAUSE_SCALE [visible [stay]]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    Options o;
    o.master = std::string(argv[1]) == "master";
    o.port = std::atoi(argv[2]);
    o.columns = static_cast<int16_t>(std::atoi(argv[3]));
    o.seed = static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10));
    o.dump = argv[5];
    o.days = std::atoi(argv[6]);
    o.stay = argc > 9 && std::string(argv[9]) == "stay";
    setPauseScale(argc > 7 ? std::atof(argv[7]) : 0.0);
    PlayerPrompts answers;
    setPrompts(&answers);
    setProgramEnd([] { std::_Exit(0); });
    // As the start-up window does: run-time errors are logged, not fatal.
    gbolErrorTrapOn = true;

    gbytGameType = GameType::Network;
    gbytStartMode = 0;
    gbolIsMaster = o.master;
    gbytMyPlayerNumber = o.master ? 1 : 2;
    gintMapColumns = gintMapRows = o.columns;
    gbytLandDensity = 2;
    gbytCityDensity = 3;
    gbolIsEconomicBalancingOn = true;
    gbolIsAllTerrainVisible = argc > 8 && std::string(argv[8]) == "visible";
    gstrSetupName = o.master ? "Anna" : "Bob";
    gstrPlayer1Name = o.master ? "Anna" : "";
    gstrRemoteIpAddress = "127.0.0.1";
    gintRemotePort = static_cast<int16_t>(o.port);
    gintListenPort = static_cast<int16_t>(o.port);
    gintMasterSecretNumber = 111;
    gintSlaveSecretNumber = 222;
    seedRandom(o.seed + (o.master ? 0 : 1));

    Player player(o);
    showFrmMap();
    return app.exec();
}
