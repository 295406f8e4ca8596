#pragma once
// A new network game's start over the tests' link: each machine brought to
// where the master's world crosses to the slave.

#include "two_machines.h"

#include "network/messages.h"
#include "network/new_game_roads.h"
#include "network/new_game_setup.h"
#include "setup/world_generator.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The slave as it stands after the master's settings: its map of water and
// message 14 sent.
inline void slaveDigs(int16_t columns, bool allVisible)
{
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbolIsGameStarted = false;
    gintSlaveSecretNumber = 4321;
    beginStartHandshake(StartPhase::SlaveListening);
    SentMessages sent;
    DataInP(bodyOf(gameSettingsMessage(columns, true, allVisible, 0, 1234, false)));
    DataInP(bodyOf(versionMessage(kGameVersion)));
    NewGame2PlayerNetSlaveAfterSettingsP();
    EXPECT_EQ(sent.texts, (std::vector<std::string>{"56" "04321" ";6~9;", "14" ";6~9;"}))
        << "the secret number answers 11; an equal version draws no reply";
}

// The master up to the world transfer: settings as the setup screen left
// them, its world generated.
inline void masterGenerates(int16_t columns, bool allVisible)
{
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbolIsGameStarted = false;
    gintMapColumns = columns;
    gintMapRows = columns;
    gbolIsAllTerrainVisible = allVisible;
    gbolIsEconomicBalancingOn = true;
    gbytLandDensity = 2;
    gbytCityDensity = 3;
    beginStartHandshake(StartPhase::MasterConnected);
    NewGame2PlayerNetInitializeP();
    NewGame2PlayerNetMasterBuildMapPart1P();
}
