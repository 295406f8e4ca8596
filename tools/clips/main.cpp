// Draws the frames of the short clip the video window plays when an enemy
// bomber has hit one of the player's cities: nine pictures of 72 x 72
// pixels. Frame 1 is the city at dusk with the bomber overhead (shown before
// and after the strike); frames 2 to 9 are the bombs falling, the blast, the
// fire and the smoke over the broken skyline. Everything is drawn with
// QPainter from fixed numbers, so a re-run writes the same files.
//
//   cmake -S tools/clips -B build-clips -G Ninja && cmake --build build-clips
//   ./build-clips/clips src/resources/clips

#include "shared/picture_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Each picture is kSize pixels square; kGround is the y where the ground starts, so sky and
// buildings lie above it.
constexpr int kSize = 72;
constexpr int kGround = 58;
constexpr int kFrames = 9;

// Left x, width, and height in pixels above kGround.
struct Building {
    int left, width, height;
};
constexpr std::array<Building, 7> kSkyline{{
    {2, 9, 22}, {11, 7, 30}, {18, 11, 18}, {29, 8, 36}, {37, 10, 24}, {47, 8, 31}, {55, 14, 20},
}};
// The building the bombs hit, and where they land.
constexpr int kTarget = 3;
// Building 3 spans x 29 to 36, so x 33 lies inside it; the glow, blast, fire and smoke all centre
// on this x.
constexpr double kImpactX = 33;

// Draws sky down to the ground line, then an orange glow over it at opacity 170 * glow, then the
// ground strip and a three-pixel road.
void paintSky(QPainter& p, double glow)
{
    QLinearGradient sky(0, 0, 0, kGround);
    sky.setColorAt(0.0, QColor(24, 28, 70));
    sky.setColorAt(0.7, QColor(90, 60, 110));
    sky.setColorAt(1.0, QColor(200, 120, 90));
    p.fillRect(0, 0, kSize, kGround, sky);
    if (glow > 0) {
        QRadialGradient fire(kImpactX, kGround - 8, 40);
        fire.setColorAt(0.0, QColor(255, 150, 40, static_cast<int>(170 * glow)));
        fire.setColorAt(1.0, QColor(255, 80, 20, 0));
        p.fillRect(0, 0, kSize, kGround, fire);
    }
    p.fillRect(0, kGround, kSize, kSize - kGround, QColor(52, 60, 44));
    p.fillRect(0, kGround + 5, kSize, 3, QColor(90, 90, 90)); // the road
}

// damage 0 (whole) to 1 (the target building gone to rubble).
void paintSkyline(QPainter& p, double damage)
{
    // Fixed seed, so a given damage draws the same windows on every run.
    Lcg rnd{7};
    for (size_t i = 0; i < kSkyline.size(); ++i) {
        const Building& b = kSkyline[i];
        int height = b.height;
        // The target keeps 1 - 0.75 * damage of its height: 36 falls to 9 at damage 1. Neighbours
        // whose integer centre lies within 14 of x 33 lose up to a quarter: buildings 2 (centre
        // 23) and 4 (centre 42), 18 to 13 and 24 to 18.
        if (static_cast<int>(i) == kTarget)
            height = static_cast<int>(b.height * (1.0 - 0.75 * damage));
        else if (std::abs(b.left + b.width / 2 - kImpactX) < 14)
            height = static_cast<int>(b.height * (1.0 - 0.25 * damage));
        const int top = kGround - height;
        p.fillRect(b.left, top, b.width, height, QColor(40 + 6 * static_cast<int>(i), 44, 58));
        p.setPen(QColor(20, 22, 30));
        p.drawLine(b.left, top, b.left, kGround - 1);
        for (int y = top + 3; y < kGround - 3; y += 5)
            for (int x = b.left + 2; x < b.left + b.width - 2; x += 3) {
                // The lit threshold falls from 0.55 whole to 0.05 at damage 1, so the city goes
                // darker as it breaks.
                const bool lit = rnd.next() < 0.55 - 0.5 * damage;
                p.fillRect(x, y, 1, 2, lit ? QColor(255, 220, 120) : QColor(28, 30, 40));
            }
        if (static_cast<int>(i) == kTarget && damage > 0) {
            // Jagged broken top.
            QPainterPath rubble;
            // The jagged top runs 2 pixels past each side, each point at top - 2 plus 4 times
            // next().
            rubble.moveTo(b.left - 2, top + 1);
            for (int x = b.left - 2; x <= b.left + b.width + 2; x += 2)
                rubble.lineTo(x, top - 2 + 4 * rnd.next());
            rubble.lineTo(b.left + b.width + 2, top + 3);
            rubble.closeSubpath();
            p.fillPath(rubble, QColor(70, 62, 58));
        }
    }
}

void paintBomber(QPainter& p, double x, double y)
{
    // Drawn around its own origin with the nose toward +x; save and restore keep the translation
    // and brush out of later drawing.
    p.save();
    p.translate(x, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 36));
    QPainterPath body;
    body.moveTo(-11, 0);
    body.lineTo(10, -1);
    body.lineTo(12, 0);
    body.lineTo(10, 1);
    body.lineTo(-11, 1);
    body.closeSubpath();
    p.drawPath(body);
    QPainterPath wing;
    wing.moveTo(2, 0);
    wing.lineTo(-5, -6);
    wing.lineTo(-7, -6);
    wing.lineTo(-2, 0);
    wing.lineTo(-7, 6);
    wing.lineTo(-5, 6);
    wing.closeSubpath();
    p.drawPath(wing);
    p.drawRect(QRectF(-11, -3, 2, 6)); // tail
    p.restore();
}

void paintBomb(QPainter& p, double x, double y)
{
    // A dark body with radii 1.3 and 2.6 and a red fin 4 pixels above its centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(x, y), 1.3, 2.6);
    p.setBrush(QColor(230, 60, 40));
    p.drawRect(QRectF(x - 1.5, y - 4, 3, 1));
}

// size 0 to 1 of the fireball; fade 0 (bright) to 1 (burnt out).
void paintBlast(QPainter& p, double size, double fade)
{
    // Radius 6 + 22 * size: 10.4 at size 0.2 and 28 at size 1; every colour's opacity scales with
    // 1 - fade.
    const double r = 6 + 22 * size;
    QRadialGradient ball(kImpactX, kGround - 6, r);
    ball.setColorAt(0.0, QColor(255, 255, 210, static_cast<int>(255 * (1 - fade))));
    ball.setColorAt(0.35, QColor(255, 190, 40, static_cast<int>(240 * (1 - fade))));
    ball.setColorAt(0.75, QColor(230, 70, 20, static_cast<int>(200 * (1 - fade))));
    ball.setColorAt(1.0, QColor(120, 20, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ball);
    p.drawEllipse(QPointF(kImpactX, kGround - 6), r, r * 0.85);
    // Seed 100 + 10 * size truncated, 102 for size 0.2 and 110 for size 1, so each blast size
    // scatters its ten sparks its own way.
    Lcg rnd{static_cast<uint32_t>(100 + 10 * size)};
    p.setPen(QPen(QColor(255, 230, 120, static_cast<int>(255 * (1 - fade))), 1));
    for (int i = 0; i < 10; ++i) {
        const double a = 3.14159 * (1.0 + rnd.next());
        const double d = r * (0.8 + 0.6 * rnd.next());
        p.drawPoint(QPointF(kImpactX + d * std::cos(a), kGround - 6 + d * std::sin(a)));
    }
}

void paintSmoke(QPainter& p, double amount)
{
    Lcg rnd{42};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Each of nine puffs rises by amount * (10 + 30 * next()) and drifts 6 * amount right;
        // opacity is 150 * min(1, amount + 0.2), 60 at amount 0.2 and the full 150 from 0.8.
        const double rise = amount * (10 + 30 * rnd.next());
        const double x = kImpactX - 10 + 20 * rnd.next() + 6 * amount;
        const double y = kGround - 14 - rise;
        const double r = 3 + 7 * amount * rnd.next() + 2;
        p.setBrush(QColor(60, 56, 56, static_cast<int>(150 * std::min(1.0, amount + 0.2))));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void paintFlames(QPainter& p, double height)
{
    // Fixed seed and three draws per flame, so the six flames stand in the same places in every
    // frame and only their height changes.
    Lcg rnd{9};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const double x = kImpactX - 9 + 18 * rnd.next();
        const double h = height * (4 + 8 * rnd.next());
        QPainterPath flame;
        flame.moveTo(x - 2.5, kGround - 2);
        flame.quadTo(x - 2, kGround - 2 - h * 0.6, x, kGround - 2 - h);
        flame.quadTo(x + 2, kGround - 2 - h * 0.6, x + 2.5, kGround - 2);
        flame.closeSubpath();
        p.fillPath(flame, QColor(255, 120 + static_cast<int>(100 * rnd.next()), 30));
    }
}

QImage frame(int n)
{
    QImage picture(kSize, kSize, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Frames 2 to 9: t runs over the strike.
    const double glow = n >= 4 ? std::max(0.3, 1.0 - 0.1 * (n - 4)) : 0.0;
    paintSky(p, glow);
    // Damage 1/3 at frame 4, 2/3 at frame 5, and whole from frame 6 on.
    const double damage = n < 4 ? 0.0 : std::min(1.0, (n - 3) / 3.0);
    paintSkyline(p, damage);
    switch (n) {
    case 1:
        paintBomber(p, 20, 12);
        break;
    case 2:
        paintBomber(p, 36, 11);
        paintBomb(p, 30, 20);
        break;
    case 3:
        paintBomber(p, 54, 10);
        paintBomb(p, 31, 34);
        paintBomb(p, 35, 26);
        break;
    case 4:
        // By frame 4 the bomber sits at x 70, at the right edge as the blast starts.
        paintBomber(p, 70, 9);
        paintBlast(p, 0.2, 0.0);
        break;
    case 5:
        paintBlast(p, 0.6, 0.0);
        break;
    case 6:
        paintBlast(p, 1.0, 0.2);
        paintSmoke(p, 0.2);
        break;
    case 7:
        paintSmoke(p, 0.5);
        paintBlast(p, 0.9, 0.6);
        paintFlames(p, 1.0);
        break;
    case 8:
        paintSmoke(p, 0.8);
        paintFlames(p, 0.8);
        break;
    // Frame 9, and any other n.
    default:
        paintSmoke(p, 1.0);
        paintFlames(p, 0.5);
        break;
    }
    // A thin frame, as a picture box's border.
    p.setRenderHint(QPainter::Antialiasing, false);
    // With antialiasing off, the 1-pixel pen fills exactly the outer ring of pixels.
    p.setPen(QColor(16, 16, 16));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kSize - 1, kSize - 1);
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    // Exits 2 on a wrong argument count, and 1 if the folder cannot be made or a frame fails to
    // save.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: clips OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Writes bombcity1.png to bombcity9.png, stopping at the first save that fails.
    for (int n = 1; n <= kFrames; ++n) {
        if (!savePng(frame(n), out, QStringLiteral("bombcity%1.png").arg(n)))
            return 1;
    }
    return 0;
}
