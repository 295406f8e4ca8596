/*
 * Sets up the application, makes sure the program folder exists, shows the 3D text form and runs
 * the event loop.
 */
#include "platform/program_folder.h"
#include "reports/frm_3d_text.h"
#include "reports/start_up.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    ensureProgramFolder();
    frm3dText_Form_Load();
    showFrm3dText();
    return app.exec();
}
