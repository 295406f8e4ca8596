// The two readers the setup screen's file starts run before the main window
// opens: a saved game ("Play Svd Game") and a player-made map ("Play A Map").
// Each reads the whole file and checks it before anything of the game
// changes; a damaged file is named to the player and the start is abandoned.

#include "storage/file_starts.h"

#include "model/money.h"
#include "model/pieces.h"
#include "network/secret_code.h"
#include "platform/guard.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/game_register.h"
#include "storage/game_register_state.h"
#include "storage/map_file.h"
#include "storage/map_globals.h"
#include "storage/read_game_file.h"
#include "storage/saved_game_globals.h"
#include "turns/turn_state.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Tells the player which file is wrong and why, then fails the read so the
// setup screen stays as it was.
template <typename Decode>
auto decodeOrRefuse(const fs::path& file, const char* title, Decode&& decode)
{
    try {
        return std::forward<Decode>(decode)(readGameFile(file));
    } catch (const BadFile& bad) {
        prompts().messageBox("The file \"" + file.filename().string() + "\" cannot be read:\r\n" + bad.what() + ".",
                             Mb::OkOnly + Mb::Exclamation, title);
        throw;
    }
}

// The program ends on a file of another version, as it always has.
void refuseOtherVersion(const char* title, const char* text)
{
    prompts().messageBox(text, Mb::OkOnly + Mb::Exclamation, title);
    endProgram();
    throw RuntimeError(title);
}

} // namespace

void ReadSavedGameFileP(const fs::path& file, const ReadProgress& progress)
{
    if (progress)
        progress("Reading Saved Game File:");
    SavedGame game = decodeOrRefuse(file, "SAVED GAME NOT READ", [&](const std::string& bytes) {
        // Another version's layout may differ: its version word alone is judged.
        if (savedGameVersion(bytes) != kGameFileVersion)
            refuseOtherVersion("INCOMPATIBLE GAME VERSION", "The game you are trying to resume was\r\n"
                                                            "from a different version of Torvane.\r\n"
                                                            "You cannot resume this game.");
        return decodeSavedGame(bytes, progress);
    });
    glngSecretCodeGameId = game.gameId;
    // The id names a register row only when that row is this game's.
    game.gameId = DatabaseCheckGameIdF(game.gameId, game.gameType, game.world.columns, game.world.rows,
                                       game.player1Name);
    applySavedGame(std::move(game));
}

void ReadMapFileP(const fs::path& file, bool againstHuman)
{
    MapFile map = decodeOrRefuse(file, "MAP NOT READ", [](const std::string& bytes) {
        MapFile decoded = decodeMapFile(bytes);
        checkPackedOrder(decoded);
        return decoded;
    });
    if (map.version != kGameFileVersion)
        refuseOtherVersion("INCOMPATIBLE MAP VERSION", "The map you are trying to play was made\r\n"
                                                       "from a different version of Torvane.\r\n"
                                                       "You cannot play this map.");
    applyMapFile(std::move(map));
    // Whatever turn the map maker left, a game on a map starts on player 1's first day.
    gbytWhosTurn = 1;
    gbytGameType = againstHuman ? GameType::Network : GameType::OnePlayer;
    gintDayNumber = 1;
}
