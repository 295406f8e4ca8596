// The unit pictures as a player sees them: the four frames of the current
// unit's blink differ at a glance, Green stands off grass and forest as
// clearly as Red, both sides share their silhouettes, an island city stands
// on land, and the Bomber is seen from the side like the other aircraft.

#include "display/frm_pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kCell = 32;

QImage cellOf(int column, int row) { return frmPicturesForm().sheet().copy(column * kCell, row * kCell, kCell, kCell); }

// Unit type t (1 to 21) of owner o (1 or 2) at frame f (1 to 4), over tile:
// the tile where the mask is white, the picture where it is black.
QImage unitOver(const QImage& tile, int t, int o, int f)
{
    const QImage mask = cellOf(f + 7, t - 1), picture = cellOf(4 * (o - 1) + f - 1, t - 1);
    QImage out = tile.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if ((mask.pixel(x, y) & 0xffffff) == 0)
                out.setPixel(x, y, picture.pixel(x, y));
    return out;
}

// Squares whose colour differs enough for the eye: a sum of channel
// differences of at least 60.
int visiblyDifferent(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) >= 60;
        }
    return n;
}

double luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

const QImage& clearTile() { static const QImage t = cellOf(0, 27); return t; }
const QImage& forestTile() { static const QImage t = cellOf(0, 28); return t; }
const QImage& mountainTile() { static const QImage t = cellOf(0, 29); return t; }
const QImage& waterTile() { static const QImage t = cellOf(8, 26); return t; }

TEST(SpriteSheetUnits, EveryFrameOfTheBlinkDiffersAtAGlanceOnEveryTerrain)
{
    for (const QImage* tile : {&clearTile(), &forestTile(), &mountainTile(), &waterTile()})
        for (int o = 1; o <= 2; ++o)
            for (int t = 1; t <= 21; ++t)
                for (int f = 1; f <= 4; ++f)
                    for (int g = f + 1; g <= 4; ++g)
                        EXPECT_GE(visiblyDifferent(unitOver(*tile, t, o, f), unitOver(*tile, t, o, g)), 60)
                            << "type " << t << " owner " << o << " frames " << f << " and " << g;
}

TEST(SpriteSheetUnits, GreenStandsOffGrassAndForestAsClearlyAsRed)
{
    // The share of a unit's pixels at rest whose brightness differs from the
    // ground under them by at least 40.
    const auto standsOff = [](const QImage& tile, int t, int o) {
        const QImage mask = cellOf(8, t - 1), unit = unitOver(tile, t, o, 1);
        int body = 0, contrasting = 0;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                if ((mask.pixel(x, y) & 0xffffff) != 0)
                    continue;
                ++body;
                contrasting += std::abs(luminance(unit.pixel(x, y)) - luminance(tile.pixel(x, y))) >= 40;
            }
        return double(contrasting) / body;
    };
    for (const QImage* tile : {&clearTile(), &forestTile()})
        for (int t = 1; t <= 21; ++t)
            EXPECT_GE(standsOff(*tile, t, 1), 0.6) << "Green type " << t;
}

TEST(SpriteSheetUnits, GreenAndRedShareEverySilhouette)
{
    // One mask cell serves both sides; each side's picture fills it exactly.
    for (int t = 1; t <= 21; ++t)
        for (int f = 1; f <= 4; ++f) {
            const QImage mask = cellOf(f + 7, t - 1);
            for (int o = 1; o <= 2; ++o) {
                const QImage picture = cellOf(4 * (o - 1) + f - 1, t - 1);
                int stray = 0;
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x)
                        stray += (mask.pixel(x, y) & 0xffffff) != 0 && (picture.pixel(x, y) & 0xffffff) != 0;
                EXPECT_EQ(stray, 0) << "type " << t << " frame " << f << " owner " << o;
            }
        }
}

TEST(SpriteSheetUnits, AnIslandCityStandsOnLand)
{
    const QImage islet = cellOf(15, 27); // Clear with water on all four sides
    const QImage cityMask = cellOf(6, 22);
    int underCity = 0, onWater = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            if ((cityMask.pixel(x, y) & 0xffffff) != 0)
                continue;
            ++underCity;
            const QRgb c = islet.pixel(x, y);
            onWater += qBlue(c) > qGreen(c) && qBlue(c) > qRed(c); // the sea's blues
        }
    EXPECT_LE(onWater * 20, underCity) << onWater << " of the city's " << underCity << " pixels over water";
}

TEST(SpriteSheetUnits, TheBomberIsSeenFromTheSide)
{
    // Seen from above its wings would span the cell; from the side it is long
    // and low, like the Transport Chopper and the Appache'.
    for (int f = 1; f <= 4; ++f) {
        const QImage mask = cellOf(f + 7, 8 - 1);
        int top = kCell, bottom = -1, left = kCell, right = -1;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                if ((mask.pixel(x, y) & 0xffffff) == 0 && !((x < 10 || x > 21) && (y < 10 || y > 21))) {
                    // the blink's corner marks aside
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_GE(2 * (right - left), 3 * (bottom - top)) << "frame " << f;
    }
}

} // namespace
