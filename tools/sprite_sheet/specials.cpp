// Cities, structures, the mine and the animated pictures: capitals, the
// Patriot's turning launcher, the hit flash, the information window's
// pictures, the death explosion and the nuclear blast.

#include "art.h"

#include <cmath>

namespace {

// Colours used only by this file's pictures; kSleep is the colour of the sleep Zs.
const QColor kStone(226, 214, 182);
const QColor kStoneShade(176, 160, 125);
const QColor kGold(240, 190, 40);
const QColor kGoldDark(170, 120, 20);
const QColor kBrick(165, 72, 48);
const QColor kSleep(130, 205, 255);

// A "Z" of the given size with a black rim.
void letterZ(QPainter& p, int x, int y, int size, const QColor& c)
{
    // The first pass draws every bar in black, one pixel larger on each side; the second draws the
    // same bars in colour on top, which leaves a one-pixel black rim.
    for (int pass = 0; pass < 2; ++pass) {
        const QColor ink = pass == 0 ? ink::outline : c;
        const int grow = pass == 0 ? 1 : 0;
        fill(p, x - grow, y - grow, size + 2 * grow, 2 + 2 * grow, ink);
        fill(p, x - grow, y + size - 2 - grow, size + 2 * grow, 2 + 2 * grow, ink);
        for (int i = 0; i < size - 2; ++i) {
            // The diagonal runs from the top right to the bottom left. With size 5, rows y + 1 to
            // y + 3 start at x + 3, x + 2 and x. The guard keeps the divisor at least 1 when size
            // is 3 or less.
            const int cx = x + size - 2 - (i * (size - 2)) / (size - 2 > 1 ? size - 3 : 1);
            fill(p, cx - grow, y + 1 + i - grow, 2 + 2 * grow, 1 + 2 * grow, ink);
        }
    }
}

// Layers of a fireball from the outside in.
void fireball(QPainter& p, int cx, int cy, int r)
{
    if (r <= 0)
        return;
    oval(p, cx - r, cy - r, 2 * r + 1, 2 * r + 1, ink::fire);
    // The inner layers use integer fractions of r, so r 7 gives radii 5, 3 and 1, and r 4 gives 3,
    // 2 and 1. A layer that comes out as zero is skipped, so small fireballs have fewer layers.
    const int r2 = r * 3 / 4, r3 = r / 2, r4 = r / 4;
    if (r2 > 0)
        ovalFlat(p, cx - r2, cy - r2, 2 * r2 + 1, 2 * r2 + 1, ink::orange);
    if (r3 > 0)
        ovalFlat(p, cx - r3, cy - r3, 2 * r3 + 1, 2 * r3 + 1, ink::yellow);
    if (r4 > 0)
        ovalFlat(p, cx - r4, cy - r4, 2 * r4 + 1, 2 * r4 + 1, ink::white);
}

// A clump of smoke puffs around (cx, cy), thinning as spread grows.
void smokeCloud(QPainter& p, int cx, int cy, int spread, int puffs, int seed, const QColor& c)
{
    // Offsets fall in [-spread, spread] and puff sizes in 4 to 7. The seed offsets keep dx, dy and
    // size from moving together, and the same seed always draws the same cloud.
    for (int i = 0; i < puffs; ++i) {
        const int dx = noise(seed, i, 2 * spread + 1) - spread;
        const int dy = noise(seed + 7, i, 2 * spread + 1) - spread;
        const int size = 4 + noise(seed + 3, i, 4);
        oval(p, cx + dx - size / 2, cy + dy - size / 2, size, size, c);
    }
}

} // namespace

void drawCapital(QPainter& p, const Palette& pal, int frame)
{
    // The flag waves: each column of it rides up or down with the frame.
    line(p, 16, 0, 16, 5, ink::outline);
    // (i + frame) & 3 shifts the pattern by one column each frame, so the bend moves along the
    // flag. Frames 1 to 4 make one full cycle, and odd and even columns alternate between main and
    // dark.
    const int wave[4] = {0, 1, 1, 0};
    for (int i = 0; i < 7; ++i)
        fill(p, 17 + i, wave[(i + frame) & 3], 1, 4, i % 2 ? pal.main : pal.dark);
    // Later shapes cover earlier ones: the stone block hides the lower dome, and the trim is drawn
    // last, over the colonnade frame's top row.
    oval(p, 10, 4, 13, 13, pal.main); // dome
    fill(p, 13, 6, 3, 2, pal.light);
    box(p, 9, 10, 15, 4, kStone);
    poly(p, {{1, 19}, {16, 12}, {31, 19}}, kStone); // pediment
    dot(p, 16, 16, kGold);
    box(p, 3, 19, 27, 10, kStone);
    for (int x = 5; x <= 26; x += 4) {
        fill(p, x, 21, 2, 7, ink::white);
        fill(p, x + 2, 21, 1, 7, kStoneShade);
    }
    box(p, 1, 28, 31, 3, kStoneShade); // steps
    fill(p, 3, 19, 27, 1, pal.main);     // owner's trim under the roof
}

void drawMine(QPainter& p, const Palette& pal)
{
    // The spikes are drawn before the body, so any overlap with the round body ends up under it.
    for (const QPoint& tip : {QPoint(15, 4), QPoint(15, 25), QPoint(4, 15), QPoint(25, 15)})
        box(p, tip.x(), tip.y(), 3, 3, ink::darkSteel);
    for (const QPoint& tip : {QPoint(7, 7), QPoint(23, 7), QPoint(7, 23), QPoint(23, 23)})
        box(p, tip.x(), tip.y(), 2, 2, ink::darkSteel);
    oval(p, 7, 7, 18, 18, ink::darkSteel);
    fill(p, 8, 14, 16, 4, pal.main);
    fill(p, 11, 10, 3, 2, ink::lightSteel);
}

void drawCity(QPainter& p, const Palette& pal, bool bombed)
{
    const QColor wallA(205, 195, 172), wallB(180, 182, 190), wallC(214, 204, 184);
    if (!bombed) {
        box(p, 3, 14, 9, 15, wallA);
        poly(p, {{2, 14}, {7, 8}, {12, 14}}, pal.main);
        box(p, 11, 4, 9, 25, wallB);
        box(p, 11, 2, 9, 3, pal.main);
        box(p, 19, 12, 11, 17, wallC);
        poly(p, {{18, 12}, {24, 6}, {30, 12}}, pal.main);
        for (int y = 7; y < 27; y += 3)
            for (int x = 13; x < 19; x += 2)
                dot(p, x, y, (x + y) % 4 ? ink::glass : ink::yellow);
        for (int y = 16; y < 27; y += 3) {
            dot(p, 5, y, ink::glass);
            dot(p, 8, y, ink::yellow);
            for (int x = 21; x < 29; x += 3)
                dot(p, x, y, ink::glass);
        }
    } else {
        box(p, 3, 19, 9, 10, wallA);
        poly(p, {{2, 19}, {4, 16}, {7, 18}, {12, 15}, {12, 19}}, pal.main);
        poly(p, {{11, 29}, {11, 11}, {14, 14}, {17, 9}, {20, 13}, {20, 29}}, wallB);
        box(p, 19, 18, 11, 11, wallC);
        poly(p, {{19, 18}, {23, 15}, {30, 17}, {30, 18}}, pal.main);
        fill(p, 14, 16, 2, 5, ink::outline);
        fill(p, 23, 21, 3, 3, ink::outline);
        polyFlat(p, {{13, 11}, {15, 5}, {17, 9}, {18, 6}, {19, 12}}, ink::orange);
        fill(p, 15, 9, 2, 3, ink::yellow);
        // A fixed seed, so the bombed city's smoke is the same on every run.
        smokeCloud(p, 24, 8, 3, 4, 11, ink::darkSmoke);
        fill(p, 6, 21, 2, 2, ink::fire);
    }
    fill(p, 1, 29, 30, 2, ink::darkSteel);
}

void drawAirBase(QPainter& p, const Palette& pal)
{
    box(p, 0, 21, 32, 8, QColor(72, 72, 78)); // runway
    for (int x = 2; x < 30; x += 6)
        fill(p, x, 24, 3, 1, ink::white);
    oval(p, 2, 9, 14, 12, pal.main); // hangar
    box(p, 2, 15, 14, 7, pal.main);
    fill(p, 4, 11, 5, 1, pal.light);
    box(p, 5, 16, 8, 6, pal.dark);
    box(p, 23, 9, 4, 13, ink::lightSteel); // control tower
    box(p, 21, 4, 8, 6, pal.main);
    fill(p, 22, 6, 6, 2, ink::glass);
    fill(p, 25, 1, 1, 3, ink::outline);
}

void drawOilRig(QPainter& p, const Palette& pal)
{
    for (int x : {7, 15, 23})
        box(p, x, 20, 3, 11, ink::darkSteel);
    box(p, 4, 17, 25, 4, pal.main);
    line(p, 10, 17, 14, 3, ink::outline);
    line(p, 20, 17, 17, 3, ink::outline);
    line(p, 11, 13, 19, 13, ink::outline);
    line(p, 12, 9, 18, 9, ink::outline);
    line(p, 11, 13, 18, 9, ink::outline);
    box(p, 13, 1, 6, 3, pal.dark);
    box(p, 21, 11, 7, 6, ink::lightSteel);
    fill(p, 22, 13, 5, 1, ink::glass);
    fill(p, 5, 18, 23, 1, pal.light);
}

void drawPatriot(QPainter& p, const Palette& pal, int frame)
{
    // The launcher turns from pointing west to pointing east in seven steps.
    const double angle = 180.0 - (frame - 1) * 30.0;
    box(p, 2, 14, 8, 7, pal.main); // cab
    fill(p, 3, 15, 4, 2, ink::glass);
    box(p, 3, 20, 27, 5, pal.main);
    fill(p, 4, 21, 25, 1, pal.light);
    for (int x : {4, 12, 22})
        oval(p, x, 23, 6, 6, ink::darkSteel);
    box(p, 15, 15, 7, 5, ink::darkSteel);
    // save and restore keep the translation, rotation, pen and brush from reaching anything drawn
    // after the launcher.
    p.save();
    p.translate(18, 16);
    // Qt turns clockwise on screen, so the negative angle turns the barrel, which points along +x
    // from the pivot at (18, 16), counter-clockwise. At 90 degrees it points straight up.
    p.rotate(-angle);
    box(p, -1, -4, 14, 8, pal.dark);
    fill(p, 11, -3, 2, 2, ink::outline);
    fill(p, 11, 1, 2, 2, ink::outline);
    fill(p, 0, -1, 11, 1, pal.light);
    p.restore();
}

void drawHitFlash(QPainter& p, int frame)
{
    const int outer[3] = {6, 10, 14};
    // Outer radii 6, 10 and 14 for frames 1 to 3; the modulo keeps the index in range for any
    // positive frame.
    const double r = outer[(frame - 1) % 3];
    polyOf(p, star(16, 16, 8, r, r * 0.45, 0.2), frame == 3 ? ink::orange : ink::yellow);
    polyOfFlat(p, star(16, 16, 8, r * 0.6, r * 0.3, 0.6), ink::yellow);
    ovalFlat(p, 14, 14, 5, 5, ink::white);
}

void drawOrders(QPainter& p, int frame)
{
    // Sleep: three Zs drift up from a crescent moon.
    oval(p, 2, 19, 11, 11, ink::yellow);
    // Source mode writes the fully transparent colour into the moon, cutting a bite that leaves a
    // crescent. Those pixels count as uncovered when the mask is derived. SourceOver is set back
    // at once for the letters.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    ovalFlat(p, 6, 17, 10, 10, QColor(0, 0, 0, 0));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // rise runs 0 to 3 over frames 1 to 4 and again over 5 to 8. The third Z appears on frames 2
    // and 4 and on every frame from 5 on.
    const int rise = (frame - 1) % 4;
    const bool third = frame > 4 || frame % 2 == 0;
    letterZ(p, 11, 20 - rise, 5, kSleep);
    letterZ(p, 17, 12 - rise, 6, kSleep);
    if (third)
        letterZ(p, 23, 3 - rise / 2 + 1, 7, kSleep);
}

void drawSaving(QPainter& p, int frame)
{
    // A disk whose label fills with a progress bar.
    box(p, 3, 3, 26, 26, QColor(40, 62, 150));
    box(p, 9, 3, 14, 9, ink::lightSteel);
    fill(p, 17, 5, 3, 5, QColor(40, 62, 150));
    box(p, 7, 15, 18, 13, ink::white);
    fill(p, 9, 18, 14, 1, ink::smoke);
    box(p, 9, 22, 14, 4, ink::white);
    // The bar's inside is 12 pixels wide, so frame 1 fills 1 pixel, frame 4 fills 6 and frame 8
    // fills all 12.
    fill(p, 10, 23, (12 * frame) / 8, 2, QColor(20, 170, 40));
    fill(p, 4, 4, 2, 2, ink::outline);
}

void drawBuy(QPainter& p, int frame)
{
    // A gold coin spinning: its width follows the turn.
    const double turn = (frame - 1) * 3.14159265358979 / 4.0;
    // Each frame turns the coin by 45 degrees. Its width goes 24, 17, 3, 17, 24, 17, 3, 17; at 90
    // degrees cos is near zero, so the floor of 3 keeps a thin edge showing.
    const int w = std::max(3, static_cast<int>(std::lround(24 * std::fabs(std::cos(turn)))));
    oval(p, 16 - w / 2, 4, w, 24, kGold);
    // The inner ring appears only at widths 17 and 24, and the "$" only at those same widths, so
    // the coin is plain on its edge-on frames 3 and 7.
    if (w > 8)
        oval(p, 16 - w / 2 + 3, 7, w - 6, 18, kGoldDark);
    if (w >= 14) {
        // "$"
        fill(p, 13, 10, 6, 2, kGold);
        fill(p, 12, 11, 2, 4, kGold);
        fill(p, 13, 15, 6, 2, kGold);
        fill(p, 18, 16, 2, 4, kGold);
        fill(p, 13, 20, 6, 2, kGold);
        fill(p, 15, 8, 2, 16, kGold);
    }
}

void drawFirstTurn(QPainter& p, int frame)
{
    // A factory whose chimney smokes: time to buy.
    for (int i = 0; i < 3; ++i) {
        // The three puffs are three frames apart in a cycle of eight. As phase grows, each puff
        // moves up and right and grows from 3 to 6 pixels. They are drawn before the chimney, so a
        // new puff starts behind it.
        const int phase = (frame - 1 + 3 * i) % 8;
        const int size = 3 + phase / 2;
        oval(p, 19 + phase, 10 - phase - size / 2, size, size, ink::smoke);
    }
    box(p, 19, 9, 5, 10, kBrick);
    poly(p, {{2, 18}, {8, 13}, {8, 18}, {14, 13}, {14, 18}, {20, 13}, {20, 18}}, ink::steel);
    box(p, 2, 18, 24, 11, kBrick);
    for (int x = 5; x < 24; x += 5)
        box(p, x, 21, 3, 3, ink::yellow);
    box(p, 11, 24, 5, 5, ink::darkSteel);
}

void drawExplosion(QPainter& p, int frame)
{
    // Frames 1 to 4 show a growing fireball of radius 4, 7, 10 and 13; frames 5 to 8 use k = 0 to
    // 3, so frame must stay in 1 to 8.
    const int grow[4] = {4, 7, 10, 13};
    if (frame <= 4) {
        fireball(p, 16, 16, grow[frame - 1]);
        return;
    }
    // Smoke takes over and breaks up; the last embers glow in it.
    const int spread[4] = {8, 9, 10, 11};
    const int puffs[4] = {14, 11, 8, 5};
    const int k = frame - 5;
    // The cloud rises one pixel per frame and spreads as its puffs get fewer. Its colour goes from
    // dark smoke to smoke, and each frame's own seed gives it its own layout.
    smokeCloud(p, 16, 16 - k, spread[k], puffs[k], 40 + frame, k < 2 ? ink::darkSmoke : ink::smoke);
    // The ember count falls from 4 to 1 over frames 5 to 8.
    for (int i = 0; i < 4 - k; ++i)
        fill(p, 10 + noise(frame, i, 12), 12 + noise(i, frame, 8), 2, 2, ink::orange);
}

void drawNuclearBlast(QPainter& p, int frame)
{
    if (frame <= 4) {
        // The flash, then the fireball on the ground.
        const int r[4] = {3, 7, 11, 14};
        // Frames 1 and 2 are a white flash of radius 3 and 7. Frames 3 and 4 are yellow, with a
        // fireball of radius 8 and 11 inside.
        oval(p, 16 - r[frame - 1], 16 - r[frame - 1], 2 * r[frame - 1] + 1, 2 * r[frame - 1] + 1,
             frame < 3 ? ink::white : ink::yellow);
        if (frame >= 3)
            fireball(p, 16, 16, r[frame - 1] - 3);
        return;
    }
    // The ball rises on its stem and spreads into the cap, then fades.
    const int k = frame - 5; // 0..11
    // The cap climbs 2 pixels a frame until y 4 and widens 2 pixels a frame until 30. For example,
    // k 3 gives capY 14, capW 18 and capH 9.
    const int capY = std::max(4, 20 - 2 * k);
    const int capW = std::min(30, 12 + 2 * k);
    const int capH = std::min(14, 8 + k / 2);
    const QColor stemColour = k < 8 ? ink::orange : ink::smoke;
    const QColor capOuter = k < 6 ? ink::fire : (k < 9 ? ink::darkSmoke : ink::smoke);
    const QColor capInner = k < 6 ? ink::orange : (k < 9 ? ink::fire : ink::darkSmoke);
    // The stem runs from the cap's middle down to row 28. The ground cloud, drawn next, covers its
    // foot.
    box(p, 14, capY + capH / 2, 5, 29 - capY - capH / 2, stemColour);
    oval(p, 6, 26, 20, 6, k < 8 ? ink::darkSmoke : ink::smoke); // ground cloud
    // On the last two frames (k 10 and 11) the cap breaks into 10, then 7, smoke puffs and the
    // drawing ends there.
    if (k >= 10) {
        smokeCloud(p, 16, capY + capH / 2, 9, 10 - (k - 10) * 3, 90 + k, ink::smoke);
        return;
    }
    oval(p, 16 - capW / 2, capY, capW, capH, capOuter);
    ovalFlat(p, 16 - capW / 4, capY + capH / 4, capW / 2, capH / 2, capInner);
}

void drawDelete(QPainter& p)
{
    fill(p, 0, 0, 32, 32, QColor(192, 192, 192));
    // Antialiasing is allowed here because this opaque cell is copied whole and no mask is derived
    // from it. It is switched off again before returning.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The 9-pixel black stroke is drawn first and the 5-pixel red one over it, so the red cross
    // gets a 2-pixel black rim.
    for (const auto& [colour, width] : {std::pair{ink::outline, 9.0}, std::pair{ink::fire, 5.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}
