#pragma once
// Two machines of a network game whose world comes from a file, over the
// tests' link: what such a start carries beyond what every two-machine test
// swaps, the slave as it waits for the master's world, and the master's
// fixture.

#include "two_machines.h"

#include "combat/attack_resolve.h"
#include "display/frm_map.h"
#include "network/connection.h"
#include "network/messages.h"
#include "network/new_game_roads.h"
#include "platform/program_end.h"
#include "storage/file_starts.h"
#include "storage/game_register_state.h"
#include "support/setup_screen.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"


#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the resume carries beyond what every two-machine test swaps: each
// machine keeps its own.
struct ResumeGlobals {
    uint8_t gameType = gbytGameType;
    uint8_t startMode = gbytStartMode;
    uint8_t whosTurn = gbytWhosTurn;
    int16_t day = gintDayNumber;
    bool firstTurn = gbolIsFirstTurn;
    int16_t income1 = gintPlayer1Income;
    int16_t income2 = gintPlayer2Income;
    uint8_t skill = gbytSkillLevel;
    int32_t hits1 = glngPlayer1HitsScored;
    int32_t hits2 = glngPlayer2HitsScored;
    bool allVisible = gbolIsAllTerrainVisible;
    bool balancing = gbolIsEconomicBalancingOn;
    bool gameOver = gbolGameOver;
    int32_t gameId = glngGameId;
    int32_t slaveGameId = glngSlaveGameId;
    int32_t codeGameId = glngSecretCodeGameId;
    int32_t masterCode = glngMasterSecretCode;
    int32_t slaveCode = glngSlaveSecretCode;
    bool mapChosen = gbolPlayAMapChosen;
    bool mapWithHuman = gbolPlayMapWithHuman;
    std::string mapAuthor = gstrMapAuthor;
    std::string setupName = gstrSetupName;

    void swapWithGlobals()
    {
        using std::swap;
        swap(gameType, gbytGameType);
        swap(startMode, gbytStartMode);
        swap(whosTurn, gbytWhosTurn);
        swap(day, gintDayNumber);
        swap(firstTurn, gbolIsFirstTurn);
        swap(income1, gintPlayer1Income);
        swap(income2, gintPlayer2Income);
        swap(skill, gbytSkillLevel);
        swap(hits1, glngPlayer1HitsScored);
        swap(hits2, glngPlayer2HitsScored);
        swap(allVisible, gbolIsAllTerrainVisible);
        swap(balancing, gbolIsEconomicBalancingOn);
        swap(gameOver, gbolGameOver);
        swap(gameId, glngGameId);
        swap(slaveGameId, glngSlaveGameId);
        swap(codeGameId, glngSecretCodeGameId);
        swap(masterCode, glngMasterSecretCode);
        swap(slaveCode, glngSlaveSecretCode);
        swap(mapChosen, gbolPlayAMapChosen);
        swap(mapWithHuman, gbolPlayMapWithHuman);
        swap(mapAuthor, gstrMapAuthor);
        swap(setupName, gstrSetupName);
    }
};

class ResumeLink : public Link {
public:
    ResumeLink(Machine other, ResumeGlobals otherGlobals) : Link(std::move(other)), globals(std::move(otherGlobals))
    {
    }
    void send(const std::string& text) override
    {
        globals.swapWithGlobals();
        Link::send(text);
        globals.swapWithGlobals();
    }
    // The other machine's own (while this one runs).
    ResumeGlobals globals;
};

// What the Red player's setup screen took before the game: the name typed.
inline void redHandTyped() { gstrSetupName = gstrPlayer2Name = "Red Hand"; }

// A fresh slave, its name taken, told by the master's settings that the
// world comes from a file, with its water dug and 14 sent.
inline void slaveAwaitsTheWorld(int16_t number, bool mapGame, const std::function<void()>& nameTaken = redHandTyped)
{
    // A program that has just started: no piece yet.
    World w(30, 30);
    glngTotNumOfPieces = glngNextPieceIndex = 0;
    imgPiece.assign(1, SpriteImage{});
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gintSlaveSecretNumber = number;
    nameTaken();
    gintDayNumber = 0;
    glngGameId = 0;
    beginStartHandshake(StartPhase::SlaveListening);
    SentMessages sent;
    DataInP(bodyOf(gameSettingsMessage(30, false, false, 1, 0, mapGame)));
    DataInP(bodyOf(versionMessage(kGameVersion)));
    NewGame2PlayerNetSlaveAfterSettingsP();
    ASSERT_EQ(sent.codes(), (std::vector<std::string>{"56", "14"}));
}

// The master's main window, the program's end counted, and the start's
// globals set back after each test.
class ResumeStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<FrmMap>();
        setProgramEnd([this] { ++ends; });
    }
    void TearDown() override
    {
        setProgramEnd({});
        window.reset();
        gStartHandshake = StartHandshake{};
        gbolPlayAMapChosen = gbolPlayMapWithHuman = gbolAllPiecesVisible = gbolIsAllTerrainVisible = false;
        gbytGameType = GameType::OnePlayer;
        gbytStartMode = 0;
        gintMyUnitStats = gintOpponentUnitStats = {};
        gintDayNumber = 0;
    }
    const SpriteImage& imageOf(int32_t index) const { return imgPiece.at(static_cast<size_t>(GetICIF(index))); }
    std::unique_ptr<FrmMap> window;
    int ends = 0;
};
