/*
 * Builds a random two-player map from a seed and writes it in the map maker's file format. Every
 * choice comes from the one generator made from seed, drawn in a fixed order; freeLand and
 * cityName draw from that same generator, so moving a draw changes everything drawn after it. The
 * world is built through World into the game's globals, then the header, pieces and names are
 * encoded. For an earlier build's map, the author field is overwritten inside the encoded bytes
 * before the file is replaced.
 */
#include "support/seeded_map.h"

#include "mapmaker/map_author.h"
#include "mapmaker/map_repack.h"
#include "mapmaker/map_writer.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/file_replace.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_bytes.h"
#include "storage/file_starts.h"
#include "support/random_texts.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <set>
#include <string>

namespace {

// Where the author's fixed field lies in a map file: after the header's
// counts, banks, capitals and whose turn.
constexpr size_t kAuthorAt = 33;
// The cap of a counted string; about three current names in ten take exactly this length, so the
// limit itself is exercised.
constexpr size_t kLongestCityName = 255;
// Land units a side may be given; the index is drawn from 0 to size minus 1, so any of the four
// can come up.
constexpr uint8_t kUnitTypes[] = {Typ::Infantry, Typ::LiteTank, Typ::HeavyTank, Typ::Engineer};

// A square of the land no city or unit stands on yet.
std::pair<int16_t, int16_t> freeLand(RandomTexts& draw, int16_t columns, std::set<int32_t>& taken)
{
    // Draws until an unused square turns up, keyed as row times columns plus column: on a 20-wide
    // map, (4, 4) is 84. Both row and column come from 3 to columns minus 2, the land inside the
    // water ring.
    for (;;) {
        const auto row = static_cast<int16_t>(draw.between(3, columns - 2));
        const auto column = static_cast<int16_t>(draw.between(3, columns - 2));
        if (taken.insert(int32_t{row} * columns + column).second)
            return {row, column};
    }
}

// Half of an earlier build's names take 145 to 255 one-byte letters and the rest take 1 to 20; a
// current name is 255 long three times in ten, and otherwise 1 to 30.
std::string cityName(RandomTexts& draw, bool earlierBuild)
{
    if (earlierBuild)
        return draw.oneByteLetters(static_cast<size_t>(draw.chance(0.5) ? draw.between(145, 255) : draw.between(1, 20)));
    return draw.text(draw.chance(0.3) ? kLongestCityName : static_cast<size_t>(draw.between(1, 30)));
}

} // namespace

bool writeSeededMap(const std::filesystem::path& file, uint32_t seed, int16_t columns)
{
    RandomTexts draw(seed);
    // Drawn first, so it rests on the seed alone; it decides both how the names are drawn and how
    // the author field is written.
    const bool earlierBuild = draw.chance(0.3);
    World w(columns, columns);
    // Land from (3, 3) to (columns minus 2, columns minus 2) leaves water two squares deep on
    // every side: columns 20 gives land in rows and columns 3 to 18.
    w.land(3, 3, static_cast<int16_t>(columns - 2), static_cast<int16_t>(columns - 2));
    std::set<int32_t> taken;
    // The capitals come first, since World::city makes the first Green and Red cities capitals and
    // cities must come before units.
    std::vector<std::pair<int16_t, int16_t>> cities{{4, 4}, {static_cast<int16_t>(columns - 3), static_cast<int16_t>(columns - 3)}};
    for (const auto& [row, column] : cities)
        taken.insert(int32_t{row} * columns + column);
    // Between one and a fifth of the width in neutral cities, for example 1 to 4 on a 20-wide map.
    const int64_t neutral = draw.between(1, columns / 5);
    for (int64_t k = 0; k < neutral; ++k)
        cities.push_back(freeLand(draw, columns, taken));
    // Starts with one empty entry, so city k (counting from 0) has its name at index k plus 1.
    gstrCityNames = {""};
    for (size_t k = 0; k < cities.size(); ++k) {
        // City 0 is Green's and city 1 is Red's, the two fixed corners; all later ones are
        // neutral.
        const uint8_t owner = k == 0 ? Own::Green : k == 1 ? Own::Red : Own::Neutral;
        const int32_t city = w.city(owner, cities[k].first, cities[k].second);
        // World::city does not mark its square as occupied, so the city is made the square's
        // occupant here.
        piece(piece(city).Loc).OcT = OcT::City;
        piece(piece(city).Loc).OcI = city;
        gstrCityNames.push_back(cityName(draw, earlierBuild));
    }
    // Each side gets 1 to 4 units on free land, with Green's drawn before Red's.
    for (const uint8_t owner : {Own::Green, Own::Red})
        for (int64_t k = draw.between(1, 4); k > 0; --k) {
            const auto [row, column] = freeLand(draw, columns, taken);
            w.unit(kUnitTypes[draw.between(0, std::size(kUnitTypes) - 1)], owner, row, column);
        }
    gbytGameType = GameType::MapMaker;
    gbytWhosTurn = 3;
    gbytLandDensity = 5;
    // Bank accounts come in steps of 50, from 250 to 3000.
    glngPlayer1BankAccount = static_cast<int32_t>(draw.between(5, 60) * 50);
    glngPlayer2BankAccount = static_cast<int32_t>(draw.between(5, 60) * 50);
    // An earlier build's author stays empty here and is written straight into the bytes below.
    gstrMapAuthor = earlierBuild ? std::string() : mapAuthorFromAnswer(draw.text(static_cast<size_t>(draw.between(1, 40))));
    MapMakerCorrectGpieceArrayP();
    std::string bytes = encodeMapFile(currentMapHeader(), Gpiece, gstrCityNames);
    // Overwrites the fixed-width author field in place with 1 to kFixedTextWidth one-byte letters,
    // padded with zero bytes to the full width, so the file length and every later offset stay the
    // same.
    if (earlierBuild) {
        std::string author = draw.oneByteLetters(static_cast<size_t>(draw.between(1, kFixedTextWidth)));
        author.resize(kFixedTextWidth, '\0');
        bytes.replace(kAuthorAt, kFixedTextWidth, author);
    }
    replaceFile(file, bytes);
    return earlierBuild;
}
