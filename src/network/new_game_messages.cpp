#include "network/new_game_messages.h"

#include "network/data_out.h"
#include "network/messages.h"

namespace {

std::string framed(const char* code, const std::string& payload) { return code + payload + kMessageEnd; }

constexpr char kEscape = '\\';
constexpr char kNameSeparator = '-';

} // namespace

std::string gameSettingsMessage(int16_t columns, bool balancing, bool allVisible, uint8_t startMode,
                                int16_t masterSecret, bool mapWithHuman)
{
    return framed("11", zeroPadded(columns, 3) + (balancing ? "1" : "0") + (allVisible ? "1" : "0") +
                            std::to_string(startMode) + zeroPadded(masterSecret, 5) + (mapWithHuman ? "1" : "0"));
}

std::string newTerrainRowMessage(int16_t row, const std::vector<TerrainEntry>& squares)
{
    std::string payload = zeroPadded(row, 3);
    payload.reserve(3 + squares.size() * 9);
    for (const TerrainEntry& e : squares)
        payload += zeroPadded(e.index, 5) + zeroPadded(e.Typ, 2) + zeroPadded(e.Val, 2);
    return framed("12", payload);
}

std::string oceansDugMessage() { return framed("14", ""); }
std::string slaveReadyMessage() { return framed("52", ""); }

std::string newCitiesMessage(int32_t totNumOfPieces, const std::vector<CityEntry>& cities)
{
    std::string payload = zeroPadded(totNumOfPieces, 5);
    for (const CityEntry& c : cities)
        payload += zeroPadded(c.Loc, 5) + zeroPadded(c.Val, 3);
    return framed("17", payload);
}

std::string playerNameMessage(const std::string& name) { return framed("18", name); }
std::string cityNamesMessage(const std::string& joinedNames) { return framed("26", joinedNames); }

std::string masterProgressMessage(int32_t max, int32_t value, const std::string& text)
{
    return framed("51", zeroPadded(max, 5) + zeroPadded(value, 5) + text);
}

std::string secretNumberMessage(int16_t slaveSecret) { return framed("56", zeroPadded(slaveSecret, 5)); }
std::string versionMessage(int32_t version) { return framed("61", std::to_string(version)); }
std::string versionReplyMessage(int32_t version) { return framed("62", std::to_string(version)); }

std::string joinCityNames(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t k = 0; k < names.size(); ++k) {
        if (k > 0)
            text += kNameSeparator;
        for (char c : names[k]) {
            if (c == kEscape || c == kNameSeparator)
                text += kEscape;
            text += c;
        }
    }
    return text;
}

bool splitCityNames(const std::string& joined, std::vector<std::string>& names)
{
    names.assign(1, std::string());
    for (size_t i = 0; i < joined.size(); ++i) {
        const char c = joined[i];
        if (c == kEscape) {
            if (++i == joined.size())
                return false;
            names.back() += joined[i];
        } else if (c == kNameSeparator) {
            names.emplace_back();
        } else {
            names.back() += c;
        }
    }
    return true;
}
