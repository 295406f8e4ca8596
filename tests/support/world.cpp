/*
 * Builds test worlds directly in the game's globals and piece array, and holds the fakes and
 * helpers the tests share. World's constructor resets game state and fills pieces 1 to columns
 * times rows as Water squares, so every later city and unit index comes after them. land, city and
 * unit then rewrite entries through the game's own piece routines. SentMessages and
 * IndexAnsweringPeer stand in for the network transport, and the log helpers read the error log
 * back line by line.
 */
#include "support/world.h"

#include "ai/ai_state.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_in.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "setup/start_steps.h"
#include "setup/game_state.h"
#include "support/read_back.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

uint8_t categoryOf(uint8_t type)
{
    // Relies on type numbers being grouped: land types up to HeavyTank, air up to NuclearMissile,
    // sea up to Mine, and everything above that is a city or structure.
    if (type <= Typ::HeavyTank)
        return Cat::Land;
    if (type <= Typ::NuclearMissile)
        return Cat::Air;
    if (type <= Typ::Mine)
        return Cat::Sea;
    return Cat::CityOrStructure;
}

// The pixel offset of a square's top edge: row 1 is 0, and row 3 at 32-pixel tiles is 64.
int16_t pixelsOf(int16_t rowOrColumn) { return static_cast<int16_t>((rowOrColumn - 1) * gbytTileSize); }

} // namespace

World::World(int16_t columns, int16_t rows)
{
    gbytGameType = GameType::OnePlayer;
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbolIsGameStarted = false;
    gbolIsRemoteAction = false;
    gbytWhosTurn = 1;
    // Set before anything is placed, since pixelsOf reads it.
    gbytTileSize = 32;
    gintMapColumns = columns;
    gintMapRows = rows;
    glngNumOfSquares = int32_t{columns} * rows;
    glngGpieceUpperBound = GetMaxGpieceArraySizeF();
    Gpiece.assign(static_cast<size_t>(glngGpieceUpperBound) + 1, PieceInfo{});
    terrainChanged();
    imgPiece.clear();
    clearImagePictures();
    // Cities are numbered straight after the squares, so on a 30 x 30 world the first city is 901.
    glngFirstCityIndex = glngNumOfSquares + 1;
    gbytTotNumOfCities = 0;
    glngTotNumOfPieces = 0;
    glngNextPieceIndex = 0;
    glngGreenCapital = 0;
    glngRedCapital = 0;
    gCPI = 0;
    // Each square is a piece whose location is its own index; counting it keeps the next new index
    // just past the last square.
    for (int32_t i = 1; i <= glngNumOfSquares; ++i) {
        ++glngTotNumOfPieces;
        ++glngNextPieceIndex;
        AssignPieceInfoP(i, Typ::Water, Cat::Square, i, Own::Neutral, 0, 0, 0, View::Explored, View::Explored, 0);
    }
}

int32_t World::square(int16_t row, int16_t column) const { return (row - 1) * int32_t{gintMapColumns} + column; }

World& World::land(int16_t r1, int16_t c1, int16_t r2, int16_t c2)
{
    for (int16_t r = r1; r <= r2; ++r)
        for (int16_t c = c1; c <= c2; ++c)
            piece(square(r, c)).Typ = Typ::Clear;
    return *this;
}

int32_t World::city(uint8_t owner, int16_t row, int16_t column)
{
    // Takes the index just past glngNextPieceIndex rather than asking for a free one, which is why
    // cities must come before units.
    const int32_t index = glngNextPieceIndex + 1;
    const uint8_t type = owner == Own::Neutral ? Typ::NeutralCity : Typ::City;
    // Only the first City of Green or of Red is a capital; a capital gets 20 and 500 where other
    // cities get 10 and 150.
    const bool capital = (owner == Own::Green && glngGreenCapital == 0) || (owner == Own::Red && glngRedCapital == 0);
    LoadPieceP(type, pixelsOf(row), pixelsOf(column), index, owner);
    AssignPieceInfoP(index, type, Cat::CityOrStructure, square(row, column), owner, capital ? 20 : 10, 0,
                     capital ? 500 : 150, Ord::None, Mis::None, 0);
    spriteImage(GetICIF(index)).visible = true;
    ++gbytTotNumOfCities;
    if (capital)
        (owner == Own::Green ? glngGreenCapital : glngRedCapital) = index;
    return index;
}

int32_t World::unit(uint8_t type, uint8_t owner, int16_t row, int16_t column)
{
    const int32_t index = GetNewIndexF();
    const int32_t at = square(row, column);
    LoadPieceP(type, pixelsOf(row), pixelsOf(column), index, owner);
    AssignPieceInfoP(index, type, categoryOf(type), at, owner, GetMaxStrengthF(0, type), 0, 0, Ord::None,
                     Mis::None, 0);
    spriteImage(GetICIF(index)).visible = true;
    PieceInfo& sq = piece(at);
    // A unit takes the top of the square only when nothing occupies it yet, so a unit made in a
    // city leaves the city on top; a container type marks the square as holding a container.
    if (sq.OcT == OcT::Empty) {
        sq.OcT = isContainerType(type) ? OcT::Container : OcT::Unit;
        sq.OcI = index;
    }
    return index;
}

World& World::start()
{
    gbolIsGameStarted = true;
    // As the first start step leaves it for the rest of the game.
    gbolSightingSoundOn = true;
    return *this;
}

World twoCapitalsWorld()
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 25);
    return w;
}

int32_t World::startWithUnitInCity()
{
    // Turns the whole map to land before placing the city.
    land(1, 1, gintMapRows, gintMapColumns);
    city(Own::Green, 10, 10);
    const int32_t infantry = unit(Typ::Infantry, Own::Green, 10, 10);
    start();
    gCPI = infantry;
    return infantry;
}

void SentMessages::send(const std::string& text)
{
    texts.push_back(text);
    if (onSend)
        onSend();
}

void IndexAnsweringPeer::send(const std::string& text)
{
    SentMessages::send(text);
    // Only texts with code 44 are index queries; the five characters after the code are the index,
    // so "4400905" asks about 905.
    if (text.substr(0, 2) != "44")
        return;
    const int32_t index = std::stoi(text.substr(2, 5));
    asked.push_back(index);
    const auto planned = answers.find(index);
    // Answers through the game's own receive path with code 45 and one character: the planned
    // answer for that index, otherwise '2' under refuseAll, otherwise '3'.
    DataInP(std::string("45") + (planned != answers.end() ? planned->second : refuseAll ? '2' : '3'));
}

std::vector<std::string> SentMessages::codes() const
{
    std::vector<std::string> result;
    for (const std::string& t : texts)
        result.push_back(t.substr(0, 2));
    return result;
}

void seedForNextRoll(int32_t k, int32_t roll)
{
    // Tries seeds 1, 2, 3 and so on, then reseeds with the first one that rolls the wanted number,
    // so that draw comes next; the search never ends if roll is outside 1 to k.
    for (uint32_t seed = 1;; ++seed) {
        seedRandom(seed);
        if (static_cast<int32_t>(Rnd() * k + 1) == roll) {
            seedRandom(seed);
            return;
        }
    }
}

std::string errorLogText() { return fileBytes(errorLogPath()); }

std::vector<std::string> errorLogLines()
{
    std::vector<std::string> lines;
    std::istringstream log(errorLogText());
    for (std::string line; std::getline(log, line);) {
        // Drops a trailing carriage return, so lines written with CRLF compare equal to plain
        // text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Remembers how many lines the log held when this was made.
NewLogLines::NewLogLines() : from_(errorLogLines().size()) {}

std::vector<std::string> NewLogLines::operator()() const
{
    std::vector<std::string> lines = errorLogLines();
    // The count is clamped, so a log now shorter than at the start gives all its lines instead of
    // erasing past the end.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(from_, lines.size())));
    return lines;
}

void resetComputerMemory()
{
    gbytAiPosture = 1;
    glngAiBuildingTransport = 0;
    gbolAiWolfPackBuying = false;
    gbytAiNextPlaneType = 8;
    glngGuiltyNukeSub = 0;
    glngSpottedStructures.assign(1, 0);
    gintSpottedStructureCount = 0;
    gintAiTransportsBought = 0;
}
