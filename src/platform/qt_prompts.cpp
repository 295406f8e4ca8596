/*
 * Implements the Prompts interface with Qt dialogs and picks which Prompts object prompts()
 * returns. A message box style is split into a button set (low three bits) and an icon (bits 0x10
 * to 0x40). The box is shown modally, and the button pressed is mapped back to the Mb answer
 * values. An installed object comes before the default one, and the default comes before the
 * built-in Qt dialogs.
 */
#include "platform/prompts.h"

#include "platform/held_text.h"
#include "platform/plain_text.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

namespace {

QMessageBox::StandardButtons buttonsFor(int style)
{
    // For example, Mb::YesNo + Mb::Question is 36. Here 36 & 7 gives 4 (Yes and No buttons), and
    // 36 & 0x70 in iconFor gives 32 (the question icon).
    switch (style & 7) {
    case Mb::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Mb::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Mb::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & 0x70) {
    case Mb::Critical: return QMessageBox::Critical;
    case Mb::Question: return QMessageBox::Question;
    case Mb::Exclamation: return QMessageBox::Warning;
    case Mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A start's progress window stays on top of every other window: while one
// is shown, a box would open behind it unless it stays on top as well.
bool aWindowStaysOnTop()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

class QtPrompts final : public Prompts {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override
    {
        // The text and the title often hold a name or a city name: the box
        // shows them as the characters they hold.
        QMessageBox box(iconFor(style), plainTitle(QString::fromStdString(title)), QString(), buttonsFor(style),
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.setText(QString::fromStdString(text));
        if (aWindowStaysOnTop())
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
        // Any result other than Yes, No or Cancel, Ok included, is reported as Mb::Ok.
        switch (box.exec()) {
        case QMessageBox::Yes: return Mb::Yes;
        case QMessageBox::No: return Mb::No;
        case QMessageBox::Cancel: return Mb::Cancel;
        default: return Mb::Ok;
        }
    }

    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                                  QString::fromStdString(prompt), QLineEdit::Normal,
                                  lettersOf(defaultText), &ok);
        // A cancelled box gives nullopt, while an accepted empty field gives an empty string.
        if (!ok)
            return std::nullopt;
        return answer.toStdString();
    }

    int showModal(QDialog& form) override { return form.exec(); }
};

Prompts* gInstalled = nullptr;
Prompts* gDefault = nullptr;

} // namespace

Prompts& prompts()
{
    // The Qt-backed object is built on the first call, whichever object that call returns.
    static QtPrompts real;
    if (gInstalled)
        return *gInstalled;
    return gDefault ? *gDefault : real;
}

void setPrompts(Prompts* p) { gInstalled = p; }

void setDefaultPrompts(Prompts* p) { gDefault = p; }

bool isModalBoxOpenBesides(const std::vector<QDialog*>& boxes)
{
    const QWidget* top = QApplication::activeModalWidget();
    // Pointers are compared as they are, so a given box counts only if it is itself the active
    // modal widget.
    return top && std::find(boxes.begin(), boxes.end(), top) == boxes.end();
}

void closeModalBox(QDialog& box) { box.close(); }
