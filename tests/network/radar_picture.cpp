/*
 * Checks a radar picture saved at a game's start against a world's records. The image must be
 * square and exactly columns blocks wide, each block a whole number of pixels; otherwise the
 * result explains why no check ran. Each record of the side is mapped to its square, and that
 * square's block colour is compared with the side's swatch. The result is empty when every piece
 * matches, and otherwise lists each mismatch.
 */
#include "network/radar_picture.h"

#include "model/pieces.h"
#include "support/sheet_swatches.h"

#include <QColor>
#include <QImage>

std::string radarMissesSidesPieces(const QString& picture, const std::vector<Record>& world, int side, int columns)
{
    const QImage radar(picture);
    const int scale = radar.width() / columns;
    if (radar.isNull() || scale < 1 || radar.width() != scale * columns || radar.height() != radar.width())
        return "no radar of " + std::to_string(columns) + " squares a side in " + picture.toStdString() + ": " +
               (radar.isNull() ? std::string("no picture")
                               : std::to_string(radar.width()) + " x " + std::to_string(radar.height()) + " pixels");
    const QRgb colour = side == Own::Green ? swatch_rgb::kDarkGreen : swatch_rgb::kRed;
    std::string missing;
    int seen = 0;
    for (const Record& r : world) {
        if (r.own != side)
            continue;
        ++seen;
        // Squares count from 1, row by row: with 30 columns, loc 31 gives row 2, column 1.
        const int row = (r.loc - 1) / columns + 1;
        const int column = (r.loc - 1) % columns + 1;
        const QRgb shown = blockColour(radar, row, column, scale);
        if (shown != colour)
            missing += "piece " + std::to_string(r.index) + " (type " + std::to_string(r.typ) + ") at row " +
                       std::to_string(row) + " column " + std::to_string(column) + " shows " +
                       QColor(shown).name().toStdString() + "; ";
    }
    // An empty side returns a message, so a world with none of the side's pieces cannot pass.
    if (seen == 0)
        return "the world holds no piece of side " + std::to_string(side);
    return missing;
}
