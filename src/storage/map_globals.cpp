/*
 * Copies a decoded map into the game's globals. The map is consumed: its pieces, author and city
 * names are moved, not copied.
 */
#include "storage/map_globals.h"

#include "model/money.h"
#include "model/pieces.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "turns/turn_state.h"

#include <utility>

void applyMapFile(MapFile&& map)
{
    FileWorld& w = map.world;
    gbytGameType = map.gameType;
    gbytLandDensity = map.landDensity;
    gbytCityDensity = map.cityDensity;
    gintMapColumns = w.columns;
    gintMapRows = w.rows;
    // The piece bound and first city index come from the world's own counts, not from separate
    // header fields.
    glngGpieceUpperBound = w.bound();
    glngFirstCityIndex = w.firstCity();
    glngTotNumOfPieces = w.totNumOfPieces;
    gbytTotNumOfCities = w.cities;
    glngPlayer1BankAccount = map.player1Bank;
    glngPlayer2BankAccount = map.player2Bank;
    glngGreenCapital = map.greenCapital;
    glngRedCapital = map.redCapital;
    gbytWhosTurn = map.whosTurn;
    gstrMapAuthor = std::move(map.author);
    Gpiece = std::move(w.pieces);
    // Runs only once Gpiece holds the map's pieces.
    terrainChanged();
    gstrCityNames = std::move(w.cityNames);
}
