/*
 * Shows the named message boxes and forms as real modal boxes, each in its own exec loop, while a
 * 5 ms timer inside that loop first reports the box as shown, then waits for answerWhen or the
 * longest wait, then takes the plan's answer and closes the box with it. Boxes not named go
 * straight to the ScriptedPrompts plan, and input boxes always do. The constructor installs these
 * prompts, and the destructor puts the plan back.
 */
#include "support/real_boxes.h"

#include "support/scripted_prompts.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace {

// Long enough for any honest moment on a busy machine; only a row that
// fails waits this long.
constexpr qint64 kLongestWaitMs = 10000;

QMessageBox::StandardButtons buttonsFor(int style)
{
    // Only the low three bits of style choose the buttons; any other value gets OK alone.
    switch (style & 7) {
    case Mb::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Mb::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Mb::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

} // namespace

RealBoxes::RealBoxes(ScriptedPrompts& plan, std::set<std::string> shown) : plan_(plan), shown_(std::move(shown))
{
    setPrompts(this);
}

RealBoxes::~RealBoxes() { setPrompts(&plan_); }

int RealBoxes::showUntilAnswered(QDialog& box, const std::string& name, const std::function<int()>& answer)
{
    std::optional<int> answered;
    bool toldShown = false;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &box, [&] {
        if (answered || !box.isVisible())
            return;
        // The first tick only reports the box as shown, so the answer comes on a later tick at the
        // earliest.
        if (!toldShown) {
            toldShown = true;
            if (whileShown)
                whileShown(name);
            return;
        }
        // Without answerWhen the answer comes on the second tick; with it, the box waits until it
        // holds or 10 s have passed since the clock started.
        if (answerWhen && !answerWhen(name) && clock.elapsed() < kLongestWaitMs)
            return;
        look.stop();
        answered = answer();
        // An answer that pressed no button of the box closes it as its
        // close button would.
        if (box.isVisible())
            box.close();
        // If close() left the box up, done() ends its loop with the answer as the result.
        if (box.isVisible())
            box.done(*answered);
    });
    look.start();
    const int result = box.exec();
    // With no answer, the box's loop ended before the timer answered, so the game closed it.
    if (!answered) {
        closedByTheGame.insert(name);
        return result;
    }
    return *answered;
}

int RealBoxes::messageBox(const std::string& text, int style, const std::string& title)
{
    if (!shown_.contains(title))
        return plan_.messageBox(text, style, title);
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    buttonsFor(style));
    return showUntilAnswered(box, title, [&] { return plan_.messageBox(text, style, title); });
}

std::optional<std::string> RealBoxes::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText)
{
    return plan_.inputBox(prompt, title, defaultText);
}

int RealBoxes::showModal(QDialog& form)
{
    const std::string name = form.objectName().toStdString();
    if (!shown_.contains(name))
        return plan_.showModal(form);
    return showUntilAnswered(form, name, [&] { return answerForm ? answerForm(form) : plan_.showModal(form); });
}
