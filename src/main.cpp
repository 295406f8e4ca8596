#include "platform/program_folder.h"
#include "reports/start_up.h"
#include "setup/frm_game_setup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    ensureProgramFolder();
    frm3dText_Form_Load();
    // The start-up title animation shows the setup screen once it exists.
    showFrmGameSetup();
    return app.exec();
}
