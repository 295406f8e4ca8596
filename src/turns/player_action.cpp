#include "turns/player_action.h"

#include "model/names.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/remote_update.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

#include <utility>
#include <vector>

namespace {

struct Orders {
    uint8_t ord = 0;
    uint8_t mis = 0;
    int32_t des = 0;
    int32_t pat = 0;
    bool operator==(const Orders&) const = default;
};

Orders ordersOf(const PieceInfo& p) { return {p.Ord, p.Mis, p.Des, p.Pat}; }

int gActionDepth = 0;
// How deep in the game's pauses the outermost action began: a press that
// comes deeper was let in by one of its pauses.
int gActionPauseDepth = 0;
// What the other machine holds of each unit's orders, from the first unit
// on: at the start of an action both machines agree, and every record sent
// since has told it more.
int32_t gFirstUnit = 0;
std::vector<Orders> gTold;

Orders* toldOf(int32_t index)
{
    const int64_t at = int64_t{index} - gFirstUnit;
    if (at < 0 || at >= static_cast<int64_t>(gTold.size()))
        return nullptr;
    return &gTold[static_cast<size_t>(at)];
}

void rememberAll()
{
    gTold.clear();
    gFirstUnit = firstUnitIndex();
    if (!isNetworkGame())
        return;
    for (int32_t i = gFirstUnit; i <= glngTotNumOfPieces; ++i)
        gTold.push_back(ordersOf(piece(i)));
}

// The turn's questions open now, innermost last: each opened over no work.
std::vector<QDialog*> gQuestions;

// A box waits for its answer that is none of the turn's questions: the
// work that showed it waits for that answer.
bool workWaitsForABox() { return isModalBoxOpenBesides(gQuestions); }

} // namespace

PlayerAction::PlayerAction()
{
    if (gActionDepth++ == 0) {
        gActionPauseDepth = pauseDepth();
        guardP("PlayerAction", rememberAll);
    }
}

PlayerAction::~PlayerAction()
{
    if (--gActionDepth == 0)
        guardP("PlayerAction", sendChangedOrders);
}

bool isPressInsideAnAction()
{
    return gActionDepth > 0 && pauseDepth() > gActionPauseDepth && !gbolIsRemoteAction && isThisMachinesTurn();
}

bool isActionUnderWay()
{
    // The walk that opened a question has ended its move up to there: the
    // first turn's box and a question at a move's end open with it busy.
    return pauseDepth() > 0 || workWaitsForABox() || (gbolIsTurnWalkBusy && !isAtTurnQuestion());
}

TurnQuestion::TurnQuestion(QDialog& box) : box_(box)
{
    if (pauseDepth() == 0 && !workWaitsForABox())
        gQuestions.push_back(&box_);
}

TurnQuestion::~TurnQuestion() { std::erase(gQuestions, &box_); }

bool isAtTurnQuestion() { return !gQuestions.empty(); }

void closeTurnQuestions()
{
    for (QDialog* box : std::exchange(gQuestions, {}))
        closeModalBox(*box);
}

void sendChangedOrders()
{
    if (!isNetworkGame() || gbolIsRemoteAction || !isThisMachinesTurn())
        return;
    const uint8_t side = GetPlayerNumberF();
    for (int32_t i = gFirstUnit; i <= glngTotNumOfPieces; ++i) {
        const Orders* told = toldOf(i);
        // A unit bought in the action went whole with its purchase.
        if (!told)
            break;
        // A unit's death went with its dead record.
        const PieceInfo& p = piece(i);
        if (p.Alv && p.Own == side && ordersOf(p) != *told)
            RemoteUpdatePropertiesP(i);
    }
}

void ordersTold(int32_t index)
{
    if (Orders* told = toldOf(index))
        *told = ordersOf(piece(index));
}
