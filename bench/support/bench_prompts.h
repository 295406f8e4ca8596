#pragma once
// A benchmark never waits on a box: while this lives, a message box, an input
// box or a modal window ends the run, failing, with what it would have shown.

#include "platform/prompts.h"

class BoxesFailTheBench final : public Prompts {
public:
    BoxesFailTheBench();
    ~BoxesFailTheBench() override;
    BoxesFailTheBench(const BoxesFailTheBench&) = delete;
    BoxesFailTheBench& operator=(const BoxesFailTheBench&) = delete;

    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    int showModal(QDialog& form) override;
};
