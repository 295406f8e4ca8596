#pragma once
// What the weapon tests share: the player's prompts answered from a script,
// except the end-of-turn question, which the unit walk asks whenever a
// strike ends a unit's move and nothing else waits for orders; it is
// answered "not yet" every time, so the turn goes on.

#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "model/pieces.h"
#include "network/data_in.h"
#include "platform/prompts.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"
#include "support/world.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The sounds asked for, by number, with every sound switched on.
// The sounds asked for, with sounds on.
struct RecordedSounds : SoundsAsked {
    RecordedSounds() { gbolSoundOn = true; }
};

// Every one of the messages is refused with one line in the error log, and
// none of them changes a piece.
inline void expectEachRefused(const std::vector<std::string>& messages)
{
    const std::vector<PieceInfo> before = Gpiece;
    for (const std::string& t : messages) {
        const NewLogLines logged;
        DataInP(t);
        EXPECT_EQ(logged().size(), 1u) << t;
    }
    EXPECT_TRUE(Gpiece == before);
}
