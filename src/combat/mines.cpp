/*
 * Handles mine laying and mine blasts. MineLayP checks the Cruiser gCPI, the turn owner's money
 * and the per-map mine limit, and only arms gbolIsLayingMine. The next map click goes to
 * MineLoadP, which checks the square, takes a new piece index, charges the price, creates the mine
 * and spends two of the Cruiser's moves, clearing the flag whenever it refuses or finishes.
 * DisplayMineBlastP plays an enemy ship's step onto a mine as a chain of guarded steps: the ship
 * takes the mine's square, loses 6 strength and one move, the mine is removed, and the ship is
 * removed too if its strength is gone. receiveMineBlast checks the other machine's message and
 * replays the blast with gbolIsRemoteAction set.
 */
#include "combat/mines.h"

#include "ai/counts.h"
#include "combat/hit_animation.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

namespace {

constexpr int16_t kErrorSound = 5;
constexpr int16_t kAcknowledgeSound = 8;
constexpr int16_t kSplashSound = 26;
constexpr int16_t kSmallShipAttackSound = 37;
constexpr int16_t kMineDamage = 6;
constexpr int16_t kMovesToLay = 2;
constexpr const char* kTitle = "CAN'T DEPLOY MINE";

// Side 1 gets player 1's account and any other value of gbytWhosTurn gets player 2's; the
// reference lets callers read the live balance.
int32_t& turnsAccount() { return gbytWhosTurn == 1 ? glngPlayer1BankAccount : glngPlayer2BankAccount; }

// Error sound plus an OK-only box titled kTitle; every caller returns right after it.
void refuse(const std::string& text)
{
    SoundPlayP(kErrorSound);
    prompts().messageBox(text, Mb::OkOnly + Mb::Exclamation, kTitle);
}

} // namespace

// Two thirds of the map's columns, truncated, worked in 32 bits before narrowing: 50 columns give
// 100 / 3 = 33 mines, 40 columns give 26.
int16_t mineLimit() { return static_cast<int16_t>(int32_t{gintMapColumns} * 2 / 3); }

void MineLayP()
{
    guardP("MineLayP", [] {
        // Laying a mine needs a new piece index, so a full piece array stops the order before any
        // check or message.
        if (IsMaxGpieceArraySizeReachedF(true))
            return;
        const PieceInfo& cruiser = piece(gCPI);
        // One refusal covers three cases: not a Cruiser, an account under 250, or fewer than 2
        // moves. The money is only checked here; MineLoadP takes it.
        if (cruiser.Typ != Typ::Cruiser || turnsAccount() < kMineCost || cruiser.Spd < kMovesToLay) {
            refuse("Only a cruiser with 2 or more moves left.\r\n"
                   "can lay mines.  Laying a mine costs $250.\r\n"
                   "The mine laying process was canceled.\r\n");
            return;
        }
        const int16_t limit = mineLimit();
        // Mines already owned by the side whose turn it is; reaching the limit refuses, so with a
        // limit of 33 the 33rd mine is the last one allowed.
        if (AiCountOfThisTypeF(Typ::Mine, gbytWhosTurn) >= limit) {
            refuse("For this size map, the maximum number of\r\n"
                   "mines you can have in play are " +
                   std::to_string(limit) +
                   ". Deploying\r\n"
                   "another mine will exceed this limit. You\r\n"
                   "may want to kill off one of your mines first.\r\n"
                   "The mine laying process was canceled.");
            return;
        }
        SoundPlayP(kAcknowledgeSound);
        addInfoBarLine("Left mouse click on an adjacent empty water square to finishing laying the mine.");
        // Nothing is paid or placed yet; MineLoadP does that when the click arrives.
        gbolIsLayingMine = true;
    });
}

void MineLoadP(int32_t clicked)
{
    guardP("MineLoadP", [clicked] {
        const int32_t cruiser = gCPI;
        // Only a bare water square next to the Cruiser takes a mine. One that
        // holds a piece this side cannot see is refused like any other held
        // square: the mine would take over the square's record and lose the
        // piece beneath it.
        const bool isSquare = clicked >= 1 && clicked <= glngNumOfSquares;
        if (!isSquare || piece(clicked).Typ != Typ::Water || CheckDistanceF(clicked, cruiser) > 1 ||
            piece(clicked).OcI != NoOccupant) {
            refuse("You can only lay mines in adjacent\r\n"
                   "and unoccupied water spaces.  The\r\n"
                   "mine laying process was canceled.\r\n");
            gbolIsLayingMine = false;
            return;
        }
        // Asked before the money changes hands: with no index to be had
        // nothing is laid and nothing is paid.
        const int32_t mine = GetNewIndexF();
        if (mine == 0) {
            gbolIsLayingMine = false;
            return;
        }
        // The price leaves the account of the Cruiser's owner, which MineLayP checked as the side
        // whose turn it is.
        AdjustMoneyP(piece(cruiser).Own, kMineCost, true);
        SoundPlayP(kSplashSound);
        const RowCol at = rowColOfSquare(clicked);
        // Pixel position from the square's row and column: with 32-pixel tiles, row 3 and column 5
        // give 64 and 128.
        LoadPieceP(Typ::Mine, static_cast<int16_t>((at.row - 1) * gbytTileSize),
                   static_cast<int16_t>((at.col - 1) * gbytTileSize), mine, gbytWhosTurn);
        spriteImage(GetICIF(mine)).visible = true;
        mapDisplay().imageChanged(GetICIF(mine));
        AssignPieceInfoP(mine, Typ::Mine, Cat::Sea, clicked, gbytWhosTurn, 1, 0, 0, Ord::None, Mis::None, 0);
        PieceInfo& c = piece(cruiser);
        // With 3 moves the Cruiser keeps 1; with exactly 2 it drops to 0 and its move ends below.
        c.Spd = static_cast<int16_t>(c.Spd - kMovesToLay);
        GatherPieceDataP(cruiser);
        addInfoBarLine("Mine succesfully deployed." + gstrUnitTypeName + "-" + std::to_string(cruiser) + " has " +
                       std::to_string(c.Spd) + " moves left");
        gbolIsLayingMine = false;
        // The Cruiser's move ends only when no moves remain; with moves left it can still act.
        if (c.Spd <= 0)
            EndUnitMoveP(cruiser);
    });
}

void DisplayMineBlastP(int32_t ship, int32_t mine)
{
    const char* name = "DisplayMineBlastP";
    // The steps run in order: the mine is made visible before the ship's image moves onto it, and
    // the ship's record moves before its cargo follows and before the damage.
    runGuardedSteps({
        {name,
         [&] {
             // An enemy mine may be hidden on this machine, so its image is shown first.
             spriteImage(GetICIF(mine)).visible = true;
             mapDisplay().imageChanged(GetICIF(mine));
             PauseP(0.25f);
         }},
        {name, [&] { moveImageOnto(ship, mine); }},
        {name, [&] { squareLosesTopPiece(piece(ship).Loc, ship); }},
        {name,
         [&] {
             PieceInfo& s = piece(ship);
             s.Loc = piece(mine).Loc;
             // The mine's square now lists the ship as its occupant, marked as a container when
             // the ship carries pieces.
             PieceInfo& square = piece(s.Loc);
             square.OcI = ship;
             if (isContainerType(s.Typ))
                 square.OcT = OcT::Container;
         }},
        // The cargo comes along at once, as on any step: left behind it
        // would stand on the square the ship has left.
        {name,
         [&] {
             if (cargoList(piece(ship).Cry).size() > 0)
                 ContainerMoveContentsP(ship);
         }},
        {name, [&] { DisplayHitP(mine, ship); }},
        {name,
         [&] {
             SoundPlayP(kSmallShipAttackSound);
             PauseP(0.5f);
         }},
        {name,
         [&] {
             PieceInfo& s = piece(ship);
             // A ship of strength 8 keeps 2; one of strength 6 reaches 0 and is removed in the
             // last step.
             s.Str = static_cast<int16_t>(s.Str - kMineDamage);
             s.Spd = static_cast<int16_t>(s.Spd - 1);
         }},
        {name,
         [&] {
             // The mine is removed only while still alive, quietly, with the ship as the piece
             // that set it off.
             if (!piece(mine).Alv)
                 return;
             gbolUnloadQuietly = true;
             UnloadUnitP(mine, ship, mine, 0);
             gbolUnloadQuietly = false;
         }},
        {name,
         [&] {
             // The ship goes only when it is still alive and its strength is 0 or less; its move
             // then ends.
             if (piece(ship).Str > 0 || !piece(ship).Alv)
                 return;
             DisableBlinkTimerP();
             UnloadUnitP(ship, ship, mine, 0);
             EndUnitMoveP(ship);
         }},
    });
    // Cleared again after all steps, so the flag is false even if the step that set it stopped
    // before clearing it.
    gbolUnloadQuietly = false;
}

void receiveMineBlast(const datain::Fields& f)
{
    // Two five-character fields, at 1 and at 6, each limited to unit indices above the squares and
    // cities.
    f.requireLength(10);
    const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
    const auto ship = static_cast<int32_t>(f.number(1, 5, firstUnit, datain::lastIndex(), "ship"));
    const auto mine = static_cast<int32_t>(f.number(6, 5, firstUnit, datain::lastIndex(), "mine"));
    const PieceInfo& s = piece(ship);
    const PieceInfo& m = piece(mine);
    const bool setsOffMines = s.Typ == Typ::Engineer || (s.Typ >= Typ::Destroyer && s.Typ <= Typ::InvasionCraft) ||
                              (s.Typ >= Typ::AircraftCarrier && s.Typ <= Typ::IcbmSub);
    // Any failed condition calls f.fail: ship alive and the sender's, mine alive and a Mine of
    // another owner, a ship type that sets off mines, and the two pieces adjacent.
    if (!s.Alv || s.Own != datain::senderSide() || !m.Alv || m.Typ != Typ::Mine || !setsOffMines || s.Own == m.Own || CheckDistanceF(ship, mine) > 1)
        f.fail("no such mine blast here");
    // The globals are set as a local blast would have them, and the replay runs with
    // gbolIsRemoteAction held true.
    gCPI = ship;
    glngTargetPiece = mine;
    gbolIsRemoteAction = true;
    DisplayMineBlastP(ship, mine);
    gbolIsRemoteAction = false;
}
