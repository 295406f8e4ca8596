#pragma once
// The remembered menu choices as the check marks and globals they set: the
// same effects whether a menu item was clicked or the stored preference is
// applied at a start.

#include <cstdint>

class FrmMap;

namespace preference_marks {

enum class AutoSave { EveryTurn, Every3rdTurn, Off };
// Auto Movement: Slow, Medium, Fast, Very Fast.
enum class Speed { Slow, Medium, Fast, VeryFast };

void setAutoSave(FrmMap& f, AutoSave choice);
// "All Sounds On" (true) or "All Sounds Off" (false).
void setAllSounds(FrmMap& f, bool on);
// "Speech Off" and "Movement Off" only ever switch their sound off.
void setSpeechOff(FrmMap& f);
void setMovementOff(FrmMap& f);
// 0 "Off", 1 to 4 "Selection 1" to "Selection 4".
void setMidiMarks(FrmMap& f, int selection);
void setAutoMoveSpeed(FrmMap& f, Speed speed);

} // namespace preference_marks
