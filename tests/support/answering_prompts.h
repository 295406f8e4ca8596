#pragma once
// Prompts that answer as a player who lets everything pass: OK to every
// notice, No to every question, nothing to every input box, and every form
// closed without a choice (the end-turn prompt then keeps the turn). The
// test programs fall back to them, so no test ever waits on a dialog.

#include "platform/prompts.h"

class AnsweringPrompts final : public Prompts {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    int showModal(QDialog& form) override;
};
