#pragma once
// A Prompts that answers from a script: each expected box names its title
// (and, when given, its text) and the answer to return. A box nobody planned
// fails the test instead of blocking on a dialog.

#include "platform/prompts.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedPrompts final : public Prompts {
public:
    struct Asked {
        std::string kind; // "message", "input" or "modal"
        std::string title;
        std::string text;
        int style = 0;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Expect a message box titled title; text checked when not empty.
    ScriptedPrompts& expectMessage(const std::string& title, int answer = Mb::Ok, const std::string& text = {});
    ScriptedPrompts& expectInput(const std::string& title, std::optional<std::string> answer);
    // The form is handed to act (which may click its controls) instead of exec().
    ScriptedPrompts& expectModal(const std::string& objectName, std::function<int(QDialog&)> act);

    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    int showModal(QDialog& form) override;

    const std::vector<Asked>& asked() const { return asked_; }
    // How many boxes or forms of this title or name were asked.
    int timesAsked(const std::string& title) const;
    bool allAnswered() const { return plan_.empty(); }

private:
    struct Planned {
        std::string kind;
        std::string title;
        std::string text;
        int answer = 0;
        std::optional<std::string> input;
        std::function<int(QDialog&)> act;
    };
    Planned next(const std::string& kind, const std::string& title, const std::string& text);

    std::deque<Planned> plan_;
    std::vector<Asked> asked_;
};

// The file dialog's answer: file chosen. Another form handed in its place (a
// plan whose order broke) fails the test by its name and is turned down:
// taken for the file dialog it would crash the run, and every test after it.
int chooseTheFile(QDialog& d, const std::filesystem::path& file);
