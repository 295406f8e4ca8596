#include "setup/hit_numbers.h"

#include "platform/guard.h"

#include <array>
#include <string_view>

namespace {

// One row per defending type 1 to 27; character k is attacking type k.
constexpr std::array<std::string_view, 27> kHitRows{
    "687666665630000004040", // Infantry
    "465644554530000004040", // Engineer
    "576655554530000004040", // Spy
    "566655776831000005050", // Artillery
    "676666776831000005050", // Lite Tank
    "676666776831000005050", // Heavy Tank
    "787777678881070007770", // Fighter
    "787777567871070007770", // Bomber
    "787777346661070007770", // Heavy Bomber
    "676766456651060006660", // Transport Chopper
    "888888346861060006660", // Appache'
    "000000440040000000000", // Tactical Missile
    "000000700000000000000", // Nuclear Missile
    "677566666761068006768", // Destroyer
    "000000666061046005766", // Submarine
    "677566666761053005556", // Transport
    "677566666761053005556", // Invasion Craft
    "677566666761064006767", // Cruiser
    "677566666761064005656", // Aircraft Carrier
    "677566666761064006767", // Battleship
    "000000666061054005766", // ICBM Sub
    "090000000001099992999", // Mine
    "366333753001100000000", // City
    "456444764761100006050", // Air Base
    "456444764761160006050", // Oil Rig
    "456444764769900006050", // Patriot
    "300033000000000000000", // Neutral City
};

} // namespace

void StartingAnyGameGetHitNumbersP()
{
    guardP("StartingAnyGameGetHitNumbersP", [] {
        size_t k = 1;
        for (std::string_view row : kHitRows)
            for (char digit : row)
                gbytHitNumbers.at(k++) = static_cast<uint8_t>(digit - '0');
    });
}
