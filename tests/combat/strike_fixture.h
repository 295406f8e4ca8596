#pragma once
// What the weapon tests share: the player's prompts answered from a script,
// except the end-of-turn question, which the unit walk asks whenever a
// strike ends a unit's move and nothing else waits for orders; it is
// answered "not yet" every time, so the turn goes on.

#include "platform/prompts.h"
#include "support/scripted_prompts.h"

#include <QDialog>

class TurnGoesOn final : public Prompts {
public:
    TurnGoesOn() { setPrompts(this); }
    ~TurnGoesOn() override { setPrompts(nullptr); }

    int messageBox(const std::string& text, int style, const std::string& title) override
    {
        return script.messageBox(text, style, title);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        return script.inputBox(prompt, title, defaultText);
    }
    int showModal(QDialog& form) override
    {
        if (form.objectName() == QStringLiteral("frmEndTurn"))
            return 0;
        return script.showModal(form);
    }

    ScriptedPrompts script;
};
