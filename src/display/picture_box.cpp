/*
 * Turns Qt mouse and key events into small integer codes and hands them to optional handlers.
 * Buttons and modifiers each become bits 1, 2 and 4, and keys become fixed codes. PictureBox
 * paints its background, then its image (stretched or at the corner), then an optional border, and
 * it derives clicks from press and release pairs. ShapeBox only draws an outline rectangle and
 * lets mouse events pass through it.
 */
#include "display/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// This is only the button that changed in this event; any other button gives 0.
int16_t mouseButtonOf(const QMouseEvent& e)
{
    switch (e.button()) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// These are all buttons held during a move, added as bits; left and right held together give 3.
int16_t mouseButtonsHeld(const QMouseEvent& e)
{
    int16_t b = 0;
    if (e.buttons() & Qt::LeftButton)
        b |= 1;
    if (e.buttons() & Qt::RightButton)
        b |= 2;
    if (e.buttons() & Qt::MiddleButton)
        b |= 4;
    return b;
}

// Modifiers combine as bits, so Control with Shift gives 3.
int16_t shiftStateOf(Qt::KeyboardModifiers m)
{
    int16_t s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

int16_t keyCodeOf(const QKeyEvent& e)
{
    const int k = e.key();
    // Letters and top-row digits keep Qt's value, which equals their upper-case ASCII code.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        // Keypad digits become 96 plus the digit, so keypad 5 gives 101.
        if (e.modifiers() & Qt::KeypadModifier && k >= Qt::Key_0 && k <= Qt::Key_9)
            return static_cast<int16_t>(96 + (k - Qt::Key_0));
        return static_cast<int16_t>(k);
    }
    // F1 gives 112 and F16 gives 127.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16)
        return static_cast<int16_t>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Any key not listed gives 0.
    default: return 0;
    }
}

void sendMouse(const MouseHandler& handler, int16_t button, const QMouseEvent& e)
{
    // With no handler the event is dropped, and positions are passed in widget coordinates as
    // floats.
    if (handler)
        handler(button, shiftStateOf(e.modifiers()), static_cast<float>(e.position().x()),
                static_cast<float>(e.position().y()));
}

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
}

void PictureBox::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void PictureBox::clear(QSize size)
{
    // The new picture is made at the given size and filled with the current background colour.
    image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image_.fill(background_);
    update();
}

void PictureBox::setBackground(const QColor& c)
{
    background_ = c;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (!image_.isNull()) {
        if (stretch_)
            p.drawImage(rect(), image_);
        else
            p.drawImage(0, 0, image_);
    }
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    pressedInside_ = true;
    sendMouse(onMouseDown, mouseButtonOf(*e), *e);
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { sendMouse(onMouseMove, mouseButtonsHeld(*e), *e); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    sendMouse(onMouseUp, mouseButtonOf(*e), *e);
    // A click is a press and release of the left button over the control.
    const bool click = pressedInside_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // The flag is reset on every release, so a release whose press began elsewhere is never a
    // click.
    pressedInside_ = false;
    if (click && onClick)
        onClick();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Without a double-click handler, the second press is sent on as an ordinary press to
    // onMouseDown.
    if (onDblClick)
        onDblClick();
    else
        mousePressEvent(e);
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    // Without onKeyDown, the key goes to QWidget's own handling.
    if (onKeyDown)
        onKeyDown(keyCodeOf(*e), shiftStateOf(e->modifiers()));
    else
        QWidget::keyPressEvent(e);
}

ShapeBox::ShapeBox(QWidget* parent, const QString& name, const QColor& border, int borderWidth, Qt::PenStyle style)
    : QWidget(parent), border_(border), width_(borderWidth), style_(style)
{
    setObjectName(name);
    // Clicks pass through the outline to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(border_, width_, style_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // The rectangle is inset by half the pen width so the stroke stays inside; an odd width trims
    // one more pixel on the right and bottom, so width 3 gives adjusted(1, 1, -2, -2).
    const int inset = width_ / 2;
    p.drawRect(rect().adjusted(inset, inset, -inset - (width_ % 2), -inset - (width_ % 2)));
}
