/*
 * Shows the main window for tests that click it. The fixture clears the busy and pick flags,
 * builds a world with one Infantry in a city, sizes the map picture to the whole map, and waits
 * until the window system exposes the window. The destructor closes the message window and any
 * open popup menu, and clears the saving and message flags a test may leave set.
 */
#include "support/shown_main_window.h"

#include "display/frm_message_state.h"
#include "display/map_view.h"
#include "model/buying.h"
#include "model/pieces.h"
#include "turns/end_game.h"
#include "turns/map_click.h"
#include "turns/turn_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

ShownMainWindow::ShownMainWindow()
{
    gbolIsTurnWalkBusy = false;
    gbolIsMapClickBusy = false;
    gbolIsDestinationPick = false;
    gbolIsKillUnitPick = false;
    gbolBuyArmed = false;
    gbolGameOver = false;
    infantry = w.startWithUnitInCity();
    piece(infantry).Spd = 2;
    // At 32-pixel tiles, the 30 columns make the picture 960 pixels wide.
    map->picScrollMap->setGeometry(0, 0, gintMapColumns * gbytTileSize, gintMapRows * gbytTileSize);
    map->BuildingMapResizeElseP();
    map->picMap->show();
    map->show();
    // Gives up after ten seconds; the fixture goes on either way.
    waitForTheWindowSystem([this] { return map->windowHandle() && map->windowHandle()->isExposed(); });
    QCoreApplication::processEvents();
}

ShownMainWindow::~ShownMainWindow()
{
    unloadMessageWindow();
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    gbolIsSaving = false;
    gbolHideMessageOk = false;
}

QPoint centreOfSquare(int16_t row, int16_t column)
{
    // Square (2, 3) at 32 pixels is the point (80, 48): x comes from the column, y from the row.
    return {(column - 1) * gbytTileSize + gbytTileSize / 2, (row - 1) * gbytTileSize + gbytTileSize / 2};
}

bool waitForTheWindowSystem(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // Events run in slices of at most 20 milliseconds; done is asked once more after the loop, so
    // a success at the deadline still counts.
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
