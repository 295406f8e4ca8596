/*
 * Builds a hidden main window showing 11 x 11 squares, with both scroll bars topping out at 19,
 * and reads the info bar after its queued text lands.
 */
#include "support/map_window.h"

#include "display/layout.h"
#include "display/scrolling_bars.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>

std::unique_ptr<FrmMap> mainWindowOverElevenSquares()
{
    auto map = std::make_unique<FrmMap>();
    gbytVisibleColumns = 11;
    gbytVisibleRows = 11;
    setBarMax(map->hsbMap, 19);
    setBarMax(map->vsbMap, 19);
    return map;
}

QString infoBarShown(FrmMap& f)
{
    QCoreApplication::sendPostedEvents(f.txtInfoBar, QEvent::MetaCall);
    return f.txtInfoBar->toPlainText();
}
