/*
 * Answers every prompt without a choice, so no dialog waits on input.
 */
#include "support/answering_prompts.h"

#include <QDialog>

int AnsweringPrompts::messageBox(const std::string&, int style, const std::string&)
{
    // The low three style bits pick the buttons: questions get No, and every other prompt gets Ok.
    const int buttons = style & 7;
    return buttons == Mb::YesNo || buttons == Mb::YesNoCancel ? Mb::No : Mb::Ok;
}

std::optional<std::string> AnsweringPrompts::inputBox(const std::string&, const std::string&, const std::string&)
{
    return std::nullopt;
}

int AnsweringPrompts::showModal(QDialog&) { return QDialog::Rejected; }
