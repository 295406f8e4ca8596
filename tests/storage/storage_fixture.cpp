/*
 * Builds the world the saved-game tests share, along with the file helpers around it. SetUp
 * empties the saved games folder and clears the game id, autosave, game-over and last-file
 * globals, so each test starts with no files and no finished game. handBuiltGame places pieces
 * through World and then writes straight into the piece array and globals before w.start().
 * autosave and readSavedGame wrap the save and read entry points, and mapFileOfTheWorld writes the
 * current globals and piece array as a map file with both views dark.
 */
#include "storage/storage_fixture.h"

#include "ai/ai_state.h"
#include "combat/attack_resolve.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "setup/city_names.h"
#include "setup/setup_outputs.h"
#include "storage/file_bytes.h"
#include "storage/file_starts.h"
#include "storage/world_records.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_state.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QFileDialog>

#include <fstream>

namespace fs = std::filesystem;

void StorageFixture::SetUp()
{
    StartFixture::SetUp();
    // Every entry is removed, so an Autosave.tvg left by an earlier test cannot be read back by
    // this one.
    for (const auto& entry : fs::directory_iterator(savedGames()))
        fs::remove_all(entry.path());
    glngGameId = 0;
    gbolIsAutoSaving = false;
    gbolGameOver = false;
    gstrLastGameFile.clear();
}

void StorageFixture::handBuiltGame()
{
    World w(30, 30);
    w.land(2, 2, 28, 28);
    green = w.city(Own::Green, 3, 3);
    red = w.city(Own::Red, 25, 25);
    bombed = w.city(Own::Green, 5, 12);
    neutral = w.city(Own::Neutral, 15, 15);
    transport = w.unit(Typ::Transport, Own::Green, 29, 6);
    rider1 = w.unit(Typ::Infantry, Own::Green, 29, 6);
    rider2 = w.unit(Typ::Infantry, Own::Green, 29, 6);
    // A container's Cry is 'A' followed by one entry per carried piece, and each carried piece
    // holds just 'B'; both sides must agree.
    piece(transport).Cry = "A" + cargoEntry(rider1) + cargoEntry(rider2);
    piece(rider1).Cry = piece(rider2).Cry = "B";
    mine = w.unit(Typ::Mine, Own::Green, 6, 6);
    redTank = w.unit(Typ::LiteTank, Own::Red, 20, 20);
    redSub = w.unit(Typ::Submarine, Own::Red, 29, 20);
    // The Submarine's image starts hidden, so a resumed game must keep it hidden.
    spriteImage(GetICIF(redSub)).visible = false;
    deadSlot = w.unit(Typ::Fighter, Own::Red, 12, 12);
    // The square is emptied before AssignDeadValuesP, so no square names the dead slot.
    piece(piece(deadSlot).Loc).OcT = OcT::Empty;
    piece(piece(deadSlot).Loc).OcI = NoOccupant;
    AssignDeadValuesP(deadSlot);
    // A bomber's visit: no income for ten days, the income kept in Pat.
    piece(bombed).Ord = Ord::Bombed;
    piece(bombed).Pat = piece(bombed).Val;
    piece(bombed).Val = 0;
    piece(transport).Ord = Ord::Destination;
    piece(transport).Des = w.square(29, 20);
    piece(transport).PatStr = "c1";
    piece(redTank).Hnt = rider1;
    piece(redTank).Mis = Mis::Hunt;
    // The neutral city's square is still dark here; part of the south too.
    for (int16_t c = 10; c <= 20; ++c)
        for (int16_t r = 14; r <= 16; ++r)
            piece(w.square(r, c)).Mis = View::Unexplored;
    gstrCityNames = {"", "Greenhaven", "Redmoor", "Ashford", "Nowhere"};
    gintDayNumber = 4;
    gbytWhosTurn = 1;
    glngPlayer1BankAccount = 2750;
    glngPlayer2BankAccount = -40;
    gintPlayer1Income = 650;
    gintPlayer2Income = 500;
    gstrPlayer1Name = "Ada";
    gstrPlayer2Name = "Computer";
    gbytSkillLevel = 5;
    gbytLandDensity = 2;
    gbytCityDensity = 3;
    glngPlayer1HitsScored = 7;
    glngPlayer2HitsScored = 3;
    // The statistics are cleared before the two Green rows are set, so no counts remain from an
    // earlier test.
    gintMyUnitStats = {};
    gintMyUnitStats[Typ::Infantry] = {4, 1, 2};
    gintMyUnitStats[Typ::Transport] = {1, 0, 0};
    gintOpponentUnitStats = {};
    // What the computer remembers from earlier days.
    gbytAiPosture = 2;
    glngAiBuildingTransport = redSub;
    gbolAiWolfPackBuying = true;
    gbytAiNextPlaneType = 7;
    glngGuiltyNukeSub = transport;
    // Entry 0 stays 0, and the count of 2 covers the two entries after it.
    glngSpottedStructures = {0, mine, deadSlot};
    gintSpottedStructureCount = 2;
    gintAiTransportsBought = 3;
    w.start();
}

fs::path StorageFixture::savedGames() { return programFolder() / "SavedGames"; }

std::string StorageFixture::readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // The file is read whole in binary; if it cannot be opened, the result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void StorageFixture::writeFile(const fs::path& file, const std::string& bytes)
{
    // trunc drops whatever the file held before.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string StorageFixture::autosave()
{
    // The flag is set only around SaveGameP, and the bytes returned are those of Autosave.tvg in
    // the saved games folder.
    gbolIsAutoSaving = true;
    SaveGameP();
    gbolIsAutoSaving = false;
    return readFile(savedGames() / "Autosave.tvg");
}

void StorageFixture::readSavedGame(const fs::path& file)
{
    ReadSavedGameFileP(file);
}

std::string StorageFixture::mapFileOfTheWorld(const char* author)
{
    ByteWriter out;
    out.byte(GameType::MapMaker);
    out.byte(2);
    out.byte(3);
    out.int16(200);
    out.int16(200);
    out.int16(gintMapColumns);
    out.int16(gintMapRows);
    out.int32(glngTotNumOfPieces);
    out.byte(gbytTotNumOfCities);
    // The 3000 is the Funds that the map test expects Player 1 to start with.
    out.int32(3000);
    out.int32(3500);
    out.int32(glngGreenCapital);
    out.int32(glngRedCapital);
    out.byte(2);
    out.fixedText(author);
    // Squares are indexes 1 to columns times rows; each one is copied before its Mis and Ord are
    // set to Unexplored, so the piece array keeps its own views.
    for (int32_t i = 1; i <= int32_t{gintMapColumns} * gintMapRows; ++i) {
        PieceInfo s = piece(i);
        s.Mis = s.Ord = View::Unexplored;
        writeSquareRecord(out, s);
    }
    // Piece records run from the first city through the last piece, including the dead slot.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        writePieceRecord(out, piece(i));
    // Cargo texts are written for units only, which start at the first city index plus the city
    // count.
    for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
        out.countedText(piece(i).Cry);
    // Names are written from index 1 on, and at() throws if there are fewer names than cities.
    for (size_t k = 1; k <= gbytTotNumOfCities; ++k)
        out.countedText(gstrCityNames.at(k));
    return out.bytes();
}
