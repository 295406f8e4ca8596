// Draws the start-up title: sixteen frames of 480 x 100 in which the word
// TORVANE rises out of the dark as steel letters, its depth growing frame by
// frame until it stands lit, and the bullet hole the version is shot with
// (the hole at the left, its mask at the right, 20 x 20 each). Everything is
// drawn with QPainter from fixed numbers, so a re-run writes the same files.
//
//   cmake -S tools/title_pictures -B build-title -G Ninja && cmake --build build-title
//   QT_QPA_PLATFORM=offscreen ./build-title/title_pictures src/resources/title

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

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 100;
constexpr int kFrames = 16;

QPainterPath titlePath()
{
    QFont font(QStringLiteral("DejaVu Sans"), 10, QFont::Black);
    font.setPixelSize(72);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("TORVANE"));
    const QRectF box = path.boundingRect();
    return path.translated(-box.center() + QPointF(kWidth / 2.0, kHeight / 2.0 - 4));
}

// Frame f of 1..16: the extrusion deepens and the face brightens; the last
// frames add a sweep of light across the letters.
QImage frame(int f)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath face = titlePath();
    const double grow = static_cast<double>(f) / kFrames;
    const int depth = static_cast<int>(std::round(10 * grow));
    for (int d = depth; d >= 1; --d) {
        const int shade = 30 + static_cast<int>(70 * grow) - d * 4;
        p.fillPath(face.translated(d, d), QColor(shade, shade / 2, 0));
    }
    QLinearGradient steel(0, 10, 0, 90);
    const int light = 60 + static_cast<int>(195 * grow);
    steel.setColorAt(0.0, QColor(light, light, std::min(255, light + 20)));
    steel.setColorAt(0.5, QColor(light * 6 / 10, light * 6 / 10, light * 7 / 10));
    steel.setColorAt(1.0, QColor(light, light * 8 / 10, light * 4 / 10));
    p.fillPath(face, steel);
    p.setPen(QPen(QColor(255, 200, 80, static_cast<int>(255 * grow)), 1.5));
    p.drawPath(face);
    if (f > 10) {
        // A sweep of light runs across the finished letters.
        const double x = (f - 10) / 6.0 * kWidth;
        QLinearGradient sweep(x - 60, 0, x + 60, 0);
        sweep.setColorAt(0.0, QColor(255, 255, 255, 0));
        sweep.setColorAt(0.5, QColor(255, 255, 230, 150));
        sweep.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.save();
        p.setClipPath(face);
        p.fillRect(image.rect(), sweep);
        p.restore();
    }
    return image;
}

// The hole: a dark crater with a torn, lit rim and cracks, drawn on black
// (the OR copy leaves what is under black alone); the mask is white where
// the background must stay and black under the hole.
QImage bullet()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath hole;
    Lcg random{20};
    const QPointF centre(10, 10);
    for (int i = 0; i < 14; ++i) {
        const double angle = i * 2 * M_PI / 14;
        const double radius = 5.5 + 3.0 * random.next();
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            hole.moveTo(point);
        else
            hole.lineTo(point);
    }
    hole.closeSubpath();
    QRadialGradient rim(centre, 9);
    rim.setColorAt(0.0, QColor(20, 20, 20));
    rim.setColorAt(0.45, QColor(60, 55, 50));
    rim.setColorAt(0.8, QColor(200, 190, 170));
    rim.setColorAt(1.0, QColor(250, 240, 200));
    p.fillPath(hole, rim);
    p.fillRect(QRectF(8.5, 8.5, 3, 3), QColor(8, 8, 8));
    // The mask: everything white but the hole's shape.
    p.fillRect(20, 0, 20, 20, Qt::white);
    p.fillPath(hole.translated(20, 0), Qt::black);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int f = 1; f <= kFrames; ++f)
        ok &= savePng(frame(f), folder, QStringLiteral("title%1.png").arg(f, 2, 10, QLatin1Char('0')));
    ok &= savePng(bullet(), folder, QStringLiteral("bullet.png"));
    return ok ? 0 : 1;
}
