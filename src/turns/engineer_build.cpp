#include "turns/engineer_build.h"

#include "ai/counts.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/frm_message_state.h"
#include "display/painters.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/end_of_turn_messages.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "storage/game_register_state.h"
#include "storage/movie_record.h"
#include "turns/end_game.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

#include <string>

namespace {

bool isStructure(uint8_t choice)
{
    return choice == Typ::AirBase || choice == Typ::OilRig || choice == Typ::Patriot;
}

bool isTerrainChange(uint8_t choice) { return choice == Typ::Clear || choice == Typ::Water; }

void buildError(const std::string& text)
{
    SoundPlayP(5);
    gintMessagePicture = Typ::Engineer;
    gbytMessageOwner = gbytWhosTurn;
    gbytMessageFrames = 4;
    gstrMessageCaption = "  BUILD ERROR";
    gstrMessageText = text;
    showMessageWindowModal();
}

void sendBuild(const std::string& name)
{
    if (gbytGameType != GameType::Network)
        return;
    std::string text = buildMessage(gCPI, gbytBuildChoice, name);
    DataOutP(text);
}

// The engineer's record becomes the structure, under the same index.
void becomeStructure(PieceInfo& p)
{
    p.Typ = gbytBuildChoice;
    p.Cat = Cat::CityOrStructure;
    p.Str = 10;
    p.Spd = 0;
    p.Ord = Ord::None;
    p.Mis = Mis::None;
    p.Age = 1;
    p.Bat = 0;
    // A rig pumps what its field holds.
    if (p.Typ == Typ::OilRig)
        p.Val = piece(p.Loc).Val;
}

void buildStructure()
{
    sendBuild(gstrUnitTypeName);
    PieceInfo& p = piece(gCPI);
    PaintingSingleUnitP(GetICIF(gCPI), gbytBuildChoice, p.Own, p.Loc);
    // The computer builds silently.
    if (gbytGameType == GameType::OnePlayer ? p.Own == Own::Green : !gbolIsRemoteAction)
        SoundPlayP(10);
    glngCheckSumStrength += 10 - p.Str;
    // Only the computer's engineer builds from a ship. The structure must not
    // stay on the ship's list (it would sail away with it) nor under it (the
    // square would be left empty when the ship moves on): it leaves the ship
    // and takes the top of the square, the ship under it as under a city.
    const int32_t ship = p.Cry.starts_with("B") ? AiFindUnitsContainerF(gCPI) : 0;
    if (ship != 0) {
        ContainerUnitIsLeavingP(gCPI, ship);
        p.Cry = withCargoFlag(p.Cry, 'A');
        piece(p.Loc).OcT = OcT::Unit;
        piece(p.Loc).OcI = gCPI;
    }
    becomeStructure(p);
    dropPresentedUnitLines(gCPI);
    p.Des = 0;
    if (gbolMovieRecording)
        MovieRecordDataP(gCPI, MovieAction::Placed, p.Own, p.Loc, 0);
    CosmeticAdjustOilStatusP();
    EndUnitMoveP(gCPI);
}

// The square turns to the choice and its neighbours' coasts follow; the
// engineer is used up.
void changeTerrainAndRemoveEngineer(bool record)
{
    const int32_t square = piece(gCPI).Loc;
    piece(square).Typ = gbytBuildChoice;
    terrainChanged();
    PaintingTerrainStyleRoughRadiusP(gCPI);
    DisableBlinkTimerP();
    if (record && gbolMovieRecording)
        MovieRecordDataP(square, MovieAction::SquareTerrain, Own::Neutral, square, 0);
    gbolUnloadForBuild = true;
    UnloadUnitP(gCPI, gCPI, glngTargetPiece, 0);
    gbolUnloadForBuild = false;
    EndUnitMoveP(gCPI);
}

void changeTerrain()
{
    if (gbytGameType == GameType::OnePlayer) {
        // Digging would let a player wall the computer's units in.
        buildError("You can't change terrain in a 1-player game.\r\n"
                   "The reason for this is to prevent boxing\r\n"
                   "in the cpu player.\r\n");
        return;
    }
    sendBuild("");
    changeTerrainAndRemoveEngineer(true);
}

} // namespace

void BuildStuffP()
{
    guardP("BuildStuffP", [] {
        const bool computersEngineer = gbytGameType == GameType::OnePlayer && piece(gCPI).Own == Own::Red;
        if (!computersEngineer) {
            const PieceInfo& p = piece(gCPI);
            if (p.Typ != Typ::Engineer || piece(p.Loc).OcT != OcT::Unit) {
                buildError("Only an Engineer can build on empty terrain.\r\n"
                           "An engineer can build air bases, oil rigs,\r\n"
                           "patriot missile defenses, dig clear land\r\n"
                           "to water or water to clear land. The space\r\n"
                           "where an engineer builds must be empty.");
                return;
            }
            const uint8_t terrain = piece(p.Loc).Typ;
            if (terrain == Typ::Forest || terrain == Typ::Mountain || terrain == Typ::Wasteland) {
                buildError("An Engineer can not build anything here.\r\n"
                           "Terrain types where an engineer will not\r\n"
                           "build are forest terrain, mountain terrain\r\n"
                           "and wasteland terrain spaces.");
                return;
            }
            showBuildScreenModal();
            // The other side may have surrendered while the dialog waited.
            if (gbolBuildCancelled || gbolGameOver)
                return;
        }
        if (isStructure(gbytBuildChoice))
            buildStructure();
        else if (isTerrainChange(gbytBuildChoice))
            changeTerrain();
    });
}

void BuildStuffRemotelyP()
{
    guardP("BuildStuffRemotelyP", [] {
        PieceInfo& p = piece(gCPI);
        if (isStructure(gbytBuildChoice)) {
            const int16_t image = GetICIF(gCPI);
            PaintingSingleUnitP(image, gbytBuildChoice, p.Own, p.Loc);
            bringImageToFront(image);
            if (!gbolIsRemoteAction)
                SoundPlayP(10);
            becomeStructure(p);
        } else if (isTerrainChange(gbytBuildChoice)) {
            // The builder's machine sends the engineer's death and the
            // square's record itself, in its own turn: replayed here, they
            // go nowhere.
            gbolIsRemoteAction = true;
            changeTerrainAndRemoveEngineer(false);
            gbolIsRemoteAction = false;
        }
    });
}
