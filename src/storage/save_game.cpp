// Saving the game: by the menu, on closing the main window, and as autosave
// by the turn driver.

#include "storage/file_starts.h"

#include "display/cdb_map.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "model/pieces.h"
#include "platform/file_replace.h"
#include "platform/guard.h"
#include "platform/once_idle.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "setup/city_names.h"
#include "storage/checksum_strength.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_globals.h"
#include "storage/saved_game_state.h"
#include "turns/player_action.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The error numbers the failure box shows.
constexpr int kOverflowError = 6;
constexpr int kSubscriptError = 9;

// A save that fails after the dialog: the number and text the box shows.
struct SaveFailure : std::runtime_error {
    SaveFailure(int number, const std::string& text) : std::runtime_error(text), number(number) {}
    int number;
};

// Set for the whole of a save, its pauses included: a menu click or a timer
// tick let in by a pause cannot start a second save over the first.
bool saveInProgress = false;

// A save of the player's chosen while an action of the player's was paused
// in the middle, and whether it is the closing of the main window. One
// waits at a time: the closing saves as it closes, so it takes the place of
// a save of the menu's, and a save chosen while it waits is part of it.
std::function<void()> gWaitingSave;
bool gWaitingSaveCloses = false;

fs::path savedGamesFolder() { return programFolder() / "SavedGames"; }

// The save dialog; empty when the player cancels.
std::optional<fs::path> askForName()
{
    return chooseFileToSave("Enter A Name For The Saved Game", savedGamesFolder(), gstrLastGameFile,
                            {QStringLiteral("Saved Game (*.tvg)"), QStringLiteral("All Files (*)")},
                            QStringLiteral("tvg"));
}

void showSavingRow(const std::string& text)
{
    infoBarText = text;
    mapDisplay().infoBarChanged();
    mapDisplay().refreshWindow();
}

std::string encodeTheGame()
{
    try {
        return encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames, showSavingRow);
    } catch (const Overflow& e) {
        throw SaveFailure(kOverflowError, e.what());
    } catch (const std::out_of_range&) {
        throw SaveFailure(kSubscriptError, "Subscript out of range");
    }
}

void reportFailure(int number, const std::string& description)
{
    unloadMessageWindow();
    prompts().messageBox("An unknown error occured while trying to save\r\n"
                         "this game. It is recommended you quit, restart\r\n"
                         "your computer and resume from the Autosave file.",
                         Mb::OkOnly + Mb::Exclamation,
                         "GAME NOT SAVED! ERROR # = " + std::to_string(number) + "\r\nError description = " +
                             description);
}

void saveGame()
{
    mapDisplay().refreshWindow();
    fs::path target = savedGamesFolder() / "Autosave.tvg";
    gbolIsSaving = true;
    glngCheckSumStrength = DatabaseCalculateCheckSumStrengthF();
    DatabaseUpdateCheckSumStrengthP();
    try {
        if (!gbolIsAutoSaving) {
            const std::optional<fs::path> chosen = askForName();
            PauseP(0.5f);
            if (!chosen) {
                gbolIsSaving = false;
                gbolHideMessageOk = false;
                return;
            }
            target = *chosen;
            gstrLastGameFile = target.string();
        }
        showSavingWindow("  SAVING GAME",
                         gbolIsAutoSaving ? "Auto-saving of game in progress....." : "Saving game in progress.....");
        replaceFile(target, encodeTheGame());
    } catch (const SaveFailure& failure) {
        gbolIsSaving = false;
        gbolHideMessageOk = false;
        reportFailure(failure.number, failure.what());
        return;
    } catch (const std::exception& e) {
        gbolIsSaving = false;
        gbolHideMessageOk = false;
        reportFailure(kFileAccessErrorNumber, e.what());
        return;
    }
    gbolIsSaving = false;
    setMessageWindowText("\r\nThe game was successfully saved.");
    PauseP(1.5f);
    unloadMessageWindow();
    gbolHideMessageOk = false;
}

// The connection was lost during the save: the program ends once the save
// has been written, or has told the player it was not.
bool gEndOnceSaved = false;

} // namespace

void SaveGameP()
{
    if (saveInProgress)
        return;
    saveInProgress = true;
    guardP("SaveGameP", saveGame);
    saveInProgress = false;
    if (std::exchange(gEndOnceSaved, false))
        endProgramOnceSaved();
}

bool saveWaitsForTheAction() { return isActionUnderWay() || static_cast<bool>(gWaitingSave); }

void saveOnceTheActionEnds(std::function<void()> save, bool closes)
{
    // Chosen while a save of the player's is written, Save Game is part of
    // it; the close, and Save Game during the autosave, wait for its end, so
    // the file chosen is written before the window's own save.
    if (saveInProgress && !closes && !gbolIsAutoSaving)
        return;
    if (!saveWaitsForTheAction()) {
        save();
        return;
    }
    if (gWaitingSaveCloses)
        return;
    const bool looking = static_cast<bool>(gWaitingSave);
    gWaitingSave = std::move(save);
    gWaitingSaveCloses = closes;
    if (looking)
        return;
    // Paused in the middle, the action has written part of the world and
    // not the rest: a unit a square on with that move not yet paid, a dying
    // unit its square has let go.
    runOnceIdle(isActionUnderWay, [] {
        gWaitingSaveCloses = false;
        if (const std::function<void()> waiting = std::exchange(gWaitingSave, nullptr))
            waiting();
    });
}

void endProgramOnceSaved()
{
    // A save under way, its dialog answered or still open, goes on to its
    // end: its file is written whole or its failure told.
    if (saveInProgress) {
        gEndOnceSaved = true;
        return;
    }
    if (const std::function<void()> waiting = std::exchange(gWaitingSave, nullptr)) {
        gWaitingSaveCloses = false;
        if (!isActionUnderWay()) {
            waiting();
        } else {
            prompts().messageBox("The game was in the middle of a move when the connection\r\n"
                                 "was lost, so it could not be saved. The game was NOT saved.",
                                 Mb::OkOnly + Mb::Exclamation, "GAME NOT SAVED!");
        }
    }
    endProgram();
}
