#include "mapmaker/map_repack.h"

#include "display/map_display.h"
#include "display/piece_images.h"
#include "model/pieces.h"
#include "platform/pause.h"
#include "setup/city_names.h"

#include <algorithm>
#include <string>
#include <climits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kProgressStep = 500;

bool isCity(const PieceInfo& p) { return p.Typ == Typ::City || p.Typ == Typ::NeutralCity; }

void showProgress(const std::string& text)
{
    infoBarText = text;
    mapDisplay().infoBarChanged();
    mapDisplay().refreshWindow();
}

// The green info bar tells the player the map is being formatted. Clicks
// and keys wait for the pause to end: an edit let in now would be lost when
// the working copy is written back.
void flashGreen()
{
    mapDisplay().setInfoBarBackground(0, 255, 0);
    PauseHoldingInputP(2.0f);
    mapDisplay().setInfoBarBackground(255, 255, 255);
}

// Walks records 1 to last in steps of 500, each step handed to work as its
// first and last index, telling the progress after every 500th record as
// "<label>k/n" with n = total / 500.
template <typename Work>
void walkRecords(int32_t last, int32_t total, const std::string& label, Work work)
{
    const std::string of = "/" + std::to_string(total / kProgressStep);
    for (int32_t start = 1; start <= last; start += kProgressStep) {
        const int32_t end = std::min(last, start + kProgressStep - 1);
        work(start, end);
        if (end % kProgressStep == 0)
            showProgress(label + std::to_string(end / kProgressStep) + of);
    }
}

// Where the cities and units go: their new places in order, from S + 1.
struct Packing {
    std::vector<PieceInfo> records;
    std::vector<std::string> names;     // entry 0 unused, 1 .. C
    std::vector<int32_t> squareTops;    // square indexes, in placement order
    std::vector<int32_t> newTops;       // the new index each of those squares points at
    int32_t greenCapital = 0;           // the capitals' new indexes, 0 when not set
    int32_t redCapital = 0;
};

const std::string& nameOfCity(int32_t city, int32_t squares)
{
    const auto entry = static_cast<size_t>(city - squares);
    if (entry >= gstrCityNames.size())
        throw std::out_of_range("City " + std::to_string(city) + " has no name: the city names end at entry " +
                                std::to_string(gstrCityNames.size() - 1) + ".");
    return gstrCityNames[entry];
}

// The packed order: Green's capital, Red's capital (each only when set), the
// other live cities, then the live units; a unit that was its square's top
// piece takes the square's pointer with it, a city always does. Only reads
// the piece array, so a fault found here leaves the map as it was.
Packing planPacking()
{
    const int32_t squares = glngFirstCityIndex - 1;
    const int32_t last = std::min(glngTotNumOfPieces, static_cast<int32_t>(Gpiece.size()) - 1);
    std::vector<int32_t> cities;
    std::vector<int32_t> units;
    walkRecords(static_cast<int32_t>(Gpiece.size()) - 1, static_cast<int32_t>(Gpiece.size()) - 1,
                "Formatting Data = ", [&](int32_t first, int32_t end) {
                    for (int32_t i = std::max(first, glngFirstCityIndex); i <= std::min(end, last); ++i) {
                        const PieceInfo& p = Gpiece[static_cast<size_t>(i)];
                        if (!p.Alv)
                            continue;
                        if (!isCity(p))
                            units.push_back(i);
                        else if (i != glngGreenCapital && i != glngRedCapital)
                            cities.push_back(i);
                    }
                });

    Packing plan;
    plan.names.resize(size_t{gbytTotNumOfCities} + 1);
    const size_t count = 2 + cities.size() + units.size();
    plan.records.reserve(count);
    plan.squareTops.reserve(count);
    plan.newTops.reserve(count);
    auto place = [&](int32_t old, bool movesSquareTop) {
        const PieceInfo& p = piece(old);
        const int32_t next = squares + 1 + static_cast<int32_t>(plan.records.size());
        if (movesSquareTop) {
            if (p.Loc < 1 || p.Loc > squares)
                throw std::out_of_range("piece " + std::to_string(old) + " stands on no square");
            plan.squareTops.push_back(p.Loc);
            plan.newTops.push_back(next);
        }
        plan.records.push_back(p);
        if (isCity(p))
            plan.names.at(static_cast<size_t>(next - squares)) = nameOfCity(old, squares);
        return next;
    };
    // A map left unfinished may have either capital, or neither.
    if (glngGreenCapital != 0)
        plan.greenCapital = place(glngGreenCapital, true);
    if (glngRedCapital != 0)
        plan.redCapital = place(glngRedCapital, true);
    for (int32_t i : cities)
        place(i, true);
    for (int32_t i : units)
        place(i, piece(piece(i).Loc).OcI == i);
    return plan;
}

// The pieces on each square, in ascending index, as (square, index) pairs
// sorted by square.
std::vector<std::pair<int32_t, int32_t>> piecesBySquare(int32_t first, int32_t last)
{
    std::vector<std::pair<int32_t, int32_t>> bySquare;
    bySquare.reserve(static_cast<size_t>(std::max(0, last - first + 1)));
    for (int32_t j = first; j <= last; ++j)
        if (piece(j).Alv)
            bySquare.emplace_back(piece(j).Loc, j);
    std::sort(bySquare.begin(), bySquare.end());
    return bySquare;
}

void appendFiveDigits(std::string& text, int32_t index)
{
    char digits[5];
    for (int k = 4; k >= 0; --k, index /= 10)
        digits[k] = static_cast<char>('0' + index % 10);
    text.append(digits, sizeof digits);
}

bool listsItsCargo(uint8_t type)
{
    return type == Typ::Transport || type == Typ::InvasionCraft || type == Typ::TransportChopper ||
           type == Typ::AircraftCarrier || type == Typ::IcbmSub;
}

bool carries(uint8_t container, uint8_t type)
{
    switch (container) {
    case Typ::AircraftCarrier:
        return type == Typ::Fighter || type == Typ::Bomber || type == Typ::TransportChopper || type == Typ::Appache;
    case Typ::IcbmSub: return type == Typ::TacticalMissile || type == Typ::NuclearMissile;
    default: return type >= Typ::Infantry && type <= Typ::HeavyTank;
    }
}

// The cargo list of each container on top of its square, from what stands
// on that square. A Transport Chopper aboard a carrier is marked carried.
void rebuildCargoLists()
{
    const auto bySquare = piecesBySquare(glngFirstCityIndex, glngTotNumOfPieces);
    std::string cargo;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        PieceInfo& container = piece(i);
        if (!container.Alv || !listsItsCargo(container.Typ) || piece(container.Loc).OcI != i)
            continue;
        cargo.assign(1, 'A');
        auto on = std::lower_bound(bySquare.begin(), bySquare.end(), std::pair{container.Loc, INT32_MIN});
        for (; on != bySquare.end() && on->first == container.Loc; ++on) {
            PieceInfo& member = piece(on->second);
            if (!carries(container.Typ, member.Typ))
                continue;
            appendFiveDigits(cargo, on->second);
            if (container.Typ == Typ::AircraftCarrier && member.Typ == Typ::TransportChopper)
                std::replace(member.Cry.begin(), member.Cry.end(), 'A', 'B');
        }
        container.Cry = cargo;
    }
}

// Squares keep their records; only their top-piece pointers change. The
// cities and units are written over their old slots in the packed order,
// and every slot after them up to the array's bound becomes empty.
void repack()
{
    const int32_t squares = glngFirstCityIndex - 1;
    flashGreen();
    Packing plan = planPacking();
    removeMapPieceImages();

    // An edit let in from here on would be overwritten by the plan.
    flashGreen();
    glngGreenCapital = plan.greenCapital;
    glngRedCapital = plan.redCapital;
    const int32_t bound = GetMaxGpieceArraySizeF();
    Gpiece.resize(static_cast<size_t>(bound) + 1);
    for (size_t k = 0; k < plan.squareTops.size(); ++k)
        Gpiece[static_cast<size_t>(plan.squareTops[k])].OcI = plan.newTops[k];
    const int32_t packedEnd = squares + static_cast<int32_t>(plan.records.size());
    walkRecords(bound, bound, "Verifying Data = ", [&](int32_t first, int32_t end) {
        for (int32_t i = std::max(first, squares + 1); i <= end; ++i)
            Gpiece[static_cast<size_t>(i)] =
                i <= packedEnd ? std::move(plan.records[static_cast<size_t>(i - squares - 1)]) : PieceInfo{};
    });
    gstrCityNames = std::move(plan.names);
    rebuildCargoLists();
    rebuildMapPieceImages();
    showProgress("");
}

} // namespace

void MapMakerCorrectGpieceArrayP() { repack(); }

void removeMapPieceImages()
{
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Alv)
            unloadPieceImage(i);
}

void rebuildMapPieceImages()
{
    std::vector<int32_t> tops;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        if (!piece(i).Alv)
            continue;
        loadPieceImage(i);
        if (piece(piece(i).Loc).OcI == i)
            tops.push_back(i);
    }
    bringPieceImagesToFront(tops);
    for (int32_t i : tops)
        setPieceImageShown(i, true);
}
