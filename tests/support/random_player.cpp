#include "support/random_player.h"

#include "combat/bombing_state.h"
#include "combat/mines.h"
#include "display/frm_load_units.h"
#include "display/frm_map.h"
#include "display/frm_message.h"
#include "display/frm_message_state.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "model/buying.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/names.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "reports/frm_scores.h"
#include "setup/game_state.h"
#include "storage/file_starts.h"
#include "storage/saved_game_file.h"
#include "support/answering_prompts.h"
#include "support/autoplay.h"
#include "support/information_window.h"
#include "support/read_back.h"
#include "support/real_keys.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/frm_build.h"
#include "turns/frm_end_turn.h"
#include "turns/player_action.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr size_t kRingLength = 20;

// How often a pause of the other side's moves takes the player's Save Game,
// at most kSavesInTheirTurn times in their turn: their turns pause seldom;
// and how many pauses a press armed for them passes before it goes,
// whatever became of the turn.
constexpr double kSaveInTheirPause = 0.5;
constexpr int kSavesInTheirTurn = 3;
constexpr int kTheirPauses = 20000;

// Far longer than a save waiting for the end of a step takes on a loaded
// machine: past it the save is lost, a fault of the game's.
constexpr int64_t kSaveWaitLimitMs = 60000;

// A question shown for real is answered after 1 to kMostLooks of the
// game's look-again periods; past kQuestionWaitLimitMs a save still due
// there was never made while it waited, a fault of the game's.
constexpr int kLookMs = 50;
constexpr int kMostLooks = 3;
constexpr int64_t kQuestionWaitLimitMs = 30000;
// Sets the questions' generator apart from the player's own.
constexpr uint32_t kQuestionStream = 0x9e3779b9u;
// And the choice of Escape over OK, so a game that never presses it plays
// as it did.
constexpr uint32_t kEscapeStream = 0x85ebca6bu;

std::string squareText(int32_t square)
{
    const RowCol at = rowColOfSquare(square);
    return "r" + std::to_string(at.row) + "c" + std::to_string(at.col);
}

bool isPiece(int32_t index)
{
    return index > squareCount() && index <= glngTotNumOfPieces && index < static_cast<int32_t>(Gpiece.size());
}

std::string pieceText(int32_t index)
{
    if (!isPiece(index))
        return "piece " + std::to_string(index);
    const PieceInfo& p = piece(index);
    return GetUnitNameF(index) + (p.Alv ? "" : " (dead)") + " at " + squareText(p.Loc);
}

// A side's live pieces: units, or cities alone.
std::vector<int32_t> ownPieces(uint8_t side, bool citiesOnly)
{
    std::vector<int32_t> found;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Alv && p.Own == side && (citiesOnly ? p.Typ == Typ::City : isUnitType(p.Typ)))
            found.push_back(i);
    }
    return found;
}

bool isCarried(const PieceInfo& p) { return !p.Cry.empty() && p.Cry[0] == 'B'; }

// "LiteTank-345 at r3c4 (Ord 1 Mis 3, carried, no moves left)": a unit as
// the walk left it.
std::string unitState(int32_t index)
{
    if (!isPiece(index))
        return pieceText(index);
    const PieceInfo& p = piece(index);
    return pieceText(index) + " (Ord " + std::to_string(p.Ord) + " Mis " + std::to_string(p.Mis) +
           (isCarried(p) ? ", carried" : "") + (p.Spd == 0 ? ", no moves left" : "") + ")";
}

int32_t capitalOf(uint8_t side) { return side == Own::Green ? glngGreenCapital : glngRedCapital; }

// Where the player's eyes are: the current piece's square, else the capital's.
int32_t currentSquare(uint8_t side)
{
    if (isPiece(gCPI) && piece(gCPI).Alv && isOnMap(piece(gCPI).Loc))
        return piece(gCPI).Loc;
    return piece(capitalOf(side)).Loc;
}

int32_t accountOf(uint8_t side) { return side == Own::Green ? glngPlayer1BankAccount : glngPlayer2BankAccount; }

// What a player types in the chat box, a character a key.
constexpr std::array<const char*, 5> kChatLines{{"hi", "your move", "gg", "wait", "ok 123"}};

struct Key {
    uint8_t code;
    const char* name;
    int weight;
};
// The order keys and how often a player presses each; the arrows and the
// keypad step the current unit.
constexpr std::array<Key, 31> kKeys{{
    {65, "A", 1},         {66, "B", 2},         {67, "C", 1},         {68, "D", 5},         {69, "E", 2},
    {72, "H", 2},         {75, "K", 1},         {76, "L", 6},         {77, "M", 2},         {78, "N", 4},
    {80, "P", 3},         {83, "S", 5},         {87, "W", 3},         {88, "X", 3},         {38, "Up", 3},
    {40, "Down", 3},      {39, "Right", 3},     {37, "Left", 3},      {33, "PageUp", 2},    {36, "Home", 2},
    {34, "PageDown", 2},  {35, "End", 2},       {104, "keypad 8", 1}, {98, "keypad 2", 1},  {102, "keypad 6", 1},
    {100, "keypad 4", 1}, {105, "keypad 9", 1}, {103, "keypad 7", 1}, {99, "keypad 3", 1},  {97, "keypad 1", 1},
    {101, "keypad 5", 1},
}};

// The keys of the orders that change where a unit is bound: Destination,
// Explore, Patrol, and Kill Unit.
constexpr std::array<Key, 4> kUnitKeys{{{68, "D", 1}, {88, "X", 1}, {80, "P", 1}, {75, "K", 1}}};

struct Wanted {
    uint8_t type;
    int weight;
};
// What a player sets out to buy, and how often: land units and the
// containers above all.
constexpr std::array<Wanted, 19> kWanted{{
    {Typ::Infantry, 6},         {Typ::Engineer, 1},        {Typ::Spy, 1},
    {Typ::Artillery, 1},        {Typ::LiteTank, 3},        {Typ::HeavyTank, 1},
    {Typ::Fighter, 1},          {Typ::Bomber, 1},          {Typ::TransportChopper, 3},
    {Typ::Appache, 1},          {Typ::TacticalMissile, 1}, {Typ::NuclearMissile, 1},
    {Typ::Destroyer, 1},        {Typ::Submarine, 1},       {Typ::Transport, 5},
    {Typ::InvasionCraft, 3},    {Typ::Cruiser, 1},         {Typ::AircraftCarrier, 2},
    {Typ::IcbmSub, 1},
}};

// One kind of the player's presses, and how often it comes.
struct Action {
    int weight;
    std::function<void()> run;
};

// A row drawn at random, each as often as its weight says.
template <typename Row, size_t N>
const Row& drawWeighted(RandomPlayer& player, const std::array<Row, N>& rows)
{
    int total = 0;
    for (const Row& row : rows)
        total += row.weight;
    int64_t at = player.between(0, total - 1);
    for (const Row& row : rows) {
        if (at < row.weight)
            return row;
        at -= row.weight;
    }
    return rows.back();
}

bool isByTheSea(int32_t square)
{
    const RowCol at = rowColOfSquare(square);
    for (int32_t r = at.row - 1; r <= at.row + 1; ++r)
        for (int32_t c = at.col - 1; c <= at.col + 1; ++c)
            if (r >= 1 && r <= gintMapRows && c >= 1 && c <= gintMapColumns &&
                (piece(squareAt(r, c)).Typ == Typ::Water || piece(squareAt(r, c)).Typ == Typ::WaterOil))
                return true;
    return false;
}

} // namespace

// Answers every box and form at random, as a player who clicks whatever
// the window offers. Windows this player has no business with are let pass.
class RandomPlayer::Answers final : public Prompts {
public:
    explicit Answers(RandomPlayer& player) : player_(player) {}

    int messageBox(const std::string& text, int style, const std::string& title) override
    {
        const Answering open(player_);
        int answer = Mb::Ok;
        // Never the answers that end the session.
        if (title == "SURRENDER" || title == "QUIT GAME") {
            answer = Mb::No;
        } else {
            switch (style & 7) {
            case Mb::OkCancel: answer = player_.chance(0.5) ? Mb::Ok : Mb::Cancel; break;
            case Mb::YesNo: answer = player_.chance(0.5) ? Mb::Yes : Mb::No; break;
            case Mb::YesNoCancel: {
                const std::array<int, 3> answers{Mb::Yes, Mb::No, Mb::Cancel};
                answer = answers[static_cast<size_t>(player_.between(0, 2))];
                break;
            }
            default: break;
            }
        }
        player_.note("  box \"" + flat(title) + "\" (" + flat(text).substr(0, 40) + "): " + answerName(answer));
        return answer;
    }

    std::optional<std::string> inputBox(const std::string&, const std::string& title,
                                        const std::string& defaultText) override
    {
        const Answering open(player_);
        std::optional<std::string> answer;
        if (player_.chance(0.3))
            answer = defaultText;
        else if (player_.chance(0.6))
            answer = std::to_string(player_.between(-5, 99999));
        player_.note("  input \"" + flat(title) + "\": " + (answer ? "\"" + *answer + "\"" : "cancelled"));
        return answer;
    }

    int showModal(QDialog& form) override
    {
        const Answering open(player_);
        if (auto* endTurn = dynamic_cast<FrmEndTurn*>(&form)) {
            const int answer =
                player_.answerQuestion(form, "end-turn question", [&] { return answerEndTurn(*endTurn); });
            // Their moves begin once the question has closed.
            if (std::exchange(endTurnPressed_, false))
                player_.armForTheirMoves();
            return answer;
        }
        if (auto* build = dynamic_cast<FrmBuild*>(&form))
            return player_.answerQuestion(form, "build screen", [&] { return answerBuild(*build); });
        if (auto* load = dynamic_cast<FrmLoadUnits*>(&form))
            return answerLoadUnits(*load);
        if (auto* message = dynamic_cast<FrmMessage*>(&form)) {
            player_.checkTheMessageShown(*message);
            if (message->windowTitle().trimmed() == "End First Turn")
                return player_.answerQuestion(form, "first turn's box", [&] { return answerMessage(*message); });
            return answerMessage(*message);
        }
        if (auto* scores = dynamic_cast<FrmScores*>(&form))
            return answerScores(*scores);
        if (auto* file = qobject_cast<QFileDialog*>(&form))
            return answerFile(*file);
        player_.note("  window \"" + form.windowTitle().toStdString() + "\" closed");
        return pass_.showModal(form);
    }

private:
    // A box open holds the player's presses: a modal window takes every
    // click and key until it closes.
    class Answering {
    public:
        explicit Answering(RandomPlayer& player) : player_(player) { ++player_.answering_; }
        ~Answering() { --player_.answering_; }
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        RandomPlayer& player_;
    };

    static std::string flat(std::string text)
    {
        std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        return text;
    }

    static std::string answerName(int answer)
    {
        switch (answer) {
        case Mb::Yes: return "Yes";
        case Mb::No: return "No";
        case Mb::Cancel: return "Cancel";
        default: return "OK";
        }
    }

    int answerEndTurn(FrmEndTurn& form)
    {
        if (player_.mustEndTurn())
            return endTurn(form);
        const int64_t pick = player_.between(0, 9);
        if (pick < 2 && player_.mayEndTurn())
            return endTurn(form);
        if (pick < 7) {
            player_.note("  end-turn prompt: Buy Units");
            form.cmdBuyUnits->click();
            return QDialog::Accepted;
        }
        player_.note("  end-turn prompt: closed");
        return QDialog::Rejected;
    }

    int endTurn(FrmEndTurn& form)
    {
        player_.endTurnChosen();
        player_.note("  end-turn prompt: End Turn");
        endTurnPressed_ = true;
        form.cmdEndTurn->click();
        return QDialog::Accepted;
    }

    int answerBuild(FrmBuild& form)
    {
        const auto option = static_cast<size_t>(player_.between(1, 5));
        form.optBuild[option]->click();
        const int64_t pick = player_.between(0, 9);
        std::string what = "  build screen: option " + std::to_string(option);
        if (pick < 6) {
            player_.note(what + ", Build");
            form.cmdBuild->click();
            return QDialog::Accepted;
        }
        if (pick < 8) {
            player_.note(what + ", Cancel");
            form.cmdCancelBuild->click();
            return QDialog::Rejected;
        }
        player_.note(what + ", closed");
        return QDialog::Rejected;
    }

    static std::string rowName(const QListWidgetItem* row) { return row->text().toStdString(); }

    int answerLoadUnits(FrmLoadUnits& form)
    {
        std::string what = gbolIsBombingRun ? "  kill screen:" : "  loading screen:";
        if (gbolIsBombingRun) {
            if (form.lstCityUnits->count() > 0 && player_.chance(0.8)) {
                form.lstCityUnits->setCurrentRow(static_cast<int>(player_.between(0, form.lstCityUnits->count() - 1)));
                form.lstCityUnits_MouseDown(1);
                what += " Kill Unit " + rowName(form.lstCityUnits->currentItem());
                player_.note(what);
                form.cmdCityUnits->click();
                return QDialog::Accepted;
            }
            player_.note(what + " closed");
            return QDialog::Rejected;
        }
        const int64_t moves = player_.between(0, 5);
        for (int64_t m = 0; m < moves; ++m) {
            const bool in = player_.chance(0.7);
            QListWidget* list = in ? form.lstCityUnits : form.lstContainerUnits;
            if (list->count() == 0)
                continue;
            const int row = static_cast<int>(player_.between(0, list->count() - 1));
            list->setCurrentRow(row);
            in ? form.lstCityUnits_MouseDown(1) : form.lstContainerUnits_MouseDown(1);
            what += std::string(in ? " >> " : " << ") + rowName(list->item(row));
            if (player_.chance(0.3))
                emit list->itemDoubleClicked(list->item(row));
            else
                (in ? form.cmdCityUnits : form.cmdContainerUnits)->click();
        }
        if (player_.chance(0.8)) {
            player_.note(what + ", Continue");
            form.cmdContinueLoading->click();
            return QDialog::Accepted;
        }
        player_.note(what + ", closed");
        return QDialog::Rejected;
    }

    int answerMessage(FrmMessage& form)
    {
        if (player_.toActivate_ != 0)
            return activateListed(form, std::exchange(player_.toActivate_, 0));
        std::string what = "  info window \"" + flat(form.windowTitle().toStdString()) + "\"";
        if (player_.chance(0.4)) {
            form.imgMessage_Click();
            if (form.lstContents->count() > 0 && player_.chance(0.7)) {
                const int row = static_cast<int>(player_.between(0, form.lstContents->count() - 1));
                form.lstContents->setCurrentRow(row);
                form.lstContents_MouseDown(1);
                what += ", row " + rowName(form.lstContents->item(row));
                if (player_.chance(0.7)) {
                    player_.note(what + ", Activate Unit");
                    form.cmdActivate->click();
                    return QDialog::Accepted;
                }
            }
        }
        if (player_.pressesEscape()) {
            player_.note(what + ", Escape");
            ++player_.informationWindows_.escaped;
            // A key reaches a window on the screen only.
            if (!form.isVisible())
                form.show();
            pressAsThePlayer(form, Qt::Key_Escape);
            return QDialog::Rejected;
        }
        player_.note(what + ", OK");
        form.cmdMessage->click();
        return QDialog::Accepted;
    }

    // The player came for one unit on the square: its row, Activate Unit.
    int activateListed(FrmMessage& form, int32_t unit)
    {
        const std::string what = "  info window \"" + flat(form.windowTitle().toStdString()) + "\"";
        form.imgMessage_Click();
        for (int row = 0; row < form.lstContents->count(); ++row) {
            if (form.lstContents->item(row)->data(Qt::UserRole).toInt() != unit)
                continue;
            form.lstContents->setCurrentRow(row);
            form.lstContents_MouseDown(1);
            player_.note(what + ", row " + rowName(form.lstContents->item(row)) + ", Activate Unit");
            form.cmdActivate->click();
            return QDialog::Accepted;
        }
        player_.note(what + ", the unit not listed, OK");
        form.cmdMessage->click();
        return QDialog::Accepted;
    }

    int answerScores(FrmScores& form)
    {
        if (!form.txtName->isHidden() && player_.chance(0.7)) {
            const std::array<const char*, 4> names{"Random", "", "A name far too long to fit", "R;|,\"x"};
            form.txtName->setText(names[static_cast<size_t>(player_.between(0, 3))]);
            player_.note("  hall of fame: name \"" + form.txtName->text().toStdString() + "\", saved");
            form.btnNewScore->click();
            return QDialog::Accepted;
        }
        player_.note("  hall of fame: closed");
        return QDialog::Rejected;
    }

    int answerFile(QFileDialog& dialog)
    {
        if (dialog.acceptMode() != QFileDialog::AcceptSave || player_.chance(0.3)) {
            player_.note("  file dialog \"" + dialog.windowTitle().toStdString() + "\": cancelled");
            return QDialog::Rejected;
        }
        const fs::path file =
            programFolder() / "SavedGames" / ("Random-" + std::to_string(player_.between(1, 3)) + ".tvg");
        // Saved in the same call: a pause under way here is under the save too.
        player_.saved(file, pauseDepth());
        if (player_.realQuestionsUp_ > 0)
            ++player_.realQuestions_.savesMade;
        // An older save of the name goes first: what is read back is this save's.
        std::error_code gone;
        fs::remove(file, gone);
        dialog.selectFile(QString::fromStdString(file.string()));
        player_.note("  file dialog: " + file.filename().string());
        return QDialog::Accepted;
    }

    RandomPlayer& player_;
    AnsweringPrompts pass_;
    bool endTurnPressed_ = false;
};

RandomPlayer::RandomPlayer(uint32_t seed, uint8_t side)
    : rng_(seed), side_(side), answers_(std::make_unique<Answers>(*this)),
      trace_(std::getenv("TORVANE_RANDOM_TRACE") != nullptr), readBacks_(std::make_unique<QObject>()),
      theirMoves_(std::make_unique<QObject>()), questionDraws_(seed ^ kQuestionStream),
      escapeDraws_(seed ^ kEscapeStream)
{
}

RandomPlayer::~RandomPlayer() = default;

Prompts& RandomPlayer::prompts() { return *answers_; }

int64_t RandomPlayer::between(int64_t low, int64_t high)
{
    return std::uniform_int_distribution<int64_t>(low, high)(rng_);
}

bool RandomPlayer::chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }

void RandomPlayer::note(const std::string& what)
{
    if (trace_)
        std::printf("%s\n", what.c_str());
    if (written_.is_open())
        written_ << what << std::endl;
    ring_.push_back(what);
    while (ring_.size() > kRingLength)
        ring_.pop_front();
}

void RandomPlayer::noteInFile(const std::string& what)
{
    if (written_.is_open())
        written_ << what << std::endl;
}

void RandomPlayer::writeTo(const fs::path& file) { written_.open(file, std::ios::app); }

void RandomPlayer::showQuestionsForReal(double share) { realShare_ = share; }

void RandomPlayer::dismissMessagesWithEscape(double share) { escapeShare_ = share; }

bool RandomPlayer::pressesEscape()
{
    return escapeShare_ > 0.0 && std::uniform_real_distribution<double>(0.0, 1.0)(escapeDraws_) < escapeShare_;
}

void RandomPlayer::checkTheMessageShown(const QWidget& window)
{
    ++informationWindows_.checked;
    const WindowWords shown = wordsOf(window);
    const WindowWords own = wordsOfTheMessage();
    if (shown == own)
        return;
    std::ostringstream what;
    what << "the information window shows " << shown << " for the message " << own;
    problems_.push_back(onDay() + what.str() + "\n  the last actions:\n" + lastActions());
}

int RandomPlayer::answerQuestion(QDialog& form, const std::string& name, const std::function<int()>& answer)
{
    if (std::uniform_real_distribution<double>(0.0, 1.0)(questionDraws_) >= realShare_)
        return answer();
    const int looks = std::uniform_int_distribution<int>(1, kMostLooks)(questionDraws_);
    ++realQuestions_.shown;
    note("  " + name + " shown for real, to be answered after " + std::to_string(looks) +
         (looks == 1 ? " look" : " looks"));
    // The box opened where the game's work stood paused or not; a pause
    // deeper than that is work the box let in (a save being written), which
    // a click on the box would come in the middle of.
    const int depth = pauseDepth();
    std::optional<int> answered;
    int looked = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(kLookMs);
    QObject::connect(&look, &QTimer::timeout, &form, [&] {
        if (answered || !form.isVisible())
            return;
        // A save that waited for the game's work is made at the question,
        // once nothing of that work is under way: the look-again takes it.
        const bool saveDue = saveWaitsForTheAction() && !isActionUnderWay();
        if ((++looked < looks || pauseDepth() > depth || saveDue) && clock.elapsed() < kQuestionWaitLimitMs)
            return;
        look.stop();
        if (saveDue)
            problems_.push_back(onDay() + "a Save Game that waited for the game's work was not made while the " +
                                name + " waited for the player\n  the last actions:\n" + lastActions());
        answered = answer();
        if (form.isVisible())
            form.done(*answered);
    });
    look.start();
    ++realQuestionsUp_;
    const int shown = form.exec();
    --realQuestionsUp_;
    if (answered) {
        ++realQuestions_.answered;
        return *answered;
    }
    // Still up, the box was left by a loop told to quit: the program ends.
    if (!form.isVisible()) {
        ++realQuestions_.closedByTheGame;
        note("  the " + name + " was closed by the game, unanswered");
    }
    return shown;
}

std::string RandomPlayer::lastActions() const
{
    std::string text;
    for (const std::string& line : ring_)
        text += "    " + line + "\n";
    return text;
}

std::vector<std::string> RandomPlayer::takeProblems() { return std::exchange(problems_, {}); }

std::vector<std::string> RandomPlayer::takeFirstSigns() { return std::exchange(firstSigns_, {}); }

bool RandomPlayer::playDay(FrmMap& window, int maxActions)
{
    day_ = gintDayNumber;
    arrayWentWrong_ = false;
    logLines_ = errorLogLines().size();
    // Real time must not decide where a press lands: the current unit's
    // blink shows it only when this player lets time pass.
    window.tmrBlink->blockSignals(true);
    // The other side's moves are over when this side's day begins.
    theirArming_ = 0;
    const int64_t actions = between(maxActions / 2, maxActions);
    note("day " + std::to_string(day_) + " begins: $" + std::to_string(accountOf(side_)) + ", " +
         std::to_string(ownPieces(side_, false).size()) + " units, " +
         std::to_string(ownPieces(side_, true).size()) + " cities");
    for (int a = 1; a <= actions; ++a) {
        if (gbolGameOver || !isOwnTurn())
            break;
        mayEndTurn_ = true;
        armPausePresses(window, a);
        act(window);
        disarmPausePresses();
        letAWaitingSaveBeMade();
        mayEndTurn_ = false;
        watch(a);
    }
    return !isOwnTurn();
}

bool RandomPlayer::isOwnTurn() const { return gintDayNumber == day_ && gbytWhosTurn == side_; }

bool RandomPlayer::endDay(FrmMap& window)
{
    // A pick can leave another open behind it (a buy armed from the prompt);
    // a click that missed is tried a little farther off.
    for (int tries = 0; tries < 8 && isOwnTurn() && !gbolGameOver; ++tries) {
        finishOpenPick(window, 1 + tries / 2);
        note(onDay() + "key E to end the day");
        endingDay_ = true;
        window.Form_KeyDown(69, 0);
        endingDay_ = false;
    }
    letAWaitingSaveBeMade();
    watch(0);
    if (!isOwnTurn() || gbolGameOver)
        return true;
    // Nothing else may end it: STOP! or another unit taken up would hide
    // the fault.
    const std::string pick = openPick();
    problems_.push_back(onDay() + "the day could not be ended: " +
                        (pick.empty() ? "no pick open, the current unit " + unitState(gCPI) : pick + " holds the turn") +
                        "; E and End Turn did not end it\n  the last actions:\n" + lastActions());
    return false;
}

std::string RandomPlayer::openPick()
{
    if (gbolIsDestinationPick)
        return std::string(piece(gCPI).Mis == Mis::Patrol ? "a patrol pick" : "a destination pick") + " for " +
               unitState(gCPI);
    if (gbolIsKillUnitPick)
        return "a kill pick";
    if (gbolBuyArmed)
        return "an armed purchase";
    if (gbolIsLayingMine)
        return "a mine laying for " + unitState(gCPI);
    return "";
}

// The click that ends a pick the player no longer wants, or none: E waits
// until no pick is open. A patrol is closed with the right button; a kill
// pick ends refused on the enemy's capital.
void RandomPlayer::finishOpenPick(FrmMap& window, int radius)
{
    if (gbolIsDestinationPick)
        clickNearCurrent(window, piece(gCPI).Mis == Mis::Patrol ? 2 : 1, false, radius);
    else if (gbolIsKillUnitPick)
        pressMap(window, piece(capitalOf(side_ == Own::Green ? Own::Red : Own::Green)).Loc, 1, false);
    else if (gbolBuyArmed || gbolIsLayingMine)
        clickNearCurrent(window, 1, false, radius);
}

// One press of the player's, each kind as often as its weight says.
void RandomPlayer::act(FrmMap& window)
{
    // Chat is a network game's, and only the master's machine saves. The
    // orders on units in a state come in network games alone, so a game
    // against the computer plays the presses it always did.
    const bool network = isNetworkGame();
    const std::array<Action, 14> actions{{
        {30, [&] { pressOrderKey(window); }},
        {8, [&] { chooseOrdersMenuItem(window); }},
        {24, [&] { clickNearCurrent(window, 1, false, chance(0.7) ? 1 : static_cast<int>(between(2, 4))); }},
        {8, [&] { buy(window); }},
        {4, [&] { pressBuyPicture(window, static_cast<size_t>(between(1, 3)), chance(0.3)); }},
        {2, [&] { pressBuy(window); }},
        {5, [&] { clickOwnPiece(window, 2, true, false); }},
        {5, [&] { clickNearCurrent(window, 2, true, static_cast<int>(between(0, 2))); }},
        {6,
         [&] {
             chance(0.5) ? clickNearCurrent(window, 2, false, static_cast<int>(between(0, 2)))
                         : clickOwnPiece(window, 2, false, true);
         }},
        {2,
         [&] {
             note(onDay() + "STOP! on " + pieceText(gCPI));
             window.cmdStop->click();
         }},
        {5, [&] { letTheBlinkTick(window); }},
        {savesHere() ? 1 : 0, [&] { saveGame(window); }},
        {network ? 2 : 0, [&] { chat(window); }},
        {network ? 6 : 0, [&] { orderUnitInAState(window); }},
    }};
    drawWeighted(*this, actions).run();
}

// Before about one action in two, one to three presses of the player's that
// come while the game is inside the action, one in each pause it lets
// events run in.
void RandomPlayer::armPausePresses(FrmMap& window, int action)
{
    if (!chance(0.5))
        return;
    armedFor_ = action;
    pressesArmed_ = between(1, 3);
    armed_ = std::make_unique<QObject>();
    note(onDay() + "arms " + std::to_string(pressesArmed_) + (pressesArmed_ == 1 ? " press" : " presses") +
         " for the pauses of action " + std::to_string(action));
    postPausePress(window);
}

// Posted, the press arrives the next time events run, and the action's code
// lets them run only in its pauses: a press posted from one pause arrives in
// the next.
void RandomPlayer::postPausePress(FrmMap& window)
{
    QMetaObject::invokeMethod(armed_.get(), [this, &window] { pressDuringPause(window); }, Qt::QueuedConnection);
}

// A press of the kinds the player makes, once each and with no pick finished
// after it: the player has not seen what the action left.
void RandomPlayer::pressDuringPause(FrmMap& window)
{
    --pressesArmed_;
    const std::string before = std::exchange(inPause_, "[pause of action " + std::to_string(armedFor_) + "] ");
    if (gbolGameOver || !isOwnTurn()) {
        ++pausePresses_.held;
        note(onDay() + "not pressed: the player's turn is over");
    } else if (answering_ > 0) {
        ++pausePresses_.held;
        note(onDay() + "not pressed: a box is open");
    } else {
        ++pausePresses_.made;
        // The turn never passes under an action still running, and a
        // carried unit the action came to take up is still its own.
        const bool mayEndTurn = std::exchange(mayEndTurn_, false);
        const int32_t toActivate = std::exchange(toActivate_, 0);
        const std::array<Action, 9> presses{{
            {10, [&] { pressKey(window); }},
            {3, [&] { chooseMenuItem(window); }},
            {6, [&] { clickNearCurrent(window, 1, false, static_cast<int>(between(0, 2))); }},
            {3, [&] { clickNearCurrent(window, 2, false, static_cast<int>(between(0, 2))); }},
            {3, [&] { clickNearCurrent(window, 2, true, static_cast<int>(between(0, 2))); }},
            {2, [&] { pressRadar(window, static_cast<int>(between(0, 3))); }},
            {2, [&] { pressBuyPicture(window, static_cast<size_t>(between(1, 3)), chance(0.3)); }},
            {1, [&] { pressBuy(window); }},
            {savesHere() ? 1 : 0, [&] { saveGame(window); }},
        }};
        drawWeighted(*this, presses).run();
        mayEndTurn_ = mayEndTurn;
        toActivate_ = toActivate;
    }
    inPause_ = before;
    if (pressesArmed_ > 0)
        postPausePress(window);
}

// The action is over: what it gave no pause to is not pressed.
void RandomPlayer::disarmPausePresses()
{
    if (!armed_)
        return;
    armed_.reset();
    pausePresses_.missed += static_cast<int>(pressesArmed_);
    if (pressesArmed_ > 0)
        note(onDay() + std::to_string(pressesArmed_) + " of the presses armed for action " +
             std::to_string(armedFor_) + " did not arrive inside it: not pressed");
    pressesArmed_ = 0;
}

void RandomPlayer::pressOrderKey(FrmMap& window)
{
    pressKey(window);
    finishPick(window);
}

void RandomPlayer::pressKey(FrmMap& window)
{
    const Key* key = &drawWeighted(*this, kKeys);
    note(onDay() + "key " + key->name + " on " + pieceText(gCPI));
    window.Form_KeyDown(key->code, 0);
}

void RandomPlayer::chooseOrdersMenuItem(FrmMap& window)
{
    chooseMenuItem(window);
    finishPick(window);
}

void RandomPlayer::chooseMenuItem(FrmMap& window)
{
    std::vector<QAction*> items;
    for (QAction* item : window.mnuOrders->actions())
        if (!item->isSeparator() && item != window.mnuSurrender)
            items.push_back(item);
    QAction* item = items[static_cast<size_t>(between(0, static_cast<int64_t>(items.size()) - 1))];
    note(onDay() + "Orders > " + item->text().toStdString() + " on " + pieceText(gCPI));
    item->trigger();
}

// A pick the order armed, usually finished at once as a player does.
void RandomPlayer::finishPick(FrmMap& window)
{
    if (!chance(0.7) || gbolGameOver)
        return;
    if (gbolIsKillUnitPick) {
        clickOwnPiece(window, 1, false, false);
    } else if (gbolIsLayingMine) {
        clickNearCurrent(window, 1, false, 1);
    } else if (gbolIsDestinationPick) {
        const int64_t points = between(1, 3);
        for (int64_t k = 0; k < points && gbolIsDestinationPick; ++k)
            clickNearCurrent(window, 1, false, static_cast<int>(between(1, 8)));
        if (gbolIsDestinationPick && chance(0.7))
            clickNearCurrent(window, 2, false, 1);
    }
}

// STOP!, D, X, P or K on a unit as the walk or the game left it: the
// current unit, whatever orders or mission it kept; a carried unit, taken up
// from its container's info window; or one with no moves left, pressed with
// Shift and the right button (the game may refuse to take it up: the keys
// go to whatever unit is current then).
void RandomPlayer::orderUnitInAState(FrmMap& window)
{
    const int64_t way = between(0, 2);
    int32_t unit = gCPI;
    if (way > 0) {
        std::vector<int32_t> found = ownPieces(side_, false);
        std::erase_if(found, [way](int32_t i) { return way == 1 ? !isCarried(piece(i)) : piece(i).Spd > 0; });
        if (!found.empty()) {
            unit = found[static_cast<size_t>(between(0, static_cast<int64_t>(found.size()) - 1))];
            takeUp(window, unit, way == 1);
        }
    }
    const int64_t press = between(0, 4);
    if (press == 0) {
        note(onDay() + "STOP! on " + unitState(gCPI));
        window.cmdStop->click();
        return;
    }
    const Key& key = kUnitKeys[static_cast<size_t>(press - 1)];
    note(onDay() + "key " + key.name + " on " + unitState(gCPI));
    window.Form_KeyDown(key.code, 0);
    // Kill Unit's click goes to the unit the player came for.
    if (gbolIsKillUnitPick && isPiece(unit) && piece(unit).Alv && chance(0.7))
        pressMap(window, piece(unit).Loc, 1, false);
    else
        finishPick(window);
}

void RandomPlayer::takeUp(FrmMap& window, int32_t unit, bool carried)
{
    if (!carried) {
        pressMap(window, piece(unit).Loc, 2, true);
        return;
    }
    note(onDay() + "takes up carried " + unitState(unit) + " from its container's info window");
    toActivate_ = unit;
    pressMap(window, piece(unit).Loc, 2, false);
    toActivate_ = 0;
}

// The type a player sets out to buy, pressing the class picture until it
// shows; then Buy and a click on one of its cities, by the sea for a ship.
void RandomPlayer::buy(FrmMap& window)
{
    const uint8_t type = drawWeighted(*this, kWanted).type;
    const uint8_t category = unitCategory(type);
    const auto picture = static_cast<size_t>(category - Cat::Land + 1);
    for (int presses = 0; presses < 12 && !(gbytBuyType == type && gbytBuyCategory == category); ++presses)
        pressBuyPicture(window, picture, chance(0.2));
    pressBuy(window);
    std::vector<int32_t> cities = ownPieces(side_, true);
    if (category == Cat::Sea)
        std::erase_if(cities, [](int32_t city) { return !isByTheSea(piece(city).Loc); });
    if (cities.empty() || chance(0.15))
        clickNearCurrent(window, 1, false, 1);
    else
        pressMap(window, piece(cities[static_cast<size_t>(between(0, static_cast<int64_t>(cities.size()) - 1))]).Loc,
                 1, false);
}

void RandomPlayer::pressBuy(FrmMap& window)
{
    note(onDay() + "Buy button");
    window.cmdBuy->click();
}

void RandomPlayer::pressBuyPicture(FrmMap& window, size_t index, bool right)
{
    PictureBox* picture = window.imgBuy[index];
    const QPointF at(picture->width() / 2.0, picture->height() / 2.0);
    const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &release);
    note(onDay() + "buy picture " + std::to_string(index) + (right ? " right" : " left") +
         ": " + window.cmdBuy->text().toStdString());
}

void RandomPlayer::clickNearCurrent(FrmMap& window, int16_t button, bool shift, int radius)
{
    const RowCol centre = rowColOfSquare(currentSquare(side_));
    const auto row = static_cast<int32_t>(std::clamp<int64_t>(centre.row + between(-radius, radius), 1, gintMapRows));
    const auto col =
        static_cast<int32_t>(std::clamp<int64_t>(centre.col + between(-radius, radius), 1, gintMapColumns));
    pressMap(window, squareAt(row, col), button, shift);
}

void RandomPlayer::clickOwnPiece(FrmMap& window, int16_t button, bool shift, bool citiesOnly)
{
    const std::vector<int32_t> own = ownPieces(side_, citiesOnly);
    if (own.empty()) {
        clickNearCurrent(window, button, shift, 1);
        return;
    }
    pressMap(window, piece(own[static_cast<size_t>(between(0, static_cast<int64_t>(own.size()) - 1))]).Loc, button,
             shift);
}

// A press and release on the map picture, somewhere inside the square's
// tile: whatever image tops the square there takes it, as under a mouse.
void RandomPlayer::pressMap(FrmMap& window, int32_t square, int16_t button, bool shift)
{
    const RowCol at = rowColOfSquare(square);
    const int tile = gbytTileSize;
    const QPointF pixel((at.col - 1) * tile + static_cast<double>(between(2, tile - 3)),
                        (at.row - 1) * tile + static_cast<double>(between(2, tile - 3)));
    const Qt::MouseButton which = button == 1 ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    note(onDay() + (shift ? "Shift+" : "") + (button == 1 ? "left" : "right") + " click " + squareText(square) +
         " (current " + pieceText(gCPI) + ")");
    QWidget* map = window.picScrollMap;
    QMouseEvent press(QEvent::MouseButtonPress, pixel, map->mapToGlobal(pixel), which, which, modifiers);
    QCoreApplication::sendEvent(map, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, map->mapToGlobal(pixel), which, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(map, &release);
}

// A left click on the radar picture near the current unit's square: it
// scrolls the map there, or picks a destination.
void RandomPlayer::pressRadar(FrmMap& window, int radius)
{
    const RowCol centre = rowColOfSquare(currentSquare(side_));
    const int scale = gbytRadarScale;
    const int64_t col = std::clamp<int64_t>(centre.col + between(-radius, radius), 1, gintMapColumns);
    const int64_t row = std::clamp<int64_t>(centre.row + between(-radius, radius), 1, gintMapRows);
    const QPointF pixel(static_cast<double>((col - 1) * scale + between(0, scale - 1)),
                        static_cast<double>((row - 1) * scale + between(0, scale - 1)));
    note(onDay() + "radar click r" + std::to_string(row) + "c" + std::to_string(col) + " (current " +
         pieceText(gCPI) + ")");
    PictureBox* radar = window.picViewer;
    QMouseEvent press(QEvent::MouseButtonPress, pixel, radar->mapToGlobal(pixel), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(radar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, radar->mapToGlobal(pixel), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(radar, &release);
}

// The player waits a moment: the blink shows the current unit again.
void RandomPlayer::letTheBlinkTick(FrmMap& window)
{
    note(onDay() + "waits a moment");
    if (window.tmrBlink->isActive())
        window.tmrBlink_Timer();
}

// Only the master's machine saves a network game.
bool RandomPlayer::savesHere() const { return !isNetworkGame() || gbolIsMaster; }

void RandomPlayer::saveGame(FrmMap& window)
{
    note(onDay() + "File > Save Game");
    window.mnuSaveGame->trigger();
    if (saveWaitsForTheAction())
        note("  the save waits for the game's work to end");
    readBackSaves(false);
}

void RandomPlayer::saved(const fs::path& file, int pauses)
{
    // No save is written while another is: those named before are whole.
    readBackSaves(true);
    toReadBack_.push_back({file, pauses});
    postReadBack();
}

// The save is written once its dialog is answered, in the same call: the
// read back comes with the next events the game lets run after it.
void RandomPlayer::postReadBack()
{
    QMetaObject::invokeMethod(readBacks_.get(), [this] { readBackSaves(false); }, Qt::QueuedConnection);
}

void RandomPlayer::readBackSaves(bool allWritten)
{
    if (toReadBack_.empty())
        return;
    if (!allWritten && gbolIsSaving) {
        postReadBack();
        return;
    }
    for (const Save& save : std::exchange(toReadBack_, {}))
        readBack(save);
}

// The file reads, the world in it holds together, and it was written where
// none of the game's work stood paused in the middle: there the world is
// half written, a unit a square on with that move not yet paid, say, which
// no check of the records can tell.
void RandomPlayer::readBack(const Save& save)
{
    const std::string name = save.file.filename().string();
    if (!fs::exists(save.file)) {
        note("  " + name + " was not written");
        return;
    }
    std::vector<std::string> wrong;
    if (save.pauses > 0)
        wrong.push_back("it was written while the game paused in the middle of its work, " +
                        std::to_string(save.pauses) + (save.pauses == 1 ? " pause" : " pauses") + " deep");
    try {
        for (std::string& problem : savedWorldProblems(decodeSavedGame(fileBytes(save.file))))
            wrong.push_back(std::move(problem));
    } catch (const std::exception& e) {
        wrong.push_back(std::string("it does not read: ") + e.what());
    }
    if (wrong.empty()) {
        ++saves_.readBack;
        note("  " + name + " reads back whole");
        return;
    }
    std::string what = "the player's save " + name + " does not read back whole";
    for (size_t k = 0; k < wrong.size() && k < 4; ++k)
        what += "\n    " + wrong[k];
    if (wrong.size() > 4)
        what += "\n    and " + std::to_string(wrong.size() - 4) + " more";
    problems_.push_back(onDay() + what + "\n  the last actions:\n" + lastActions());
}

void RandomPlayer::letAWaitingSaveBeMade()
{
    if (saveWaitsForTheAction()) {
        note(onDay() + "waits for the save");
        // The game's own timers stand still meanwhile, as the blink does
        // through the day: real time must not move the game. A timer the
        // save's events delete goes with them.
        std::vector<QPointer<QTimer>> stopped;
        for (QTimer* timer : frmMap()->findChildren<QTimer*>())
            if (!timer->signalsBlocked()) {
                timer->blockSignals(true);
                stopped.push_back(timer);
            }
        QElapsedTimer clock;
        clock.start();
        while (saveWaitsForTheAction() && clock.elapsed() < kSaveWaitLimitMs) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (const QPointer<QTimer>& timer : stopped)
            if (timer)
                timer->blockSignals(false);
        if (saveWaitsForTheAction())
            problems_.push_back(onDay() + "a Save Game that waited for the game's work was never made\n"
                                          "  the last actions:\n" +
                                lastActions());
    }
    readBackSaves(false);
}

uint8_t RandomPlayer::otherSide() const { return side_ == Own::Green ? Own::Red : Own::Green; }

void RandomPlayer::armForTheirMoves()
{
    if (!savesHere() || theirArming_ != 0)
        return;
    theirArming_ = ++armings_;
    theirTurnCame_ = false;
    theirPausesLeft_ = kTheirPauses;
    postTheirMovePress(theirArming_);
}

void RandomPlayer::postTheirMovePress(int arming)
{
    QMetaObject::invokeMethod(theirMoves_.get(), [this, arming] { pressDuringTheirMove(arming); },
                              Qt::QueuedConnection);
}

// Passed on from pause to pause: posted from one, it arrives in the next.
// Outside any pause no move of theirs is half made, and the press goes.
void RandomPlayer::pressDuringTheirMove(int arming)
{
    if (arming != theirArming_)
        return;
    const bool theirTurn = gbytWhosTurn == otherSide() && !gbolGameOver;
    theirTurnCame_ = theirTurnCame_ || theirTurn;
    if (pauseDepth() == 0 || (theirTurnCame_ && !theirTurn) || --theirPausesLeft_ < 0) {
        theirArming_ = 0;
        return;
    }
    // A network game's other side moves here only as its moves replay.
    if (theirTurn && (!isNetworkGame() || gbolIsRemoteAction) && answering_ == 0) {
        if (std::exchange(theirDay_, gintDayNumber) != gintDayNumber)
            savesInTheirTurn_ = 0;
        if (savesInTheirTurn_ < kSavesInTheirTurn && chance(kSaveInTheirPause)) {
            ++savesInTheirTurn_;
            ++saves_.duringTheirMoves;
            const std::string before = std::exchange(inPause_, "[pause of the other side's move] ");
            saveGame(*frmMap());
            inPause_ = before;
        }
    }
    postTheirMovePress(arming);
}

namespace {

// Every event of the application, seen before it is taken.
class EventWatch final : public QObject {
public:
    explicit EventWatch(std::function<void(QObject*)> seen) : seen_(std::move(seen)) {}
    bool eventFilter(QObject* watched, QEvent*) override
    {
        seen_(watched);
        return false;
    }

private:
    std::function<void(QObject*)> seen_;
};

} // namespace

void RandomPlayer::watchTheirMoves()
{
    eventWatch_ = std::make_unique<EventWatch>([this](QObject* watched) {
        if (watched != theirMoves_.get() && pauseDepth() == 0 && gbolIsGameStarted && !gbolGameOver &&
            gbytWhosTurn == otherSide())
            armForTheirMoves();
    });
    QCoreApplication::instance()->installEventFilter(eventWatch_.get());
}

// A line typed in the chat box and sent with Enter, or the received lines
// read with Read/Clear Message.
void RandomPlayer::chat(FrmMap& window)
{
    if (chance(0.3)) {
        note(onDay() + "Read/Clear Message");
        window.cmdReadMessage->click();
        return;
    }
    const std::string line = kChatLines[static_cast<size_t>(between(0, static_cast<int64_t>(kChatLines.size()) - 1))];
    note(onDay() + "chat \"" + line + "\"");
    QLineEdit* box = window.txtMessage;
    const QPointF middle = QRectF(box->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, middle, box->mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &click);
    }
    for (char c : line) {
        const int key = c == ' ' ? Qt::Key_Space : std::isdigit(static_cast<unsigned char>(c)) ? Qt::Key_0 + (c - '0')
                                                                                               : Qt::Key_A + (c - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(c)));
        QCoreApplication::sendEvent(box, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
}

// After each action: the first moment the piece array goes wrong, or the
// error log grows, is kept with the actions that led there.
void RandomPlayer::watch(int action)
{
    const std::string when =
        "day " + std::to_string(day_) + (action > 0 ? ", after action " + std::to_string(action) : ", at its end");
    if (!arrayWentWrong_) {
        const std::vector<std::string> wrong = pieceArrayProblems();
        if (!wrong.empty()) {
            arrayWentWrong_ = true;
            firstSigns_.push_back("the piece array first went wrong " + when + ": " + wrong.front() +
                                  "\n  the last actions:\n" + lastActions());
        }
    }
    const std::vector<std::string> log = errorLogLines();
    if (log.size() > logLines_) {
        firstSigns_.push_back("the error log grew " + when + ": " + log[logLines_] + "\n  the last actions:\n" +
                              lastActions());
        logLines_ = log.size();
    }
}
