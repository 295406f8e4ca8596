#include "display/map_clicks.h"

#include "display/map_view.h"
#include "turns/map_click.h"

void picScrollMapPressed(const MapView& view, int16_t button, int16_t shift, float x, float y)
{
    // Only a shown and enabled image takes the press, as a control would.
    const int16_t image = view.imageAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
    if (image > 0)
        ImagePieceMouseDownP(image, button, shift, x, y); // frmMap_imgPiece_MouseDown
    else
        frmMap_picScrollMap_MouseDown(button, shift, x, y);
}
