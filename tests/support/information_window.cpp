/*
 * Gives tests the information window as a player sees it: wordsOf reads a shown window's title and
 * its lblMessage label, and wordsOfTheMessage builds the same pair from the message globals so the
 * two compare with ==. shownInformationWindow finds the window, and dismissInformationWindow sends
 * it away by Escape, done(0) or its cmdMessage button.
 */
#include "support/information_window.h"

#include "display/frm_message_state.h"
#include "platform/plain_text.h"
#include "support/real_keys.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

std::ostream& operator<<(std::ostream& out, const WindowWords& w)
{
    return out << "\"" << w.title << "\": \"" << w.words << "\"";
}

WindowWords wordsOf(const QWidget& window)
{
    const auto* label = window.findChild<QLabel*>("lblMessage");
    // A window without the lblMessage label gives empty words.
    return {window.windowTitle().toStdString(), label ? label->text().toStdString() : ""};
}

WindowWords wordsOfTheMessage()
{
    return {plainTitle(QString::fromStdString(gstrMessageCaption)).toStdString(), gstrMessageText};
}

QDialog* shownInformationWindow()
{
    // The first visible top-level widget named frmMessage; if it is not a QDialog, the cast gives
    // nullptr.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmMessage" && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

const char* nameOf(Dismissal how)
{
    switch (how) {
    case Dismissal::EscapeKey: return "the Escape key";
    case Dismissal::Done: return "done()";
    case Dismissal::OkButton: return "its OK button";
    }
    return "";
}

void PrintTo(Dismissal how, std::ostream* out) { *out << nameOf(how); }

void dismissInformationWindow(QDialog& window, Dismissal how)
{
    switch (how) {
    case Dismissal::EscapeKey: pressAsThePlayer(window, Qt::Key_Escape); break;
    case Dismissal::Done: window.done(0); break;
    case Dismissal::OkButton: window.findChild<QPushButton*>("cmdMessage")->click(); break;
    }
}
