#pragma once
// Two game instances in one test process: the running machine's state is in
// the globals, the other one's is kept aside. A Link delivers every text one
// machine sends to the other's receiver, with the other's state swapped in
// while it handles it, so replies travel back the same way.

#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/data_in.h"
#include "network/data_out.h"
#include "network/connection.h"
#include "network/new_game_state.h"
#include "network/secret_code.h"
#include "display/map_display.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "turns/turn_state.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// A text as the receiver takes it: without its end mark.
inline std::string bodyOf(const std::string& text)
{
    return text.substr(0, text.size() - std::string(kMessageEnd).size());
}

struct Machine {
    std::vector<PieceInfo> pieces = Gpiece;
    std::vector<SpriteImage> images = imgPiece;
    int32_t totNumOfPieces = glngTotNumOfPieces;
    int32_t nextPieceIndex = glngNextPieceIndex;
    int32_t lastUsedIndex = glngLastUsedIndex;
    int32_t currentPiece = gCPI;
    int32_t player1Account = glngPlayer1BankAccount;
    int32_t player2Account = glngPlayer2BankAccount;
    std::array<UnitStats, kStatTypes> myStats = gintMyUnitStats;
    std::array<UnitStats, kStatTypes> opponentStats = gintOpponentUnitStats;
    int16_t allowance = gintInvasionCraftAllowance;
    int16_t opponentAllowance = gintOpponentInvasionCraftAllowance;
    bool master = gbolIsMaster;
    uint8_t playerNumber = gbytMyPlayerNumber;
    bool remoteAction = gbolIsRemoteAction;
    uint8_t indexReply = gbytIndexReply;
    // What a network start builds on each machine.
    int32_t firstCityIndex = glngFirstCityIndex;
    int32_t greenCapital = glngGreenCapital;
    int32_t redCapital = glngRedCapital;
    int32_t upperBound = glngGpieceUpperBound;
    int32_t slotCounter = glngPieceSlotCounter;
    uint8_t cities = gbytTotNumOfCities;
    std::vector<std::string> cityNames = gstrCityNames;
    StartHandshake handshake = gStartHandshake;
    bool started = gbolIsGameStarted;
    bool autoSave = gbolIsAutoSaveOn;
    bool connected = gbolIsConnected;
    bool oceansDone = gbolSlaveOceansDone;
    bool paintingDone = gbolSlavePaintingDone;
    std::string player1Name = gstrPlayer1Name;
    std::string player2Name = gstrPlayer2Name;
    int16_t masterSecret = gintMasterSecretNumber;
    int16_t slaveSecret = gintSlaveSecretNumber;

    void swapWithGlobals()
    {
        using std::swap;
        swap(firstCityIndex, glngFirstCityIndex);
        swap(greenCapital, glngGreenCapital);
        swap(redCapital, glngRedCapital);
        swap(upperBound, glngGpieceUpperBound);
        swap(slotCounter, glngPieceSlotCounter);
        swap(cities, gbytTotNumOfCities);
        swap(cityNames, gstrCityNames);
        swap(handshake, gStartHandshake);
        swap(started, gbolIsGameStarted);
        swap(autoSave, gbolIsAutoSaveOn);
        swap(connected, gbolIsConnected);
        swap(oceansDone, gbolSlaveOceansDone);
        swap(paintingDone, gbolSlavePaintingDone);
        swap(player1Name, gstrPlayer1Name);
        swap(player2Name, gstrPlayer2Name);
        swap(masterSecret, gintMasterSecretNumber);
        swap(slaveSecret, gintSlaveSecretNumber);
        swap(pieces, Gpiece);
        swap(images, imgPiece);
        swap(totNumOfPieces, glngTotNumOfPieces);
        swap(nextPieceIndex, glngNextPieceIndex);
        swap(lastUsedIndex, glngLastUsedIndex);
        swap(currentPiece, gCPI);
        swap(player1Account, glngPlayer1BankAccount);
        swap(player2Account, glngPlayer2BankAccount);
        swap(myStats, gintMyUnitStats);
        swap(opponentStats, gintOpponentUnitStats);
        swap(allowance, gintInvasionCraftAllowance);
        swap(opponentAllowance, gintOpponentInvasionCraftAllowance);
        swap(master, gbolIsMaster);
        swap(playerNumber, gbytMyPlayerNumber);
        swap(remoteAction, gbolIsRemoteAction);
        swap(indexReply, gbytIndexReply);
    }

    // Everything but the images, which have no comparison of their own.
    bool sameStateAs(const Machine& o) const
    {
        auto image = [](const SpriteImage& i) {
            return std::tuple(i.loaded, i.picture, i.owner, i.left, i.top, i.visible, i.enabled, i.zOrder);
        };
        if (images.size() != o.images.size())
            return false;
        for (size_t i = 0; i < images.size(); ++i)
            if (image(images[i]) != image(o.images[i]))
                return false;
        return pieces == o.pieces && totNumOfPieces == o.totNumOfPieces && nextPieceIndex == o.nextPieceIndex &&
               lastUsedIndex == o.lastUsedIndex && currentPiece == o.currentPiece &&
               player1Account == o.player1Account && player2Account == o.player2Account && myStats == o.myStats &&
               opponentStats == o.opponentStats && allowance == o.allowance &&
               opponentAllowance == o.opponentAllowance && remoteAction == o.remoteAction;
    }
};

// This side's turn under way on this machine, its walk at current; the
// other machine, the other side's, copies the world as it stands now.
inline Machine startSidesWalk(uint8_t side, int32_t current)
{
    gbolIsMaster = side == Own::Green;
    gbytMyPlayerNumber = side;
    gbytWhosTurn = side;
    gintTurnWalkPass = 0;
    gbolIsUnitActivated = false;
    gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolIsOrderInProgress = false;
    gCPI = current;
    glngTurnWalkIndex = current;
    Machine other;
    other.master = !gbolIsMaster;
    other.playerNumber = side == Own::Green ? Own::Red : Own::Green;
    return other;
}

class Link : public MessageTransport {
public:
    explicit Link(Machine other) : other_(std::move(other)) { setMessageTransport(this); }
    ~Link() override { setMessageTransport(nullptr); }

    void send(const std::string& text) override
    {
        texts.push_back(text);
        const std::string end = kMessageEnd;
        const std::string body =
            text.size() >= end.size() && text.ends_with(end) ? text.substr(0, text.size() - end.size()) : text;
        // One info bar stands for both: what the other machine's receiver
        // adds to it is its own.
        const std::string before = infoBarText;
        other_.swapWithGlobals();
        DataInP(body);
        other_.swapWithGlobals();
        if (infoBarText.starts_with(before))
            otherInfoBar += infoBarText.substr(before.size());
    }
    // The other machine's state (while this one runs).
    Machine& other() { return other_; }
    // Every text sent, both ways, in the order sent.
    std::vector<std::string> texts;
    // The lines the other machine added to the info bar.
    std::string otherInfoBar;

private:
    Machine other_;
};
