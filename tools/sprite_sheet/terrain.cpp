// Terrain tiles: opaque cells copied whole. Clear, Forest and Mountain come
// in 16 coast variants: a band of the Water tile along each side that
// touches water (north 1, west 2, south 4, east 8), edged with sand.

#include "art.h"

#include <QImage>

#include <algorithm>

namespace {

const QColor kWater(38, 84, 192);
const QColor kWaterLight(96, 146, 230);
const QColor kWaterDark(26, 62, 152);
const QColor kSand(226, 206, 142);
const QColor kGrass(84, 156, 58);
const QColor kForestFloor(58, 118, 46);
const QColor kRock(132, 116, 92);
const QColor kDesert(206, 182, 112);

constexpr int kBand = 7; // water depth of a coast band
constexpr int kShore = 2;
// A one-square islet, water on every side, is mostly land: a city built on
// it must stand on the ground, not float on the sea round a speck of grass.
constexpr int kIsletBand = 2;
constexpr int kAllSides = 15;

int bandDepth(int coast) { return coast == kAllSides ? kIsletBand : kBand; }

// Speckles of two shades over a rectangle, the same every time.
void speckle(QPainter& p, QRect area, const QColor& a, const QColor& b, int seed, int every)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int n = noise(x + seed, y, every);
            if (n == 0)
                dot(p, x, y, a);
            else if (n == 1)
                dot(p, x, y, b);
        }
}

void waterSurface(QPainter& p)
{
    fill(p, 0, 0, 32, 32, kWater);
    speckle(p, QRect(0, 0, 32, 32), kWaterDark, kWater, 5, 9);
    const QPoint waves[] = {{3, 4}, {18, 2}, {10, 11}, {24, 13}, {4, 20}, {17, 22}, {26, 27}, {9, 28}};
    for (const QPoint& w : waves) {
        fill(p, w.x(), w.y(), 2, 1, kWaterLight);
        fill(p, w.x() + 2, w.y() - 1, 2, 1, kWaterLight);
        fill(p, w.x() + 4, w.y(), 1, 1, kWaterLight);
    }
}

QImage waterTile()
{
    QImage tile(32, 32, QImage::Format_RGB32);
    QPainter p(&tile);
    waterSurface(p);
    return tile;
}

// The land left between the coast bands.
QRect landArea(int coast)
{
    const int edge = bandDepth(coast) + kShore;
    const int left = (coast & 2) ? edge : 0;
    const int top = (coast & 1) ? edge : 0;
    const int right = (coast & 8) ? 31 - edge : 31;
    const int bottom = (coast & 4) ? 31 - edge : 31;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The strip of a band at position `along` of side `bit`, reaching `reach`
// pixels in from the edge.
QRect bandStrip(int bit, int along, int reach)
{
    switch (bit) {
    case 1: return QRect(along, 0, 1, reach);
    case 4: return QRect(along, 32 - reach, 1, reach);
    case 2: return QRect(0, along, reach, 1);
    default: return QRect(32 - reach, along, reach, 1);
    }
}

void coastBands(QPainter& p, int coast)
{
    const QImage water = waterTile();
    // A gently wavy shore: the depth steps by one every few pixels, and each
    // side steps at its own place.
    const int band = bandDepth(coast);
    const auto depth = [band](int bit, int along) { return band - (((along + bit) / 4) % 2); };
    // All sand first, then all water, so where two bands meet the sand of
    // one never covers the water of the other.
    for (int bit : {1, 2, 4, 8})
        if (coast & bit)
            for (int i = 0; i < 32; ++i)
                p.fillRect(bandStrip(bit, i, depth(bit, i) + kShore), kSand);
    for (int bit : {1, 2, 4, 8})
        if (coast & bit)
            for (int i = 0; i < 32; ++i) {
                const QRect strip = bandStrip(bit, i, depth(bit, i));
                p.drawImage(strip, water, strip);
            }
}

void conifer(QPainter& p, int x, int y)
{
    const QColor needles(28, 92, 36), light(60, 140, 60);
    fill(p, x + 3, y + 9, 2, 3, ink::wood);
    poly(p, {{x + 4, y + 3}, {x + 8, y + 10}, {x, y + 10}}, needles);
    poly(p, {{x + 4, y}, {x + 7, y + 6}, {x + 1, y + 6}}, needles);
    dot(p, x + 3, y + 3, light);
    dot(p, x + 2, y + 7, light);
}

void grassTuft(QPainter& p, int x, int y)
{
    const QColor blade(52, 118, 40);
    dot(p, x, y, blade);
    dot(p, x + 1, y + 1, blade);
    dot(p, x + 2, y, blade);
}

void peak(QPainter& p, int left, int right, int baseY, int topY)
{
    const int apex = (left + right) / 2;
    const QColor rock(156, 150, 142), shade(104, 98, 92);
    poly(p, {{apex, topY}, {right, baseY}, {left, baseY}}, rock);
    polyFlat(p, {{apex + 1, topY + 2}, {right - 1, baseY - 1}, {apex + 1, baseY - 1}}, shade);
    const int snow = std::max(2, (baseY - topY) / 3);
    polyFlat(p, {{apex, topY + 1}, {apex + snow / 2 + 1, topY + snow}, {apex - snow / 2 - 1, topY + snow}},
             ink::white);
}

} // namespace

void drawLand(QPainter& p, Land land, int coast)
{
    const QColor base = land == Land::Clear ? kGrass : (land == Land::Forest ? kForestFloor : kRock);
    fill(p, 0, 0, 32, 32, base);
    if (land == Land::Mountain)
        speckle(p, QRect(0, 0, 32, 32), QColor(112, 98, 78), QColor(150, 134, 108), 3, 7);
    else
        speckle(p, QRect(0, 0, 32, 32), base.darker(118), base.lighter(118), land == Land::Clear ? 1 : 2, 8);
    coastBands(p, coast);
    const QRect area = landArea(coast);
    switch (land) {
    case Land::Clear: {
        const QPoint tufts[] = {{4, 5}, {20, 4}, {12, 12}, {25, 17}, {6, 22}, {17, 26}, {27, 27}, {14, 19}};
        for (const QPoint& t : tufts)
            if (area.contains(t) && area.contains(t + QPoint(2, 1)))
                grassTuft(p, t.x(), t.y());
        break;
    }
    case Land::Forest: {
        const QPoint trees[] = {{2, 1}, {12, 0}, {22, 2}, {7, 9}, {17, 10}, {1, 18}, {12, 18}, {22, 19},
                                {11, 10}};
        int planted = 0;
        for (const QPoint& t : trees)
            if (area.contains(t) && area.contains(t + QPoint(8, 11))) {
                conifer(p, t.x(), t.y());
                ++planted;
            }
        if (planted == 0) // an island too small for the grid still gets a tree
            conifer(p, area.center().x() - 4, area.center().y() - 6);
        break;
    }
    case Land::Mountain: {
        const int left = area.left() + 1, right = area.right() - 1;
        const int bottom = area.bottom() - 1, top = area.top() + 1;
        if (right - left >= 22) {
            peak(p, left + (right - left) / 3, right, bottom, top + 4);
            peak(p, left, left + (right - left) * 2 / 3, bottom, top);
        } else {
            peak(p, left, right, bottom, top);
        }
        break;
    }
    }
}

void drawWasteland(QPainter& p)
{
    fill(p, 0, 0, 32, 32, kDesert);
    speckle(p, QRect(0, 0, 32, 32), QColor(184, 156, 92), QColor(226, 204, 140), 4, 7);
    const QColor crack(140, 110, 64);
    line(p, 3, 6, 9, 9, crack);
    line(p, 9, 9, 12, 15, crack);
    line(p, 9, 9, 15, 8, crack);
    line(p, 20, 20, 26, 23, crack);
    line(p, 26, 23, 29, 29, crack);
    line(p, 22, 4, 24, 10, crack);
    for (const QPoint& s : {QPoint(5, 24), QPoint(17, 14), QPoint(27, 12)}) {
        fill(p, s.x(), s.y(), 2, 2, ink::steel);
        dot(p, s.x(), s.y(), ink::lightSteel);
    }
}

void drawWater(QPainter& p) { waterSurface(p); }

void drawWaterOil(QPainter& p)
{
    waterSurface(p);
    const QColor oil(18, 18, 24);
    ovalFlat(p, 6, 8, 20, 15, oil);
    ovalFlat(p, 3, 18, 9, 7, oil);
    ovalFlat(p, 20, 5, 8, 6, oil);
    // A sheen on the slick.
    for (const QPoint& s : {QPoint(11, 12), QPoint(18, 16), QPoint(14, 18), QPoint(6, 21)})
        fill(p, s.x(), s.y(), 3, 1, QColor(120, 70, 160));
    for (const QPoint& s : {QPoint(13, 13), QPoint(20, 12), QPoint(9, 17)})
        fill(p, s.x(), s.y(), 2, 1, QColor(40, 160, 150));
}

void drawLandOil(QPainter& p)
{
    const QColor ground(150, 122, 80);
    fill(p, 0, 0, 32, 32, ground);
    speckle(p, QRect(0, 0, 32, 32), QColor(126, 100, 64), QColor(172, 146, 100), 6, 7);
    const QColor oil(18, 18, 24);
    ovalFlat(p, 5, 14, 20, 13, oil);
    ovalFlat(p, 18, 22, 10, 7, oil);
    fill(p, 10, 18, 4, 1, QColor(120, 70, 160));
    fill(p, 17, 21, 3, 1, QColor(40, 160, 150));
    // A small derrick over the pool.
    line(p, 12, 14, 15, 3, ink::outline);
    line(p, 19, 14, 16, 3, ink::outline);
    line(p, 13, 10, 18, 10, ink::outline);
    line(p, 14, 6, 17, 6, ink::outline);
}

void drawBorder(QPainter& p)
{
    const QColor stone(126, 136, 126), mortar(74, 82, 74), light(160, 170, 160);
    fill(p, 0, 0, 32, 32, mortar);
    for (int row = 0; row < 4; ++row) {
        const int y = row * 8;
        const int shift = (row % 2) ? 5 : 0;
        for (int x = -10 + shift; x < 32; x += 10) {
            const int left = std::max(0, x + 1), right = std::min(31, x + 9);
            if (right <= left)
                continue;
            fill(p, left, y + 1, right - left, 6, stone);
            fill(p, left, y + 1, right - left, 1, light);
        }
    }
}
