#include "mapmaker/map_save.h"

#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "mapmaker/placement.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/busy_pointer.h"
#include "platform/prompts.h"
#include "setup/city_names.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace {

// The run time's numbers for a subscript out of range and for any other
// failure of the re-pack.
constexpr int kSubscriptError = 9;
constexpr int kInvalidCallError = 5;

// Older builds saved maps in placement order with only the first C city
// names, C the number of cities, so a city placed after a unit came back
// with no name: past the list's end, or, once a city placed or renamed later
// has grown the list past it, an empty entry. It is named now as the map
// maker names every new city; the box tells which cities, and how to give
// them another name.
void nameCitiesWithoutName()
{
    const int32_t squares = glngFirstCityIndex - 1;
    std::string named;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        const auto entry = static_cast<size_t>(i - squares);
        if (!p.Alv || (p.Typ != Typ::City && p.Typ != Typ::NeutralCity) ||
            (entry < gstrCityNames.size() && !gstrCityNames[entry].empty()))
            continue;
        MapMakerGetCityNameP(i);
        const RowCol at = rowColOfSquare(p.Loc);
        named += (named.empty() ? "" : ", ") + gstrCityNames.at(entry) + " (row " + std::to_string(at.row) +
                 ", column " + std::to_string(at.col) + ")";
    }
    if (!named.empty())
        prompts().messageBox("These cities had no name in the map and were given one:\r\n" + named +
                                 ".\r\nTo change the name of a city hold down the <Shift> key while left-clicking "
                                 "on the city, then save the map again.",
                             Mb::OkOnly + Mb::Information, "CITIES NAMED");
}

} // namespace

void saveMapPacked()
{
    try {
        nameCitiesWithoutName();
        showBusyPointer();
        MapMakerCorrectGpieceArrayP();
    } catch (const std::exception& e) {
        reportMapNotSaved(dynamic_cast<const std::out_of_range*>(&e) ? kSubscriptError : kInvalidCallError, e.what());
        return;
    }
    showDefaultPointer();
    MapMakerMapSaveP();
}
