/*
 * Supplies the sprite sheet's swatch colours and draws the world with them onto a magenta picture,
 * so any pixel still magenta was never painted.
 */
#include "support/sheet_swatches.h"

#include "model/pieces.h"

SwatchColours sheetSwatchColours()
{
    using namespace swatch_rgb;
    SwatchColours c;
    c.rgb = {kGreen, kBrown, kGrey, kYellow, kBlue, kBlack, kWhite, kDarkGreen, kRed};
    return c;
}

QImage drawnWorld(ViewerMode mode, int scale, bool reportLookupErrors, const char* procedureName)
{
    QImage picture(scale * gintMapColumns, scale * gintMapRows, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    paintViewerPicture(picture, mode, scale, sheetSwatchColours(), reportLookupErrors, procedureName);
    return picture;
}

QRgb blockColour(const QImage& picture, int row, int column, int scale)
{
    // Reads the top-left pixel of the square's block and forces full alpha, so results compare
    // with qRgb values. Square (2, 3) at scale 4 reads pixel (8, 4).
    return picture.pixel((column - 1) * scale, (row - 1) * scale) | 0xff000000u;
}
