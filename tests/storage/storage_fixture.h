#pragma once
// What the saved-game tests share: the start fixture (setup defaults, no
// database, the program's end recorded), a hand-built game in progress and
// the files of the saved games folder.

#include "setup/start_fixture.h"

#include <cstdint>
#include <filesystem>
#include <string>

class StorageFixture : public StartFixture {
protected:
    void SetUp() override;

    // A 30 x 30 game against the computer on day 4: two capitals, a Bombed
    // Green city, a Neutral city on a dark square, a Transport at sea with
    // two Infantry aboard, a Mine, a Red Lite Tank in sight and a Red
    // Submarine hidden, a dead slot, and money, names, hits and statistics.
    void handBuiltGame();

    static std::filesystem::path savedGames();
    static std::string readFile(const std::filesystem::path& file);
    static void writeFile(const std::filesystem::path& file, const std::string& bytes);
    // SaveGameP as the turn driver's autosave runs it; the bytes of Autosave.tvg.
    static std::string autosave();
    // The map maker's file of the world as it stands (both views dark).
    static std::string mapFileOfTheWorld(const char* author);
    // ReadSavedGameFileP on file.
    void readSavedGame(const std::filesystem::path& file);

    // The pieces of the hand-built game.
    int32_t green = 0, red = 0, bombed = 0, neutral = 0, transport = 0, rider1 = 0, rider2 = 0, mine = 0,
            redTank = 0, redSub = 0, deadSlot = 0;
};
