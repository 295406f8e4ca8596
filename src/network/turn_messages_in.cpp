// The receiving side of the turns' messages: the other machine's end of
// turn, its current unit, a unit it woke, and its sentry and wait orders.

#include "network/turn_messages.h"

#include "combat/bombing_state.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "reports/shared_timer.h"
#include "setup/game_state.h"
#include "turns/end_game.h"
#include "turns/order_dispatcher.h"
#include "turns/orders_patrol.h"
#include "turns/turn_driver.h"
#include "turns/turn_state.h"

#include <algorithm>

using namespace datain;

void receiveEndTurn(const Fields& f)
{
    f.requireLength(0);
    // An earlier build still ends its turn after the war: here no turn
    // passes, and no register row opens for a game that is over.
    if (gbolGameOver)
        return;
    // Only the side whose turn it is can end it.
    if (gbytWhosTurn != senderSide())
        f.fail("not the other side's turn");
    gbolSenderTurnTail = true;
    gintTurnWalkPass = 0;
    glngTurnWalkIndex = glngFirstCityIndex + gbytTotNumOfCities - 1;
    dropWaitingGameStartP();
    gbolIsRemoteAction = true;
    EndTurnP();
    // Noted after the day change and the walk this message starts here: the
    // records that follow it wait in line until it is taken.
    gintSenderTurnTailAges.resize(Gpiece.size());
    std::ranges::transform(Gpiece, gintSenderTurnTailAges.begin(), &PieceInfo::Age);
}

void receiveSentryOrder(const Fields& f)
{
    f.requireLength(7);
    const int32_t index = senderLivePiece(f, 1, "piece");
    if (!isUnitType(piece(index).Typ))
        f.fail("piece not a unit");
    // Only the sentry key travels in this message.
    const auto key = static_cast<uint8_t>(f.number(6, 2, 83, 83, "key"));
    gbolIsRemoteAction = true;
    gCPI = index;
    GlobalMenusP(key, 0);
    // The order clears the flag itself; one held off by a busy flag here
    // must not leave it on for the local keys.
    gbolIsRemoteAction = false;
}

void receiveCurrentUnit(const Fields& f)
{
    f.requireLength(10);
    // The walk reports every index it visits, dead slots and the one past
    // the last piece included.
    const auto index = static_cast<int32_t>(f.number(1, 5, 0, lastIndex(), "piece"));
    const auto walkIndex = static_cast<int32_t>(f.number(6, 5, 0, lastIndex(), "walk index"));
    gCPI = index;
    glngTurnWalkIndex = walkIndex;
    gbolIsBombingRun = false;
    setBlinkTimerOn(true);
}

void receiveActivateUnit(const Fields& f)
{
    f.requireLength(5);
    const int32_t index = senderLivePiece(f, 1, "piece");
    if (!isUnitType(piece(index).Typ))
        f.fail("piece not a unit");
    gCPI = index;
    ClearOrdersP(index);
    gbolIsUnitActivated = true;
}

void receiveWaitOrder(const Fields& f)
{
    f.requireLength(5);
    const int32_t index = livePiece(f, 1, "piece");
    gCPI = index;
    if (piece(piece(index).Loc).OcI != index) {
        spriteImage(GetICIF(index)).visible = false;
        mapDisplay().imageChanged(GetICIF(index));
    }
}
