// The player's road through saved games, offscreen: a game played for
// three days, saved and left; the program started again and the game
// resumed with "Play Svd Game" as it was; a map played with "Play A Map"
// from darkness.

#include "storage/storage_fixture.h"

#include "display/sprite_images.h"
#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "platform/database.h"
#include "platform/prompts.h"
#include "reports/frm_scores.h"
#include "reports/hall_of_fame.h"
#include "reports/hall_of_fame_state.h"
#include "setup/city_names.h"
#include "storage/file_starts.h"
#include "storage/game_register.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_state.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/piece_info.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The player's answers: every box and form is agreed to, the file dialogs
// pick the file planned for them (or are cancelled when none is).
class Player final : public Prompts {
public:
    Player() { setPrompts(this); }
    ~Player() override { setPrompts(nullptr); }
    int messageBox(const std::string& text, int, const std::string& title) override
    {
        boxes.push_back(title + ": " + text);
        return Mb::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string& d) override
    {
        return d;
    }
    int showModal(QDialog& form) override
    {
        auto* dialog = qobject_cast<QFileDialog*>(&form);
        if (!dialog) {
            if (onForm)
                onForm(form);
            return 0;
        }
        if (file.empty())
            return QDialog::Rejected;
        dialog->selectFile(QString::fromStdString(file.string()));
        return QDialog::Accepted;
    }
    fs::path file;
    std::vector<std::string> boxes;
    // Runs for each form that is no file dialog, before it is closed unanswered.
    std::function<void(QDialog&)> onForm;
};

struct Seen {
    std::vector<PieceInfo> pieces;
    std::set<int32_t> visible;
    int32_t funds1 = 0, funds2 = 0;
    int16_t day = 0;
    std::vector<std::string> names;

    static Seen now()
    {
        Seen s;
        s.pieces.assign(Gpiece.begin(), Gpiece.begin() + glngTotNumOfPieces + 1);
        for (PieceInfo& p : s.pieces) {
            p.PathStr.clear();
            if (p.Cat == Cat::Square)
                p.Str = 1, p.Fue = 1, p.PatStr.clear(); // not kept for squares
        }
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const size_t k = size_t(GetICIF(i));
            if (k < imgPiece.size() && imgPiece[k].loaded && imgPiece[k].visible)
                s.visible.insert(i);
        }
        s.funds1 = glngPlayer1BankAccount;
        s.funds2 = glngPlayer2BankAccount;
        s.day = gintDayNumber;
        s.names = gstrCityNames;
        return s;
    }
};

class EndToEndSaves : public StorageFixture {
protected:
    Player player;

    void SetUp() override
    {
        StorageFixture::SetUp();
        gbolGameOver = gbolEndGameDone = false;
    }

    // The program as it starts again: nothing of the last run is left.
    void restartTheProgram()
    {
        closeWindows();
        Gpiece.clear();
        imgPiece.assign(1, SpriteImage{});
        gstrCityNames.clear();
        gintDayNumber = 0;
        gbytWhosTurn = 0;
        glngPlayer1BankAccount = glngPlayer2BankAccount = 0;
        glngGameId = 0;
        gbolIntroPlayed = false;
        gbolGameOver = gbolEndGameDone = false;
        gstrConnectionString = ConnectionString{};
    }

    // A 40 x 40 island with both capitals and a Green Infantry, then what
    // `more` places, saved as made.tvm by the map maker's Save Map (its
    // re-pack and writer), by "Mapper".
    void saveAMapMakersMap(const std::function<void(World&)>& more, std::vector<std::string> cityNames)
    {
        World w(40, 40);
        w.land(2, 2, 38, 38);
        w.city(Own::Green, 5, 5);
        w.city(Own::Red, 35, 35);
        w.unit(Typ::Infantry, Own::Green, 8, 8);
        more(w);
        gstrCityNames = std::move(cityNames);
        gbytGameType = GameType::MapMaker;
        gbytLandDensity = 5;
        gbytWhosTurn = 3;
        gstrMapAuthor = "Mapper";
        player.file = programFolder() / "Maps" / "made.tvm";
        MapMakerCorrectGpieceArrayP();
        MapMakerMapSaveP();
    }

    // A 40 x 40 island with both capitals, a Neutral city, a Green Infantry
    // and a Red Lite Tank, its cities named by cityNames, written byte by
    // byte as plain.tvm by "Mapper".
    static void writePlainMap(std::vector<std::string> cityNames)
    {
        World w(40, 40);
        w.land(2, 2, 38, 38);
        w.city(Own::Green, 5, 5);
        w.city(Own::Red, 35, 35);
        w.city(Own::Neutral, 20, 20);
        w.unit(Typ::Infantry, Own::Green, 8, 8);
        w.unit(Typ::LiteTank, Own::Red, 30, 30);
        gstrCityNames = std::move(cityNames);
        writeFile(programFolder() / "Maps" / "plain.tvm", mapFileOfTheWorld("Mapper"));
    }

    FrmMap& begin(int gameKind, const char* name = "Ada")
    {
        FrmGameSetup& s = openSetupScreen();
        s.cboGameType->setCurrentIndex(gameKind);
        s.txtName->setText(QString::fromUtf8(name));
        s.cmdBegin_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!frmMap())
            throw std::runtime_error("no main window");
        return *frmMap();
    }

    // Green's name in the saved game and in the game's register row as an
    // earlier build wrote it: one byte a letter.
    static void nameAsAnEarlierBuildWroteIt(const fs::path& file, int32_t gameId, const std::string& name)
    {
        // Green's name is the 15 bytes after the file's first 48.
        std::string bytes = readFile(file);
        std::string field = name;
        field.resize(15, '\0');
        bytes.replace(48, 15, field);
        writeFile(file, bytes);
        Database db;
        db.open(ConnectionString{databasePath(), databasePasswordSetting()});
        db.prepare("UPDATE tblGames SET fldPlayer = ? WHERE fldId = ?").bind(1, name).bind(2, gameId).run();
    }

    // Ends the player's turns until the day has come; the computer plays
    // between them.
    static void playUntilDay(int16_t day)
    {
        for (int guard = 0; gintDayNumber < day && guard < 20; ++guard)
            EndTurnP();
    }
};

TEST_F(EndToEndSaves, ThreeDaysPlayedSavedAndResumedAreAsTheyWere)
{
    FrmMap& first = begin(0);
    first.tmrShared_Timer();
    ASSERT_EQ(gintDayNumber, 1);
    playUntilDay(4);
    ASSERT_EQ(gintDayNumber, 4);
    EXPECT_TRUE(fs::exists(savedGames() / "Autosave.tvg"));

    player.file = savedGames() / "three days.tvg";
    first.mnuSaveGame->trigger();
    ASSERT_TRUE(fs::exists(player.file));
    const Seen before = Seen::now();
    const int32_t gameId = glngGameId;
    ASSERT_GT(gameId, 0);

    // Quit: the window's unload offers to save again; the player cancels.
    player.file.clear();
    first.close();
    EXPECT_EQ(programEnds, 1);

    restartTheProgram();
    player.file = savedGames() / "three days.tvg";
    FrmMap& second = begin(2);
    EXPECT_TRUE(second.isVisible());
    const Seen after = Seen::now();
    EXPECT_EQ(after.day, 4);
    EXPECT_EQ(after.funds1, before.funds1);
    EXPECT_EQ(after.funds2, before.funds2);
    EXPECT_EQ(after.names, before.names);
    EXPECT_EQ(after.visible, before.visible);
    ASSERT_EQ(after.pieces.size(), before.pieces.size());
    for (size_t i = 1; i < before.pieces.size(); ++i)
        EXPECT_EQ(after.pieces[i], before.pieces[i]) << "piece " << i;
    EXPECT_EQ(glngGameId, gameId);
    // The game goes on in its own register row.
    player.file.clear();
    second.tmrShared_Timer();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(gintDayNumber, 4);
}

// Twenty days of a generated world (the human side ending its turns, the
// computer playing between them), then saved, read and saved again.
TEST_F(EndToEndSaves, TwentyDaysPlayedSavedReadAndSavedAgainGiveTheSameFile)
{
    FrmMap& f = begin(0);
    f.tmrShared_Timer();
    playUntilDay(21);
    ASSERT_EQ(gintDayNumber, 21);
    const std::string first = autosave();
    Gpiece.assign(3, PieceInfo{});
    gintDayNumber = 0;
    readSavedGame(savedGames() / "Autosave.tvg");
    EXPECT_EQ(gintDayNumber, 21);
    EXPECT_EQ(autosave(), first);
}

// A one-player game whose end is in the register cannot be played on from
// its save: the first pass of the game loop says so and the program ends.
TEST_F(EndToEndSaves, AFinishedGameCannotBeResumed)
{
    FrmMap& first = begin(0);
    first.tmrShared_Timer();
    DatabaseEndGameP();
    player.file = savedGames() / "finished.tvg";
    first.mnuSaveGame->trigger();
    player.file.clear();
    first.close();
    ASSERT_EQ(programEnds, 1);

    restartTheProgram();
    player.file = savedGames() / "finished.tvg";
    FrmMap& second = begin(2);
    player.boxes.clear();
    second.tmrShared_Timer();
    ASSERT_FALSE(player.boxes.empty());
    EXPECT_EQ(player.boxes.front().rfind("GAME OVER!: The game you are trying to resume is", 0), 0u)
        << player.boxes.front();
    EXPECT_EQ(programEnds, 2);
}

TEST_F(EndToEndSaves, AutosaveWritesEveryThirdDayWhenThePreferenceSaysSo)
{
    FrmMap& f = begin(0);
    f.mnu3rdTurn->trigger();
    f.tmrShared_Timer();
    std::vector<int16_t> savedOn;
    for (int16_t day = 1; day <= 6; ++day) {
        fs::remove(savedGames() / "Autosave.tvg");
        EndTurnP(); // the computer's turn follows, then the day changes
        if (fs::exists(savedGames() / "Autosave.tvg"))
            savedOn.push_back(day);
    }
    EXPECT_EQ(savedOn, (std::vector<int16_t>{3, 6}));

    f.mnuAutoSaveOff->trigger();
    fs::remove(savedGames() / "Autosave.tvg");
    EndTurnP();
    EXPECT_FALSE(fs::exists(savedGames() / "Autosave.tvg"));
    f.mnuAutoSaveOn->trigger();
    EndTurnP();
    EXPECT_TRUE(fs::exists(savedGames() / "Autosave.tvg"));
}

TEST_F(EndToEndSaves, PlayAMapStartsFromDarknessWithOnlyOwnPiecesLit)
{
    writePlainMap({"", "Greenhaven", "Redmoor", "Ashford"});
    restartTheProgram();
    player.file = programFolder() / "Maps" / "plain.tvm";
    FrmMap& f = begin(1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(gintDayNumber, 1);
    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
    const Seen seen = Seen::now();
    EXPECT_EQ(seen.visible, (std::set<int32_t>{1601, 1604}));
    int lit = 0;
    for (int32_t i = 1; i <= 1600; ++i)
        lit += piece(i).Mis == View::Explored;
    // Two squares around the capital, one around the Infantry; the blocks
    // share the square (7, 7).
    EXPECT_EQ(lit, 25 + 9 - 1);
}

// A map made in the map maker, its cities and units placed in any order,
// saved with Save Map's re-pack and writer: "Play A Map" against the
// computer starts on it from darkness with only its own pieces lit.
TEST_F(EndToEndSaves, PlayAMapStartsOnAMapSavedByTheMapMaker)
{
    saveAMapMakersMap(
        [](World& w) {
            w.city(Own::Neutral, 20, 20); // placed after the Infantry
            piece(w.square(20, 20)).OcT = OcT::City;
            piece(w.square(20, 20)).OcI = glngTotNumOfPieces;
            w.unit(Typ::LiteTank, Own::Red, 30, 30);
        },
        {"", "Greenhaven", "Redmoor", "", "Ashford"});
    restartTheProgram();
    FrmMap& f = begin(1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(gintDayNumber, 1);
    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
    EXPECT_EQ(gstrMapAuthor, "Mapper");
    EXPECT_EQ(gstrCityNames.at(3), "Ashford");
    EXPECT_EQ(piece(1603).Typ, Typ::NeutralCity);
    EXPECT_EQ(piece(1604).Typ, Typ::Infantry);
    // Green's capital and the Infantry are lit; the rest is dark.
    EXPECT_EQ(Seen::now().visible, (std::set<int32_t>{1601, 1604}));
    int lit = 0;
    for (int32_t i = 1; i <= 1600; ++i)
        lit += piece(i).Mis == View::Explored;
    EXPECT_EQ(lit, 25 + 9 - 1);
}

// The same map against a human: the setup screen reads it and takes the
// network master's road for a world from a file, whose first step is the
// connection dialog; cancelled, the program ends.
TEST_F(EndToEndSaves, PlayAMapAgainstAHumanTakesTheNetworkMastersRoadOnTheMapMakersMap)
{
    saveAMapMakersMap([](World&) {}, {"", "Greenhaven", "Redmoor"});
    restartTheProgram();
    std::vector<std::string> forms;
    player.onForm = [&forms](QDialog& form) {
        forms.push_back(form.objectName().toStdString());
        EXPECT_TRUE(gbolIsMaster);
        EXPECT_EQ(gbytGameType, GameType::Network);
        EXPECT_EQ(gbytStartMode, 1);
        EXPECT_TRUE(gbolPlayAMapChosen);
        EXPECT_TRUE(gbolPlayMapWithHuman);
        EXPECT_EQ(gstrMapAuthor, "Mapper");
        EXPECT_EQ(piece(1602).Typ, Typ::City) << "the map is read before the road begins";
        EXPECT_EQ(piece(1603).Typ, Typ::Infantry);
    };
    FrmGameSetup& s = openSetupScreen();
    s.cboGameType->setCurrentIndex(1);
    s.optOpponent[2]->click();
    s.cmdBegin_Click();
    EXPECT_EQ(forms, std::vector<std::string>{"frmConnect"});
    EXPECT_EQ(programEnds, 1) << "the cancelled dialog ends the program";
}

// A name typed with letters outside plain ASCII against the computer shows
// as typed wherever the game names the player: the panel, its saves read
// back (an earlier build's too, which wrote the name in one byte a letter,
// in its file and in the register), the victory window and the hall of
// fame, which keeps it.
TEST_F(EndToEndSaves, ANameTypedWithAccentsShowsAsTypedInPlayInItsSavesAndAtTheEnd)
{
    const auto panel = [](const FrmMap& f) {
        return std::pair(f.lblPlayer1Income->text().toStdString(), f.lblWhosUp->text().toStdString());
    };
    const std::pair<std::string, std::string> shown("Zoë Ünal's Income", "Zoë Ünal's Turn");
    FrmMap& first = begin(0, "Zoë Ünal");
    first.tmrShared_Timer();
    ASSERT_EQ(gintDayNumber, 1);
    EXPECT_EQ(panel(first), shown);
    player.file = savedGames() / "accents.tvg";
    first.mnuSaveGame->trigger();
    const int32_t gameId = glngGameId;
    ASSERT_GT(gameId, 0);
    player.file.clear();
    first.close();

    const auto resume = [&] {
        restartTheProgram();
        player.file = savedGames() / "accents.tvg";
        FrmMap& f = begin(2);
        player.file.clear();
        EXPECT_EQ(gstrPlayer1Name, "Zoë Ünal");
        EXPECT_EQ(glngGameId, gameId) << "the game goes on in its own register row";
        f.tmrShared_Timer();
        EXPECT_EQ(panel(f), shown);
        return &f;
    };
    {
        SCOPED_TRACE("saved by this build");
        resume()->close();
    }
    nameAsAnEarlierBuildWroteIt(savedGames() / "accents.tvg", gameId, "Zo\xEB \xDCnal");
    FrmMap& last = *resume();

    std::vector<std::string> forms;
    player.onForm = [&forms](QDialog& form) {
        forms.push_back(form.objectName().toStdString() + ": " + form.windowTitle().toStdString());
        if (form.objectName() == "frmScores") {
            auto& scores = static_cast<FrmScores&>(form);
            forms.back() += " offers " + scores.txtName->text().toStdString();
            scores.btnNewScore->click();
            forms.back() += ", lists " + scores.lstNames->item(0)->text().toStdString();
        }
    };
    AssignDeadValuesP(glngRedCapital);
    last.tmrShared_Timer();
    ASSERT_GE(forms.size(), 2u);
    EXPECT_EQ(forms[0], "frmVictoryScreen:  VICTORY FOR ZOË ÜNAL!");
    EXPECT_EQ(forms[1].substr(forms[1].find(" offers ")), " offers Zoë Ünal, lists Zoë Ünal");
    gHighScores.at(1).Name.clear();
    HighScoreGetScoresP(gstrIniFile);
    EXPECT_EQ(gHighScores.at(1).Name, "Zoë Ünal") << "the hall of fame as it is read again";
}

// An earlier build's name in one byte a letter takes more bytes than its
// field once read: saved again, the game keeps what the field holds of it,
// without a blank the cut leaves at its end, and goes on in its register
// row, where the earlier build's name stands whole.
TEST_F(EndToEndSaves, AnEarlierBuildsNameLongerThanItsFieldOnceReadIsHeldCutAndKeepsItsRegisterRow)
{
    const struct {
        const char* earlier; // one byte a letter
        const char* held;    // once saved by this build and resumed
    } names[] = {
        {"\xDC\xDC\xDC\xDC\xDC\xDC\xDC \xDC\xDC\xDC", "ÜÜÜÜÜÜÜ"},
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9", "ÀÁÂÃÄÅÆ"},
    };
    const fs::path file = savedGames() / "earlier.tvg";
    const auto save = [&](FrmMap& f) {
        player.file = file;
        f.mnuSaveGame->trigger();
        player.file.clear();
        f.close();
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.held);
        restartTheProgram();
        FrmMap& first = begin(0);
        first.tmrShared_Timer();
        const int32_t gameId = glngGameId;
        ASSERT_GT(gameId, 0);
        save(first);
        nameAsAnEarlierBuildWroteIt(file, gameId, name.earlier);

        const auto resume = [&]() -> FrmMap& {
            restartTheProgram();
            player.file = file;
            FrmMap& f = begin(2);
            player.file.clear();
            EXPECT_EQ(glngGameId, gameId) << "the game goes on in its own register row";
            f.tmrShared_Timer();
            return f;
        };
        save(resume());
        const FrmMap& f = resume();
        EXPECT_EQ(gstrPlayer1Name, name.held);
        EXPECT_EQ(f.lblPlayer1Income->text().toStdString(), std::string(name.held) + "'s Income");
    }
}

// A city named in the map maker with letters outside plain ASCII is shown
// by that name in a game on its map.
TEST_F(EndToEndSaves, ACityNamedWithAccentsInTheMapMakerShowsAsTyped)
{
    saveAMapMakersMap([](World&) {}, {"", "Zürich", "Redmoor"});
    restartTheProgram();
    FrmMap& f = begin(1);
    ASSERT_TRUE(f.isVisible());
    std::vector<std::string> titles;
    player.onForm = [&titles](QDialog& form) { titles.push_back(form.windowTitle().toStdString()); };
    PieceInformationP(1601);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_NE(titles[0].find(" Zürich. Row/Col = "), std::string::npos) << titles[0];
}

// An earlier build's map, its city names written one byte a letter, Green's
// capital's 145 letters, 290 bytes once held as letters: against the
// computer the names show as letters, the long one as much of it as a saved
// game's name field holds; the game saves, and resumed shows the same names.
TEST_F(EndToEndSaves, AnEarlierBuildsMapShowsItsOneByteCityNamesAsLettersSavesAndResumes)
{
    std::string longName;
    for (int i = 0; i < 145; ++i)
        longName += static_cast<char>(0xA0 + i % 96);
    writePlainMap({"", longName, "Z\xFCrich", "K\xF8" "benhavn"});
    // 127 two-byte letters take 254 of the field's 255 bytes.
    const std::string longHeld = QString::fromLatin1(longName.substr(0, 127)).toStdString();
    const std::vector<std::string> held{"", longHeld, "Zürich", "København"};
    std::vector<std::string> titles;
    player.onForm = [&titles](QDialog& form) { titles.push_back(form.windowTitle().toStdString()); };
    const auto expectTheNamesShown = [&] {
        EXPECT_EQ(gstrCityNames, held);
        titles.clear();
        PieceInformationP(1601);
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_NE(titles[0].find(" Capital " + longHeld + ". Row/Col = "), std::string::npos) << titles[0];
    };

    restartTheProgram();
    player.file = programFolder() / "Maps" / "plain.tvm";
    FrmMap& first = begin(1);
    ASSERT_TRUE(first.isVisible());
    expectTheNamesShown();
    const fs::path save = savedGames() / "earlier.tvg";
    player.file = save;
    first.mnuSaveGame->trigger();
    player.file.clear();
    first.close();
    ASSERT_TRUE(fs::exists(save));

    restartTheProgram();
    player.file = save;
    FrmMap& resumed = begin(2);
    player.file.clear();
    ASSERT_TRUE(resumed.isVisible());
    expectTheNamesShown();
    for (const std::string& box : player.boxes)
        EXPECT_EQ(box.find("NOT SAVED"), std::string::npos) << box;
}

} // namespace
