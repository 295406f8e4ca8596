#pragma once
// A map made in the map maker and played against a human, over the tests'
// link: the map as the map maker saves it, the link as the network delivers,
// and the two machines brought to the game's start.

#include "resume_link.h"

#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "network/resume_roads.h"
#include "platform/program_folder.h"
#include "setup/initialize.h"
#include "support/scripted_prompts.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_driver_fixture.h"

#include <QDialog>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

struct Made {
    std::filesystem::path file;
    int32_t infantry = 0;
    int32_t redTank = 0;
    // The further units asked for, in order.
    std::vector<int32_t> more;
};

// A further unit on the map: its type, owner, row and column.
using MapUnit = std::tuple<uint8_t, uint8_t, int16_t, int16_t>;

// A 30 x 30 map built and saved as the map maker does: both capitals, a
// named neutral city, a Green Infantry and a Red Lite Tank; the three
// cities' names, then the author, as the map maker took them; any further
// units after those two.
inline Made mapMadeInTheMapMaker(const std::vector<std::string>& cityNames = {"Greenhaven", "Redmoor", "Ashford"},
                                 const std::string& author = "Mapper", const std::vector<MapUnit>& moreUnits = {})
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    for (auto [owner, row, column] : {std::tuple{Own::Green, 5, 5}, {Own::Red, 25, 25}, {Own::Neutral, 15, 15}}) {
        const int32_t city = w.city(owner, static_cast<int16_t>(row), static_cast<int16_t>(column));
        piece(piece(city).Loc).OcT = OcT::City;
        piece(piece(city).Loc).OcI = city;
    }
    Made made;
    made.infantry = w.unit(Typ::Infantry, Own::Green, 8, 8);
    made.redTank = w.unit(Typ::LiteTank, Own::Red, 22, 22);
    for (auto [type, owner, row, column] : moreUnits)
        made.more.push_back(w.unit(type, owner, row, column));
    gstrCityNames = {""};
    gstrCityNames.insert(gstrCityNames.end(), cityNames.begin(), cityNames.end());
    gbytGameType = GameType::MapMaker;
    gbytWhosTurn = 3;
    gstrMapAuthor = author;
    made.file = programFolder() / "Maps" / "duel.tvm";
    MapMakerCorrectGpieceArrayP();
    ScriptedPrompts saveDialog;
    saveDialog.expectModal("cdbMap", [&made](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(made.file.string()));
        return int(QDialog::Accepted);
    });
    MapMakerMapSaveP();
    EXPECT_TRUE(std::filesystem::exists(made.file));
    return made;
}

// The link as the network has it: what one machine sends waits until the
// other reads it, once the sender's own procedure has run to its end.
class PostedLink : public ResumeLink {
public:
    using ResumeLink::ResumeLink;
    void send(const std::string& text) override { (othersTurnToRead_ ? toThisOne_ : toTheOther_).push_back(text); }
    // Each machine reads what the other sent until neither has more to say.
    void settle()
    {
        while (!toTheOther_.empty() || !toThisOne_.empty()) {
            othersTurnToRead_ = true;
            while (!toTheOther_.empty())
                ResumeLink::send(taken(toTheOther_));
            othersTurnToRead_ = false;
            while (!toThisOne_.empty()) {
                const std::string text = taken(toThisOne_);
                texts.push_back(text);
                DataInP(bodyOf(text));
            }
        }
    }
    // The test plays the other machine from now on.
    void changeSides()
    {
        other().swapWithGlobals();
        globals.swapWithGlobals();
        std::swap(toTheOther_, toThisOne_);
    }

private:
    static std::string taken(std::deque<std::string>& queue)
    {
        std::string text = std::move(queue.front());
        queue.pop_front();
        return text;
    }
    std::deque<std::string> toTheOther_;
    std::deque<std::string> toThisOne_;
    bool othersTurnToRead_ = false;
};

// What Green's setup screen took before the game: the name typed, with Red's the screen's own until the slave's arrives.
inline void greenHandTyped()
{
    gstrSetupName = gstrPlayer1Name = "Green Hand";
    gstrPlayer2Name = "Player2";
}

class MapGame : public ResumeStream {
protected:
    void SetUp() override
    {
        resetTurnState();
        ResumeStream::SetUp();
    }
    void TearDown() override
    {
        resetTurnState();
        ResumeStream::TearDown();
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbolIsGameStarted = false;
        gstrMapAuthor.clear();
        glngGameId = 0;
        gbolIsFirstTurn = false;
        gbolIsAutoSaveOn = true;
        gbolSlavePaintingDone = false;
        gstrSetupName.clear();
        gstrPlayer1Name.clear();
        gstrPlayer2Name.clear();
    }

public:
    // The slave, its name taken, as it waits for the map.
    static Machine slaveAwaitsTheMap(const std::function<void()>& nameTaken = redHandTyped)
    {
        slaveAwaitsTheWorld(9, true, nameTaken);
        return Machine{};
    }

    // The master as a program started afresh: no world, nothing shown yet.
    static void masterStartedAfresh()
    {
        Gpiece.clear();
        imgPiece.assign(1, SpriteImage{});
        gstrCityNames.clear();
        gstrMapAuthor.clear();
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbolIsGameStarted = false;
    }

    // The master as the setup screen's "Play A Map" against a human leaves
    // it: a program started afresh that has taken its name and read the map.
    static void masterHasReadTheMap(const Made& made, const std::function<void()>& nameTaken = greenHandTyped)
    {
        masterStartedAfresh();
        nameTaken();
        gbytStartMode = 1;
        gbolPlayAMapChosen = gbolPlayMapWithHuman = true;
        ReadMapFileP(made.file, true);
        ASSERT_EQ(gbytGameType, GameType::Network);
    }

    // Both programs started afresh, neither setup screen on a map: the
    // slave, its name taken again, waits for the world; the master has read
    // the save. The link joins them.
    static PostedLink masterHasReadTheSave(const std::filesystem::path& save)
    {
        gbolPlayAMapChosen = gbolPlayMapWithHuman = false;
        slaveAwaitsTheWorld(9, false);
        const Machine slave;
        const ResumeGlobals slaveGlobals;
        masterStartedAfresh();
        gbytStartMode = 1;
        ReadSavedGameFileP(save);
        return PostedLink(slave, slaveGlobals);
    }

    // The master's road from the answered connection on; where the road
    // waits for the slave, the slave reads what it was sent.
    static void bothMachinesStart(PostedLink& link)
    {
        beginStartHandshake(StartPhase::MasterConnected);
        gStartHandshake.fromFile = true;
        gintSlaveSecretNumber = 9;
        gintMasterSecretNumber = 77;
        ResumeGame2PlayerNetMasterInitialize();
        ResumeGame2PlayerNetMasterBuildMapP();
        link.settle();
        gStartHandshake.phase = StartPhase::MasterWorldSent;
        ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP()) << "a map game takes any numbers";
        ResumeGame2PlayerNetMasterShowUnitsP();
        link.settle();
        ASSERT_TRUE(gbolSlavePaintingDone) << "the slave's 52";
        masterStartPlayP("ResumeGame2PlayerNetMasterP");
        link.settle();
    }
};

// The player to move presses E and ends the turn at the prompt.
inline void endTurn(ScriptedPrompts& player)
{
    constexpr uint8_t endTurnKey = 69;
    answerEndTurnPrompt(player, "cmdEndTurn");
    GlobalMenusP(endTurnKey, 0);
}

// The slave's squares are the master's, its own view the master's view of
// it; every piece record is the master's.
inline void expectTheSameWorld(const Machine& there)
{
    for (int32_t square = 1; square <= 900; ++square) {
        const PieceInfo& mine = piece(square);
        const PieceInfo& its = there.pieces.at(static_cast<size_t>(square));
        ASSERT_EQ(std::tuple(its.Typ, its.Val, its.OcT, its.OcI, its.Mis),
                  std::tuple(mine.Typ, mine.Val, mine.OcT, mine.OcI, mine.Ord))
            << "square " << square;
    }
    ASSERT_EQ(there.totNumOfPieces, glngTotNumOfPieces);
    for (int32_t k = 901; k <= glngTotNumOfPieces; ++k)
        EXPECT_EQ(there.pieces.at(static_cast<size_t>(k)), piece(k)) << "piece " << k;
}

// Day 1 of a game on a map: the map maker's units cannot move yet. Green's
// walk ends at once at the end-turn prompt. Red's walks its pieces to the
// same prompt, as a game on a map does, with no first-turn word of a side
// that has none; Red stays to buy, then ends its turn. The master's tick
// starts the day.
inline void playTheMapsFirstDay(PostedLink& link, ScriptedPrompts& player, FrmMap& window)
{
    answerEndTurnPrompt(player, "cmdEndTurn");
    answerEndTurnPrompt(player, "cmdBuyUnits");
    window.tmrShared_Timer();
    link.settle();
    ASSERT_EQ(link.globals.whosTurn, 2);
    link.changeSides();
    endTurn(player);
    link.changeSides();
    link.settle();
}
