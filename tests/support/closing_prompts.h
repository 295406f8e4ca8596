#pragma once
// Prompts for the hostile-message tests: the other machine's messages may
// end the game here (its surrender, a fallen capital, a bombing), and every
// box and window that opens is closed at once with OK.

#include "platform/prompts.h"

#include <QDialog>

class ClosingPrompts final : public Prompts {
public:
    ClosingPrompts() { setPrompts(this); }
    ~ClosingPrompts() override { setPrompts(nullptr); }
    int messageBox(const std::string&, int, const std::string&) override { return Mb::Ok; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog&) override { return 0; }
};
