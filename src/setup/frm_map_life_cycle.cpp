// The main window's life: its load opens the database and runs the start;
// closing it (File > Exit, the close box) saves and ends the program. Also
// the menu items of this life cycle and the remembered menus, which the
// window holds from its creation.

#include "display/frm_map.h"

#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/sounds.h"
#include "mapmaker/map_save.h"
#include "model/replay_state.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/database.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "reports/music.h"
#include "setup/frm_map_life_cycle.h"
#include "setup/game_state.h"
#include "setup/preferences.h"
#include "setup/start_dispatch.h"
#include "setup/start_steps.h"
#include "storage/file_starts.h"
#include "storage/game_connection.h"
#include "turns/surrender.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

namespace {

// A checked menu item shows the choice made; its click handler sets the
// marks itself, so the toggle the menu makes on a click is taken back first.
void onChoice(QAction* item, std::function<void()> handler)
{
    QObject::connect(item, &QAction::triggered, item, [item, handler = std::move(handler)](bool checked) {
        item->setChecked(!checked);
        handler();
    });
}

QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool checkable, bool checked = false)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(checkable);
    item->setChecked(checked);
    return item;
}

QMenu* addSubmenu(QMenu* menu, const char* name, const QString& caption)
{
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromLatin1(name));
    return sub;
}

} // namespace

void FrmMap::buildStartControls()
{
    // File: Save Game, AutoSave, Exit.
    mnuSaveGame = addItem(mnuFile, "mnuSaveGame", QStringLiteral("Save Game"), false);
    mnuAutoSave = addSubmenu(mnuFile, "mnuAutoSave", QStringLiteral("AutoSave"));
    mnuAutoSaveOn = addItem(mnuAutoSave, "mnuAutoSaveOn", QStringLiteral("Every Turn"), true, true);
    mnu3rdTurn = addItem(mnuAutoSave, "mnu3rdTurn", QStringLiteral("Every 3rd Turn"), true);
    mnuAutoSaveOff = addItem(mnuAutoSave, "mnuAutoSaveOff", QStringLiteral("Off"), true);
    mnuFile->addSeparator();
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("Exit"), false);

    // Orders, after File.
    mnuOrders = new QMenu(QStringLiteral("&Orders"), this);
    mnuOrders->setObjectName("mnuOrders");
    menuBar()->insertMenu(mnuReports->menuAction(), mnuOrders);
    mnuSurrender = addItem(mnuOrders, "mnuSurrender", QStringLiteral("Surrender"), false);

    // Preferences, after Sound.
    mnuMidiMusic = addSubmenu(mnuPreferences, "mnuMidiMusic", QStringLiteral("Midi Music"));
    mnuMidiOff = addItem(mnuMidiMusic, "mnuMidiOff", QStringLiteral("Off"), true, true);
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "mnuMidiSelection" + QByteArray::number(i);
        mnuMidiSelection.at(static_cast<size_t>(i)) =
            addItem(mnuMidiMusic, name.constData(), QStringLiteral("Selection %1").arg(i), true);
    }
    mnuEnemyMovement = addSubmenu(mnuPreferences, "mnuEnemyMovement", QStringLiteral("Enemy Movement"));
    mnuEnemyMovement->menuAction()->setVisible(false);
    mnuEnemySlow = addItem(mnuEnemyMovement, "mnuEnemySlow", QStringLiteral("Slow"), true);
    mnuEnemyMedium = addItem(mnuEnemyMovement, "mnuEnemyMedium", QStringLiteral("Medium"), true);
    mnuEnemyFast = addItem(mnuEnemyMovement, "mnuEnemyFast", QStringLiteral("Fast"), true, true);
    mnuYourMovement = addSubmenu(mnuPreferences, "mnuYourMovement", QStringLiteral("Auto Movement"));
    mnuYourSlow = addItem(mnuYourMovement, "mnuYourSlow", QStringLiteral("Slow"), true);
    mnuYourMedium = addItem(mnuYourMovement, "mnuYourMedium", QStringLiteral("Medium"), true);
    mnuYourFast = addItem(mnuYourMovement, "mnuYourFast", QStringLiteral("Fast"), true, true);
    mnuYourVeryFast = addItem(mnuYourMovement, "mnuYourVeryFast", QStringLiteral("Very Fast"), true);
    mnuWakeUp = addSubmenu(mnuPreferences, "mnuWakeUp", QStringLiteral("Wake Up"));
    mnuWakeUp->menuAction()->setVisible(false);
    mnuWakeUpOn = addItem(mnuWakeUp, "mnuWakeUpOn", QStringLiteral("On"), true, true);
    mnuWakeUpOff = addItem(mnuWakeUp, "mnuWakeUpOff", QStringLiteral("Off"), true);

    tmrShared = new QTimer(this);
    tmrShared->setObjectName("tmrShared");
    connect(tmrShared, &QTimer::timeout, this, [this] { tmrShared_Timer(); });

    connect(mnuSaveGame, &QAction::triggered, this, [this] { mnuSaveGame_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuSurrender, &QAction::triggered, this, [this] { mnuSurrender_Click(); });
    onChoice(mnuAutoSaveOn, [this] { mnuAutoSaveOn_Click(); });
    onChoice(mnu3rdTurn, [this] { mnu3rdTurn_Click(); });
    onChoice(mnuAutoSaveOff, [this] { mnuAutoSaveOff_Click(); });
    onChoice(mnuSoundOn, [this] { mnuSoundOn_Click(); });
    onChoice(mnuSpeechOff, [this] { mnuSpeechOff_Click(); });
    onChoice(mnuMovementOff, [this] { mnuMovementOff_Click(); });
    onChoice(mnuSoundOff, [this] { mnuSoundOff_Click(); });
    onChoice(mnuMidiOff, [this] { mnuMidiOff_Click(); });
    for (int16_t i = 1; i <= 4; ++i)
        onChoice(mnuMidiSelection.at(static_cast<size_t>(i)), [this, i] { mnuMidiSelection_Click(i); });
    onChoice(mnuYourSlow, [this] { mnuYourSlow_Click(); });
    onChoice(mnuYourMedium, [this] { mnuYourMedium_Click(); });
    onChoice(mnuYourFast, [this] { mnuYourFast_Click(); });
    onChoice(mnuYourVeryFast, [this] { mnuYourVeryFast_Click(); });
    onChoice(mnuEnemySlow, [this] { mnuEnemySlow_Click(); });
    onChoice(mnuEnemyMedium, [this] { mnuEnemyMedium_Click(); });
    onChoice(mnuEnemyFast, [this] { mnuEnemyFast_Click(); });
    onChoice(mnuWakeUpOn, [this] { mnuWakeUpOn_Click(); });
    onChoice(mnuWakeUpOff, [this] { mnuWakeUpOff_Click(); });
}

void FrmMap::Form_Load()
{
    const char* name = "frmMap_Form_Load";
    // A database that cannot be opened is reported and the start goes on;
    // what needs the database later reports its own failure.
    runGuardedSteps({
        {name, [] { gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()}; }},
        {name,
         [] {
             gobjGameConnection.open(gstrConnectionString, true);
             ensurePreferencesTable(gobjGameConnection);
         }},
    });
    // A replay has a start of its own and none of the game's.
    if (gbolWatchingMovie) {
        guardP(name, [this] { LoadMovieP(); });
        return;
    }
    runGuardedSteps({
        {name, [] { runStartVariant(); }},
        {name, [] { StartingAnyGameLastStepP(); }},
    });
}

namespace {

// Only the hosting machine saves; the other side of a network game has the
// same game from it.
bool closingSaves() { return gbolIsMaster && !gbolWatchingMovie; }

} // namespace

void FrmMap::closeEvent(QCloseEvent* event)
{
    // Closed while an action is under way (a step, a death, the computer's
    // turn, the other side's move replayed, a save being written), the
    // window stays until it has ended, then closes and saves.
    if (closingSaves() && saveWaitsForTheAction()) {
        event->ignore();
        saveOnceTheActionEnds(
            [window = QPointer<FrmMap>(this)] {
                if (window)
                    window->close();
            },
            true);
        return;
    }
    Form_Unload();
    event->accept();
}

void FrmMap::Form_Unload()
{
    const char* name = "frmMap_Form_Unload";
    runGuardedSteps({
        {name, [] { closeMidiMusic(); }},
        {name, [] { SoundStopP(); }},
        {name,
         [] {
             if (!closingSaves())
                 return;
             if (gbytGameType == GameType::MapMaker)
                 saveMapPacked();
             else
                 SaveGameP();
         }},
        {name, [] { PauseP(1.0f); }},
        {name, [] { gobjGameConnection.close(); }},
        {name, [] { endProgram(); }},
    });
}

void FrmMap::mnuExit_Click()
{
    guardP("frmMap_mnuExit_Click", [this] {
        gstrMessageText = "Are you sure you want to \r\nquit playing Torvane?";
        const int answer = prompts().messageBox(gstrMessageText, Mb::YesNo + Mb::Question, "QUIT GAME");
        gstrMsgBoxAnswer = std::to_string(answer);
        if (answer != Mb::No)
            close();
    });
}

void FrmMap::mnuSaveGame_Click()
{
    guardP("frmMap_mnuSaveGame_Click", [] { saveOnceTheActionEnds(SaveGameP, false); });
}

void FrmMap::mnuSurrender_Click()
{
    guardP("frmMap_mnuSurrender_Click", [this] {
        gstrMessageText = "Are you sure you want to surrender?";
        if (!prompts().yesNo(gstrMessageText, "SURRENDER"))
            return;
        surrenderOnceIdle([window = QPointer<FrmMap>(this)] {
            guardP("frmMap_mnuSurrender_Click", [&window] {
                // A window closed meanwhile has ended the program.
                if (!window)
                    return;
                if (gbytGameType != GameType::Network) {
                    SurrenderP();
                    return;
                }
                // The own capital falls only when the other machine
                // acknowledges; until then nothing here takes input.
                SoundPlayP(8);
                infoBarText = "Sending surrender notice to remote player.";
                mapDisplay().infoBarChanged();
                window->setInfoBarBackground(255, 0, 0);
                PauseP(0.5f);
                std::string notice = surrenderMessage();
                gbolSurrenderNoticeSent = true;
                DataOutP(notice);
                window->setEnabled(false);
            });
        });
    });
}
