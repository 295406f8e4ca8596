// Draws the setup screen's pictures: the intro strip (a helicopter against a
// sunset over the sea, hit and blown apart, ending on the title; its first
// picture is also the still shown before the intro), the window background,
// the map-size preview square and the window icon. Everything is drawn with QPainter from fixed
// numbers, so a re-run writes the same files.
//
//   cmake -S tools/intro_pictures -B build-intro -G Ninja && cmake --build build-intro
//   ./build-intro/intro_pictures src/resources/intro

#include "shared/picture_files.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <cstdint>

namespace {

constexpr int kWidth = 337;  // the intro box, in pixels
constexpr int kHeight = 140;
constexpr int kHorizon = 104;

void paintSunset(QPainter& p, double dim)
{
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(40, 16, 70).darker(static_cast<int>(100 * dim)));
    sky.setColorAt(0.45, QColor(170, 50, 60).darker(static_cast<int>(100 * dim)));
    sky.setColorAt(0.8, QColor(250, 120, 40).darker(static_cast<int>(100 * dim)));
    sky.setColorAt(1.0, QColor(255, 200, 90).darker(static_cast<int>(100 * dim)));
    p.fillRect(0, 0, kWidth, kHorizon, sky);

    QRadialGradient sun(250, kHorizon, 34);
    sun.setColorAt(0.0, QColor(255, 240, 170));
    sun.setColorAt(0.7, QColor(255, 170, 60));
    sun.setColorAt(1.0, QColor(255, 120, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(250, kHorizon), 34, 34);

    QLinearGradient sea(0, kHorizon, 0, kHeight);
    sea.setColorAt(0.0, QColor(90, 40, 50).darker(static_cast<int>(100 * dim)));
    sea.setColorAt(1.0, QColor(10, 8, 24));
    p.fillRect(0, kHorizon, kWidth, kHeight - kHorizon, sea);

    // The sun's path on the water and a few wave glints.
    Lcg rng{7};
    for (int row = kHorizon + 2; row < kHeight; row += 3) {
        const int half = 6 + (row - kHorizon) / 2;
        p.fillRect(250 - half + static_cast<int>(rng.next() * 6), row, half * 2 - 6, 1, QColor(255, 190, 90, 150));
        for (int i = 0; i < 4; ++i)
            p.fillRect(static_cast<int>(rng.next() * kWidth), row, 5 + static_cast<int>(rng.next() * 8), 1,
                       QColor(200, 90, 70, 90));
    }
    // A far coast on the left.
    QPainterPath coast;
    coast.moveTo(0, kHorizon);
    coast.lineTo(0, kHorizon - 12);
    coast.cubicTo(30, kHorizon - 20, 60, kHorizon - 6, 95, kHorizon - 9);
    coast.cubicTo(115, kHorizon - 10, 130, kHorizon - 2, 150, kHorizon);
    coast.closeSubpath();
    p.setBrush(QColor(25, 10, 30));
    p.drawPath(coast);
}

// A transport helicopter seen from the side, nose to the left.
QPainterPath helicopter(double rotorAngle)
{
    QPainterPath h;
    h.addEllipse(QRectF(0, 8, 46, 18));                   // cabin
    h.addRoundedRect(QRectF(38, 12, 48, 7), 3, 3);        // tail boom
    h.addRoundedRect(QRectF(80, 2, 6, 16), 2, 2);         // fin
    h.addRect(QRectF(20, 3, 10, 6));                      // rotor mast
    h.addRect(QRectF(6, 30, 34, 2));                      // skid
    h.addRect(QRectF(12, 25, 2, 6));
    h.addRect(QRectF(32, 25, 2, 6));
    const double reach = 44 * std::fabs(std::cos(rotorAngle)) + 6;
    h.addRect(QRectF(25 - reach, 1, reach * 2, 2));       // main rotor, turning
    h.addEllipse(QPointF(83, 16), 6 * std::fabs(std::sin(rotorAngle)) + 1, 6); // tail rotor
    return h;
}

void paintHelicopter(QPainter& p, QPointF at, double rotorAngle, double tilt)
{
    p.save();
    p.translate(at);
    p.rotate(tilt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 4, 10));
    p.drawPath(helicopter(rotorAngle));
    p.restore();
}

void paintFireball(QPainter& p, QPointF at, double radius, double heat)
{
    QRadialGradient fire(at, radius);
    fire.setColorAt(0.0, QColor(255, 255, 220, static_cast<int>(255 * heat)));
    fire.setColorAt(0.35, QColor(255, 210, 80, static_cast<int>(240 * heat)));
    fire.setColorAt(0.7, QColor(230, 80, 20, static_cast<int>(200 * heat)));
    fire.setColorAt(1.0, QColor(120, 20, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawEllipse(at, radius, radius);
}

void paintSmoke(QPainter& p, QPointF at, double spread, int alpha)
{
    Lcg rng{99};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(at.x() + (rng.next() - 0.5) * spread * 1.6, at.y() - rng.next() * spread * 0.9);
        const double r = 6 + rng.next() * spread * 0.35;
        p.setBrush(QColor(30, 24, 28, alpha));
        p.drawEllipse(c, r, r);
    }
}

// Pieces of the airframe thrown out from the blast: step 0 is the blast itself.
void paintDebris(QPainter& p, QPointF at, int step)
{
    Lcg rng{31};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
        const double angle = rng.next() * 2 * M_PI;
        const double speed = 8 + rng.next() * 14;
        const double size = 1.5 + rng.next() * 3.5;
        const QPointF d(std::cos(angle) * speed * step, std::sin(angle) * speed * step * 0.7 + 2.0 * step * step);
        const bool spark = i % 3 == 0;
        p.setBrush(spark ? QColor(255, 200, 90) : QColor(10, 6, 10));
        p.drawRect(QRectF(at + d, QSizeF(size, spark ? size : size * 0.6)));
    }
}

QImage blank() { return QImage(kWidth, kHeight, QImage::Format_RGB32); }

const QPointF kFlightStart(40, 36);
const QPointF kBlast(150, 52);

// Frame 1 is the still; 2 to 4 fly in as a missile's trail closes; 5 to 7
// blow up; 8 and 9 burn out; 10 is the title.
QImage frame(int n)
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (n == 10) {
        paintSunset(p, 1.6);
        paintSmoke(p, kBlast + QPointF(0, 10), 70, 90);
        QFont title(QStringLiteral("DejaVu Serif"), 30, QFont::Black);
        title.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        p.setFont(title);
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(QRectF(3, 3, kWidth, 80), Qt::AlignCenter, QStringLiteral("TORVANE"));
        p.setPen(QColor(230, 30, 20));
        p.drawText(QRectF(0, 0, kWidth, 80), Qt::AlignCenter, QStringLiteral("TORVANE"));
        QFont sub(QStringLiteral("DejaVu Serif"), 9, QFont::Bold);
        p.setFont(sub);
        const QRectF line(0, 66, kWidth, 24);
        p.setPen(Qt::black);
        p.drawText(line.translated(1, 1), Qt::AlignCenter, QStringLiteral("A WAR OF LAND, SEA AND AIR"));
        p.setPen(QColor(255, 200, 110));
        p.drawText(line, Qt::AlignCenter, QStringLiteral("A WAR OF LAND, SEA AND AIR"));
        return image;
    }
    paintSunset(p, 1.0 + (n >= 5 ? 0.08 * (n - 4) : 0.0));
    if (n <= 4) {
        const QPointF at = kFlightStart + (kBlast - QPointF(23, 17) - kFlightStart) * ((n - 1) / 3.0);
        paintHelicopter(p, at, 0.9 * n, -4);
        if (n >= 2) {
            // The missile climbing from the sea towards it.
            const double t = (n - 1) / 3.0;
            const QPointF from(320, 130);
            const QPointF head = from + (kBlast - from) * (0.35 + 0.65 * t);
            QLinearGradient trail(from, head);
            trail.setColorAt(0, QColor(200, 200, 200, 0));
            trail.setColorAt(1, QColor(240, 230, 210, 200));
            p.setPen(QPen(QBrush(trail), 2.5));
            p.drawLine(from, head);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 180));
            p.drawEllipse(head, 2.5, 2.5);
        }
    } else if (n <= 7) {
        const int step = n - 4;
        paintSmoke(p, kBlast, 14.0 * step, 60 + 30 * step);
        paintFireball(p, kBlast, 14.0 + 12.0 * step, 1.0 - 0.15 * (step - 1));
        paintDebris(p, kBlast, step);
        // The broken tail boom falling away.
        p.save();
        p.translate(kBlast + QPointF(10.0 * step, 6.0 * step * step));
        p.rotate(35.0 * step);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 4, 10));
        p.drawRoundedRect(QRectF(0, 0, 30, 6), 2, 2);
        p.drawRect(QRectF(26, -8, 5, 14));
        p.restore();
    } else {
        const int step = n - 4;
        paintSmoke(p, kBlast, 16.0 * step, 160 - 30 * (n - 8));
        paintFireball(p, kBlast + QPointF(0, 6), 30.0 - 8 * (n - 8), 0.45 - 0.15 * (n - 8));
        paintDebris(p, kBlast, step);
        // Splashes where the wreck met the sea.
        p.setPen(QPen(QColor(255, 220, 180, 180), 1.5));
        for (int i = 0; i < 3; ++i)
            p.drawArc(QRectF(150 + 26 * i - 6.0 * (n - 7), kHorizon + 8 + 4 * i, 12 + 10.0 * (n - 7), 6), 0, 180 * 16);
    }
    return image;
}

// The window behind the controls: black, a dim map grid, a red rule under the
// intro box and a crest in the top left corner.
QImage background()
{
    QImage image(465, 352, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 0, 0), 1));
    for (int x = 0; x < image.width(); x += 16)
        p.drawLine(x, 148, x, image.height());
    for (int y = 148; y < image.height(); y += 16)
        p.drawLine(0, y, image.width(), y);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(0, 145, image.width(), 145);

    // Crest: a red star in a ring above the game's name.
    const QPointF c(64, 58);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 40, 40);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 14 : 34;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 20, 10));
    p.drawPath(star);
    QFont name(QStringLiteral("DejaVu Serif"), 11, QFont::Bold);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(name);
    p.setPen(QColor(220, 20, 10));
    p.drawText(QRectF(0, 104, 128, 30), Qt::AlignCenter, QStringLiteral("TORVANE"));
    return image;
}

// The map-size preview: a small sea with islands, stretched to any side.
QImage mapPreview()
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(QColor(20, 60, 170));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Lcg rng{5};
    for (int i = 0; i < 9; ++i) {
        const QPointF c(6 + rng.next() * 48, 6 + rng.next() * 48);
        const double r = 3 + rng.next() * 8;
        p.setBrush(QColor(40, 140, 40));
        p.drawEllipse(c, r, r * (0.6 + rng.next() * 0.6));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawRect(QRectF(1, 1, 58, 58));
    return image;
}

QImage icon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QRectF(0, 0, 32, 32));
    p.translate(3, 9);
    p.scale(0.3, 0.3);
    p.setBrush(Qt::black);
    p.drawPath(helicopter(0.3));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/resources/intro"));
    if (!QDir().mkpath(folder.path()))
        return 1;
    bool ok = true;
    for (int n = 1; n <= 10; ++n)
        ok &= savePng(frame(n), folder, QStringLiteral("intro%1.png").arg(n, 2, 10, QLatin1Char('0')));
    ok &= savePng(background(), folder, QStringLiteral("background.png"));
    ok &= savePng(mapPreview(), folder, QStringLiteral("mapsize.png"));
    ok &= savePng(icon(), folder, QStringLiteral("icon.png"));
    return ok ? 0 : 1;
}
