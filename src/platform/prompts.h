#pragma once
// Every message box, input box and modal form goes through one Prompts
// object, so tests answer them with a script instead of blocking on a dialog.

#include <optional>
#include <string>
#include <vector>

class QDialog;

// Message box styles and answers, with the classic values so call sites read
// like the boxes they show.
namespace Mb {
inline constexpr int OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int Ok = 1, Cancel = 2, Yes = 6, No = 7;
}

class Prompts {
public:
    virtual ~Prompts() = default;
    // style is a button set plus an icon (Mb::YesNo + Mb::Question); returns Mb::Ok, Yes, No...
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    // Empty when the player cancels.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // Shows a form modally; returns its result code.
    virtual int showModal(QDialog& form) = 0;

    bool yesNo(const std::string& text, const std::string& title, int icon = Mb::Question)
    {
        return messageBox(text, Mb::YesNo + icon, title) == Mb::Yes;
    }
};

// The prompts in force: the real dialogs unless a test installed its own.
Prompts& prompts();
// Installs p (not owned); nullptr goes back to the default prompts.
void setPrompts(Prompts* p);
// What prompts() falls back to: the real dialogs unless p (not owned)
// replaces them; a test program installs prompts that never block.
void setDefaultPrompts(Prompts* p);

// A modal box or window other than those given is on top and waits for the
// player: the windows under it take no press, and whatever the game was
// doing when it opened waits for its answer.
bool isModalBoxOpenBesides(const std::vector<QDialog*>& boxes);
// Closes a box shown modally, as its close button would: its showing ends
// with no answer once the code running inside it returns.
void closeModalBox(QDialog& box);
