/*
 * Builds the information text of a terrain square from its type, either given or read from the
 * record, with lines joined by CR LF. The oil fields add a line with the record's Val. Any code
 * other than the eight terrain types from Clear to Border gives an empty string, as does a failure
 * the guard catches.
 */
#include "model/terrain_texts.h"

#include "model/pieces.h"
#include "platform/guard.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// Reads the record even when a type is given, so the oil cases need piece to name a real record;
// an index outside the array throws, and the guard returns an empty string.
std::string oilValueLine(int32_t piece) { return "Oil Value = " + std::to_string(::piece(piece).Val); }

} // namespace

std::string GetTerrainCommentF(int32_t piece, OptionalType type)
{
    return guardF("GetTerrainCommentF", std::string(), [&]() -> std::string {
        // A given type wins over the record's Typ; only the oil cases read the record then.
        const int32_t t = type ? *type : int32_t{::piece(piece).Typ};
        const std::string nl = kCrLf;
        switch (t) {
        case Typ::Clear:
            return "This is a clear terrain space.  Engineers can build airbases"
                   " and patriot systems on clear land.  They can also dig up the"
                   " earth making it a water space; costing you your engineer." + nl +
                   "Movement Cost = 1 (for all units)" + nl +
                   "Defensive Advantage = NONE" + nl;
        case Typ::Forest:
            return "This is a forest terrain space.  Your engineers cannot build anything here." + nl +
                   "Movement Cost = 1 (for air units)" + nl +
                   "Movement Cost = 1 (for land units)" + nl +
                   "Movement Cost = NO (for sea units)" + nl +
                   "Defensive Advantage = +1 For Infantry Only";
        // The 2 matches GetTerrainMoveCostF, which charges a mountain 2 and other terrain 1.
        case Typ::Mountain:
            return "This is a mountain terrain space.  Your engineers cannot build anything here." + nl +
                   "Movement Cost = 1 (for air units)" + nl +
                   "Movement Cost = 2 (for human units)" + nl +
                   "Movement Cost = NO (for sea units)" + nl +
                   "Defensive Advantage = +2 For Infantry Only";
        case Typ::Wasteland:
            return "This is a nuked terrain space." + nl +
                   "Movement Cost = 1 (for all units)" + nl +
                   "Defensive Advantage = NONE";
        case Typ::Water:
            return "This is a water space.  Engineers can fill water spaces with dirt till"
                   " they become clear terrain spaces; costing you your engineer." + nl +
                   "Movement Cost = 1 (for air and sea units)" + nl +
                   "Movement Cost = NO (for all land units)" + nl +
                   "Defensive Advantage = NONE" + nl;
        case Typ::WaterOil:
            // Stored doubled: the information window shows it as a label caption,
            // where "&&" reads as one "&".
            return "This is a water oil field. Build an Oil Rig on it with an engineer for more oil." + nl +
                   oilValueLine(piece) + nl +
                   "Movement Cost = 1 (for land && air units)" + nl +
                   "Movement Cost = NO (for sea units)" + nl +
                   "Defensive Advantage = NONE";
        case Typ::LandOil:
            return "This is a land oil field. Build an Oil Rig on it with an engineer for more oil." + nl +
                   oilValueLine(piece) + nl +
                   "Movement Cost = 1 (for air and land units)" + nl +
                   "Movement Cost = NO (for sea units)" + nl +
                   "Defensive Advantage = NONE";
        // GetTerrainMoveCostF gives the border a cost of 0; the text shows it as NO.
        case Typ::Border:
            return "This is a border terrain space.  Border spaces wrap around the"
                   " entire edge of the world. No pieces can move here." + nl +
                   "Movement Cost = NO" + nl;
        // Unit, city, structure and mine codes land here too, not only unknown numbers.
        default:
            return {};
        }
    });
}
