#include "platform/program_folder.h"
#include "reports/start_up.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    ensureProgramFolder();
    frm3dText_Form_Load();

    // The start-up and setup screens take this window's place once they exist.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Torvane"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
