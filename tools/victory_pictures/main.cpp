// Draws the two pictures of the victory screen, 325 x 200 pixels in sixteen
// shades of grey like an old press photograph: soldiers raising a flag on a
// hilltop (victory) and a ruined city burning at night (defeat). Everything
// is drawn with QPainter from fixed numbers, so a re-run writes the same
// files.
//
//   cmake -S tools/victory_pictures -B build-victory -G Ninja && cmake --build build-victory
//   ./build-victory/victory_pictures src/resources/victory

#include "shared/picture_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 200;

QColor grey(int level) { return QColor(level, level, level); }

// A soldier's silhouette leaning into the pole: body along the lean, arms up
// to the grip, helmet on top.
void soldier(QPainter& p, QPointF feet, double lean, double size, QPointF grip, int shade)
{
    const double s = size;
    const QPointF hip(feet.x() + std::sin(lean) * s * 0.45, feet.y() - std::cos(lean) * s * 0.45);
    const QPointF shoulder(hip.x() + std::sin(lean) * s * 0.4, hip.y() - std::cos(lean) * s * 0.4);
    QPen limb(grey(shade), s * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(limb);
    // Legs apart, one braced behind.
    p.drawLine(hip, QPointF(feet.x() - s * 0.16, feet.y()));
    p.drawLine(hip, QPointF(feet.x() + s * 0.14, feet.y() - s * 0.02));
    // Body with its pack.
    QPen body(grey(shade), s * 0.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(body);
    p.drawLine(hip, shoulder);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(shade));
    p.drawEllipse(QPointF((hip.x() + shoulder.x()) / 2 - s * 0.1, (hip.y() + shoulder.y()) / 2), s * 0.1, s * 0.14);
    // Arms to the pole.
    p.setPen(limb);
    p.drawLine(shoulder, grip);
    p.drawLine(shoulder, QPointF(grip.x() - s * 0.04, grip.y() + s * 0.12));
    // Helmet.
    const QPointF head(shoulder.x() + std::sin(lean) * s * 0.12, shoulder.y() - std::cos(lean) * s * 0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(shade));
    p.drawEllipse(head, s * 0.09, s * 0.08);
    p.drawPie(QRectF(head.x() - s * 0.12, head.y() - s * 0.12, s * 0.24, s * 0.2), 0, 180 * 16);
}

QImage victoryPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A bright, clouded sky, lighter towards the horizon.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, grey(120));
    sky.setColorAt(0.7, grey(215));
    sky.setColorAt(1.0, grey(235));
    p.fillRect(image.rect(), sky);
    Lcg rnd{7};
    for (int c = 0; c < 26; ++c) {
        const QPointF centre(rnd.next() * kWidth, 20 + rnd.next() * 90);
        const double r = 12 + rnd.next() * 26;
        QRadialGradient cloud(centre, r);
        cloud.setColorAt(0.0, QColor(245, 245, 245, 170));
        cloud.setColorAt(1.0, QColor(245, 245, 245, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(cloud);
        p.drawEllipse(centre, r * 1.8, r);
    }

    // The hilltop: a dark ridge rising from the right, rubble and broken
    // stumps on its crest.
    QPainterPath hill;
    hill.moveTo(0, kHeight);
    hill.lineTo(0, 178);
    hill.cubicTo(60, 170, 120, 150, 175, 138);
    hill.cubicTo(215, 130, 260, 134, 325, 150);
    hill.lineTo(325, kHeight);
    hill.closeSubpath();
    QLinearGradient ground(0, 130, 0, kHeight);
    ground.setColorAt(0.0, grey(70));
    ground.setColorAt(1.0, grey(30));
    p.setBrush(ground);
    p.drawPath(hill);
    for (int k = 0; k < 40; ++k) {
        const double x = rnd.next() * kWidth;
        const double y = 150 + rnd.next() * 45;
        p.setBrush(grey(40 + static_cast<int>(rnd.next() * 50)));
        p.drawEllipse(QPointF(x, y), 2 + rnd.next() * 4, 1 + rnd.next() * 2);
    }
    p.setPen(QPen(grey(35), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(252, 136), QPointF(258, 112));
    p.drawLine(QPointF(290, 142), QPointF(284, 124));

    // The pole, half raised, with the flag streaming in the wind.
    const QPointF base(182, 138);
    const QPointF top(222, 34);
    p.setPen(QPen(grey(25), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, top);
    QPainterPath flag;
    flag.moveTo(top);
    flag.cubicTo(top.x() + 20, top.y() - 8, top.x() + 40, top.y() + 8, top.x() + 66, top.y() + 2);
    flag.lineTo(top.x() + 60, top.y() + 40);
    flag.cubicTo(top.x() + 36, top.y() + 46, top.x() + 18, top.y() + 30, top.x() - 6, top.y() + 38);
    flag.closeSubpath();
    p.setPen(QPen(grey(40), 1));
    p.setBrush(grey(90));
    p.drawPath(flag);
    // A pale band and a star: the flag of no nation in particular.
    p.save();
    p.setClipPath(flag);
    p.setPen(QPen(grey(190), 9));
    p.drawLine(QPointF(top.x() - 10, top.y() + 21), QPointF(top.x() + 70, top.y() + 19));
    QPainterPath star;
    const QPointF centre(top.x() + 30, top.y() + 20);
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 3.5 : 8.5;
        const double a = -M_PI / 2 + k * M_PI / 5;
        const QPointF corner(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (k == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(grey(45));
    p.drawPath(star);
    p.restore();

    // Five soldiers heaving the pole up, the last one reaching.
    soldier(p, QPointF(160, 146), 0.55, 44, QPointF(193, 114), 18);
    soldier(p, QPointF(174, 142), 0.45, 46, QPointF(199, 104), 28);
    soldier(p, QPointF(190, 140), 0.25, 45, QPointF(204, 92), 14);
    soldier(p, QPointF(206, 140), -0.1, 44, QPointF(207, 86), 24);
    soldier(p, QPointF(140, 150), 0.75, 40, QPointF(186, 124), 20);
    return image;
}

QImage defeatPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A night sky lit from below by the fires.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, grey(10));
    sky.setColorAt(0.6, grey(60));
    sky.setColorAt(1.0, grey(120));
    p.fillRect(image.rect(), sky);

    Lcg rnd{31};
    // Smoke rolling up from the fires.
    for (int k = 0; k < 60; ++k) {
        const double x = 20 + rnd.next() * 290;
        const double y = 10 + rnd.next() * 110;
        const double r = 10 + rnd.next() * 22;
        QRadialGradient smoke(QPointF(x, y), r);
        const int level = 40 + static_cast<int>(rnd.next() * 50);
        smoke.setColorAt(0.0, QColor(level, level, level, 150));
        smoke.setColorAt(1.0, QColor(level, level, level, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(smoke);
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
    }

    // The skyline: broken towers, jagged tops, empty windows.
    const int ground = 168;
    int x = 0;
    while (x < kWidth) {
        const int w = 18 + static_cast<int>(rnd.next() * 30);
        const int h = 30 + static_cast<int>(rnd.next() * 75);
        QPainterPath tower;
        tower.moveTo(x, ground);
        tower.lineTo(x, ground - h);
        // A broken top: a few teeth.
        const int teeth = 2 + static_cast<int>(rnd.next() * 3);
        for (int t = 1; t <= teeth; ++t)
            tower.lineTo(x + w * t / double(teeth), ground - h + (t % 2 ? 8 + rnd.next() * 16 : -rnd.next() * 6));
        tower.lineTo(x + w, ground);
        tower.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(grey(12 + static_cast<int>(rnd.next() * 20)));
        p.drawPath(tower);
        for (int wy = ground - h + 20; wy < ground - 8; wy += 10)
            for (int wx = x + 4; wx < x + w - 6; wx += 8)
                if (rnd.next() < 0.35) {
                    // A window lit by the fire inside.
                    p.setBrush(grey(150 + static_cast<int>(rnd.next() * 90)));
                    p.drawRect(QRectF(wx, wy, 3, 4));
                }
        x += w + static_cast<int>(rnd.next() * 6);
    }

    // Fires along the street, bright cores under tall flames.
    for (int k = 0; k < 9; ++k) {
        const double fx = 15 + k * 36 + rnd.next() * 14;
        const double fh = 30 + rnd.next() * 45;
        QRadialGradient glow(QPointF(fx, ground), fh);
        glow.setColorAt(0.0, QColor(255, 255, 255, 230));
        glow.setColorAt(0.4, QColor(200, 200, 200, 140));
        glow.setColorAt(1.0, QColor(120, 120, 120, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(fx, ground), fh * 0.6, fh);
        // Tongues of flame of uneven height, licking to either side.
        const int tongues = 3 + static_cast<int>(rnd.next() * 3);
        for (int t = 0; t < tongues; ++t) {
            const double tx = fx + (t - tongues / 2.0) * 5 + rnd.next() * 4;
            const double th = fh * (0.45 + rnd.next() * 0.55);
            const double lean = (rnd.next() - 0.5) * 14;
            QPainterPath flame;
            flame.moveTo(tx - 6, ground);
            flame.cubicTo(tx - 10, ground - th * 0.4, tx + lean - 4, ground - th * 0.7, tx + lean, ground - th);
            flame.cubicTo(tx + lean * 0.3 + 3, ground - th * 0.6, tx + 9, ground - th * 0.3, tx + 6, ground);
            flame.closeSubpath();
            QLinearGradient heat(0, ground, 0, ground - th);
            heat.setColorAt(0.0, grey(255));
            heat.setColorAt(0.6, grey(200));
            heat.setColorAt(1.0, QColor(130, 130, 130, 60));
            p.setBrush(heat);
            p.drawPath(flame);
        }
    }

    // Rubble in the foreground.
    p.setBrush(grey(20));
    p.drawRect(QRectF(0, ground, kWidth, kHeight - ground));
    for (int k = 0; k < 70; ++k) {
        const double rx = rnd.next() * kWidth;
        const double ry = ground + rnd.next() * (kHeight - ground);
        QPainterPath stone;
        stone.moveTo(rx, ry);
        stone.lineTo(rx + 3 + rnd.next() * 8, ry - 1 - rnd.next() * 5);
        stone.lineTo(rx + 6 + rnd.next() * 8, ry + 2);
        stone.closeSubpath();
        p.setBrush(grey(30 + static_cast<int>(rnd.next() * 70)));
        p.drawPath(stone);
    }
    return image;
}

// Sixteen shades of grey with a little film grain.
QImage pressPhotograph(const QImage& picture, uint32_t seed)
{
    QImage out(picture.size(), QImage::Format_Grayscale8);
    Lcg rnd{seed};
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const double grain = (rnd.next() - 0.5) * 14;
            const double v = std::clamp(qGray(picture.pixel(x, y)) + grain, 0.0, 255.0);
            line[x] = static_cast<uchar>(std::lround(v / 17.0) * 17);
        }
    }
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/resources/victory"));
    if (!QDir().mkpath(folder.path()))
        return 1;
    bool ok = savePng(pressPhotograph(victoryPicture(), 3), folder, QStringLiteral("victory.png"));
    ok &= savePng(pressPhotograph(defeatPicture(), 5), folder, QStringLiteral("defeat.png"));
    return ok ? 0 : 1;
}
