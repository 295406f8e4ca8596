/*
 * Builds the bytes of a map file from the map maker's globals and writes them when Save Map is
 * chosen. MapMakerMapSaveP asks for a path. writeMap then takes the header from currentMapHeader
 * and passes it, with Gpiece and gstrCityNames, to encodeMapFile, and replaceFile puts the bytes
 * in place. encodeMapFile checks every counted string first, so a string that is too long throws
 * before any byte is produced. Any exception ends in reportMapNotSaved: too-long strings and
 * overflows under error 6, the rest under the file-access number.
 */
#include "mapmaker/map_writer.h"

#include "display/cdb_map.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "model/money.h"
#include "platform/busy_pointer.h"
#include "platform/file_replace.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "storage/saved_game_file.h"
#include "turns/turn_state.h"

#include <optional>

namespace fs = std::filesystem;

namespace {

// A counted string's length is stored in one byte, so 255 is the most it can say.
constexpr size_t kLongestCountedString = 255;
// The run time's number for a value too large for its field.
constexpr int kOverflowError = 6;

// The message joins what and index, as in "The name of city 3 is 300 characters long; ...". A
// string of exactly 255 characters passes.
void checkFits(const std::string& text, const char* what, size_t index)
{
    if (text.size() > kLongestCountedString)
        throw MapStringTooLong(what + std::to_string(index) + " is " + std::to_string(text.size()) +
                               " characters long; a map file holds " + std::to_string(kLongestCountedString) +
                               " at most");
}

// Every counted string is checked before the first byte is written, so a
// map that cannot be saved is refused whole.
void checkCountedStrings(const FileWorld& w, const std::vector<PieceInfo>& pieces,
                         const std::vector<std::string>& cityNames)
{
    // Only units carry cargo strings, in the same range encodeMapFile writes: firstUnit to
    // totNumOfPieces. City names run from slot 1 to the city count, and .at throws
    // std::out_of_range if either list is shorter.
    for (int32_t i = w.firstUnit(); i <= w.totNumOfPieces; ++i)
        checkFits(pieces.at(static_cast<size_t>(i)).Cry, "The cargo string of piece ", static_cast<size_t>(i));
    for (size_t k = 1; k <= w.cities; ++k)
        checkFits(cityNames.at(k), "The name of city ", k);
}

// If encoding or replaceFile throws, showDefaultPointer here is skipped; reportMapNotSaved then
// restores the pointer and unloads the saving window itself.
void writeMap(const fs::path& file)
{
    showSavingWindow("  SAVING MAP", "Saving map in progress.....");
    replaceFile(file, encodeMapFile(currentMapHeader(), Gpiece, gstrCityNames));
    showDefaultPointer();
}

} // namespace

fs::path mapsFolder() { return programFolder() / "Maps"; }

std::string encodeMapFile(const MapFile& header, const std::vector<PieceInfo>& pieces,
                          const std::vector<std::string>& cityNames)
{
    const FileWorld& w = header.world;
    checkCountedStrings(w, pieces, cityNames);
    ByteWriter out;
    // A capacity estimate only: the fixed header, the world record, and 16 bytes for each piece
    // beyond the squares.
    out.reserve(48 + worldRecordBytes(w) + 16 * static_cast<size_t>(w.totNumOfPieces - w.squares()));
    out.byte(header.gameType);
    out.byte(header.landDensity);
    out.byte(header.cityDensity);
    // header.version is not read; both version fields take kGameFileVersion.
    out.int16(kGameFileVersion);
    out.int16(kGameFileVersion);
    out.int16(w.columns);
    out.int16(w.rows);
    out.int32(w.totNumOfPieces);
    // The city count takes a single byte in the file.
    out.byte(w.cities);
    out.int32(header.player1Bank);
    out.int32(header.player2Bank);
    out.int32(header.greenCapital);
    out.int32(header.redCapital);
    out.byte(header.whosTurn);
    out.fixedText(header.author);
    // A game on a map starts dark for both sides.
    for (int32_t i = 1; i <= w.squares(); ++i)
        writeSquareRecord(out, pieces.at(static_cast<size_t>(i)), View::Unexplored, View::Unexplored);
    // Cities and units are written in index order from firstCity to the end, dead slots included,
    // so a piece keeps its index in the file.
    for (int32_t i = w.firstCity(); i <= w.totNumOfPieces; ++i)
        writePieceRecord(out, pieces.at(static_cast<size_t>(i)));
    // The variable-length parts come after all fixed records: units' cargo strings first, then
    // city names by slot.
    for (int32_t i = w.firstUnit(); i <= w.totNumOfPieces; ++i)
        out.countedText(pieces.at(static_cast<size_t>(i)).Cry);
    for (size_t k = 1; k <= w.cities; ++k)
        out.countedText(cityNames.at(k));
    return std::move(out.bytes());
}

// Copies the globals into a header. The world's piece list is left unfilled, because encodeMapFile
// takes the pieces as a separate argument.
MapFile currentMapHeader()
{
    MapFile m;
    m.gameType = gbytGameType;
    m.landDensity = gbytLandDensity;
    m.cityDensity = gbytCityDensity;
    m.version = kGameFileVersion;
    m.player1Bank = glngPlayer1BankAccount;
    m.player2Bank = glngPlayer2BankAccount;
    m.greenCapital = glngGreenCapital;
    m.redCapital = glngRedCapital;
    m.whosTurn = gbytWhosTurn;
    m.author = gstrMapAuthor;
    m.world.columns = gintMapColumns;
    m.world.rows = gintMapRows;
    m.world.totNumOfPieces = glngTotNumOfPieces;
    m.world.cities = gbytTotNumOfCities;
    return m;
}

// The pointer and the message window are cleared first, so neither stays up under the box.
void reportMapNotSaved(int number, const std::string& description)
{
    showDefaultPointer();
    unloadMessageWindow();
    gbolHideMessageOk = false;
    prompts().messageBox("An unknown error occured while trying to save\r\n this map. The file was not saved, sorry.\r\n",
                         Mb::OkOnly + Mb::Exclamation,
                         "MAP NOT SAVED! ERROR # = " + std::to_string(number) + "\r\nError description = " +
                             description);
}

void MapMakerMapSaveP()
{
    mapDisplay().refreshWindow();
    std::optional<fs::path> file;
    try {
        file = chooseFileToSave("Enter A Name For The Map", mapsFolder(), gstrLastMapFile,
                                {QStringLiteral("Maps (*.tvm)"), QStringLiteral("All Files (*)")},
                                QStringLiteral("tvm"));
        // A cancelled dialog returns before gstrLastMapFile changes or the busy pointer is shown.
        if (!file)
            return;
        showBusyPointer();
        // The name is remembered before the write, so a failed save still proposes it next time.
        gstrLastMapFile = file->string();
        writeMap(*file);
    } catch (const MapStringTooLong& e) {
        reportMapNotSaved(kOverflowError, e.what());
        return;
    } catch (const Overflow& e) {
        reportMapNotSaved(kOverflowError, e.what());
        return;
    } catch (const std::exception& e) {
        reportMapNotSaved(kFileAccessErrorNumber, e.what());
        return;
    }
    // Reached only when no exception was thrown; the message is held for 1.5 seconds before the
    // window closes.
    setMessageWindowText("The map was successfully saved.\r\n");
    PauseHoldingInputP(1.5f);
    unloadMessageWindow();
    gbolHideMessageOk = false;
}
