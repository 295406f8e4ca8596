#pragma once
// What the turn driver, day change, walk and order tests share: the desk and
// turn controls as recorded text, the sounds asked for, scripted prompts and
// the turn's globals back at the state a new turn leaves them in.

#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "model/buying.h"
#include "model/money.h"
#include "network/data_out.h"
#include "setup/game_state.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"
#include "turns/map_click.h"
#include "combat/bombing_state.h"
#include "display/map_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class DeskRecorder final : public DeskDisplay {
public:
    DeskRecorder() { setDeskDisplay(this); }
    ~DeskRecorder() override { setDeskDisplay(nullptr); }
    void setLabel(const std::string& control, const std::string& text) override { labels[control] = text; }
    std::map<std::string, std::string> labels;
};

class TurnRecorder final : public TurnDisplay {
public:
    TurnRecorder() { setTurnDisplay(this); }
    ~TurnRecorder() override { setTurnDisplay(nullptr); }
    void setWhosUp(const std::string& caption, uint8_t player) override
    {
        whosUp = caption;
        whosUpPlayer = player;
        captions.push_back(caption);
    }
    void setBuyEnabled(bool on) override { buyEnabled = on; }
    void setRadarButtonEnabled(bool on) override { radarEnabled = on; }
    bool everyThirdTurnChecked() const override { return everyThirdTurn; }
    std::string whosUp;
    uint8_t whosUpPlayer = 0;
    std::vector<std::string> captions;
    bool buyEnabled = false;
    bool radarEnabled = false;
    bool everyThirdTurn = false;
};

// The turn's globals as a new game's first walk finds them.
inline void resetTurnState()
{
    gintTurnWalkPass = 0;
    gbolIsUnitActivated = false;
    gbolTurnReminderShown = false;
    gbolEndTurnChosen = false;
    gbolIsOrderInProgress = false;
    gbolIsTurnWalkBusy = false;
    gbolIsDestinationPick = false;
    gbolIsKillUnitPick = false;
    gbolBuyArmed = false;
    gbolIsMapClickBusy = false;
    gbolIsBombingRun = false;
    gbolIsFirstTurn = false;
    gbolGameOver = false;
    gbolEndGameDone = false;
    gintDayNumber = 1;
    gbytWhosTurn = 1;
    infoBarText.clear();
    glngPlayer1BankAccount = 0;
    glngPlayer2BankAccount = 0;
}

class TurnTest : public ::testing::Test {
protected:
    TurnTest()
    {
        gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = true;
        resetTurnState();
    }
    ~TurnTest() override
    {
        gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = false;
        resetTurnState();
    }

    DeskRecorder desk;
    TurnRecorder turn;
    SoundsAsked sounds;
    ScriptedPrompts prompts;
};

#include <QDialog>
#include <QPushButton>

// Plans the end-turn prompt answered with its button "cmdEndTurn" or "cmdBuyUnits".
inline void answerEndTurnPrompt(ScriptedPrompts& prompts, const char* button)
{
    prompts.expectModal("frmEndTurn", [button](QDialog& form) {
        auto* b = form.findChild<QPushButton*>(button);
        EXPECT_NE(b, nullptr) << button;
        if (b)
            b->click();
        return 0;
    });
}
