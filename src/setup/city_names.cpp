/*
 * Fills the generator's 190-entry name list and gives each new city a name not yet used in this
 * world. StartingAnyGameGetCityNamesP must run first, copying the fixed names into CityNameList
 * entries 1 to 190. BuildingMapGetCityNameP then picks a free index, records it in
 * UsedCityNameList and appends the matching name to gstrCityNames. Both functions work on shared
 * globals, and the used count must be back at 0 before each new world.
 */
#include "setup/city_names.h"

#include "platform/guard.h"
#include "platform/random.h"

#include <algorithm>
#include <array>

namespace {

constexpr int16_t kCityNameCount = 190;

constexpr std::array<const char*, kCityNameCount> kCityNames{
    "Akron", "Atlanta", "Athens", "Allentown", "Algiers", "Bogota", "Berlin", "Bengasi", "Barcelona", "Bangkok",
    "Baghdad", "Canterbury", "Cairo", "BuenosAires", "Budapest", "Bucharest", "Brussels", "Boston", "Champagne",
    "Chad",
    "Casablanca", "Cartagena", "Caracas", "Dallas", "Copenhagen", "Cleveland", "Chernoble", "Fortaleza",
    "Florence", "Dublin",
    "Dresden", "Dover", "Guatemala", "Grenada", "Galssgow", "Frankfurt", "Havana", "Harrisburgh", "Hannibal",
    "Hamburg",
    "Haiti", "LasVegas", "LasAngeles", "Krakow", "Kobe", "Kiev", "Kharkov", "Jeruselum", "HongKong", "Hiroshima",
    "Helsinki", "Milan", "MexicoCity", "Melbourne", "Marseille", "Malta", "Madrid", "London", "Lisbon", "Lima",
    "Lenningrad", "Leipzip", "LeHavre", "Lebanon", "Pittsburgh", "Philadelphia", "Perth", "Paris", "Oslo", "Omsk",
    "Norcross", "NewYork", "Napoli", "Nanking", "Nagasaki", "Murmansk", "Moscow", "Southhampton", "Sofia",
    "Sarajevo",
    "SanFrancisco", "SanDiego", "Rotterdam", "Rome", "RioDeJaneiro", "Quito", "Quebec", "Prague", "PortSaid",
    "Ploesti",
    "Tunis", "Tripoli", "Toledo", "Tokyo", "Tobruk", "Tientsin", "Tehran", "Sydney", "Stockholm", "StLouis",
    "Stalingrad", "AnkleLand", "Hed-Nacu", "Istanbul", "Baku", "Riyadh", "CapeTown", "Nairobi", "Youngstown",
    "Yorkshire",
    "Wellington", "Washington", "Vladivostok", "Vienna", "Utopia", "UlanBator", "Altoona", "Bulgaria", "Canton",
    "Denver",
    "Every", "Frankford", "Gilbrator", "Honolulu", "Indianapolis", "Jacksonville", "KansasCity", "Lovre", "MinHo",
    "Newton",
    "Oakland", "Phrag", "Queens", "Ralston", "SilverPool", "Talone", "Uragriye", "Venice", "Walawala", "Xobre",
    "Kabul", "Mashad", "Chengtu", "Ashkhabad", "Mandalay", "Herat", "Zabol", "Izmir", "Kanpur", "Srinagar",
    "Bangalore", "Sholapur", "FortWorth", "Charleston", "Chester", "Lexington", "Springfield", "Tempe",
    "RockSprings", "Bismark",
    "Coventry", "Plymouth", "Galway", "Ringsaker", "Kalmar", "Hango", "Kotka", "Potenza", "Cosenza", "Palermo",
    "Granada", "Malaga", "Taza", "Santarem", "Ajaccio", "ReggioCalabria", "Kalamal", "Stara", "Bursa", "Broomall",
    "Troy", "Catanzaro", "Taranto", "Tripolis", "Biga", "Drama", "Tirane", "Thessaloniki", "Edirne", "Skopje",
};

// Only entries 1 to UsedCityNameCount are searched; entry 0 and any leftover later entries are
// ignored.
bool isUsed(int16_t n)
{
    const auto first = UsedCityNameList.begin() + 1;
    return std::find(first, first + UsedCityNameCount, n) != first + UsedCityNameCount;
}

// A scan from 1 returns the first gap. When all 190 names are taken it throws, which ends the
// guarded call before anything is recorded.
int16_t lowestFreeName()
{
    for (int16_t n = 1; n <= kCityNameCount; ++n)
        if (!isUsed(n))
            return n;
    throw RuntimeError("Every city name is in use");
}

} // namespace

void StartingAnyGameGetCityNamesP()
{
    guardP("StartingAnyGameGetCityNamesP", [] {
        // CityNameList needs at least 191 entries; at() throws otherwise, and the guard stops the
        // copy part way.
        for (int16_t n = 1; n <= kCityNameCount; ++n)
            CityNameList.at(static_cast<size_t>(n)) = kCityNames[static_cast<size_t>(n - 1)];
    });
}

void BuildingMapGetCityNameP()
{
    guardP("BuildingMapGetCityNameP", [] {
        // The count is checked first because the next step writes it back as an index into this
        // list.
        if (UsedCityNameCount < 0 || static_cast<size_t>(UsedCityNameCount) >= UsedCityNameList.size())
            throw RuntimeError("Subscript out of range");
        int16_t n = 0;
        // Up to 25 random draws while few names are taken; once more than 50
        // are, the lowest free name at once, so large maps name their later
        // cities in list order.
        for (int tries = 1;; ++tries) {
            // Past 50 used names, or after 25 draws that all hit used names, a scan takes over
            // from drawing.
            if (UsedCityNameCount > 50 || tries > 25) {
                n = lowestFreeName();
                break;
            }
            // Drawn from the game's one generator, not a fresh clock seed, so
            // a fixed seed names a world the same way every time.
            n = static_cast<int16_t>(static_cast<double>(Rnd()) * kCityNameCount + 1);
            if (!isUsed(n))
                break;
        }
        ++UsedCityNameCount;
        UsedCityNameList.at(static_cast<size_t>(UsedCityNameCount)) = n;
        // The first name of a world empties gstrCityNames, so names from an earlier world do not
        // stay.
        if (UsedCityNameCount == 1)
            gstrCityNames.clear();
        // The list grows to count + 1 entries, keeping entry k for the k-th city.
        gstrCityNames.resize(static_cast<size_t>(UsedCityNameCount) + 1);
        gstrCityNames.back() = CityNameList.at(static_cast<size_t>(n));
    });
}
