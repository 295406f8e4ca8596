// Preferences > Midi Music: each item sets the check marks, plays or stops
// the music and writes the choice back to the remembered preferences.

#include "display/frm_map.h"

#include "platform/guard.h"
#include "reports/music.h"
#include "setup/preferences.h"
#include "setup/preferences_marks.h"

void FrmMap::mnuMidiOff_Click()
{
    guardP("frmMap_mnuMidiOff_Click", [this] {
        preference_marks::setMidiMarks(*this, 0);
        closeMidiMusic();
        StartingAnyGameRecordUserPreferencesP();
    });
}

void FrmMap::mnuMidiSelection_Click(int16_t Index)
{
    static const char* const kHandler[] = {"", "frmMap_mnuMidiSelection1_Click", "frmMap_mnuMidiSelection2_Click",
                                           "frmMap_mnuMidiSelection3_Click", "frmMap_mnuMidiSelection4_Click"};
    const bool known = Index >= 1 && Index <= 4;
    guardP(known ? kHandler[Index] : "frmMap_mnuMidiSelection_Click", [this, Index] {
        preference_marks::setMidiMarks(*this, Index);
        playMidiSelection(Index);
        StartingAnyGameRecordUserPreferencesP();
    });
}
