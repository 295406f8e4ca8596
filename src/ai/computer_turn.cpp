#include "ai/computer_turn.h"

#include "ai/ai_state.h"
#include "ai/behaviours.h"
#include "ai/purchase_planner.h"
#include "display/animation.h"
#include "display/sprite_sheet.h"
#include "setup/setup_outputs.h"
#include "turns/auto_move.h"
#include "turns/end_game.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <algorithm>
#include <string>
#include "turns/cleanup_sweep.h"

namespace {

using Behaviour = void (*)(int32_t);

// The behaviour of each unit type; Spies, Appache's, Cruisers and Mines
// have none and only move when they already have a destination.
Behaviour behaviourOf(uint8_t type)
{
    switch (type) {
    case Typ::Infantry: return AiUnitInfantryP;
    case Typ::Engineer: return AiUnitEngineerP;
    case Typ::Artillery: return AiUnitArtilleryP;
    case Typ::LiteTank: return AiUnitLiteTankP;
    case Typ::HeavyTank: return AiUnitHeavyTankP;
    case Typ::Fighter: return AiUnitFighterP;
    case Typ::Bomber: return AiUnitBomberP;
    case Typ::HeavyBomber: return AiUnitHeavyBomberP;
    case Typ::TransportChopper: return AiUnitChopperP;
    case Typ::TacticalMissile: return AiUnitMissileP;
    case Typ::NuclearMissile: return AiUnitNukeP;
    case Typ::Destroyer: return AiUnitDestroyerP;
    case Typ::Submarine: return AiUnitSubP;
    case Typ::Transport: return AiUnitTransportP;
    case Typ::InvasionCraft: return AiUnitInvasionCraftP;
    case Typ::AircraftCarrier: return AiUnitCarrierP;
    case Typ::Battleship: return AiUnitBattleshipP;
    case Typ::IcbmSub: return AiUnitNukeSubP;
    default: return nullptr;
    }
}

bool playable(const PieceInfo& p)
{
    return p.Own == Own::Red && p.Spd > 0 && p.Alv && p.Cat != Cat::CityOrStructure;
}

void announce(int pass, int32_t index)
{
    if (infoBarText.size() > 6000)
        infoBarText.resize(3000);
    addInfoBarLine("The enemy is now moving. He is thinking about option " + std::to_string(pass) +
                   "/3 with variation " + std::to_string(index) + "/" + std::to_string(glngTotNumOfPieces));
}

// The unit's image before it acts: hidden in the first pass unless every
// piece is shown (a sighting shows it again), then blinking while visible.
void presentUnit(int pass)
{
    setBlinkTimerOn(false);
    const int16_t image = GetICIF(gCPI);
    if (gbolAllPiecesVisible) {
        spriteImage(image).visible = true;
        mapDisplay().imageChanged(image);
        ScrollMapToLocationP(0, 0, gCPI);
    } else if (pass == 1) {
        spriteImage(image).visible = false;
        mapDisplay().imageChanged(image);
    }
    if (spriteImage(image).visible) {
        spriteImage(image).visible = false;
        mapDisplay().imageChanged(image);
        gbytAnimationFrame = 0;
        setBlinkTimerOn(true);
    }
}

// What the unit's behaviour ordered: every step toward its destination
// until its movement is spent or a step is refused. False when the game
// ended on the way.
bool moveOnOrders()
{
    while (piece(gCPI).Ord == Ord::Destination && piece(gCPI).Spd > 0) {
        const int16_t before = piece(gCPI).Spd;
        const int32_t at = piece(gCPI).Loc;
        MovementDestinationP();
        if (gbolAiMoveFlag) {
            gbolAiMoveFlag = false;
            return true;
        }
        if (gbolGameOver)
            return false;
        // A move that neither spends movement nor leaves the square would
        // spin here for good: the unit gives up for this pass.
        if (piece(gCPI).Spd == before && piece(gCPI).Loc == at)
            return true;
    }
    return true;
}

} // namespace

void AiComputerTurnP()
{
    const char* name = "AiComputerTurnP";
    guardP(name, [] { AiComputerShouldBuyWhatP(); });
    for (int pass = 1; pass <= 3; ++pass) {
        const int32_t last = glngTotNumOfPieces;
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= last; ++i) {
            guardP(name, [&] { announce(pass, i); });
            if (gbolGameOver)
                return;
            bool gameOver = false;
            guardP(name, [&] {
                gCPI = std::min(i, glngGpieceUpperBound - 1);
                if (!playable(piece(gCPI)))
                    return;
                presentUnit(pass);
                if (const Behaviour behaviour = behaviourOf(piece(gCPI).Typ))
                    behaviour(gCPI);
                const PieceInfo& p = piece(gCPI);
                if (p.Own != Own::Red || p.Cat == Cat::CityOrStructure || !p.Alv || p.Mis == Mis::HullUp)
                    return;
                gameOver = !moveOnOrders();
            });
            if (gameOver)
                return;
        }
    }
    gbytWhosTurn = 3;
}

void AiDoEndOfTurnStuffForCpuP()
{
    guardP("AiDoEndOfTurnStuffForCpuP", [] {
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            guardP("AiDoEndOfTurnStuffForCpuP", [i] {
                const PieceInfo& p = piece(i);
                if (p.Own != Own::Red || !p.Alv)
                    return;
                // Only the top piece of a square shows; the others hide under it.
                if (piece(p.Loc).OcI == i) {
                    bringImageToFront(GetICIF(i));
                } else {
                    spriteImage(GetICIF(i)).visible = false;
                    mapDisplay().imageChanged(GetICIF(i));
                }
            });
        }
        glngAttackingSubs.assign(1, 0);
        glngAttackingSubSquares.assign(1, 0);
        gintAttackingSubCount = 0;
        EndTurnCleanUpPiecesP();
    });
}
