// Draws the game's sprite sheet: 640 x 1088 pixels, 20 columns by 34 rows
// of 32-pixel cells, each picture in the cell the game's lookups expect.
//
//   sprite_sheet OUT.png
//
// A picture with a mask is drawn once on a transparent cell. What it covers
// becomes black in its mask cell and everything else white, and the picture
// cell is black wherever the mask is white. Green and Red draw the same
// shapes, so their shared mask is checked to fit both.

#include "art.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <map>
#include <utility>

namespace {

constexpr int kCell = 32;
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;

using Drawing = std::function<void(QPainter&)>;

class SheetBuilder {
public:
    SheetBuilder() : sheet_(20 * kCell, 34 * kCell, QImage::Format_RGB32) { sheet_.fill(Qt::black); }

    // A picture at (column, row) with its mask at (maskColumn, maskRow).
    void masked(int column, int row, int maskColumn, int maskRow, const Drawing& draw)
    {
        QImage cell(kCell, kCell, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        {
            QPainter p(&cell);
            p.setRenderHint(QPainter::Antialiasing, false);
            draw(p);
        }
        QImage mask(kCell, kCell, QImage::Format_RGB32);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const QRgb px = cell.pixel(x, y);
                const bool covered = qAlpha(px) != 0;
                mask.setPixel(x, y, covered ? kBlack : kWhite);
                sheet_.setPixel(column * kCell + x, row * kCell + y, covered ? (px | kBlack) : kBlack);
            }
        const auto key = std::make_pair(maskColumn, maskRow);
        const auto known = masks_.find(key);
        if (known != masks_.end() && known->second != mask) {
            std::fprintf(stderr, "picture (%d, %d) does not fit the mask at (%d, %d)\n", column, row,
                         maskColumn, maskRow);
            failed_ = true;
        }
        masks_[key] = mask;
        put(maskColumn, maskRow, mask);
    }

    // A whole opaque cell (terrain).
    void opaque(int column, int row, const Drawing& draw)
    {
        QImage cell(kCell, kCell, QImage::Format_RGB32);
        cell.fill(Qt::black);
        {
            QPainter p(&cell);
            p.setRenderHint(QPainter::Antialiasing, false);
            draw(p);
        }
        put(column, row, cell);
    }

    // The radar's nine 10 x 10 swatches; the cell's last two pixel rows and
    // columns hold none and stay black.
    void swatches(int column, int row)
    {
        const QRgb colours[9] = {qRgb(29, 176, 46),  qRgb(146, 116, 63), qRgb(142, 156, 142),
                                 qRgb(247, 245, 0),  qRgb(32, 70, 182),  qRgb(0, 0, 0),
                                 qRgb(255, 255, 255), qRgb(6, 100, 4),   qRgb(242, 22, 26)};
        QPainter p(&sheet_);
        for (int n = 0; n < 9; ++n)
            p.fillRect(column * kCell + 10 * (n % 3), row * kCell + 10 * (n / 3), 10, 10, QColor(colours[n]));
    }

    const QImage& sheet() const { return sheet_; }
    bool failed() const { return failed_; }

private:
    void put(int column, int row, const QImage& cell)
    {
        QPainter p(&sheet_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(column * kCell, row * kCell, cell);
    }

    QImage sheet_;
    std::map<std::pair<int, int>, QImage> masks_;
    bool failed_ = false;
};

// The eight-frame pictures keep frames 1-4 and 5-8 on two rows.
std::pair<int, int> splitFrame(int frame, int firstRow)
{
    return frame <= 4 ? std::make_pair(frame + 15, firstRow) : std::make_pair(frame + 11, firstRow + 1);
}

void build(SheetBuilder& b)
{
    const Palette owners[2] = {greenPalette(), redPalette()};

    for (int o = 1; o <= 2; ++o) {
        const Palette& pal = owners[o - 1];
        for (int type = 1; type <= 21; ++type)
            for (int f = 1; f <= 4; ++f)
                b.masked(4 * (o - 1) + f - 1, type - 1, f + 7, type - 1,
                         [&](QPainter& p) { drawUnit(p, type, pal, f); });
        for (int f = 1; f <= 4; ++f)
            b.masked(4 * (o - 1) + f - 1, 21, f + 7, 21, [&](QPainter& p) { drawCapital(p, pal, f); });
        b.masked(o - 1, 22, 2, 22, [&](QPainter& p) { drawMine(p, pal); });
        b.masked(o + 2, 22, 6, 22, [&](QPainter& p) { drawCity(p, pal, false); });
        b.masked(o + 6, 22, 9, 22, [&](QPainter& p) { drawAirBase(p, pal); });
        b.masked(o - 1, 23, 2, 23, [&](QPainter& p) { drawOilRig(p, pal); });
        b.masked(o + 2, 23, 5, 23, [&](QPainter& p) { drawCity(p, pal, true); });
        for (int f = 1; f <= 7; ++f)
            b.masked(f - 1, o + 23, f - 1, 26, [&](QPainter& p) { drawPatriot(p, pal, f); });
    }
    const Palette neutral = neutralPalette();
    b.masked(5, 22, 6, 22, [&](QPainter& p) { drawCity(p, neutral, false); });

    for (int f = 1; f <= 8; ++f) {
        // Orders picture: frames 1-6 on row 22, 7 and 8 on row 23; masks on row 23.
        b.masked(f <= 6 ? f + 9 : f - 1, f <= 6 ? 22 : 23, f + 7, 23, [&](QPainter& p) { drawOrders(p, f); });
        const auto [savingColumn, savingRow] = splitFrame(f, 22);
        b.masked(savingColumn, savingRow, savingColumn, savingRow + 2, [&](QPainter& p) { drawSaving(p, f); });
        const auto [buyMaskColumn, buyMaskRow] = splitFrame(f, 27);
        b.masked(f + 11, 26, buyMaskColumn, buyMaskRow, [&](QPainter& p) { drawBuy(p, f); });
        const auto [firstColumn, firstRow] = splitFrame(f, 29);
        b.masked(firstColumn, firstRow, firstColumn, firstRow + 2, [&](QPainter& p) { drawFirstTurn(p, f); });
        b.masked(f - 1, 30, f + 7, 30, [&](QPainter& p) { drawExplosion(p, f); });
    }
    for (int f = 1; f <= 3; ++f)
        b.masked(f + 6, 24, f + 9, 24, [&](QPainter& p) { drawHitFlash(p, f); });
    for (int f = 1; f <= 16; ++f)
        b.masked(f - 1, 31, f - 1, 32, [&](QPainter& p) { drawNuclearBlast(p, f); });

    b.swatches(15, 24);
    b.opaque(7, 26, drawWasteland);
    b.opaque(8, 26, drawWater);
    b.opaque(9, 26, drawWaterOil);
    b.opaque(10, 26, drawLandOil);
    b.opaque(11, 26, drawBorder);
    b.opaque(0, 33, drawDelete);
    for (int v = 0; v < 16; ++v) {
        b.opaque(v, 27, [v](QPainter& p) { drawLand(p, Land::Clear, v); });
        b.opaque(v, 28, [v](QPainter& p) { drawLand(p, Land::Forest, v); });
        b.opaque(v, 29, [v](QPainter& p) { drawLand(p, Land::Mountain, v); });
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    // Drawn into images only: no display is needed, so none is asked for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SheetBuilder builder;
    build(builder);
    if (builder.failed())
        return 1;
    if (!builder.sheet().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
