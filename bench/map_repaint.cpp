// Time to repaint the main map's view and to scroll it by one square, per
// map size, with a few hundred sprite images in and around the view. Only
// the view (plus one row and column) is kept as terrain, so the figures
// should hardly depend on the map's size.

#include "display/frm_map.h"
#include "display/layout.h"
#include "display/map_view.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "support/bench_prompts.h"
#include "support/bench_world.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSprites = 400;

void buildWorld(int16_t side)
{
    buildBenchTerrain(side, 7, 11);
    // Sprites over the first 40 x 40 squares, where the view scrolls.
    const int units = benchUnitCount(kSprites);
    const int spread = std::min<int>(40, side);
    for (int i = 0; i < units; ++i) {
        const int row = 1 + (i * 13) % spread;
        const int column = 1 + (i * 7) % spread;
        const int32_t loc = (row - 1) * side + column;
        const int32_t index = addBenchInfantry(i, loc);
        const int16_t k = GetICIF(index);
        SpriteImage& image = spriteImage(k);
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

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const BoxesFailTheBench noBoxes;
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
