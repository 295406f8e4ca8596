/*
 * Joins city names with "-" and escapes any "-" or "\" inside a name with "\"; splitting reverses
 * it. For example "A-B" and "C" join to "A\-B-C" and split back to the same two names.
 */
#include "network/new_game_messages.h"

namespace {

constexpr char kEscape = '\\';
constexpr char kNameSeparator = '-';

} // namespace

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
    // An empty text splits to one empty name.
    names.assign(1, std::string());
    for (size_t i = 0; i < joined.size(); ++i) {
        const char c = joined[i];
        if (c == kEscape) {
            // A trailing lone "\" has nothing to escape, so the whole text is refused.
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
