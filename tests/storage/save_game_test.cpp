// Saving and reading back a game through the game's own procedures: the
// autosave and the save dialog, the file read on the setup screen, and what
// a failed, cancelled or nested save leaves behind.

#include "storage/storage_fixture.h"

#include "ai/ai_state.h"
#include "combat/attack_resolve.h"
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/secret_code.h"
#include "setup/city_names.h"
#include "setup/frm_game_setup.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/checksum_strength.h"
#include "storage/file_starts.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_state.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "support/write_failures.h"
#include "turns/turn_state.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Fixture helpers for the save tests: a scrambler for the globals a saved file restores, a small
// fresh world, and two ScriptedPrompts helpers (one reads back the only prompt, one answers the
// save dialog with a chosen file).
class SaveGame : public StorageFixture {
protected:
    // Everything the file restores, scrambled, so a read has to bring it back.
    static void forgetTheGame()
    {
        // Only three slots are left, so the read has to resize the piece array, not just overwrite
        // entries.
        Gpiece.assign(3, PieceInfo{});
        gstrCityNames.clear();
        // The values set here differ from those in the hand-built game (day 4, 30 columns), so a
        // field the read skips shows up as a failed check.
        gintDayNumber = 99;
        gbytWhosTurn = 3;
        glngPlayer1BankAccount = glngPlayer2BankAccount = 0;
        gstrPlayer1Name = gstrPlayer2Name = "x";
        gintMapColumns = gintMapRows = 50;
        glngTotNumOfPieces = glngFirstCityIndex = 0;
        gbytTotNumOfCities = 0;
        glngPlayer1HitsScored = glngPlayer2HitsScored = 0;
        gintMyUnitStats = {};
        gintShownPieceCount = 0;
        glngShownPieces.clear();
        gbytAiPosture = 1;
        glngAiBuildingTransport = 0;
        gbolAiWolfPackBuying = false;
        gbytAiNextPlaneType = 8;
        glngGuiltyNukeSub = 0;
        // Slot 0 is kept, matching the read-back list, which also starts with 0 before the
        // structure indexes.
        glngSpottedStructures.assign(1, 0);
        gintSpottedStructureCount = 0;
        gintAiTransportsBought = 0;
    }

    // A new world of two capitals on an island, the game begun.
    static void startAFreshWorld()
    {
        // The land from 2 to 38 leaves a border of water around a 40 x 40 map, with the two
        // capitals at opposite corners.
        World w(40, 40);
        w.land(2, 2, 38, 38);
        w.city(Own::Green, 4, 4);
        w.city(Own::Red, 36, 36);
        // Entry 0 is blank, so names line up with 1-based city numbers ("One" is city 1).
        gstrCityNames = {"", "One", "Two"};
        w.start();
    }

    // Fails the test unless exactly one prompt was shown, and returns an empty Asked when none
    // was, so the caller's checks fail rather than index an empty list.
    static ScriptedPrompts::Asked onlyPrompt(const ScriptedPrompts& script)
    {
        EXPECT_EQ(script.asked().size(), 1u);
        return script.asked().empty() ? ScriptedPrompts::Asked{} : script.asked().front();
    }

    // Builds a modal handler for the save dialog: it checks the title, puts the given path in the
    // QFileDialog and accepts it, as a user pressing Save would.
    static std::function<int(QDialog&)> choose(const fs::path& file)
    {
        return [file](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Enter A Name For The Saved Game");
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(SaveGame, AGameInProgressSavedReadAndSavedAgainGivesTheSameFile)
{
    handBuiltGame();
    const std::string first = autosave();
    // On a 30 x 30 map each square record is 10 bytes (four bytes, a 16-bit value and a 32-bit
    // occupant), so the squares alone take 9000 bytes.
    ASSERT_GT(first.size(), 9000u);
    // A single autosave writes only Autosave.tvg and no second file beside it.
    EXPECT_FALSE(fs::exists(savedGames() / "Autosave2.tvg"));
    // The piece array is copied before it is scrambled so the read can be compared field by field
    // with what was saved.
    const std::vector<PieceInfo> pieces = Gpiece;

    forgetTheGame();
    readSavedGame(savedGames() / "Autosave.tvg");

    EXPECT_EQ(gintMapColumns, 30);
    EXPECT_EQ(gintDayNumber, 4);
    EXPECT_EQ(glngPlayer1BankAccount, 2750);
    EXPECT_EQ(glngPlayer2BankAccount, -40);
    EXPECT_EQ(gstrPlayer1Name, "Ada");
    EXPECT_EQ(glngPlayer1HitsScored, 7);
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry], (UnitStats{4, 1, 2}));
    EXPECT_EQ(gstrCityNames.at(3), "Ashford");
    EXPECT_EQ(piece(bombed).Ord, Ord::Bombed);
    EXPECT_EQ(piece(transport).Cry, pieces[size_t(transport)].Cry);
    EXPECT_EQ(piece(mine).Typ, Typ::Mine);
    EXPECT_FALSE(piece(deadSlot).Alv);
    // The computer's memory and its once-per-game choices.
    EXPECT_EQ(gbytAiPosture, 2);
    EXPECT_EQ(glngAiBuildingTransport, redSub);
    EXPECT_TRUE(gbolAiWolfPackBuying);
    EXPECT_EQ(gbytAiNextPlaneType, 7);
    EXPECT_EQ(glngGuiltyNukeSub, transport);
    EXPECT_EQ(gintSpottedStructureCount, 2);
    EXPECT_EQ(glngSpottedStructures, (std::vector<int32_t>{0, mine, deadSlot}));
    EXPECT_EQ(gintAiTransportsBought, 3);
    // Only the Red pieces the player could see are listed as shown.
    ASSERT_EQ(gintShownPieceCount, 2);
    EXPECT_EQ(glngShownPieces.at(1), red);
    EXPECT_EQ(glngShownPieces.at(2), redTank);
    // The array is the saved one, but the path cache is never kept.
    ASSERT_EQ(Gpiece.size(), pieces.size());
    // Squares 1 to 900 are compared only on the six fields a square record stores; the reader
    // fills in the rest as fixed map-square values.
    for (int32_t i = 1; i <= 900; ++i) {
        const PieceInfo& was = pieces[size_t(i)];
        const PieceInfo& is = Gpiece[size_t(i)];
        EXPECT_TRUE(is.Typ == was.Typ && is.Mis == was.Mis && is.Ord == was.Ord && is.Val == was.Val &&
                    is.OcT == was.OcT && is.OcI == was.OcI)
            << "square " << i;
    }
    // From 901 on, each piece must come back whole apart from its path cache.
    for (int32_t i = 901; i <= glngTotNumOfPieces; ++i) {
        PieceInfo expected = pieces[size_t(i)];
        expected.PathStr.clear();
        EXPECT_EQ(Gpiece[size_t(i)], expected) << "piece " << i;
    }

    // Saving again after the read has to give the same bytes, so nothing is lost or reordered in
    // the round trip.
    EXPECT_EQ(autosave(), first);
}

TEST_F(SaveGame, AFreshWorldSavedReadAndSavedAgainGivesTheSameFile)
{
    startAFreshWorld();
    const std::string first = autosave();
    forgetTheGame();
    readSavedGame(savedGames() / "Autosave.tvg");
    EXPECT_EQ(autosave(), first);
}

TEST_F(SaveGame, TheSameSecretNumbersSavedInTwoGamesGiveDifferentCodes)
{
    startAFreshWorld();
    gbytGameType = GameType::Network;
    gintMasterSecretNumber = 1234;
    gintSlaveSecretNumber = 4321;
    // Each call sets the game id, autosaves and decodes the file, then checks that neither secret
    // number appears unchanged as its code.
    const auto codesOfGame = [&](int32_t id) {
        glngGameId = id;
        const SavedGame saved = decodeSavedGame(autosave());
        EXPECT_FALSE(saved.masterSecretCode == 1234 || saved.slaveSecretCode == 4321) << "a number in clear";
        return std::pair{saved.masterSecretCode, saved.slaveSecretCode};
    };
    // Game 584 is saved first and game 583 last, so the Autosave.tvg read at the end is the one
    // made with id 583.
    const auto second = codesOfGame(584);
    const auto first = codesOfGame(583);
    EXPECT_NE(first.first, second.first);
    EXPECT_NE(first.second, second.second);

    // The game has no register row here, so the read drops its id; the codes
    // stay tied to the id they were made with.
    gintMasterSecretNumber = gintSlaveSecretNumber = 0;
    readSavedGame(savedGames() / "Autosave.tvg");
    EXPECT_EQ(glngGameId, 0);
    EXPECT_EQ(glngSecretCodeGameId, 583);
    EXPECT_EQ(glngMasterSecretCode, SecretLongCodeF(583, SecretRole::Master, 1234));
    EXPECT_EQ(glngSlaveSecretCode, SecretLongCodeF(583, SecretRole::Slave, 4321));
}

TEST_F(SaveGame, TheSaveDialogNamesTheFileAndRemembersTheName)
{
    handBuiltGame();
    const fs::path file = savedGames() / "mine.tvg";
    ScriptedPrompts script;
    script.expectModal("cdbMap", choose(file));
    SaveGameP();
    EXPECT_TRUE(fs::exists(file));
    // A successful save leaves no ".saving" file behind next to the one it wrote.
    EXPECT_FALSE(fs::exists(savedGames() / "mine.tvg.saving"));
    EXPECT_EQ(gstrLastGameFile, file.string());
    EXPECT_FALSE(gbolIsSaving);
    EXPECT_FALSE(gbolHideMessageOk);
    EXPECT_FALSE(isMessageWindowLoaded());
    // A save through the dialog writes the same bytes as an autosave of the same game.
    EXPECT_EQ(readFile(file), autosave());
}

TEST_F(SaveGame, ACancelledDialogWritesNothingAndSaysNothing)
{
    handBuiltGame();
    // -1 can never be a computed total, so the check below shows it was recomputed although
    // nothing was written.
    glngCheckSumStrength = -1;
    ScriptedPrompts script;
    script.expectModal("cdbMap", [](QDialog&) { return int(QDialog::Rejected); });
    SaveGameP();
    // A cancelled dialog leaves the folder empty: no autosave is written in its place either.
    EXPECT_TRUE(fs::is_empty(savedGames()));
    EXPECT_EQ(script.asked().size(), 1u);
    // The integrity total is brought up to date all the same.
    EXPECT_EQ(glngCheckSumStrength, DatabaseCalculateCheckSumStrengthF());
    EXPECT_GT(glngCheckSumStrength, 0);
    EXPECT_FALSE(gbolIsSaving);
}

// A save that cannot finish leaves the previous file as it was, and says why:
// here the disk refuses the rest of the file part way through.
TEST_F(SaveGame, AFailedSaveKeepsThePreviousFile)
{
    handBuiltGame();
    const fs::path file = savedGames() / "kept.tvg";
    // A 5000-byte file of 'p' lets any change to the previous file show, since the new game is far
    // longer than the 1000-byte limit.
    const std::string previous(5000, 'p');
    writeFile(file, previous);
    const auto before = namesIn(savedGames());
    ScriptedPrompts script;
    script.expectModal("cdbMap", choose(file));
    script.expectMessage("GAME NOT SAVED! ERROR # = 75\r\nError description = Path/File access error: " +
                         file.string() + ": File too large");
    {
        // While this object lives, writes past 1000 bytes fail with "File too large"; the block
        // ends it before the checks.
        const FileSizeLimit interrupted(1000);
        SaveGameP();
    }
    // Entry 0 is the save dialog, so entry 1 is the error box shown after it.
    const ScriptedPrompts::Asked box = script.asked().at(1);
    EXPECT_EQ(box.text, "An unknown error occured while trying to save\r\n"
                        "this game. It is recommended you quit, restart\r\n"
                        "your computer and resume from the Autosave file.");
    EXPECT_EQ(readFile(file), previous);
    // The folder holds the same names as before, so no half-written or temporary file is left.
    EXPECT_EQ(namesIn(savedGames()), before);
    EXPECT_FALSE(gbolIsSaving);
    EXPECT_FALSE(isMessageWindowLoaded());
}

TEST_F(SaveGame, AFailedAutosaveKeepsTheLastAutosave)
{
    handBuiltGame();
    writeFile(savedGames() / "Autosave.tvg", "the last autosave");
    const auto before = namesIn(savedGames());
    ScriptedPrompts script;
    script.expectMessage("GAME NOT SAVED! ERROR # = 75\r\nError description = Path/File access error: " +
                         (savedGames() / "Autosave.tvg").string() + ": Permission denied");
    // With the autosave flag set, SaveGameP writes Autosave.tvg without a dialog, which is why the
    // script expects only a message.
    gbolIsAutoSaving = true;
    {
        const ReadOnlyFolder readOnly(savedGames());
        SaveGameP();
    }
    gbolIsAutoSaving = false;
    EXPECT_EQ(readFile(savedGames() / "Autosave.tvg"), "the last autosave");
    EXPECT_EQ(namesIn(savedGames()), before);
}

TEST_F(SaveGame, AStringTooLongForTheFileFailsWithTheOverflowError)
{
    handBuiltGame();
    writeFile(savedGames() / "Autosave.tvg", "the last autosave");
    // A 300-character string does not fit a counted text, whose length is one byte, so the write
    // has to stop with error 6.
    piece(transport).PatStr = std::string(300, '1');
    ScriptedPrompts script;
    script.expectMessage("GAME NOT SAVED! ERROR # = 6\r\nError description = Overflow");
    gbolIsAutoSaving = true;
    SaveGameP();
    gbolIsAutoSaving = false;
    EXPECT_EQ(readFile(savedGames() / "Autosave.tvg"), "the last autosave");
}

// The dialog and the pauses let events in; a second save asked for then
// (a menu click, the timer) does not start inside the first.
TEST_F(SaveGame, NoSaveStartsInsideAnother)
{
    handBuiltGame();
    const fs::path file = savedGames() / "outer.tvg";
    ScriptedPrompts script;
    // Calls SaveGameP while the dialog is still open, as a menu click or the timer would; neither
    // call may prompt or write.
    script.expectModal("cdbMap", [file](QDialog& d) {
        SaveGameP(); // would ask again
        gbolIsAutoSaving = true;
        SaveGameP(); // would write Autosave.tvg
        gbolIsAutoSaving = false;
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
        return int(QDialog::Accepted);
    });
    SaveGameP();
    // Only the outer dialog was shown, so the nested interactive save returned at once.
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(fs::exists(file));
    // The nested autosave also returned without writing.
    EXPECT_FALSE(fs::exists(savedGames() / "Autosave.tvg"));
    // Once it is over, the next save runs.
    autosave();
    EXPECT_TRUE(fs::exists(savedGames() / "Autosave.tvg"));
}

// A damaged file is named with what is wrong; nothing of the game or of
// the file changes.
TEST_F(SaveGame, ADamagedSavedGameIsRefusedAndChangesNothing)
{
    handBuiltGame();
    std::string bytes = autosave();
    // The file ends with the counted city names, so cutting its last four bytes makes the read end
    // inside them.
    bytes.resize(bytes.size() - 4);
    const fs::path file = savedGames() / "damaged.tvg";
    writeFile(file, bytes);
    const std::vector<PieceInfo> pieces = Gpiece;
    // The sprite list is copied to show that a refused read does not rebuild or resize it.
    const std::vector<SpriteImage> images = imgPiece;
    // Values unlike the saved game's, so any part of the file applied before the refusal would
    // show.
    glngPlayer1BankAccount = 1;
    gintDayNumber = 77;

    ScriptedPrompts script;
    script.expectMessage("SAVED GAME NOT READ");
    EXPECT_ANY_THROW(readSavedGame(file));
    const ScriptedPrompts::Asked box = onlyPrompt(script);
    EXPECT_NE(box.text.find("\"damaged.tvg\""), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("the file ends inside the city names"), std::string::npos) << box.text;
    EXPECT_EQ(box.style, Mb::OkOnly + Mb::Exclamation);
    EXPECT_EQ(Gpiece, pieces);
    EXPECT_EQ(imgPiece.size(), images.size());
    EXPECT_EQ(glngPlayer1BankAccount, 1);
    EXPECT_EQ(gintDayNumber, 77);
    EXPECT_EQ(readFile(file), bytes);
}

TEST_F(SaveGame, AFileOfAnotherVersionEndsTheProgramOnceReadWhole)
{
    handBuiltGame();
    std::string bytes = autosave();
    // Byte 3 is the low byte of the 16-bit version word at bytes 3 and 4; 199 is not this
    // version's word.
    bytes[3] = static_cast<char>(199);
    const fs::path file = savedGames() / "old.tvg";
    writeFile(file, bytes);
    ScriptedPrompts script;
    script.expectMessage("INCOMPATIBLE GAME VERSION", Mb::Ok,
                         "The game you are trying to resume was\r\nfrom a different version of Torvane.\r\n"
                         "You cannot resume this game.");
    gintDayNumber = 77;
    EXPECT_ANY_THROW(readSavedGame(file));
    // An incompatible version ends the program once, after its message, and leaves the day number
    // as it was.
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(gintDayNumber, 77);
}

// Another version's file need not follow this layout: its version word is
// judged before anything else of it, so it never reads as damaged.
TEST_F(SaveGame, AFileOfAnotherVersionIsJudgedByItsVersionBeforeItsLayout)
{
    handBuiltGame();
    const std::string saved = autosave();
    struct Case {
        const char* name;
        uint8_t gameType;
        int16_t version;
        size_t length;
    };
    // One file cut short at 120 bytes, one full-length file with an unknown game type, and one
    // padded 40 bytes past the end; each has a version word other than this one.
    for (const Case c : {Case{"shorter", 1, 199, 120}, Case{"another game type", 9, 100, saved.size()},
                         Case{"longer", 1, 201, saved.size() + 40}}) {
        SCOPED_TRACE(c.name);
        std::string bytes = saved;
        // Padding with 0x7f only matters for the longer case; for the shorter one resize just cuts
        // the file.
        bytes.resize(c.length, '\x7f');
        bytes[0] = static_cast<char>(c.gameType);
        // The version is written little-endian into bytes 3 and 4, so it is found before any later
        // field is read.
        bytes[3] = static_cast<char>(c.version & 0xff);
        bytes[4] = static_cast<char>(c.version >> 8);
        const fs::path file = savedGames() / "other.tvg";
        writeFile(file, bytes);
        // Reset for each case so the count checks only this file's read.
        programEnds = 0;
        ScriptedPrompts script;
        script.expectMessage("INCOMPATIBLE GAME VERSION");
        EXPECT_ANY_THROW(readSavedGame(file));
        EXPECT_TRUE(script.allAnswered());
        EXPECT_EQ(programEnds, 1);
    }
}

// BEGIN on a file that has gone meanwhile names it, and the screen is back
// as it was before the reading started.
TEST_F(SaveGame, BeginOnAMissingFileNamesItAndLeavesTheScreenAsItWas)
{
    // No file is written at this path, so BEGIN points at a file that does not exist.
    const fs::path file = savedGames() / "gone.tvg";
    FrmGameSetup& s = openSetupScreen();
    // This entry of the game type list makes BEGIN ask for a saved file, which is why the script
    // expects the cdbSetup dialog.
    s.cboGameType->setCurrentIndex(2);
    ScriptedPrompts script;
    script.expectModal("cdbSetup", [file](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
        return int(QDialog::Accepted);
    });
    script.expectMessage("SAVED GAME NOT READ");
    s.cmdBegin_Click();
    EXPECT_TRUE(script.allAnswered());
    // No map window is opened and the start mode stays 0, so the setup screen is left as it was.
    EXPECT_EQ(frmMap(), nullptr);
    EXPECT_EQ(gbytStartMode, 0);
    EXPECT_FALSE(s.lblReadingFile->isVisible());
    // Guards the back() call so that a missing message fails the allAnswered check above rather
    // than crashing.
    if (!script.asked().empty()) {
        const ScriptedPrompts::Asked box = script.asked().back();
        EXPECT_NE(box.text.find("\"gone.tvg\""), std::string::npos) << box.text;
        EXPECT_EQ(box.style, Mb::OkOnly + Mb::Exclamation);
    }
}

// From the setup screen: BEGIN on a damaged file stays on the screen.
TEST_F(SaveGame, BeginOnADamagedFileStaysOnTheSetupScreen)
{
    const fs::path file = savedGames() / "junk.tvg";
    // This version's word, then junk.
    std::string junk(310, '\x7f');
    junk[3] = static_cast<char>(200);
    junk[4] = 0;
    writeFile(file, junk);
    FrmGameSetup& s = openSetupScreen();
    s.cboGameType->setCurrentIndex(2);
    ScriptedPrompts script;
    script.expectModal("cdbSetup", [file](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
        return int(QDialog::Accepted);
    });
    script.expectMessage("SAVED GAME NOT READ");
    s.cmdBegin_Click();
    EXPECT_EQ(frmMap(), nullptr);
    // The same setup screen object is still the open one, so BEGIN did not close or replace it.
    EXPECT_EQ(frmGameSetup(), &s);
    EXPECT_EQ(gbytStartMode, 0);
    EXPECT_NE(script.asked().back().text.find("game type 127"), std::string::npos) << script.asked().back().text;
}

} // namespace
