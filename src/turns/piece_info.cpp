/*
 * Fills the shared message-window globals (text, caption, picture, owner, frames) for whatever a
 * right click on the map landed on. PieceInformationP picks between the piece window and the
 * terrain window: a bare square or an enemy piece whose sprite is not visible gets the terrain
 * window. The piece window is modal and may end with a unit chosen from its list. That unit is
 * activated only if it is still alive, still this side's, and still on the described square.
 */
#include "turns/piece_info.h"

#include "combat/experience.h"
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "model/terrain_texts.h"
#include "platform/guard.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "turns/human_turn.h"
#include "turns/turn_state.h"

#include <string>

namespace {

// The master machine plays Green and the other machine plays Red.
uint8_t localPlayer() { return gbolIsMaster ? Own::Green : Own::Red; }

// The first half of a line brought to width, so that the second halves line
// up in the window's fixed-width font.
std::string padded(const std::string& firstHalf, const std::string& measured, size_t width)
{
    // Only the value is measured, not the label. For example, strength "7/10" with width 10
    // appends six spaces; a value at or past the width appends none.
    return firstHalf + std::string(measured.size() < width ? width - measured.size() : 0, ' ');
}

std::string rowCol(int32_t row, int32_t column) { return std::to_string(row) + "/" + std::to_string(column); }

// Index 0 never counts as a capital, whatever the capital globals hold.
bool isCapital(int32_t p) { return p != 0 && (p == glngGreenCapital || p == glngRedCapital); }

std::string pieceText(int32_t t)
{
    const PieceInfo& p = piece(t);
    const std::string strength = strengthText(p.Str, gbytMaxStrength);
    const std::string movement = std::to_string(p.Spd) + "/" + std::to_string(gbytMaxSpeed);
    const std::string age = std::to_string(p.Age);
    const std::string orders = GetOrdersNameF(t);
    // A Submarine's shot power is shown as fixed text instead of the game-wide damage figure.
    const std::string shotPower = p.Typ == Typ::Submarine ? "3 or 5" : std::to_string(gbytDamage);
    const std::string fuel =
        p.Cat == Cat::Air ? std::to_string(p.Fue) + "/" + std::to_string(gbytMaxFuel) : std::string("N/A");
    // Types from Infantry through Mine report experience; every other type reports its value.
    const std::string worth = p.Typ >= Typ::Infantry && p.Typ <= Typ::Mine
                                  ? "Experience = " + std::to_string(GetExperienceF(t))
                                  : "Value = " + std::to_string(p.Val);
    return padded("Strength = " + strength, strength, 10) + "Shot Power = " + shotPower + "\r\n" +
           padded("Movement = " + movement, movement, 10) + "Fuel = " + fuel + "\r\n" +
           padded("Days Alive = " + age, age, 8) + "Battles = " + std::to_string(p.Bat) + "\r\n" +
           padded("Orders = " + orders, orders, 12) + worth;
}

// A unit of this side, alive, on the described piece's square: one the
// window's list showed.
bool isStillListed(int32_t unit, int32_t described)
{
    // The range check comes before piece() is read, so a chosen index outside the pieces is turned
    // away first.
    if (unit < glngFirstCityIndex || unit > glngTotNumOfPieces)
        return false;
    const PieceInfo& u = piece(unit);
    return u.Alv && u.Own == localPlayer() && u.Loc == piece(described).Loc;
}

void showPieceInformation(int32_t t)
{
    FindCurRowColP(t);
    glngMessagePiece = t;
    GatherPieceDataP(t);
    const PieceInfo& p = piece(t);
    const bool city = p.Typ == Typ::City || p.Typ == Typ::NeutralCity;
    gstrMessageText = pieceText(t);
    if (city) {
        // City names are indexed by the piece index minus the number of map squares. For example,
        // with 100 columns and 50 rows, piece 5003 takes name 3.
        const auto name = static_cast<size_t>(t - int32_t{gintMapColumns} * gintMapRows);
        gstrMessageCaption = std::string("  Info About ") + (isCapital(t) ? "Capital " : "") +
                             gstrCityNames.at(name) + ". Row/Col = " + rowCol(gintCurRow, gintCurCol);
    } else {
        gstrMessageCaption = "  Info About " + gstrUnitTypeName + "-" + std::to_string(t) +
                             ". Row/Col = " + rowCol(gintCurRow, gintCurCol);
    }
    gintMessagePicture = p.Typ;
    gbytMessageOwner = p.Own;
    // Plain cities show a still picture; units, structures and capitals get four frames.
    gbytMessageFrames = city && !isCapital(t) ? 0 : 4;
    // Only a choice made in this window counts: another window's picture
    // lists units too, and what was chosen there may be long gone.
    gbolActivateChosen = false;
    showMessageWindowModal();
    if (!gbolActivateChosen)
        return;
    gbolActivateChosen = false;
    // While the window was up the other side's moves may have killed the
    // unit, and its slot may hold one of theirs.
    if (!isStillListed(glngChosenPiece, t))
        return;
    ActivateUnitP(glngChosenPiece);
    // Activating may happen while it is not this side's turn, and then the human turn is not
    // resumed.
    if (gbytWhosTurn == localPlayer())
        HumanTurnP();
}

void showTerrainInformation(int32_t square)
{
    glngMessagePiece = square;
    ConvertClickToRowColP(square);
    const PieceInfo& s = piece(square);
    // On a square record, Mis holds its view state.
    if (s.Mis == View::Unexplored) {
        gstrMessageText =
            "This is an unexplored terrain space, information about this space is currently unavailable.";
        gstrMessageCaption = "  Info About An Unexplored Space. Row/Col = " + rowCol(gintDestRow, gintDestCol);
    } else {
        gstrMessageText = GetTerrainCommentF(square);
        gstrMessageCaption =
            "  Info About A " + GetTerrainNameF(s.Typ) + " Space. Row/Col = " + rowCol(gintDestRow, gintDestCol);
    }
    gintMessagePicture = s.Typ;
    gbytMessageOwner = Own::Neutral;
    gbytMessageFrames = 0;
    // Modeless, so the terrain window blocks nothing and offers no unit choice.
    showMessageWindowModeless();
}

} // namespace

void PieceInformationP(int32_t clicked)
{
    guardP("ImagePieceMouseDownP", [clicked] {
        const PieceInfo& p = piece(clicked);
        if (p.Cat == Cat::Square && p.OcI == NoOccupant) {
            showTerrainInformation(clicked);
            return;
        }
        // A square with something on it is described by its top piece.
        const int32_t t = p.OcI == NoOccupant ? clicked : p.OcI;
        // An enemy piece this side cannot see is never given away.
        const int16_t image = GetICIF(t);
        // The sprite index is bounds-checked before its visibility is read; a piece with no sprite
        // counts as unseen.
        const bool seen = image >= 0 && static_cast<size_t>(image) < imgPiece.size() && imgPiece[image].visible;
        if (piece(t).Own == localPlayer() || seen)
            showPieceInformation(t);
        else
            showTerrainInformation(p.Loc);
    });
}
