#include "reports/frm_video.h"

#include "display/form_widgets.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "reports/frm_video_state.h"

#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kPicture = 72;
constexpr int kBombedCityFrames = 9;
constexpr int16_t kSoftPop = 2;
constexpr int16_t kBombCitySound = 69;
// The window's outer size in twips: the height leaves the picture, the
// text and the button in view.
constexpr int32_t kWidthTwips = 5400;
constexpr int32_t kHeightTwips = 2190;

// Lets pending events run, sleeping a few milliseconds between them.
void runEventsBriefly()
{
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds from mark to now on a tick count that wraps at 32 bits.
int32_t ticksSince(int32_t mark)
{
    return static_cast<int32_t>(static_cast<uint32_t>(GetTickCount()) - static_cast<uint32_t>(mark));
}

} // namespace

FrmVideo::FrmVideo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmVideo"));
    setWindowTitle(QStringLiteral(" Video"));
    paintBackground(this, QColor(192, 192, 192));
    const QFont font = formFont(QStringLiteral("Bookman Old Style"), 8.25, true);

    picDisplay = makeNamed<PictureBox>(this, "picDisplay");
    picDisplay->setGeometry(8, 8, kPicture, kPicture);
    picDisplay->clear(QSize(kPicture, kPicture));
    picVideo = makeNamed<PictureBox>(this, "picVideo");
    picVideo->setGeometry(8, 8, kPicture, kPicture);
    picVideo->clear(QSize(kPicture, kPicture));
    picVideo->hide();

    imlVideo.resize(kBombedCityFrames + 1);
    for (int n = 1; n <= kBombedCityFrames; ++n)
        imlVideo[static_cast<size_t>(n)] = QImage(QStringLiteral(":/clips/bombcity%1.png").arg(n));

    lblVideo = makeNamed<QLabel>(this, "lblVideo");
    lblVideo->setFont(font);
    lblVideo->setAttribute(Qt::WA_TranslucentBackground);
    lblVideo->setWordWrap(true);
    lblVideo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    cmdVideo = makeNamed<QPushButton>(this, "cmdVideo", QStringLiteral("&Continue"));
    cmdVideo->setFont(font);
    connect(cmdVideo, &QPushButton::clicked, this, [this] { cmdVideo_Click(); });

    Form_Load();
}

void FrmVideo::Form_Load()
{
    guardP("frmVideo_Form_Load", [this] {
        const QSize outer(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
        // The caption bar and borders are the platform's; the inner area
        // takes what they leave (all of it where there are none).
        const int caption = 30;
        const int inner = std::max(outer.height() - caption, kPicture + 8 + 34);
        setFixedSize(outer.width(), inner);
        lblVideo->setGeometry(8 + kPicture + 10, 8, outer.width() - kPicture - 26, kPicture);
        cmdVideo->setGeometry(8, 8 + kPicture + 6, outer.width() - 16, 26);
        centreOnScreen(*this, outer);
    });
}

void FrmVideo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The clip starts once the window is on the screen, from the event loop
    // the modal showing runs, so the showing returns only after the clip.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmVideo::Form_Activate()
{
    guardP("frmVideo_Form_Activate", [this] {
        if (activated_ || unloaded_)
            return;
        activated_ = true;
        if (gbytVideoKind == VideoKind::BombedCity)
            VdoBombCityP();
    });
}

void FrmVideo::waitSince(int32_t mark, int32_t ms, bool atLeast)
{
    while (atLeast ? ticksSince(mark) < ms : ticksSince(mark) <= ms)
        runEventsBriefly();
}

void FrmVideo::VdoBombCityP()
{
    guardP("VdoBombCityP", [this] {
        PaintVideoP(1);
        int16_t frame = 1;
        int32_t mark = GetTickCount();
        SoundPlayP(kBombCitySound);
        waitSince(mark, 1500, true);
        // The mark is still the first one: frame 2 follows at once, the
        // others just over 150 ms apart.
        for (;;) {
            runEventsBriefly();
            if (ticksSince(mark) > 150) {
                ++frame;
                if (frame >= 10) {
                    PaintVideoP(1);
                    break;
                }
                PaintVideoP(frame);
                mark = GetTickCount();
            }
        }
        waitSince(GetTickCount(), 2000, false);
        done(QDialog::Accepted);
    });
}

void FrmVideo::PaintVideoP(int16_t frame)
{
    guardP("PaintVideoP", [this, frame] {
        // A window already closed by "Continue" while its clip runs on is
        // not drawn into any more.
        if (unloaded_)
            return;
        const QImage& picture = imlVideo.at(static_cast<size_t>(frame));
        if (picture.isNull())
            return;
        picVideo->setImage(picture);
        QImage shown = picDisplay->image();
        QPainter p(&shown);
        p.drawImage(QPoint(0, 0), picVideo->image(), QRect(0, 0, kPicture, kPicture));
        p.end();
        picDisplay->setImage(shown);
        currentFrame_ = frame;
    });
}

void FrmVideo::cmdVideo_Click()
{
    guardP("frmVideo_cmdVideo_Click", [this] {
        SoundPlayP(kSoftPop);
        done(QDialog::Accepted);
    });
}

void FrmVideo::done(int result)
{
    if (unloaded_)
        return;
    unloaded_ = true;
    QDialog::done(result);
}

void showVideoWindowModal(const std::string& caption, const std::string& text, uint8_t kind)
{
    guardP("showVideoWindowModal", [&] {
        FrmVideo form;
        form.setWindowTitle(plainTitle(QString::fromStdString(caption)));
        QString shown = QString::fromStdString(text);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        form.lblVideo->setText(shown);
        form.PaintVideoP(1);
        gbytVideoKind = kind;
        prompts().showModal(form);
    });
}
