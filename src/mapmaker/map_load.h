#pragma once
// The map maker's Load Map: a map file read back to go on editing it. The
// whole file is checked before anything changes: a bad file is named with
// what is wrong, and the map being edited stays as it was.

#include <filesystem>
#include <functional>
#include <string>

// Reads file into the piece array and the map globals; true when it was
// read. A file that cannot be read, or breaks the layout, is refused with a
// message box and changes nothing.
bool MapMakerMapLoadP(const std::filesystem::path& file);
// The same for the bytes of a file named fileName, read only when asked.
bool loadMapBytes(const std::string& fileName, const std::function<std::string()>& bytes);
// Lays the main window out for the loaded map and makes its piece images.
void MapMakerMapLoadBuildMapP();
// The layout step: radar scale, scroll bars, map picture and radar sizes.
void MapMakerMapLoadBuildMapResizeMapP();
