#include "reports/frm_3d_text.h"

#include "display/form_widgets.h"
#include "display/sounds.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/frm_game_setup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <utility>

namespace {

constexpr int kTitleWidth = 480;
constexpr int kTitleHeight = 100;
// The block each frame is copied as: taller than a frame, the rows below it
// black.
constexpr int kTitleBlockHeight = 170;
constexpr int kPatternWidth = 180;
constexpr int kPatternHeight = 100;
constexpr int kHole = 20;

constexpr int16_t kTitleSound = 70;
constexpr int16_t kShotSound = 41;
constexpr int16_t kHammerSound = 71;

Frm3dText* gOpen = nullptr;

// Halves go to the even neighbour.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

QImage resourcePicture(const QString& name)
{
    return QImage(QStringLiteral(":/title/") + name).convertToFormat(QImage::Format_RGB32);
}

} // namespace

const BulletOffset kBulletHoles[24] = {
    {0, 0},    {20, 0},  {40, 0},  {40, 20},  {40, 40},   {20, 40},   {0, 40},    {0, 60},
    {0, 80},   {20, 80}, {40, 80}, {80, 80},  {120, 80},  {120, 60},  {120, 40},  {120, 20},
    {120, 0},  {140, 0}, {160, 0}, {160, 20}, {160, 40},  {160, 60},  {160, 80},  {140, 80},
};

Frm3dText::Frm3dText(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("frm3dText");
    setWindowTitle(QStringLiteral("Torvane"));
    paintBackground(this, Qt::black);
    iml3dText.resize(17);
    for (int f = 1; f <= 16; ++f)
        iml3dText[static_cast<size_t>(f)] = resourcePicture(QStringLiteral("title%1.png").arg(f, 2, 10, QLatin1Char('0')));
    imgBullet = resourcePicture(QStringLiteral("bullet.png"));
    cmd3dText = makeNamed<QPushButton>(this, "cmd3dText", QStringLiteral("Continue"));
    cmd3dText->hide();
    connect(cmd3dText, &QPushButton::clicked, this, [this] { cmd3dText_Click(); });
}

void Frm3dText::resizeEvent(QResizeEvent* e)
{
    fitScreen();
    QWidget::resizeEvent(e);
}

// The persistent image follows the window's size, keeping what it shows.
void Frm3dText::fitScreen()
{
    if (screen_.size() == size())
        return;
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(Qt::black);
    QPainter(&grown).drawImage(0, 0, screen_);
    screen_ = std::move(grown);
}

void Frm3dText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, screen_);
    if (tracerVisible_) {
        p.setPen(QPen(QColor(255, 255, 192), 3));
        p.drawLine(tracer_);
    }
}

// The animation starts when the window first comes up: activation alone is
// not enough where no window manager hands out the focus.
void Frm3dText::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

bool Frm3dText::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
    return QWidget::event(e);
}

// Runs the animation once: a second activation (the window brought back to
// the front) leaves the finished screen as it is.
void Frm3dText::Form_Activate()
{
    guardP("frm3dText_Form_Activate", [this] {
        if (std::exchange(animated_, true))
            return;
        PauseP(1.0f);
        Vdo3dTextP();
    });
}

void Frm3dText::Vdo3dTextP()
{
    guardP("Vdo3dTextP", [this] {
        fitScreen();
        const int w = width(), h = height();
        titlePosition_ = QPoint(roundEven((w - kTitleWidth) / 2.0), roundEven((h - kTitleHeight) / 2.0));
        bulletOrigin_ = QPoint(roundEven((w - kPatternWidth) / 2.0), titlePosition_.y() + kTitleHeight);
        tracer_.setP1(QPoint(w / 2, h));
        SoundPlayP(kTitleSound);
        for (int16_t frame = 1; frame <= 16; ++frame) {
            Paint3dTextP(frame);
            PauseP(0.12f);
        }
        PauseP(1.5f);
        Paint3dTextP(16);
        pic3dText = imgBullet;
        tracerVisible_ = true;
        for (const BulletOffset& hole : kBulletHoles)
            PaintBulletP(static_cast<int16_t>(bulletOrigin_.x() + hole.dx),
                         static_cast<int16_t>(bulletOrigin_.y() + hole.dy));
        SoundStopP();
        tracerVisible_ = false;
        update();
        PauseP(2.0f);
        SoundPlayP(kHammerSound);
        cmd3dText->adjustSize();
        cmd3dText->move((w - cmd3dText->width()) / 2, bulletOrigin_.y() + kPatternHeight + 10);
        cmd3dText->show();
        cmd3dText->raise();
    });
}

// A frame is copied as a 170-row block: the rows below the 100-row picture
// are black, never whatever lay beyond it.
void Frm3dText::Paint3dTextP(int16_t frame)
{
    guardP("Paint3dTextP", [this, frame] {
        pic3dText = iml3dText.at(static_cast<size_t>(frame));
        QPainter p(&screen_);
        p.fillRect(titlePosition_.x(), titlePosition_.y(), kTitleWidth, kTitleBlockHeight, Qt::black);
        p.drawImage(titlePosition_, pic3dText, QRect(0, 0, kTitleWidth, kTitleHeight));
        p.end();
        repaint();
    });
}

// The mask is ANDed in, then the hole ORed over it: the pixels around the
// hole inside its square stay as they were.
void Frm3dText::PaintBulletP(int16_t x, int16_t y)
{
    guardP("PaintBulletP", [this, x, y] {
        for (int row = 0; row < kHole; ++row) {
            const int sy = y + row;
            if (sy < 0 || sy >= screen_.height() || row >= pic3dText.height())
                continue;
            auto* line = reinterpret_cast<QRgb*>(screen_.scanLine(sy));
            const auto* picture = reinterpret_cast<const QRgb*>(pic3dText.constScanLine(row));
            for (int column = 0; column < kHole; ++column) {
                const int sx = x + column;
                if (sx < 0 || sx >= screen_.width() || kHole + column >= pic3dText.width())
                    continue;
                line[sx] = ((line[sx] & picture[kHole + column]) | picture[column]) | 0xFF000000u;
            }
        }
        tracer_.setP2(QPoint(x + kHole / 2, y + kHole / 2));
        SoundPlayP(kShotSound);
        PauseP(0.03f);
        repaint();
    });
}

void Frm3dText::cmd3dText_Click()
{
    guardP("frm3dText_cmd3dText_Click", [] { showFrmGameSetup(); });
}

void showFrm3dText()
{
    if (!gOpen)
        gOpen = new Frm3dText;
    // Sized to the screen first: without a window manager a maximise alone
    // leaves the window at its first size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        gOpen->setGeometry(screen->availableGeometry());
    gOpen->showMaximized();
}

Frm3dText* frm3dText() { return gOpen; }

void unloadFrm3dText()
{
    if (Frm3dText* form = std::exchange(gOpen, nullptr))
        form->deleteLater();
}
