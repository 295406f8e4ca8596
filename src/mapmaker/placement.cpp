/*
 * Decides and carries out what a press on the bare map places. mapMakerPressSquare reads the
 * pressed button's item and owner from the palette globals and sends terrain to
 * placeMapMakerTerrain, a city to placeCity and a unit to placeUnit. Each placer asks its legality
 * rule first; the rule shows its own two-line refusal before answering false. A new piece takes a
 * free index, gets its picture at the square's pixel position, and has its record filled in. On an
 * empty square it becomes the square's occupant; inside a container it is added to the container's
 * cargo string instead.
 */
#include "mapmaker/placement.h"

#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "mapmaker/display_error.h"
#include "mapmaker/palette_state.h"
#include "mapmaker/terrain_edit.h"
#include "mapmaker/typed_values.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "setup/city_names.h"
#include "display/frm_message_state.h"

namespace {

// The refusal text in MapMakerLegalPlacementCityF states the same limit.
constexpr uint8_t kMaxCities = 190;

// Always returns false, so a rule can show the message and refuse in one return.
bool refuse(const char* first, const char* second)
{
    MapMakerDisplayErrorP(first, second);
    return false;
}

bool refuseTerrain() { return refuse("You can't place this type of", "unit in this type of terrain."); }

// The only containers that carry land units.
bool landCarrier(uint8_t container)
{
    return container == Typ::TransportChopper || container == Typ::Transport || container == Typ::InvasionCraft;
}

// Aircraft ride only on an AircraftCarrier and missiles only in an IcbmSub; any other unit fits no
// container.
bool airCarrier(uint8_t unit, uint8_t container)
{
    switch (unit) {
    case Typ::Fighter:
    case Typ::Bomber:
    case Typ::TransportChopper:
    case Typ::Appache:
        return container == Typ::AircraftCarrier;
    case Typ::TacticalMissile:
    case Typ::NuclearMissile:
        return container == Typ::IcbmSub;
    default:
        return false;
    }
}

// The rules every category shares once the square holds something: no unit
// on top, no enemy city or container, a container of the right kind that
// the unit does not overload. terrainAllowed answers for an empty square.
template <typename TerrainAllowed, typename CarriedBy>
bool placementAllowed(uint8_t unitType, int32_t square, TerrainAllowed terrainAllowed, CarriedBy carriedBy)
{
    const PieceInfo& at = piece(square);
    const uint8_t owner = gbytMouseButtonColors[1];
    switch (at.OcT) {
    case OcT::Empty:
        // With nothing on the square, only the terrain test decides.
        return terrainAllowed(at.Typ) ? true : refuseTerrain();
    case OcT::Unit:
        return refuse("You can't place new units", "on top of exitsing units.");
    case OcT::City:
        // An own city takes the unit with no capacity test.
        return piece(at.OcI).Own == owner ? true : refuse("You can't place new units", "in an enemy city.");
    case OcT::Container: {
        const PieceInfo& container = piece(at.OcI);
        if (container.Own != owner)
            return refuse("You can't place new units", "in an enemy container.");
        if (!carriedBy(container.Typ))
            return refuse("You tried to place a unit in a container", "that is not designed to carry the unit.");
        // For example, a container with capacity 6 already holding weight 5 refuses a unit of
        // weight 2 (5 + 2 > 6) but takes one of weight 1 (6 is not over 6).
        if (GetWeightInContainerF(at.OcI) + GetWeightF(unitType) > GetCarryingCapacityF(at.OcI))
            return refuse("You can't place this unit here", "because you will overload container.");
        return true;
    }
    // Any other occupant code is refused without a message.
    default:
        return false;
    }
}

// GetNewIndexF gives 0 when no index below the piece array's bound is free;
// the map maker then says so instead of writing past the array.
int32_t newIndexOrRefuse()
{
    const int32_t index = GetNewIndexF();
    if (index == 0)
        refuse("There is no room for another piece on this map.", "Delete a unit or a city first.");
    return index;
}

void showNewImage(int32_t index)
{
    const int16_t image = GetICIF(index);
    spriteImage(image).visible = true;
    bringImageToFront(image);
}

void placeCity(uint8_t item, int32_t square, uint8_t owner)
{
    if (!MapMakerLegalPlacementCityF(square))
        return;
    // A city is counted only once an index has been found; a refused index leaves the count
    // unchanged.
    const int32_t index = newIndexOrRefuse();
    if (index == 0)
        return;
    SoundPlayP(1);
    ++gbytTotNumOfCities;
    const RowCol at = rowColOfSquare(square);
    // Pixel position: the first coordinate comes from the row, the second from the column, each (n
    // - 1) times the tile size. Row 3, column 5 with 32-pixel tiles gives 64 and 128.
    LoadPieceP(item, checkedNarrow<int16_t>((at.row - 1) * gbytTileSize),
               checkedNarrow<int16_t>((at.col - 1) * gbytTileSize), index, owner);
    // The name is drawn before the record is filled in, into the slot derived from the new index.
    MapMakerGetCityNameP(index);
    AssignPieceInfoP(index, item, Cat::CityOrStructure, square, owner, GetMaxStrengthF(0, item), 0, 150, Ord::None,
                     Mis::None, 0);
    showNewImage(index);
    piece(square).OcI = index;
    piece(square).OcT = OcT::City;
}

bool unitAllowed(uint8_t type, int32_t square)
{
    // Every category other than Land and Air is treated as sea.
    switch (unitCategory(type)) {
    case Cat::Land:
        return MapMakerLegalPlacementLandUnitsF(type, square);
    case Cat::Air:
        return MapMakerLegalPlacementAirUnitsF(type, square);
    default:
        return MapMakerLegalPlacementSeaUnitsF(type, square);
    }
}

void placeUnit(uint8_t type, int32_t square, uint8_t owner)
{
    if (!unitAllowed(type, square))
        return;
    const int32_t index = newIndexOrRefuse();
    if (index == 0)
        return;
    SoundPlayP(1);
    // Occupant and top piece are read before the new piece is loaded; they decide below whether it
    // becomes the occupant or cargo.
    const uint8_t occupant = piece(square).OcT;
    const int32_t top = piece(square).OcI;
    const RowCol at = rowColOfSquare(square);
    LoadPieceP(type, checkedNarrow<int16_t>((at.row - 1) * gbytTileSize),
               checkedNarrow<int16_t>((at.col - 1) * gbytTileSize), index, owner);
    AssignPieceInfoP(index, type, unitCategory(type), square, owner, GetMaxStrengthF(0, type), 0, 0, Ord::None,
                     Mis::None, 0);
    if (occupant == OcT::Empty) {
        showNewImage(index);
        piece(square).OcI = index;
        // A container is recorded as a Container occupant so that later units can board it.
        piece(square).OcT = isContainerType(type) ? OcT::Container : OcT::Unit;
    } else if (occupant == OcT::Container) {
        piece(index).Cry = "B";
        piece(top).Cry += cargoEntry(index);
    }
}

void editOilValue(int32_t square)
{
    gstrMessageText = "Enter in the new value (5 to 99) for the oil field.";
    const auto answer =
        prompts().inputBox(gstrMessageText, "ENTER NEW VALUE", std::to_string(piece(square).Val));
    // Oil values outside 5 to 99 leave Val unchanged.
    if (const auto value = heldNumber(answer, 5, 99))
        piece(square).Val = *value;
}

} // namespace

bool MapMakerLegalPlacementLandUnitsF(uint8_t unitType, int32_t square)
{
    // guardF's fallback of false means an exception inside a rule counts as a refusal.
    return guardF("MapMakerLegalPlacementLandUnitsF", false, [=] {
        return placementAllowed(
            unitType, square,
            [](uint8_t terrain) { return terrain != Typ::Water && terrain != Typ::WaterOil && terrain != Typ::Border; },
            landCarrier);
    });
}

bool MapMakerLegalPlacementAirUnitsF(uint8_t unitType, int32_t square)
{
    return guardF("MapMakerLegalPlacementAirUnitsF", false, [=] {
        return placementAllowed(
            unitType, square, [](uint8_t terrain) { return terrain != Typ::Border; },
            [unitType](uint8_t container) { return airCarrier(unitType, container); });
    });
}

bool MapMakerLegalPlacementSeaUnitsF(uint8_t unitType, int32_t square)
{
    return guardF("MapMakerLegalPlacementSeaUnitsF", false, [=] {
        return placementAllowed(
            unitType, square, [](uint8_t terrain) { return terrain == Typ::Water; },
            [](uint8_t) { return false; });
    });
}

bool MapMakerLegalPlacementCityF(int32_t square)
{
    return guardF("MapMakerLegalPlacementCityF", false, [=] {
        const PieceInfo& at = piece(square);
        // The checks run in order: occupied, then not clear, then the city limit, and only the
        // first failure is reported.
        if (at.OcT != OcT::Empty)
            return refuse("You can't place a city in terrain", "that is already occupied.");
        if (at.Typ != Typ::Clear)
            return refuse("You can only place a city", "in clear terrain.");
        if (gbytTotNumOfCities >= kMaxCities)
            return refuse("You can not add any more cities to", "this map.  The maximum allowed is 190.");
        return true;
    });
}

void MapMakerGetCityNameP(int32_t cityIndex)
{
    guardP("MapMakerGetCityNameP", [cityIndex] {
        // For Rnd() in [0, 1), n runs from 1 to 190; two cities can draw the same name.
        const auto n = static_cast<size_t>(Rnd() * 190) + 1;
        const auto slot = static_cast<size_t>(cityIndex - int32_t{gintMapColumns} * gintMapRows);
        if (gstrCityNames.size() <= slot)
            gstrCityNames.resize(slot + 1);
        gstrCityNames.at(slot) = CityNameList.at(n);
    });
}

void mapMakerPressSquare(int16_t button, int16_t shift, int32_t square)
{
    // Errors of a press are skipped without a line in the log; the press goes on.
    gbytSetCapitalMode = 0;
    const PieceInfo& at = piece(square);
    if (button == 2 && shift == 1 && (at.Typ == Typ::WaterOil || at.Typ == Typ::LandOil)) {
        skipOnError([&] { editOilValue(square); });
        return;
    }
    // Only the left and right buttons carry items; the middle one places
    // nothing.
    if (at.Typ == Typ::Border || shift != 0 || (button != 1 && button != 2))
        return;
    const uint8_t item = button == 2 ? gbytMapMakerRightItem : gbytMapMakerLeftItem;
    // The owner comes from the pressed button's own entry: 1 for left, 2 for right.
    const uint8_t owner = gbytMouseButtonColors.at(static_cast<size_t>(button));
    // Terrain is not wrapped in skipOnError, because placeMapMakerTerrain skips each failing step
    // itself.
    if (item == Typ::Clear || item == Typ::Forest || item == Typ::Mountain || item == Typ::Water ||
        item == Typ::WaterOil || item == Typ::LandOil)
        placeMapMakerTerrain(square, item, owner);
    else if (item == Typ::City || item == Typ::NeutralCity)
        skipOnError([&] { placeCity(item, square, owner); });
    else if (isUnitType(item))
        skipOnError([&] { placeUnit(item, square, owner); });
}
