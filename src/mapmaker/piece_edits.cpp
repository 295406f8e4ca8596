/*
 * Handles presses on a city's or unit's picture in the map maker. A pending capital choice from
 * the Tools menu is served first. Otherwise button and Shift pick the action: Shift with right
 * edits a city's value, Shift with left edits its name, a plain left press deletes the piece or
 * drops the left button's unit onto its square, and a plain right press shows the piece's
 * information. Deleting clears the square's occupant record and removes every living piece that
 * stands on the same square.
 */
#include "mapmaker/piece_edits.h"

#include "display/frm_message_state.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "mapmaker/display_error.h"
#include "mapmaker/palette_state.h"
#include "mapmaker/piece_removal.h"
#include "mapmaker/typed_values.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "setup/city_names.h"
#include "turns/map_click.h"
#include "turns/piece_info.h"

namespace {

bool isCity(const PieceInfo& p) { return p.Typ == Typ::City || p.Typ == Typ::NeutralCity; }

std::string& cityName(int32_t city)
{
    // A city's name slot is its index minus columns times rows; on a 50 by 40 map, city index 2003
    // uses slot 3. The list grows on demand so the returned reference is always valid.
    const auto slot = static_cast<size_t>(city - int32_t{gintMapColumns} * gintMapRows);
    if (gstrCityNames.size() <= slot)
        gstrCityNames.resize(slot + 1);
    return gstrCityNames.at(slot);
}

// side is 1 or 2, the gbytSetCapitalMode code. Only a city owned by that side is accepted;
// anything else is refused with a message and the old capital stays.
void setCapital(int32_t clicked, uint8_t side)
{
    int32_t& capital = side == Own::Green ? glngGreenCapital : glngRedCapital;
    PieceInfo& p = piece(clicked);
    if (p.Typ != Typ::City || p.Own != side) {
        MapMakerDisplayErrorP("You incorrectly tried to set a capital city.", "The process was canceled.");
        return;
    }
    // The old capital may since have been deleted or changed hands, hence the checks. It drops
    // back to an ordinary city's full strength (index 0), and the new capital gets the strength
    // GetMaxStrengthF gives for its own index.
    if (capital != 0 && piece(capital).Typ == Typ::City && piece(capital).Own == side)
        piece(capital).Str = GetMaxStrengthF(0, Typ::City);
    capital = clicked;
    p.Str = GetMaxStrengthF(clicked);
    SoundPlayP(2);
}

void editValue(int32_t city)
{
    gstrMessageText = "Enter in the new value (75 to 999) for the city.";
    const auto answer = prompts().inputBox(gstrMessageText, "ENTER NEW VALUE", std::to_string(piece(city).Val));
    // When heldNumber yields no value, Val stays as it was.
    if (const auto value = heldNumber(answer, 75, 999))
        piece(city).Val = *value;
}

void editName(int32_t city)
{
    gstrMessageText = "Enter in the new name (15 characters max) for the city.";
    const auto answer = prompts().inputBox(gstrMessageText, "ENTER NEW NAME", cityName(city));
    if (const auto name = typedCityName(answer))
        cityName(city) = *name;
}

void deletePiece(int32_t clicked)
{
    const int32_t square = piece(clicked).Loc;
    PieceInfo& at = piece(square);
    // The square's occupant record is cleared only if the deleted piece is its top occupant; cargo
    // in a container is never the square's occupant.
    if (at.OcI == clicked) {
        at.OcI = NoOccupant;
        at.OcT = OcT::Empty;
    }
    removeMapMakerPiece(clicked);
    // What stood with it goes too: a city's units, a container's cargo.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Alv && piece(i).Loc == square)
            removeMapMakerPiece(i);
}

} // namespace

void mapMakerPiecePress(int32_t clicked, int16_t button, int16_t shift)
{
    // Errors of a press are skipped without a line in the log.
    skipOnError([&] {
        // The mode is reset before the attempt, so a refused choice does not stay armed.
        if (gbytSetCapitalMode == 1 || gbytSetCapitalMode == 2) {
            const uint8_t side = gbytSetCapitalMode;
            gbytSetCapitalMode = 0;
            setCapital(clicked, side);
            return;
        }
        const bool city = isCity(piece(clicked));
        if (button == 2 && shift == 1) {
            if (city)
                editValue(clicked);
            return;
        }
        if (button == 1 && shift == 1) {
            if (city)
                editName(clicked);
            return;
        }
        // Item 0 on the left button means Delete. A unit is dropped as if the bare map at the
        // picture's top-left corner were pressed, so it goes through placement's square rules.
        if (button == 1 && shift == 0) {
            if (gbytMapMakerLeftItem == 0) {
                deletePiece(clicked);
            } else if (isUnitType(gbytMapMakerLeftItem)) {
                const SpriteImage& image = spriteImage(GetICIF(clicked));
                frmMap_picScrollMap_MouseDown(button, shift, static_cast<float>(image.left),
                                              static_cast<float>(image.top));
            }
            return;
        }
        // A plain right press tells of the piece; every other press (the
        // middle button, Ctrl, Alt) does nothing: it is nobody's turn.
        if (button == 2 && shift == 0)
            PieceInformationP(clicked);
    });
}
