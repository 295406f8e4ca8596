#include "reports/start_up.h"

#include "display/sound_switches.h"
#include "model/error_log.h"

void frm3dText_Form_Load()
{
    gbolSoundOn = true;
    gbolErrorResumeNextOn = true;
    gbolErrorTrapOn = true;
    // The hidden sprite-sheet holder loads here once the sprite sheet exists.
}
