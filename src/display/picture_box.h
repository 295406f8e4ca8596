#pragma once
// A picture control: shows a QImage (its persistent drawing) and hands mouse
// and key events to whoever owns the form, in the arguments the game's
// handlers take (Button 1 left, 2 right, 4 middle; Shift 1 Shift, 2 Ctrl,
// 4 Alt; X and Y in pixels of the picture). Used for the main window's
// pictures and the pictures of the other forms.

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

class QKeyEvent;
class QMouseEvent;

// Button and Shift values of the handlers' mouse and key events.
int16_t mouseButtonOf(const QMouseEvent& e);   // the button that changed
int16_t mouseButtonsHeld(const QMouseEvent& e); // every button held (move events)
int16_t shiftStateOf(Qt::KeyboardModifiers m);
// The key code of a key event (letters and digits are their ASCII codes,
// arrows 37 to 40, F1 112...), 0 for keys that have none.
int16_t keyCodeOf(const QKeyEvent& e);

using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;
using KeyHandler = std::function<void(int16_t keyCode, int16_t shift)>;

// Hands e to handler, if there is one, with the given Button value.
void sendMouse(const MouseHandler& handler, int16_t button, const QMouseEvent& e);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& name = {});

    // The picture's persistent drawing; painters draw into it, then update().
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    // A fresh drawing of the given size filled with the background colour.
    void clear(QSize size);
    void setBackground(const QColor& c);
    // Stretch the picture to the control's size (image controls do).
    void setStretch(bool on) { stretch_ = on; update(); }
    void setBorder(bool on) { border_ = on; update(); }

    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    KeyHandler onKeyDown;
    std::function<void()> onClick, onDblClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage image_;
    QColor background_{192, 192, 192};
    bool stretch_ = false;
    bool border_ = false;
    bool pressedInside_ = false;
};

// A rectangle outline drawn over a picture (locator frames, selection
// frames); it never takes the mouse, so clicks reach the picture beneath.
class ShapeBox : public QWidget {
    Q_OBJECT
public:
    explicit ShapeBox(QWidget* parent, const QString& name, const QColor& border, int borderWidth = 1,
                      Qt::PenStyle style = Qt::SolidLine);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor border_;
    int width_;
    Qt::PenStyle style_;
};
