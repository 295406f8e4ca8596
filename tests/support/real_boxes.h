#pragma once
// Prompts that show the boxes named as the game shows them: a real modal box
// running its own loop, over the main window, while the game's timers and
// the other machine's messages run inside it. The player's answer comes
// from inside that loop, once the test's moment has come, as the plan of a
// ScriptedPrompts says. Every other box is answered by the plan unshown.

#include "platform/prompts.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

class ScriptedPrompts;

class RealBoxes final : public Prompts {
public:
    // Installs itself in place of plan (which must outlive it), and gives
    // the prompts back to plan when it goes.
    RealBoxes(ScriptedPrompts& plan, std::set<std::string> shown);
    ~RealBoxes() override;
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // Runs once inside each shown box's loop, as soon as the box is up.
    std::function<void(const std::string& box)> whileShown;
    // The player answers a shown box once this holds, or after a long wait
    // (a row whose moment never comes then fails on its own checks).
    std::function<bool(const std::string& box)> answerWhen;
    // How the player answers a shown form, in place of the plan's answer.
    std::function<int(QDialog&)> answerForm;
    // The shown boxes the game closed itself, unanswered, by name.
    std::multiset<std::string> closedByTheGame;

    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    int showModal(QDialog& form) override;

private:
    // Shows box until its answer: answer() runs inside the box's loop.
    int showUntilAnswered(QDialog& box, const std::string& name, const std::function<int()>& answer);

    ScriptedPrompts& plan_;
    std::set<std::string> shown_;
};
