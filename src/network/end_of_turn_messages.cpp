#include "network/end_of_turn_messages.h"

#include "combat/unload_unit.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/piece_images.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/receiver_rules.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "turns/end_game.h"
#include "turns/end_game_window.h"
#include "turns/engineer_build.h"
#include "turns/player_action.h"
#include "turns/surrender.h"

namespace datain {

void receivePieceDied(const Fields& f)
{
    f.requireLength(5);
    requireSenderToMove(f);
    const auto k = static_cast<int32_t>(f.number(1, 5, squareCount() + 1, lastIndex(), "index"));
    if (k > glngTotNumOfPieces)
        return;
    PieceInfo& p = piece(k);
    // The sweep removes units and structures; a city dies only with its
    // side's surrender. This side's pieces die here through the replays of
    // the sender's actions, never through its sweep.
    if (p.Alv && (p.Typ == Typ::City || p.Typ == Typ::NeutralCity))
        f.fail("piece " + std::to_string(k) + " is a city");
    if (p.Alv && p.Own != senderSide())
        f.fail("piece " + std::to_string(k) + " is not the sender's");
    // The dead record (34) may have come first: its picture still goes.
    if (p.Alv) {
        if (p.Loc >= 1 && p.Loc <= squareCount()) {
            PieceInfo& square = piece(p.Loc);
            if (square.OcI == k) {
                square.OcI = NoOccupant;
                square.OcT = OcT::Empty;
            }
        }
        AssignDeadValuesP(k, true);
        dropFromCargoLists(k);
    }
    unloadPieceImage(k);
}

void receiveBuild(const Fields& f)
{
    f.requireAtLeast(7);
    const auto engineer = static_cast<int32_t>(f.number(1, 5, squareCount() + 1, lastUnitIndex(), "engineer"));
    const auto choice = static_cast<uint8_t>(f.number(6, 2, Typ::AirBase, Typ::Water, "choice"));
    const std::string name = f.payload().substr(7);
    // Only what the build dialog can send: a structure with its own name, or
    // Clear or Water with none.
    const bool known = (choice == Typ::AirBase && name == "AirBase") || (choice == Typ::OilRig && name == "OilRig") ||
                       (choice == Typ::Patriot && name == "Patriot") ||
                       ((choice == Typ::Clear || choice == Typ::Water) && name.empty());
    if (!known)
        f.fail("build choice");
    const PieceInfo& p = piece(engineer);
    if (!p.Alv || p.Own != senderSide() || p.Typ != Typ::Engineer || p.Loc < 1 || p.Loc > squareCount())
        f.fail("not an engineer on the map");
    gCPI = engineer;
    gbytBuildChoice = choice;
    gstrUnitTypeName = name;
    BuildStuffRemotelyP();
}

void receiveSurrenderNotice(const Fields& f)
{
    f.requireLength(0);
    std::string ack = surrenderAcknowledgedMessage();
    // After the end there is nothing left to give up; the answer only lets
    // the other machine take input again.
    if (gbolEndGameDone) {
        DataOutP(ack);
        return;
    }
    // Only a started game can be given up; the Surrender menu works in
    // either side's turn, and its sender waits with its window shut until
    // the answer comes.
    if (!gbolIsGameStarted)
        f.fail("no surrender expected now");
    // Notices that crossed: both sides gave up, and each machine sees the
    // other's notice with its own still out. One rule on both ends the war
    // once: the master's surrender stands. The master only answers; its
    // capital falls when the slave's answer comes. The slave takes the
    // master's notice, its window open again for the end's windows.
    if (gbolSurrenderNoticeSent) {
        if (gbolIsMaster) {
            DataOutP(ack);
            return;
        }
        enableMainWindowAfterSurrender();
    }
    dropWaitingSurrender();
    closeTurnQuestions();
    const std::string name = gbolIsMaster ? gstrPlayer2Name : gstrPlayer1Name;
    gstrMessageCaption = "  NO MORE WAR!";
    gstrMessageText = "Congratulations " + name + " has surrendered \r\nunconditionally!  You have proved to be the" +
                      "\r\nbetter General and have become a national hero!";
    showMessageWindowModal();
    DataOutP(ack);
    infoBarText = "The war is over!";
    mapDisplay().infoBarChanged();
    if (gbolIsMaster)
        UnloadUnitP(glngRedCapital, glngRedCapital, glngGreenCapital, 0);
    else
        UnloadUnitP(glngGreenCapital, glngGreenCapital, glngRedCapital, 0);
    endGameWhenACapitalIsDead();
}

void receiveSurrenderAcknowledged(const Fields& f)
{
    f.requireLength(0);
    // The other machine cannot make this side give up: only the surrender
    // this side offered is carried out.
    if (!gbolSurrenderNoticeSent)
        f.fail("no surrender was offered");
    gbolSurrenderNoticeSent = false;
    infoBarText = "The war is over!";
    mapDisplay().infoBarChanged();
    mapDisplay().setInfoBarBackground(255, 255, 255);
    enableMainWindowAfterSurrender();
    SurrenderP();
}

} // namespace datain
