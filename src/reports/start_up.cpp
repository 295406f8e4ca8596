/*
 * Turns sound and both error switches on, then loads the pictures window.
 */
#include "reports/start_up.h"

#include "display/frm_pictures.h"
#include "display/sound_switches.h"
#include "model/error_log.h"

void frm3dText_Form_Load()
{
    gbolSoundOn = true;
    gbolErrorResumeNextOn = true;
    gbolErrorTrapOn = true;
    frmPicturesLoad();
}
