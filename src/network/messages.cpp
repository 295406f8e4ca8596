/*
 * Turns each game event into the line that goes to the other machine: every builder lays its
 * arguments out as a flat list of numbers in the order its code's layout reads them, adds a
 * trailing text where the layout has one, and hands both with its two-digit code to
 * wire::buildMessage. The builders keep no state and can be called in any order. A player name
 * passes through carriedText before it travels, and two builders bend a value to fit its field: a
 * negative fuel goes as 0, and a theft amount is held within 0 through 999.
 */
#include "network/messages.h"

#include "model/pieces.h"
#include "network/messages_layout.h"
#include "platform/held_text.h"
#include "storage/file_bytes.h"

#include <QString>

#include <algorithm>

// Pads the magnitude, then puts the sign back in front: -7 at width 3 gives "007" and then "-007",
// four characters in all, so a sign makes the result one wider than width; 12345 at width 3 stays
// "12345" because a wider number is never cut.
std::string zeroPadded(int64_t value, int width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}


// Code 10 has no number fields: the line is the whole text field and goes as given, without
// passing through carriedText.
std::string chatMessage(const std::string& line) { return wire::buildMessage(10, {}, line); }

std::string gameSettingsMessage(int16_t columns, bool balancing, bool allVisible, uint8_t startMode,
                                int16_t masterSecret, bool mapWithHuman)
{
    // The flags enter the number list as 0 for false and 1 for true.
    return wire::buildMessage(11, {columns, balancing, allVisible, startMode, masterSecret, mapWithHuman});
}

std::string newTerrainRowMessage(int16_t row, const std::vector<TerrainEntry>& squares)
{
    // The row number leads, then three numbers per square, so a row of two squares gives 1 + 2 × 3
    // = 7 numbers in one flat list.
    std::vector<int64_t> numbers{row};
    for (const TerrainEntry& s : squares)
        numbers.insert(numbers.end(), {s.index, s.Typ, s.Val});
    return wire::buildMessage(12, numbers);
}

std::string oceansDugMessage() { return wire::buildMessage(14, {}); }
std::string slaveReadyMessage() { return wire::buildMessage(52, {}); }
std::string invalidSecretMessage() { return wire::buildMessage(60, {}); }
std::string progressValueMessage(int32_t value) { return wire::buildMessage(15, {value}); }
std::string masterRowMessage(const std::string& row) { return wire::buildMessage(16, {}, row); }

std::string newCitiesMessage(int32_t totNumOfPieces, const std::vector<CityEntry>& cities)
{
    // The first number leads, then square and Val for each city, so three cities give 1 + 3 × 2 =
    // 7 numbers.
    std::vector<int64_t> numbers{totNumOfPieces};
    for (const CityEntry& c : cities)
        numbers.insert(numbers.end(), {c.Loc, c.Val});
    return wire::buildMessage(17, numbers);
}

namespace {

// An embedding, override or isolate turns the text after it around, the
// game's own words beside a name included.
bool isDirectionControl(QChar c)
{
    // U+202A to U+202E are the embeddings, their pop and the overrides; U+2066 to U+2069 are the
    // isolates and their pop.
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

std::string carriedText(std::string_view text)
{
    // Each barred character is swapped in place for one "?", so the text keeps its length in
    // characters; toStdString then writes the result back out as UTF-8.
    QString letters = lettersOf(heldText(text));
    // The characters replaced all lie in the Basic Multilingual Plane, so
    // each is one code unit and a surrogate pair is never split.
    for (QChar& c : letters)
        if (c.category() == QChar::Other_Control || c == u'~' || isDirectionControl(c))
            c = u'?';
    return letters.toStdString();
}

// Carried first, then cut, so the 15-byte cut measures the text after each barred character has
// already become a one-byte "?".
std::string carriedName(std::string_view text) { return fixedTextOf(carriedText(text)); }

std::string playerNameMessage(const std::string& name)
{
    return wire::buildMessage(18, {}, carriedText(name));
}

std::string pieceImageMessage(uint8_t spriteCode, int16_t top, int16_t left, int32_t index, uint8_t owner)
{
    return wire::buildMessage(19, {spriteCode, top, left, index, owner});
}

std::string pieceCreatedMessage(int32_t index, uint8_t Typ, uint8_t Cat, int32_t Loc, uint8_t Own, int16_t Str,
                                int16_t Spd, int16_t Val, uint8_t Ord, uint8_t Mis, int32_t Hnt)
{
    return wire::buildMessage(20, {index, Typ, Cat, Loc, Own, Str, Spd, Val, Ord, Mis, Hnt});
}

std::string unitMovedMessage(int32_t piece, int32_t square) { return wire::buildMessage(21, {piece, square}); }
std::string endTurnMessage() { return wire::buildMessage(22, {}); }

std::string attackResultMessage(int32_t attacker, int32_t defender, uint8_t roll, int16_t hitNumber, bool cityBombing,
                                int16_t distance)
{
    return wire::buildMessage(23, {attacker, defender, roll, hitNumber, cityBombing, distance});
}

std::string sentryOrderMessage(int32_t piece) { return wire::buildMessage(24, {piece, 83}); }
std::string currentUnitMessage(int32_t piece, int32_t walkIndex) { return wire::buildMessage(25, {piece, walkIndex}); }
std::string cityNamesMessage(const std::string& joinedNames) { return wire::buildMessage(26, {}, joinedNames); }
std::string missionMessage(int32_t index, uint8_t Mis) { return wire::buildMessage(27, {index, Mis}); }
std::string activateUnitMessage(int32_t piece) { return wire::buildMessage(28, {piece}); }

// Named like wire::buildMessage but unqualified, this builds code 29 only; every call in this file
// to the wire builder is written with its namespace, which keeps the two apart.
std::string buildMessage(int32_t index, uint8_t choice, const std::string& name)
{
    return wire::buildMessage(29, {index, choice}, name);
}

std::string cargoMessage(int32_t container, const std::string& cargo)
{
    return wire::buildMessage(30, {container}, cargo);
}

std::string cityBombedMessage(int32_t victim, int32_t bomber, int32_t city)
{
    return wire::buildMessage(31, {victim, bomber, city});
}

std::string ownFundsMessage(int32_t balance) { return wire::buildMessage(32, {balance}); }
std::string yourFundsMessage(int32_t balance) { return wire::buildMessage(33, {balance}); }

std::string pieceRecordMessage(int32_t index, const PieceInfo& p)
{
    // Fuel below 0 has no place in two unsigned digits (a sign would shift
    // every later field). In a network game an aircraft holds it only
    // between the step that emptied its tank and the crash that follows at
    // once, so it travels as the empty tank it is.
    const int16_t fuel = std::max<int16_t>(p.Fue, 0);
    // Cat comes before Typ here, the reverse of the order code 20 uses, and Cry travels as the
    // trailing text rather than as a number field.
    return wire::buildMessage(34,
                        {index, p.Cat, p.Typ, p.Loc, p.Own, p.Str, p.Spd, fuel, p.Val, p.Ord, p.Des, p.Pat, p.Hnt,
                         p.Alv, p.Age, p.Bat, p.OcT, p.OcI},
                        p.Cry);
}

std::string departureMessage(int32_t square, int32_t occupant) { return wire::buildMessage(35, {square, occupant}); }
std::string unitLostMessage(int32_t aircraft, int32_t target) { return wire::buildMessage(36, {aircraft, target}); }
std::string nuclearBlastMessage(int32_t missile, int32_t target) { return wire::buildMessage(37, {missile, target}); }
std::string cruiseMissileCityMessage(int32_t missile, int32_t city) { return wire::buildMessage(38, {missile, city}); }
std::string patriotKillMessage(int32_t missile, int32_t shooter) { return wire::buildMessage(39, {missile, shooter}); }
std::string waitOrderMessage(int32_t piece) { return wire::buildMessage(40, {piece}); }
std::string mineBlastMessage(int32_t ship, int32_t mine) { return wire::buildMessage(41, {ship, mine}); }
std::string cruiseMissileUnitMessage(int32_t missile, int32_t target)
{
    return wire::buildMessage(42, {missile, target});
}

std::string killUnitMessage(int32_t current, int32_t target, int32_t removed)
{
    return wire::buildMessage(43, {current, target, removed});
}

std::string indexQueryMessage(int32_t index) { return wire::buildMessage(44, {index}); }
std::string indexReplyMessage(bool live) { return wire::buildMessage(45, {live ? 2 : 3}); }
std::string visibilityCheckMessage(int32_t piece) { return wire::buildMessage(46, {piece}); }
std::string surrenderMessage() { return wire::buildMessage(48, {}); }
std::string surrenderAcknowledgedMessage() { return wire::buildMessage(49, {}); }
std::string pieceDiedMessage(int32_t index) { return wire::buildMessage(50, {index}); }

std::string masterProgressMessage(int32_t max, int32_t value, const std::string& text)
{
    return wire::buildMessage(51, {max, value}, text);
}

std::string connectionTestMessage(uint8_t step) { return wire::buildMessage(53, {step}); }
std::string darknessRemovedMessage(int32_t square) { return wire::buildMessage(54, {square}); }

std::string statisticMessage(uint8_t type, uint8_t column, int16_t value)
{
    return wire::buildMessage(55, {type, column, value});
}

std::string secretNumberMessage(int16_t slaveSecret) { return wire::buildMessage(56, {slaveSecret}); }

std::string savedTerrainRowMessage(int16_t row, const std::vector<SavedTerrainEntry>& squares)
{
    std::vector<int64_t> numbers{row};
    for (const SavedTerrainEntry& s : squares)
        numbers.insert(numbers.end(), {s.index, s.Typ, s.Val, s.view, s.OcT, s.OcI});
    return wire::buildMessage(57, numbers);
}

std::string slaveGameIdMessage(int32_t gameId) { return wire::buildMessage(58, {gameId}); }

// The caller supplies all 178 numbers in layout order and the names already joined by
// kPlayerNamesSeparator; nothing here counts the numbers or joins the names.
std::string savedGameStateMessage(const std::vector<int64_t>& headerAndCounters, const std::string& names)
{
    return wire::buildMessage(59, headerAndCounters, names);
}

std::string versionMessage(int32_t version) { return wire::buildMessage(61, {version}); }
std::string versionReplyMessage(int32_t version) { return wire::buildMessage(62, {version}); }
std::string allowanceReportMessage(int16_t allowance) { return wire::buildMessage(63, {allowance}); }
std::string allowanceRestoreMessage(int16_t allowance) { return wire::buildMessage(64, {allowance}); }

std::string theftMessage(int32_t amount, int16_t percent)
{
    // The amount field has three digits: a larger theft is reported as the
    // most the field holds (the balances travel on their own messages).
    return wire::buildMessage(65, {std::clamp<int32_t>(amount, 0, 999), percent});
}

std::string mapAuthorMessage(const std::string& author) { return wire::buildMessage(66, {}, author); }
