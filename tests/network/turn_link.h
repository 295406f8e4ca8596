#pragma once
// Two machines over the tests' link through the end of a turn: beyond what
// the resume link swaps, each keeps how its receiver judges the other
// side's turn and where its own walk stands, and the link keeps which
// machine sent each text.

#include "resume_link.h"

#include "network/receiver_rules.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

struct TurnGlobals {
    bool handedOver = gbolTurnHandedOver;
    bool senderTail = gbolSenderTurnTail;
    std::vector<int16_t> senderTailAges = gintSenderTurnTailAges;
    int16_t walkPass = gintTurnWalkPass;
    int32_t walkIndex = glngTurnWalkIndex;

    void swapWithGlobals()
    {
        using std::swap;
        swap(handedOver, gbolTurnHandedOver);
        swap(senderTail, gbolSenderTurnTail);
        swap(senderTailAges, gintSenderTurnTailAges);
        swap(walkPass, gintTurnWalkPass);
        swap(walkIndex, glngTurnWalkIndex);
    }
};

class TurnLink final : public ResumeLink {
public:
    explicit TurnLink(Machine other) : ResumeLink(std::move(other), ResumeGlobals{}) {}
    void send(const std::string& text) override
    {
        sent.emplace_back(gbolIsMaster, text);
        turn.swapWithGlobals();
        ResumeLink::send(text);
        turn.swapWithGlobals();
    }
    // The other machine's state in the globals, or back behind the link.
    void swapMachines()
    {
        turn.swapWithGlobals();
        globals.swapWithGlobals();
        other().swapWithGlobals();
    }
    // Every text sent, in order: true for the master's.
    std::vector<std::pair<bool, std::string>> sent;
    TurnGlobals turn;
};

// A network game's turn played over the link; the game's globals are set
// back after each test.
class TurnLinkTest : public ::testing::Test {
protected:
    ~TurnLinkTest() override
    {
        setAutosaveAction({});
        gbytGameType = GameType::OnePlayer;
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbolIsRemoteAction = false;
        gbytWhosTurn = 1;
        gintDayNumber = 0;
        glngGameId = 0;
    }
};
