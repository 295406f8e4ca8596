// Time to repaint the main map's view and to scroll it by one square, per
// map size, with a few hundred sprite images in and around the view. Only
// the view (plus one row and column) is kept as terrain, so the figures
// should hardly depend on the map's size.

#include "display/frm_map.h"
#include "display/layout.h"
#include "display/map_view.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "setup/game_state.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSprites = 400;

void buildWorld(int16_t side)
{
    gintMapColumns = side;
    gintMapRows = side;
    glngNumOfSquares = int32_t{side} * side;
    gbytTileSize = 32;
    gbytGameType = GameType::OnePlayer;
    glngGpieceUpperBound = GetMaxGpieceArraySizeF();
    Gpiece.assign(static_cast<size_t>(glngGpieceUpperBound) + 1, PieceInfo{});
    imgPiece.clear();
    clearImagePictures();
    glngFirstCityIndex = glngNumOfSquares + 1;
    const uint8_t kinds[] = {Typ::Clear, Typ::Forest, Typ::Mountain, Typ::Water, Typ::Water, Typ::Wasteland};
    for (int32_t q = 1; q <= glngNumOfSquares; ++q)
        AssignPieceInfoP(q, kinds[(q * 7) % 6], Cat::Square, q, Own::Neutral, 0, 0, 0, View::Explored,
                         q % 11 == 0 ? View::Unexplored : View::Explored, 0);
    // Sprites over the first 40 x 40 squares, where the view scrolls.
    glngTotNumOfPieces = glngNumOfSquares;
    glngNextPieceIndex = glngNumOfSquares;
    const int units = std::min(kSprites, glngGpieceUpperBound - glngNumOfSquares - 1);
    imgPiece.resize(static_cast<size_t>(units) + 1);
    const int spread = std::min<int>(40, side);
    for (int i = 0; i < units; ++i) {
        const int32_t index = ++glngTotNumOfPieces;
        const int row = 1 + (i * 13) % spread;
        const int column = 1 + (i * 7) % spread;
        const int32_t loc = (row - 1) * side + column;
        AssignPieceInfoP(index, Typ::Infantry, Cat::Land, loc, static_cast<uint8_t>(1 + i % 2), 2, 1, 0, Ord::None,
                         Mis::None, 0);
        const int16_t k = GetICIF(index);
        SpriteImage& image = spriteImage(k);
        image.loaded = true;
        image.visible = true;
        image.left = (column - 1) * 32;
        image.top = (row - 1) * 32;
        image.zOrder = i;
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(i % 2 ? QColor(200, 30, 30) : QColor(20, 120, 20));
        setImagePicture(k, picture);
        PieceInfo& square = piece(loc);
        square.OcT = OcT::Unit;
        square.OcI = index;
    }
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::printf("view 1600 x 1000 inner pixels, %d sprite images, tile 32 px\n", kSprites);
    std::printf("%8s %8s %16s %16s %16s\n", "columns", "view", "full cold (ms)", "full warm (ms)",
                "scroll 1 (ms)");
    for (int16_t side : {int16_t{30}, int16_t{100}, int16_t{300}}) {
        buildWorld(side);
        FrmMap f;
        f.picScrollMap->setGeometry(0, 0, side * 32, side * 32);
        f.show();
        f.resize(1600, 1000 + f.height() - f.formArea->height());
        QApplication::processEvents();
        f.Form_Resize(); // counts again with the info bar the first layout set
        f.picMap->show();
        QImage view(f.picMap->size(), QImage::Format_RGB32);
        const auto paint = [&] { f.picMap->render(&view); };
        paint();

        constexpr int kRepeats = 40;
        double cold = 0;
        for (int i = 0; i < kRepeats; ++i) {
            f.picScrollMap->invalidateAll();
            const auto start = std::chrono::steady_clock::now();
            paint();
            cold += millisecondsSince(start);
        }
        const auto warmStart = std::chrono::steady_clock::now();
        for (int i = 0; i < kRepeats; ++i)
            paint();
        const double warm = millisecondsSince(warmStart);

        // One square right, then back, along both bars where the map allows.
        const int hsbMax = std::max(0, f.hsbMap->maximum());
        const int vsbMax = std::max(0, f.vsbMap->maximum());
        double scroll = 0;
        int steps = 0;
        for (int i = 0; i < kRepeats; ++i) {
            QScrollBar* bar = i % 2 ? f.vsbMap : f.hsbMap;
            const int max = i % 2 ? vsbMax : hsbMax;
            if (max == 0)
                continue;
            const int next = bar->value() < max ? bar->value() + 1 : 0;
            const auto start = std::chrono::steady_clock::now();
            bar->setValue(next);
            paint();
            scroll += millisecondsSince(start);
            ++steps;
        }
        char scrolled[32];
        if (steps)
            std::snprintf(scrolled, sizeof scrolled, "%.3f", scroll / steps);
        else
            std::snprintf(scrolled, sizeof scrolled, "(map fits)");
        std::printf("%8d %4dx%-3d %16.3f %16.3f %16s\n", side, gbytVisibleColumns, gbytVisibleRows, cold / kRepeats,
                    warm / kRepeats, scrolled);
    }
    return 0;
}
