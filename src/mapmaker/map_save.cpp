#include "mapmaker/map_save.h"

#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "platform/busy_pointer.h"

#include <exception>
#include <stdexcept>

namespace {

// The run time's numbers for a subscript out of range and for any other
// failure of the re-pack.
constexpr int kSubscriptError = 9;
constexpr int kInvalidCallError = 5;

} // namespace

void saveMapPacked()
{
    showBusyPointer();
    try {
        MapMakerCorrectGpieceArrayP();
    } catch (const std::exception& e) {
        reportMapNotSaved(dynamic_cast<const std::out_of_range*>(&e) ? kSubscriptError : kInvalidCallError, e.what());
        return;
    }
    showDefaultPointer();
    MapMakerMapSaveP();
}
