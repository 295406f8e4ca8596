#include "storage/read_game_file.h"

#include "storage/file_bytes.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// No saved game or map comes near this: a 300 x 300 game with every piece
// slot used and every string at its longest is under 2 MB.
constexpr uintmax_t kLargestGameFile = 4u << 20;

} // namespace

std::string readGameFile(const fs::path& file)
{
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec)
        throw BadFile(fs::exists(file) ? "it cannot be opened (" + ec.message() + ")" : "there is no such file");
    if (size > kLargestGameFile)
        throw BadFile("the file is " + std::to_string(size) + " bytes long, larger than any game file");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw BadFile("it cannot be opened for reading");
    return bytes;
}
