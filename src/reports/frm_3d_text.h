#pragma once
// frm3dText: the program's first window. A black, borderless, maximised
// screen on which the title rises in sixteen frames, the version is shot
// into the screen below it hole by hole, each hole hit by a tracer from the
// bottom centre, and "Continue" then opens the setup screen.

#include <QImage>
#include <QLine>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPushButton;

class Frm3dText : public QWidget {
    Q_OBJECT
public:
    explicit Frm3dText(QWidget* parent = nullptr);

    // The hidden picture every copy comes from: a title frame, later the
    // bullet hole and its mask side by side.
    QImage pic3dText;
    std::vector<QImage> iml3dText; // frames 1 to 16 (entry 0 empty)
    QImage imgBullet;              // hole at x 0, mask at x 20, 20 x 20 each
    QPushButton* cmd3dText = nullptr;

    void Form_Activate();
    void Vdo3dTextP();
    void Paint3dTextP(int16_t frame);
    void PaintBulletP(int16_t x, int16_t y);
    void cmd3dText_Click();

    // What the window shows, without the tracer.
    const QImage& screenImage() const { return screen_; }
    bool tracerVisible() const { return tracerVisible_; }
    QLine tracer() const { return tracer_; }
    QPoint bulletOrigin() const { return bulletOrigin_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void fitScreen();

    QImage screen_;
    QLine tracer_;
    bool tracerVisible_ = false;
    bool animated_ = false;
    QPoint titlePosition_;
    QPoint bulletOrigin_;
};

// The one start-up window: made, shown maximised, closed by the setup screen.
void showFrm3dText();
Frm3dText* frm3dText();
void unloadFrm3dText();

// The 24 holes that write "2.0", as offsets from the bullet origin.
struct BulletOffset {
    int16_t dx, dy;
};
extern const BulletOffset kBulletHoles[24];
