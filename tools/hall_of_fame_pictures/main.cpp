// Draws the hall of fame's picture strip, 282 x 62 pixels in 24-bit colour:
// the word GREATEST with an arrow pointing right, a small photograph of a
// battleship at sea, and the word GENERALS with an arrow pointing left.
// halloffame1.png is the strip at rest; halloffame2.png and halloffame3.png
// show the battleship's forward guns firing, the third with the larger
// flash. Everything comes from fixed numbers, so a re-run writes the same
// files.
//
//   cmake -S tools/hall_of_fame_pictures -B build-fame -G Ninja && cmake --build build-fame
//   ./build-fame/hall_of_fame_pictures src/resources/scores

#include "shared/picture_files.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kWidth = 282;
constexpr int kHeight = 62;
// The photograph in the middle of the strip.
const QRect kPhoto(94, 3, 94, 56);
// Where the forward guns' muzzles point (inside the photograph).
const QPointF kMuzzle(kPhoto.left() + 20.5, kPhoto.top() + 30.5);

const QColor kPanel(28, 36, 64);
const QColor kGold(232, 192, 72);
const QColor kGoldDark(150, 104, 24);

void word(QPainter& p, const QRect& box, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Serif Condensed"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0));
    p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(kGold);
    p.drawText(box, Qt::AlignCenter, text);
}

// A broad arrow along y from x0 to x1 (pointing at x1).
void arrow(QPainter& p, double x0, double x1, double y)
{
    const double dir = x1 > x0 ? 1.0 : -1.0;
    const double head = 12.0;
    QPainterPath path;
    path.moveTo(x0, y - 3);
    path.lineTo(x1 - dir * head, y - 3);
    path.lineTo(x1 - dir * head, y - 8);
    path.lineTo(x1, y);
    path.lineTo(x1 - dir * head, y + 8);
    path.lineTo(x1 - dir * head, y + 3);
    path.lineTo(x0, y + 3);
    path.closeSubpath();
    QLinearGradient shine(0, y - 8, 0, y + 8);
    shine.setColorAt(0.0, kGold.lighter(130));
    shine.setColorAt(0.5, kGold);
    shine.setColorAt(1.0, kGoldDark);
    p.setPen(QPen(QColor(60, 40, 10), 1));
    p.setBrush(shine);
    p.drawPath(path);
}

void panel(QPainter& p)
{
    QLinearGradient back(0, 0, 0, kHeight);
    back.setColorAt(0.0, kPanel.lighter(140));
    back.setColorAt(1.0, kPanel.darker(130));
    p.fillRect(0, 0, kWidth, kHeight, back);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
    word(p, QRect(2, 6, 90, 24), QStringLiteral("GREATEST"));
    arrow(p, 12, 86, 43);
    word(p, QRect(190, 6, 90, 24), QStringLiteral("GENERALS"));
    arrow(p, 270, 196, 43);
}

// The battleship broadside, bow to the left, on a grey sea under a hazy sky.
void battleship(QPainter& p)
{
    const QRectF photo(kPhoto);
    const double horizon = photo.top() + 34;
    QLinearGradient sky(0, photo.top(), 0, horizon);
    sky.setColorAt(0.0, QColor(120, 140, 165));
    sky.setColorAt(1.0, QColor(200, 205, 205));
    p.fillRect(QRectF(photo.left(), photo.top(), photo.width(), horizon - photo.top()), sky);
    QLinearGradient sea(0, horizon, 0, photo.bottom());
    sea.setColorAt(0.0, QColor(90, 105, 115));
    sea.setColorAt(1.0, QColor(40, 52, 62));
    p.fillRect(QRectF(photo.left(), horizon, photo.width(), photo.bottom() - horizon + 1), sea);

    const double water = horizon + 8;
    const double x0 = photo.left() + 8;
    const double x1 = photo.right() - 6;
    const QColor steel(70, 76, 82);
    const QColor steelLight(118, 124, 130);
    p.setPen(Qt::NoPen);

    // Hull: a raked bow on the left, a rounded stern on the right.
    QPainterPath hull;
    hull.moveTo(x0, water - 7);
    hull.lineTo(x1 - 4, water - 6);
    hull.quadTo(x1, water - 5, x1 - 2, water);
    hull.lineTo(x0 + 8, water);
    hull.closeSubpath();
    p.setBrush(steel);
    p.drawPath(hull);
    p.setBrush(steelLight);
    p.drawRect(QRectF(x0 + 2, water - 7, x1 - x0 - 8, 1.2));

    // Superstructure, funnel and mast amidships.
    const double mid = (x0 + x1) / 2;
    p.setBrush(steel);
    p.drawRect(QRectF(mid - 16, water - 12, 30, 5));
    p.drawRect(QRectF(mid - 10, water - 17, 16, 5));
    p.drawRect(QRectF(mid - 6, water - 22, 7, 5));
    p.setBrush(QColor(55, 58, 62));
    p.drawRect(QRectF(mid + 5, water - 19, 5, 8));
    p.setPen(QPen(QColor(50, 54, 58), 1));
    p.drawLine(QPointF(mid - 3, water - 22), QPointF(mid - 3, water - 31));
    p.drawLine(QPointF(mid - 6, water - 28), QPointF(mid, water - 28));
    p.setPen(Qt::NoPen);

    // Turrets: two forward, one aft, their barrels raised towards the bow
    // and the stern.
    const auto turret = [&](double x, double y, double dir) {
        p.setBrush(steel);
        p.drawRoundedRect(QRectF(x - 4, y - 3, 8, 4), 1.5, 1.5);
        p.setPen(QPen(QColor(55, 60, 66), 1.3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x + dir * 3, y - 2), QPointF(x + dir * 11, y - 4.5));
        p.setPen(Qt::NoPen);
    };
    turret(x0 + 20, water - 7, -1);
    turret(x0 + 28, water - 10, -1);
    turret(x1 - 16, water - 7, 1);

    // Bow wave and wake.
    p.setPen(QPen(QColor(225, 230, 230), 1));
    p.drawLine(QPointF(x0 + 6, water + 0.5), QPointF(x0 + 14, water + 0.5));
    p.drawLine(QPointF(x1 - 2, water + 1.5), QPointF(x1 + 5, water + 2.5));
    p.setPen(Qt::NoPen);
}

// The guns' flash and smoke at the forward muzzles; size 1 or 2.
void firing(QPainter& p, int size)
{
    const double r = size == 1 ? 7.0 : 13.0;
    const QPointF centre(kMuzzle.x() - r * 0.55, kMuzzle.y() - r * 0.2);
    // Smoke blown back over the bow.
    p.setPen(Qt::NoPen);
    Lcg rnd{static_cast<uint32_t>(11 + size)};
    for (int k = 0; k < 6 * size; ++k) {
        const QPointF puff(centre.x() + (rnd.next() - 0.3) * r * 1.6, centre.y() - rnd.next() * r * 0.9);
        p.setBrush(QColor(150, 150, 150, 110));
        p.drawEllipse(puff, r * 0.35, r * 0.28);
    }
    QRadialGradient flash(centre, r);
    flash.setColorAt(0.0, QColor(255, 255, 230));
    flash.setColorAt(0.25, QColor(255, 236, 120));
    flash.setColorAt(0.6, QColor(255, 150, 30, 220));
    flash.setColorAt(1.0, QColor(220, 60, 10, 0));
    p.setBrush(flash);
    p.drawEllipse(centre, r, r * 0.75);
    // Streaks of the shells leaving.
    p.setPen(QPen(QColor(255, 240, 170), 1));
    p.drawLine(centre, QPointF(centre.x() - r * 1.4, centre.y() - r * 0.5));
    p.drawLine(QPointF(centre.x(), centre.y() + 2), QPointF(centre.x() - r * 1.3, centre.y() - r * 0.25));
}

// Film grain over the photograph only, as a printed picture would have.
void grain(QImage& image, uint32_t seed)
{
    Lcg rnd{seed};
    for (int y = kPhoto.top(); y <= kPhoto.bottom(); ++y)
        for (int x = kPhoto.left(); x <= kPhoto.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = static_cast<int>((rnd.next() - 0.5) * 16);
            image.setPixelColor(x, y, QColor(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                                             std::clamp(c.blue() + d, 0, 255)));
        }
}

QImage strip(int flash)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    panel(p);
    p.setClipRect(kPhoto);
    battleship(p);
    if (flash > 0)
        firing(p, flash);
    p.setClipping(false);
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kPhoto.adjusted(-1, -1, 0, 0));
    p.end();
    grain(image, 7);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/resources/scores"));
    if (!QDir().mkpath(folder.path()))
        return 1;
    bool ok = true;
    for (int frame = 1; frame <= 3; ++frame)
        ok &= savePng(strip(frame - 1), folder, QStringLiteral("halloffame%1.png").arg(frame));
    return ok ? 0 : 1;
}
