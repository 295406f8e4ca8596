/*
 * Builds the shared game state that the map-file tests save and read back. beginMapMakerWorld
 * writes the map maker's game type, densities, turn, both bank accounts and the author into the
 * globals. buildPlacementOrderMap starts from twoCapitalsWorld, adds units and a neutral city,
 * names the cities, and calls beginMapMakerWorld last.
 */
#include "mapmaker/map_files_fixture.h"

#include "mapmaker/map_writer.h"
#include "model/money.h"
#include "model/pieces.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "support/world.h"
#include "turns/turn_state.h"

void beginMapMakerWorld(const std::string& author)
{
    gbytGameType = GameType::MapMaker;
    gbytLandDensity = 5;
    gbytCityDensity = 2;
    gbytWhosTurn = 3;
    glngPlayer1BankAccount = 1500;
    glngPlayer2BankAccount = 2500;
    gstrMapAuthor = author;
}

void buildPlacementOrderMap(const std::string& author)
{
    World w = twoCapitalsWorld();
    w.unit(Typ::Infantry, Own::Green, 10, 10);
    w.city(Own::Neutral, 12, 12);
    // The neutral city's square is pointed at 904, after the Infantry took 903, so the city's
    // index comes after a unit's; the re-pack in the writer test moves it back before the
    // Infantry.
    piece(w.square(12, 12)).OcT = OcT::City;
    piece(w.square(12, 12)).OcI = 904;
    w.unit(Typ::Transport, Own::Green, 29, 5);
    w.unit(Typ::LiteTank, Own::Green, 29, 5);
    w.unit(Typ::LiteTank, Own::Green, 29, 5);
    w.unit(Typ::AircraftCarrier, Own::Green, 29, 10);
    w.unit(Typ::TransportChopper, Own::Green, 29, 10);
    w.unit(Typ::Transport, Own::Red, 30, 20);
    w.unit(Typ::Transport, Own::Red, 30, 20);
    // Names are indexed by piece minus 900: slot 1 is 901, slot 2 is 902 and slot 4 is 904, while
    // slot 3 stays empty for the Infantry.
    gstrCityNames = {"", "Greenhaven", "Redmoor", "", "Freeport"};
    beginMapMakerWorld(author);
}

std::filesystem::path mapsPath() { return mapsFolder(); }
