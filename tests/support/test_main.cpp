// Every test program starts here: a fresh program folder, a fixed seed, no
// pauses, the error switches on as the start-up form sets them, and a Qt
// application for the code that needs one (offscreen, no display).

#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "reports/start_up.h"
#include "support/answering_prompts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    setenv("TORVANE_HOME", home.path().toLocal8Bit().constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("TORVANE_SEED"))
        setenv("TORVANE_SEED", "12345", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ensureProgramFolder();
    seedRandomFromEnvironment();
    setPauseScale(0);
    AnsweringPrompts noDialogWaits;
    setDefaultPrompts(&noDialogWaits);
    frm3dText_Form_Load();
    return RUN_ALL_TESTS();
}
