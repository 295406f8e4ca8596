#include "support/autoplay.h"

#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/clock.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "setup/frm_game_setup.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/game_connection.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_file.h"
#include "storage/world_records.h"
#include "support/answering_prompts.h"
#include "support/random_player.h"
#include "support/read_back.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"
#include "turns/turn_driver.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace {

// A left press and release on a setup-screen button, as the player's mouse
// delivers them.
void pressLeft(QWidget* control)
{
    const QPointF at = control->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

} // namespace

namespace fs = std::filesystem;

namespace {

// The checks of pieceArrayProblems on any piece array: squares 1 .. squares,
// pieces up to total.
std::vector<std::string> cargoProblems(const std::vector<PieceInfo>& pieces, int32_t squares, int32_t total)
{
    std::vector<std::string> problems;
    std::map<int32_t, int> listed; // carried piece -> times listed
    const auto size = static_cast<int32_t>(pieces.size());
    for (int32_t i = squares + 1; i <= total && i < size; ++i) {
        const PieceInfo& p = pieces[static_cast<size_t>(i)];
        if (!p.Alv)
            continue;
        const std::string name = "piece " + std::to_string(i) + " (type " + std::to_string(p.Typ) + ")";
        if (p.Loc < 1 || p.Loc > squares) {
            problems.push_back(name + " is alive off the map at " + std::to_string(p.Loc));
            continue;
        }
        if (p.Cry.size() < 1 || (p.Cry[0] != 'A' && p.Cry[0] != 'B') || (p.Cry.size() - 1) % 5 != 0) {
            problems.push_back(name + " has a damaged cargo list \"" + p.Cry + "\"");
            continue;
        }
        for (size_t at = 1; at + 5 <= p.Cry.size(); at += 5) {
            const int32_t rider = std::stoi(p.Cry.substr(at, 5));
            ++listed[rider];
            if (rider <= squares || rider >= size || !pieces[static_cast<size_t>(rider)].Alv)
                problems.push_back(name + " lists " + std::to_string(rider) + ", which is not a live piece");
            else if (pieces[static_cast<size_t>(rider)].Loc != p.Loc)
                problems.push_back(name + " lists " + std::to_string(rider) + " on another square");
            else if (pieces[static_cast<size_t>(rider)].Cry.empty() || pieces[static_cast<size_t>(rider)].Cry[0] != 'B')
                problems.push_back(name + " lists " + std::to_string(rider) + ", which is not marked as carried");
        }
    }
    for (int32_t i = squares + 1; i <= total && i < size; ++i) {
        const PieceInfo& p = pieces[static_cast<size_t>(i)];
        if (!p.Alv || p.Cry.empty())
            continue;
        const int times = listed.count(i) ? listed[i] : 0;
        if (p.Cry[0] == 'B' && times != 1)
            problems.push_back("carried piece " + std::to_string(i) + " is listed by " + std::to_string(times) +
                               " containers");
        if (p.Cry[0] == 'A' && times != 0)
            problems.push_back("piece " + std::to_string(i) + " is listed as cargo but not marked carried");
    }
    return problems;
}

} // namespace

std::vector<std::string> pieceArrayProblems()
{
    return cargoProblems(Gpiece, int32_t{gintMapColumns} * gintMapRows, glngTotNumOfPieces);
}

std::vector<std::string> savedWorldProblems(const SavedGame& game)
{
    const FileWorld& world = game.world;
    const int32_t squares = world.squares();
    const int32_t total = world.totNumOfPieces;
    const std::vector<PieceInfo>& pieces = world.pieces;
    std::vector<std::string> problems = cargoProblems(pieces, squares, total);
    const auto size = std::min<int32_t>(total + 1, static_cast<int32_t>(pieces.size()));
    const auto at = [&world](int32_t square) {
        return "r" + std::to_string((square - 1) / world.columns + 1) + "c" +
               std::to_string((square - 1) % world.columns + 1);
    };
    for (int32_t s = 1; s <= squares && s < size; ++s) {
        const PieceInfo& square = pieces[static_cast<size_t>(s)];
        const int32_t top = square.OcI;
        if ((square.OcT == OcT::Empty) != (top == NoOccupant))
            problems.push_back("square " + at(s) + " is marked " + std::to_string(square.OcT) + " with top piece " +
                               std::to_string(top));
        else if (top != NoOccupant &&
                 (top <= squares || top >= size || !pieces[static_cast<size_t>(top)].Alv ||
                  pieces[static_cast<size_t>(top)].Loc != s))
            problems.push_back("square " + at(s) + " is topped by piece " + std::to_string(top) +
                               ", which is not a live piece there");
    }
    // The unit a square's top piece leaves behind, an aircraft over a sunk
    // ship as much as any, takes the square at once: one left on a square
    // that names nobody is out of every attack's reach. Once the war is over
    // nothing moves again, and nothing gives a square to a unit left on it:
    // a ship in the fallen capital, the units in a surrendered one.
    const auto fallen = [&](int32_t capital) {
        return capital > squares && capital < size && !pieces[static_cast<size_t>(capital)].Alv;
    };
    if (game.gameOver || fallen(game.greenCapital) || fallen(game.redCapital))
        return problems;
    for (int32_t i = squares + 1; i < size; ++i) {
        const PieceInfo& p = pieces[static_cast<size_t>(i)];
        if (p.Alv && p.Loc >= 1 && p.Loc <= squares && pieces[static_cast<size_t>(p.Loc)].OcI == NoOccupant)
            problems.push_back("piece " + std::to_string(i) + " (type " + std::to_string(p.Typ) + ") is alive on " +
                               at(p.Loc) + ", which holds no piece");
    }
    return problems;
}

namespace {

// The nearest live Neutral City to square, or 0 when none is left.
int32_t nearestNeutralCity(int32_t square)
{
    int32_t best = 0;
    int16_t bestDistance = 0;
    for (int32_t c = glngFirstCityIndex; c < firstUnitIndex(); ++c) {
        const PieceInfo& p = piece(c);
        if (!p.Alv || p.Own != Own::Neutral)
            continue;
        const int16_t d = CheckDistanceF(square, p.Loc);
        if (best == 0 || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// Buys a unit of type in Green's capital; the new piece, or 0 when the buy
// was refused (no money, no room).
int32_t buyInCapital(uint8_t type)
{
    const int32_t before = glngLastUsedIndex;
    selectBuyType(type);
    BuyUnitP(glngGreenCapital);
    return glngLastUsedIndex != before ? glngLastUsedIndex : 0;
}

class StillClock final : public Clock {
public:
    int32_t tickCount() override { return 1000; }
};

} // namespace

Autoplay::Autoplay(int16_t columns, uint8_t skill, uint32_t seed, bool recorded)
    : prompts_(std::make_unique<AnsweringPrompts>()), seed_(seed)
{
    setPrompts(prompts_.get());
    // A fatal message ends the test's game, not the test program.
    setProgramEnd([] {});
    seedRandom(seed);
    // A fresh program run: no piece array, no images but the template.
    Gpiece.clear();
    imgPiece.assign(1, SpriteImage{});
    clearImagePictures();
    gbolIsAllTerrainVisible = false;
    gbolGameOver = false;
    // No piece has been shown or chosen in the information window yet.
    glngMessagePiece = 0;
    gbolActivateChosen = false;
    resetComputerMemory();
    // A program run has one game; its register row is made at the first tick.
    glngGameId = 0;
    showFrmGameSetup();
    FrmGameSetup& s = *frmGameSetup();
    s.VdoStartUpP();
    // The player's own presses: BEGIN reads the skill from the screen's
    // label, not from the global the button also sets.
    while (gintMapColumns < columns && gintMapColumns < 300)
        pressLeft(s.cmdMapSize);
    while (gbytSkillLevel < skill && gbytSkillLevel < 10)
        pressLeft(s.cmdSkillLevel);
    if (gintMapColumns != columns || gbytSkillLevel != skill)
        throw std::runtime_error("the setup screen cannot be set to that map size and skill");
    s.txtName->setText("Autoplay");
    s.cmdBegin_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!frmMap())
        throw std::runtime_error("the game did not start");
    // The started game plays at the skill asked for, not at the screen's default.
    if (gbytSkillLevel != skill || gsngCpuCostFactor != CpuCostMultiplierF(skill))
        throw std::runtime_error("the game started at skill " + std::to_string(gbytSkillLevel) + ", not " +
                                 std::to_string(skill));
    logLines_ = errorLogLines().size();
    gbolMovieRecording = recorded;
    frmMap()->tmrShared_Timer();
}

Autoplay::~Autoplay()
{
    delete frmMap();
    releaseFrmGameSetup();
    releaseFrmProgress();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gobjGameConnection.close();
    gbolMovieRecording = false;
    setProgramEnd({});
    setPrompts(nullptr);
    if (stillClock_)
        setClock(nullptr);
}

FrmMap& Autoplay::window() { return *frmMap(); }

bool Autoplay::isPassedOver(const std::string& text) const
{
    return std::any_of(passOver_.begin(), passOver_.end(),
                       [&text](const std::string& known) { return text.find(known) != std::string::npos; });
}

void Autoplay::playAsRandomPlayer(uint32_t playerSeed, int actionsPerDay)
{
    playerSeed_ = playerSeed;
    actionsPerDay_ = actionsPerDay;
    random_ = std::make_unique<RandomPlayer>(playerSeed);
    setPrompts(&random_->prompts());
    stillClock_ = std::make_unique<StillClock>();
    setClock(stillClock_.get());
}

void Autoplay::playHumanDay()
{
    if (gbytWhosTurn != 1 || gbolGameOver || !piece(glngGreenCapital).Alv)
        return;
    if (const int32_t infantry = buyInCapital(Typ::Infantry)) {
        piece(infantry).Ord = Ord::Sentry;
        ++unitsBought_;
    }
    if (tank_ == 0 || !piece(tank_).Alv || piece(tank_).Own != Own::Green || piece(tank_).Typ != Typ::LiteTank) {
        tank_ = buyInCapital(Typ::LiteTank);
        unitsBought_ += tank_ != 0;
    }
    if (tank_ == 0)
        return;
    PieceInfo& t = piece(tank_);
    if (const int32_t city = nearestNeutralCity(t.Loc)) {
        t.Ord = Ord::Destination;
        t.Mis = Mis::None;
        t.Des = piece(city).Loc;
    }
}

std::vector<std::string> Autoplay::endTurn()
{
    if (scripted_)
        playHumanDay();
    const fs::path autosave = programFolder() / "SavedGames" / "Autosave.tvg";
    std::error_code gone;
    fs::remove(autosave, gone);
    const int16_t day = gintDayNumber;
    const bool endedByThePlayer = random_ && random_->playDay(window(), actionsPerDay_);
    // A war won or lost during the day has no turn left to end. The random
    // player ends its day with E, as a player does: a day E cannot end is
    // one of its problems, never ended another way.
    if (!endedByThePlayer && !gbolGameOver) {
        if (random_)
            random_->endDay(window());
        else
            EndTurnP();
    }
    if (random_)
        random_->letAWaitingSaveBeMade();
    std::vector<std::string> problems = pieceArrayProblems();
    if (fs::exists(autosave)) {
        try {
            const std::vector<std::string> wrong = savedWorldProblems(decodeSavedGame(fileBytes(autosave)));
            if (!wrong.empty())
                problems.push_back("the autosave does not read back whole: " + wrong.front());
            ++autosavesRead_;
        } catch (const std::exception& e) {
            problems.push_back(std::string("the autosave does not read back: ") + e.what());
        }
    }
    const std::vector<std::string> log = errorLogLines();
    for (size_t i = logLines_; i < log.size(); ++i) {
        if (isPassedOver(log[i]))
            ++linesPassedOver_;
        else
            problems.push_back("error log: " + log[i]);
    }
    logLines_ = log.size();
    if (random_) {
        for (std::string& p : random_->takeProblems())
            problems.push_back(std::move(p));
        const std::vector<std::string> signs = random_->takeFirstSigns();
        if (!problems.empty()) {
            problems.push_back("game seed " + std::to_string(seed_) + ", player seed " + std::to_string(playerSeed_) +
                               ", " + std::to_string(gintMapColumns) + " columns, day " + std::to_string(day) +
                               "; the last actions:\n" + random_->lastActions());
            for (const std::string& sign : signs)
                if (!isPassedOver(sign))
                    problems.push_back(sign);
        }
    }
    return problems;
}
