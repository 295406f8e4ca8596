// The master's road of a network game whose world comes from a file: its
// checks before connecting, the connection, its own rebuilt world, the
// world's stream to the slave and the start of play.

#include "network/resume_roads.h"

#include "combat/attack_resolve.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/connection_controls.h"
#include "network/data_out.h"
#include "network/frm_connect.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "network/new_game_roads.h"
#include "network/new_game_state.h"
#include "network/remote_update.h"
#include "network/secret_code.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/initialize.h"
#include "setup/preferences.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QLabel>

namespace {

// The message's fields before the counters, and the counters: three of
// each side for unit types 1 to 26.
constexpr size_t kStateHeadFields = 22;
constexpr size_t kStateCounters = 26 * 6;

void send(std::string text) { DataOutP(text); }

void invalidSecretBox(const std::string& text)
{
    prompts().messageBox(text, Mb::OkOnly + Mb::Exclamation, "INVALID SECRET CODE");
}

// The codes of a map game are made at its first save: any number is taken.
bool masterSecretAccepted()
{
    if (gbolPlayMapWithHuman) {
        glngMasterSecretCode = gintMasterSecretNumber;
        return true;
    }
    return SecretLongCodeF(glngSecretCodeGameId, SecretRole::Master, gintMasterSecretNumber) == glngMasterSecretCode;
}

// The master judges the slave's number (56) before any of the world leaves.
bool slaveSecretAccepted()
{
    return gbolPlayMapWithHuman ||
           SecretLongCodeF(glngSecretCodeGameId, SecretRole::Slave, gintSlaveSecretNumber) == glngSlaveSecretCode;
}

bool fits(int64_t value, int64_t most) { return value >= 0 && value <= most; }

// A bank account has six digits and no sign in the game state: one that
// does not fit travels as 0 there, and whole in its funds message after.
bool accountFits(int32_t account) { return fits(account, 999'999); }
int64_t accountField(int32_t account) { return accountFits(account) ? account : 0; }

// The game state (59). The code fields: the game id the saved codes were
// made with, for the slave's own check; the master's code stays here.
std::string gameStateMessage()
{
    std::vector<int64_t> fields{gbytGameType,
                                kGameVersion,
                                glngSecretCodeGameId,
                                glngSlaveGameId,
                                gbytWhosTurn,
                                glngTotNumOfPieces,
                                gbytTotNumOfCities,
                                gintDayNumber,
                                accountField(glngPlayer1BankAccount),
                                accountField(glngPlayer2BankAccount),
                                gbytSkillLevel,
                                gintPlayer1Income,
                                gintPlayer2Income,
                                glngNextPieceIndex,
                                glngLastUsedIndex,
                                gbolIsAllTerrainVisible ? 1 : 0,
                                gbolIsEconomicBalancingOn ? 1 : 0,
                                gbolGameOver ? 1 : 0,
                                glngPlayer1HitsScored,
                                glngPlayer2HitsScored,
                                0,
                                gbolPlayMapWithHuman ? 0 : glngSlaveSecretCode};
    for (int type = 1; type <= 26; ++type)
        for (const auto* stats : {&gintMyUnitStats, &gintOpponentUnitStats}) {
            const UnitStats& s = (*stats)[size_t(type)];
            fields.insert(fields.end(), {s.Purchased, s.Killed, s.Lost});
        }
    return savedGameStateMessage(fields, gstrPlayer1Name + std::string(kPlayerNamesSeparator) + gstrPlayer2Name);
}

// What a slave with the wrong number receives instead of the world: a game
// state of zeros, whose slave code (0) no number matches.
std::string refusedGameStateMessage()
{
    return savedGameStateMessage(std::vector<int64_t>(kStateHeadFields + kStateCounters, 0),
                                 std::string(kPlayerNamesSeparator));
}

std::vector<SavedTerrainEntry> savedTerrainRow(int32_t row)
{
    std::vector<SavedTerrainEntry> entries;
    entries.reserve(static_cast<size_t>(gintMapColumns));
    for (int32_t column = 1; column <= gintMapColumns; ++column) {
        const int32_t square = (row - 1) * gintMapColumns + column;
        const PieceInfo& p = piece(square);
        // The slave's own view is this side's view of the other player.
        entries.push_back({square, p.Typ, rowValue(p), p.Ord, p.OcT, p.OcI});
    }
    return entries;
}

void showIncomingText(const char* text)
{
    if (FrmProgress* w = frmProgress()) {
        w->lblIncomming->setText(QString::fromLatin1(text));
        w->lblIncomming->repaint();
    }
}

// The checks before any connection; false when the program has been ended.
bool masterMayConnect()
{
    bool mayConnect = false;
    guardP("ResumeGame2PlayerNetMasterP", [&mayConnect] {
        showFrmConnect();
        if (gbolConnectCancelled) {
            endProgram();
            return;
        }
        if (!masterSecretAccepted()) {
            showInvalidSecretCodeBox();
            endProgram();
            return;
        }
        if (const auto field = resumeFieldTooWideF()) {
            prompts().messageBox("The " + *field + " of this saved game is too large\r\nto be sent to the other "
                                 "player.\r\n\r\nTorvane will have to be shut down.",
                                 Mb::OkOnly + Mb::Exclamation, "GAME CANNOT BE RESUMED");
            endProgram();
            return;
        }
        mayConnect = true;
    });
    return mayConnect;
}

} // namespace

std::optional<std::string> resumeFieldTooWideF()
{
    if (!fits(gintDayNumber, 999))
        return "day number";
    if (!fits(glngPlayer1HitsScored, 99'999))
        return "player 1's hits";
    if (!fits(glngPlayer2HitsScored, 99'999))
        return "player 2's hits";
    for (const auto* stats : {&gintMyUnitStats, &gintOpponentUnitStats})
        for (int type = 1; type < kStatTypes; ++type) {
            const UnitStats& s = (*stats)[size_t(type)];
            if (!fits(s.Purchased, 9'999) || !fits(s.Killed, 9'999) || !fits(s.Lost, 9'999))
                return "unit counters";
        }
    return std::nullopt;
}

bool ResumeGame2PlayerNetMasterBuildSlaveP()
{
    static constexpr const char* kName = "ResumeGame2PlayerNetMasterBuildSlaveP";
    if (!slaveSecretAccepted()) {
        guardP(kName, [] { send(refusedGameStateMessage()); });
        return false;
    }
    runGuardedSteps({
        {kName, [] { send(gameStateMessage()); }},
        {kName,
         [] {
             if (!accountFits(glngPlayer1BankAccount))
                 send(ownFundsMessage(glngPlayer1BankAccount));
             if (!accountFits(glngPlayer2BankAccount))
                 send(yourFundsMessage(glngPlayer2BankAccount));
         }},
        {kName, [] { send(allowanceRestoreMessage(gintOpponentInvasionCraftAllowance)); }},
    });
    guardP(kName, [] {
        progressWindow().setProgressMax(gintMapRows);
        progressWindow().setProgressValue(0);
        for (int32_t row = 1; row <= gintMapRows; ++row) {
            send(savedTerrainRowMessage(static_cast<int16_t>(row), savedTerrainRow(row)));
            sendWideSquareRecordsP(row);
            progressWindow().setProgressText("Sending Terrain Data To Slave For Row " + std::to_string(row) + "/" +
                                             std::to_string(gintMapRows));
            progressWindow().setProgressValue(row);
        }
    });
    guardP(kName, [] {
        progressWindow().setProgressText("Sending Unit Data To Slave Player");
        progressWindow().refreshProgress();
        progressWindow().setProgressMax(glngTotNumOfPieces - glngFirstCityIndex + 1);
        progressWindow().setProgressValue(0);
        // The dead too: the slave's records must be the master's, slot by slot.
        for (int32_t k = glngFirstCityIndex; k <= glngTotNumOfPieces; ++k) {
            progressWindow().setProgressValue(k - glngFirstCityIndex + 1);
            RemoteUpdatePropertiesP(k);
        }
    });
    runGuardedSteps({
        {kName, [] { showIncomingText("Sending city names"); }},
        {kName, [] { sendCityNamesP(); }},
    });
    return true;
}

void ResumeGame2PlayerNetMasterP()
{
    if (!masterMayConnect())
        return;
    static constexpr const char* kName = "ResumeGame2PlayerNetMasterP";
    masterShowConnectingP(kName);
    beginStartHandshake(StartPhase::MasterConnected);
    gStartHandshake.fromFile = true;
    // A slave that never sends its number (56) never matches.
    gintSlaveSecretNumber = 0;
    if (!masterConnectP())
        return;
    runGuardedSteps({
        {kName, [] { PauseP(1.0f); }},
        {kName, [] { ResumeGame2PlayerNetMasterInitialize(); }},
        {kName, [] { ResumeGame2PlayerNetMasterBuildMapP(); }},
    });
    if (!masterAwaitSlaveOceansP(kName))
        return;
    if (!ResumeGame2PlayerNetMasterBuildSlaveP()) {
        // The slave answers the refusal with 60, which ends the program.
        waitForStartFlag(gbolSlavePaintingDone);
        return;
    }
    runGuardedSteps({
        {kName, [] { ResumeGame2PlayerNetMasterShowUnitsP(); }},
        {kName, [] { ConnectionEnableControlsP(); }},
        {kName, [] { StartingAnyGameGetUserPreferencesP(); }},
        {kName,
         [] {
             progressWindow().setProgressText("Waiting For Slave To Finish Painting His World.");
             progressWindow().refreshProgress();
             progressWindow().setProgressMax(gintMapRows);
             progressWindow().setProgressValue(0);
         }},
    });
    if (!waitForStartFlag(gbolSlavePaintingDone))
        return;
    masterStartPlayP(kName);
}

void datain::receiveInvalidSecret(const Fields& f)
{
    // Only a slave that has just been sent a saved game's state may refuse it.
    if (!gStartHandshake.fromFile || gStartHandshake.phase != StartPhase::MasterWorldSent)
        f.fail("not expected now");
    f.requireLength(0);
    gStartHandshake.failed = true;
    gStartHandshake.phase = StartPhase::None;
    invalidSecretBox("Your opponent entered an invalid secret code.\r\nTo prevent cheating this game will shut down.");
    endProgram();
}
