// The remembered menu items of the main window (File > AutoSave,
// Preferences > Sound and Auto Movement) and the two hidden option groups
// that last for one run (Enemy Movement, Wake Up).

#include "display/frm_map.h"

#include "combat/invisibility.h"
#include "platform/guard.h"
#include "setup/preferences.h"
#include "setup/preferences_marks.h"
#include "turns/turn_state.h"

#include <QAction>

using preference_marks::AutoSave;
using preference_marks::Speed;

namespace {

// Runs a remembered item's effect, then writes the marks back.
template <typename Effect>
void remembered(const char* handler, FrmMap& f, Effect effect)
{
    // The effect sets the marks and globals first and the write-back follows, so the saved rows
    // reflect the click just made. Both run inside guardP under the handler's name.
    guardP(handler, [&] {
        effect(f);
        StartingAnyGameRecordUserPreferencesP();
    });
}

// With every sound off, Speech Off and Movement Off change nothing and
// write nothing.
template <typename Effect>
void soundSwitchedOff(const char* handler, FrmMap& f, Effect effect)
{
    guardP(handler, [&] {
        // The All Sounds Off mark is checked first. While it is set, the click returns at once,
        // and the Speech and Movement marks and the stored rows stay as they were.
        if (f.mnuSoundOff->isChecked())
            return;
        effect(f);
        StartingAnyGameRecordUserPreferencesP();
    });
}

// The choice indexes kDelay and picks the one mark to check, so it must be 0 to 2. For example, 1
// (Medium) sets gsngEnemyMoveDelay to 0.2, checks Medium and unchecks Slow and Fast.
void setEnemyDelay(FrmMap& f, int choice)
{
    constexpr float kDelay[] = {0.6f, 0.2f, 0.0f};
    gsngEnemyMoveDelay = kDelay[choice];
    f.mnuEnemySlow->setChecked(choice == 0);
    f.mnuEnemyMedium->setChecked(choice == 1);
    f.mnuEnemyFast->setChecked(choice == 2);
}

// Sets gbolWakeUpOn and keeps the On and Off marks opposite, so exactly one of them is checked.
void setWakeUp(FrmMap& f, bool on)
{
    gbolWakeUpOn = on;
    f.mnuWakeUpOn->setChecked(on);
    f.mnuWakeUpOff->setChecked(!on);
}

} // namespace

// Each AutoSave item passes its choice to setAutoSave through remembered, so every click ends with
// the four preference rows written.
void FrmMap::mnuAutoSaveOn_Click()
{
    remembered("frmMap_mnuAutoSaveOn_Click", *this, [](FrmMap& f) { setAutoSave(f, AutoSave::EveryTurn); });
}

void FrmMap::mnu3rdTurn_Click()
{
    remembered("frmMap_mnu3rdTurn_Click", *this, [](FrmMap& f) { setAutoSave(f, AutoSave::Every3rdTurn); });
}

void FrmMap::mnuAutoSaveOff_Click()
{
    remembered("frmMap_mnuAutoSaveOff_Click", *this, [](FrmMap& f) { setAutoSave(f, AutoSave::Off); });
}

void FrmMap::mnuSoundOn_Click()
{
    remembered("frmMap_mnuSoundOn_Click", *this, [](FrmMap& f) { preference_marks::setAllSounds(f, true); });
}

void FrmMap::mnuSpeechOff_Click()
{
    // The mark-setting function is passed as the effect itself, and soundSwitchedOff may skip it.
    soundSwitchedOff("frmMap_mnuSpeechOff_Click", *this, preference_marks::setSpeechOff);
}

void FrmMap::mnuMovementOff_Click()
{
    soundSwitchedOff("frmMap_mnuMovementOff_Click", *this, preference_marks::setMovementOff);
}

void FrmMap::mnuSoundOff_Click()
{
    remembered("frmMap_mnuSoundOff_Click", *this, [](FrmMap& f) { preference_marks::setAllSounds(f, false); });
}

void FrmMap::mnuYourSlow_Click()
{
    remembered("frmMap_mnuYourSlow_Click", *this, [](FrmMap& f) { setAutoMoveSpeed(f, Speed::Slow); });
}

void FrmMap::mnuYourMedium_Click()
{
    remembered("frmMap_mnuYourMedium_Click", *this, [](FrmMap& f) { setAutoMoveSpeed(f, Speed::Medium); });
}

void FrmMap::mnuYourFast_Click()
{
    remembered("frmMap_mnuYourFast_Click", *this, [](FrmMap& f) { setAutoMoveSpeed(f, Speed::Fast); });
}

void FrmMap::mnuYourVeryFast_Click()
{
    remembered("frmMap_mnuYourVeryFast_Click", *this, [](FrmMap& f) { setAutoMoveSpeed(f, Speed::VeryFast); });
}

// Enemy Movement and Wake Up clicks use guardP alone: no write-back follows, so no preference row
// changes.
void FrmMap::mnuEnemySlow_Click()
{
    guardP("frmMap_mnuEnemySlow_Click", [this] { setEnemyDelay(*this, 0); });
}

void FrmMap::mnuEnemyMedium_Click()
{
    guardP("frmMap_mnuEnemyMedium_Click", [this] { setEnemyDelay(*this, 1); });
}

void FrmMap::mnuEnemyFast_Click()
{
    guardP("frmMap_mnuEnemyFast_Click", [this] { setEnemyDelay(*this, 2); });
}

void FrmMap::mnuWakeUpOn_Click()
{
    guardP("frmMap_mnuWakeUpOn_Click", [this] { setWakeUp(*this, true); });
}

void FrmMap::mnuWakeUpOff_Click()
{
    guardP("frmMap_mnuWakeUpOff_Click", [this] { setWakeUp(*this, false); });
}
