#include "support/map_window.h"

#include "display/layout.h"
#include "display/scrolling_bars.h"

std::unique_ptr<FrmMap> mainWindowOverElevenSquares()
{
    auto map = std::make_unique<FrmMap>();
    gbytVisibleColumns = 11;
    gbytVisibleRows = 11;
    setBarMax(map->hsbMap, 19);
    setBarMax(map->vsbMap, 19);
    return map;
}
