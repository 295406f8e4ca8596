#include "mapmaker/map_load.h"

#include "display/frm_map.h"
#include "display/map_display.h"
#include "display/sounds.h"
#include "mapmaker/map_checks.h"
#include "mapmaker/map_maker_start.h"
#include "mapmaker/map_repack.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "storage/map_file.h"
#include "storage/map_globals.h"
#include "storage/read_game_file.h"
#include "turns/turn_state.h"

#include <QScrollBar>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLoad = "MapMakerMapLoadP";

// What the file does not carry is what a fresh map maker square has: the
// map maker shows every square, and no square patrols.
void completeSquares(FileWorld& w)
{
    for (int32_t i = 1; i <= w.squares(); ++i) {
        PieceInfo& s = w.pieces[static_cast<size_t>(i)];
        s.Mis = View::Explored;
        s.PatStr.assign(1, '0');
    }
}

} // namespace

bool loadMapBytes(const std::string& fileName, const std::function<std::string()>& bytes)
{
    std::optional<MapFile> map;
    try {
        map = decodeMapFile(bytes());
    } catch (const std::exception& e) {
        prompts().messageBox("The file \"" + fileName + "\" cannot be read:\r\n" + e.what() + ".",
                             Mb::OkOnly + Mb::Exclamation, "MAP NOT LOADED");
        return false;
    }
    // The old map's images go only once the new map is known to be good.
    guardP(kLoad, removeMapPieceImages);
    completeSquares(map->world);
    // The map maker stays the map maker whatever the file says: its game
    // type and whose turn are kept, so presses edit the map and leaving
    // saves a map.
    map->gameType = gbytGameType;
    map->whosTurn = gbytWhosTurn;
    applyMapFile(std::move(*map));
    clearMapCheckVerdict();
    return true;
}

bool MapMakerMapLoadP(const fs::path& file)
{
    return loadMapBytes(file.filename().string(), [&file] { return readGameFile(file); });
}

void MapMakerMapLoadBuildMapP()
{
    constexpr const char* kBuild = "MapMakerMapLoadBuildMapP";
    runGuardedSteps({
        {kBuild, [] { glngNumOfSquares = int32_t{gintMapColumns} * gintMapRows; }},
        {kBuild, [] { UsedCityNameCount = gbytTotNumOfCities; }},
        {kBuild, [] { MapMakerMapLoadBuildMapResizeMapP(); }},
        {kBuild, [] { mapDisplay().squaresChanged(1, glngNumOfSquares); }},
        {kBuild, [] { SoundPlayP(15); }},
        {kBuild, [] { rebuildMapPieceImages(); }},
    });
}

void MapMakerMapLoadBuildMapResizeMapP()
{
    constexpr const char* kResize = "MapMakerMapLoadBuildMapResizeMapP";
    FrmMap* f = frmMap();
    if (!f)
        return;
    layOutMapMakerForMapSize(*f, kResize);
    guardP(kResize, [f] {
        f->hsbMap->setValue(0);
        f->vsbMap->setValue(0);
    });
}
