#include "mapmaker/map_repack.h"

#include "display/map_display.h"
#include "display/piece_images.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/city_names.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* kRepack = "MapMakerCorrectGpieceArrayP";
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

// Carries records 1 to last of from over into to, telling the progress after
// every 500th record as "<label>k/n".
template <typename Carry>
void carryRecords(std::vector<PieceInfo>& from, std::vector<PieceInfo>& to, int32_t last, const std::string& label,
                  Carry carry)
{
    const int32_t n = static_cast<int32_t>(from.size() - 1) / kProgressStep;
    for (int32_t start = 1; start <= last; start += kProgressStep) {
        const int32_t end = std::min(last, start + kProgressStep - 1);
        carry(from.begin() + start, from.begin() + end + 1, to.begin() + start);
        if (end % kProgressStep == 0)
            showProgress(label + std::to_string(end / kProgressStep) + "/" + std::to_string(n));
    }
}

// The pieces on each square, in ascending index.
std::unordered_map<int32_t, std::vector<int32_t>> piecesBySquare(int32_t first, int32_t last)
{
    std::unordered_map<int32_t, std::vector<int32_t>> bySquare;
    for (int32_t j = first; j <= last; ++j)
        if (piece(j).Alv)
            bySquare[piece(j).Loc].push_back(j);
    return bySquare;
}

std::string fiveDigits(int32_t index)
{
    std::string digits = std::to_string(index);
    return std::string(5 - std::min<size_t>(5, digits.size()), '0') + digits;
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
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        PieceInfo& container = piece(i);
        if (!container.Alv || !listsItsCargo(container.Typ) || piece(container.Loc).OcI != i)
            continue;
        std::string cargo = "A";
        for (int32_t j : bySquare.at(container.Loc)) {
            PieceInfo& member = piece(j);
            if (!carries(container.Typ, member.Typ))
                continue;
            cargo += fiveDigits(j);
            if (container.Typ == Typ::AircraftCarrier && member.Typ == Typ::TransportChopper)
                std::replace(member.Cry.begin(), member.Cry.end(), 'A', 'B');
        }
        container.Cry = cargo;
    }
}

void repack()
{
    const int32_t squares = glngFirstCityIndex - 1;
    const int32_t upper = static_cast<int32_t>(Gpiece.size()) - 1;
    flashGreen();
    // The working copy holds the squares and empty records; the cities and
    // units go into it one by one.
    std::vector<PieceInfo> working(static_cast<size_t>(GetMaxGpieceArraySizeF()) + 1);
    carryRecords(Gpiece, working, std::min(upper, squares), "Formatting Data = ",
                 [](auto first, auto last, auto to) { std::copy(first, last, to); });
    std::vector<std::string> names(size_t{gbytTotNumOfCities} + 1);
    removeMapPieceImages();

    int32_t next = squares + 1;
    auto place = [&](int32_t old, bool moveSquareTop) {
        const PieceInfo& p = piece(old);
        if (moveSquareTop)
            working.at(static_cast<size_t>(p.Loc)).OcI = next;
        working.at(static_cast<size_t>(next)) = p;
        if (isCity(p))
            names.at(static_cast<size_t>(next - squares)) = gstrCityNames.at(static_cast<size_t>(old - squares));
        ++next;
    };
    place(glngGreenCapital, true);
    place(glngRedCapital, true);
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        if (i != glngGreenCapital && i != glngRedCapital && isCity(piece(i)) && piece(i).Alv)
            place(i, true);
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        if (!isCity(piece(i)) && piece(i).Alv)
            place(i, piece(piece(i).Loc).OcI == i);

    flashGreen();
    glngGreenCapital = squares + 1;
    glngRedCapital = squares + 2;
    Gpiece.resize(working.size());
    // The working copy is not needed again: its records move.
    carryRecords(working, Gpiece, static_cast<int32_t>(working.size()) - 1, "Verifying Data = ",
                 [](auto first, auto last, auto to) { std::move(first, last, to); });
    gstrCityNames = std::move(names);
    rebuildCargoLists();
    rebuildMapPieceImages();
    showProgress("");
}

} // namespace

void MapMakerCorrectGpieceArrayP() { guardP(kRepack, repack); }

void removeMapPieceImages()
{
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Alv)
            unloadPieceImage(i);
}

void rebuildMapPieceImages()
{
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        if (!piece(i).Alv)
            continue;
        loadPieceImage(i);
        if (piece(piece(i).Loc).OcI == i) {
            bringPieceImageToFront(i);
            setPieceImageShown(i, true);
        }
    }
}
