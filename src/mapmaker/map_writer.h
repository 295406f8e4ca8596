#pragma once
// The map file as the map maker writes it, and Save Map's writer: the save
// dialog on the maps folder, the file, and the saving window.

#include "model/pieces.h"
#include "storage/map_file.h"

#include <filesystem>
#include <string>
#include <vector>

// The full name of the last map file chosen in the save dialog; proposed by
// the next save and load dialogs.
inline std::string gstrLastMapFile;

// The maps folder in the program folder.
std::filesystem::path mapsFolder();

// A counted string of the map that cannot be written: it is longer than its
// length byte can say.
struct MapStringTooLong : RuntimeError {
    using RuntimeError::RuntimeError;
};

// The file's bytes for header (its world gives the size, T and C; its pieces
// are not used) over pieces and cityNames as they stand: both views of every
// square dark, the units' cargo strings and the city names. Throws
// MapStringTooLong naming the string before anything is written.
std::string encodeMapFile(const MapFile& header, const std::vector<PieceInfo>& pieces,
                          const std::vector<std::string>& cityNames);

// The map being made, as the header of its file.
MapFile currentMapHeader();

// Asks for a file name and writes the current world there as a map. A failed
// write leaves the previous file of that name as it was.
void MapMakerMapSaveP();

// The box of a save that failed: the map was not saved, with the run time's
// error number and what went wrong.
void reportMapNotSaved(int number, const std::string& description);
