// The four hidden entries of the Reports menu: tools for looking into a
// running game. Nothing makes them visible; their handlers work when called.
// The two piece reports share the choice of the piece and their field lines;
// each line is built on its own, so an index that is no number or lies
// outside the piece array leaves out only the lines it spoils.

#include "display/frm_map.h"

#include "display/frm_message_state.h"
#include "display/scrolling.h"
#include "display/sprite_images.h"
#include "combat/attack_resolve.h"
#include "model/money.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_file.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const kCrLf = "\r\n";

std::string truth(bool value) { return value ? "True" : "False"; }

// The answer of the input box, empty when the player cancels or gives none.
std::optional<std::string> askPieceIndex()
{
    gstrMessageText = "Enter Piece's Index";
    std::optional<std::string> answer =
        prompts().inputBox(gstrMessageText, "PIECE PROPERTIES REPORT", std::to_string(gCPI));
    if (!answer || answer->empty())
        return std::nullopt;
    return answer;
}

int32_t pieceIndexOf(const std::string& answer)
{
    size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(answer, &used);
    } catch (const std::exception&) {
        throw RuntimeError("Type mismatch");
    }
    if (answer.find_first_not_of(" ", used) != std::string::npos)
        throw RuntimeError("Type mismatch");
    return checkedNarrow<int32_t>(value);
}

// Which labels the field lines carry: the printed report's or the message
// box's (they differ in two).
enum class Labels { Printed, MessageBox };

// Every field line of the piece the answer names, in order; a line that
// cannot be built is logged under handler and left out.
std::vector<std::string> fieldLines(const std::string& answer, Labels labels, const char* handler)
{
    const bool printed = labels == Labels::Printed;
    using Field = std::pair<const char*, std::function<std::string(int32_t)>>;
    const auto n = [](auto value) { return std::to_string(value); };
    std::vector<Field> fields = {
        {"Cat = ", [&](int32_t i) { return n(piece(i).Cat); }},
        {"Typ = ", [&](int32_t i) { return n(piece(i).Typ); }},
        {"Loc = ", [&](int32_t i) { return n(piece(i).Loc); }},
        {"Own = ", [&](int32_t i) { return n(piece(i).Own); }},
        {"Str = ", [&](int32_t i) { return n(piece(i).Str); }},
        {"Spd = ", [&](int32_t i) { return n(piece(i).Spd); }},
        {printed ? "Fue = " : "Ful = ", [&](int32_t i) { return n(piece(i).Fue); }},
        {"Val = ", [&](int32_t i) { return n(piece(i).Val); }},
        {"Nam = ", [](int32_t i) { piece(i); return GetUnitNameF(i); }},
        {"Ord = ", [](int32_t i) { piece(i); return GetOrdersNameF(i); }},
        {"Mis = ", [](int32_t i) { piece(i); return GetMissionNameF(i); }},
        {"Des = ", [&](int32_t i) { return n(piece(i).Des); }},
        {"Pat = ", [&](int32_t i) { return n(piece(i).Pat); }},
        {"PatStr = ", [](int32_t i) { return piece(i).PatStr; }},
        {"Hnt = ", [&](int32_t i) { return n(piece(i).Hnt); }},
        {"Alv = ", [](int32_t i) { return truth(piece(i).Alv); }},
        {printed ? "intAge99 = " : "Age = ", [&](int32_t i) { return n(piece(i).Age); }},
        {"Bat = ", [&](int32_t i) { return n(piece(i).Bat); }},
        {"OcT = ", [&](int32_t i) { return n(piece(i).OcT); }},
        {"OcI = ", [&](int32_t i) { return n(piece(i).OcI); }},
        {"Cry = ", [](int32_t i) { return piece(i).Cry; }},
    };
    std::vector<std::string> lines;
    for (const Field& field : fields)
        guardP(handler, [&] { lines.push_back(field.first + field.second(pieceIndexOf(answer))); });
    // Only a live piece above the squares has a sprite to report.
    guardP(handler, [&] {
        const int32_t index = pieceIndexOf(answer);
        if (index <= int32_t{gintMapColumns} * gintMapRows || !piece(index).Alv)
            return;
        const SpriteImage& image = spriteImage(GetICIF(index));
        lines.push_back("Top = " + n(image.top));
        lines.push_back("Lft = " + n(image.left));
    });
    return lines;
}

} // namespace

void FrmMap::mnuGcpiReport_Click()
{
    const char* const name = "frmMap_mnuGcpiReport_Click";
    std::optional<std::string> answer;
    guardP(name, [&] { answer = askPieceIndex(); });
    if (!answer)
        return;
    guardP(name, [&] { GatherPieceDataP(pieceIndexOf(*answer)); });
    std::vector<std::string> page(4, std::string());
    page.push_back("Properties for the Current Piece " + *answer);
    page.push_back(std::string(48, '-'));
    for (std::string& line : fieldLines(*answer, Labels::Printed, name))
        page.push_back(std::move(line));
    page.push_back(std::string(48, '-'));
    page.push_back(std::string());
    guardP(name, [&] { printLines(page); });
}

void FrmMap::mnuMsgBoxGcpiReport_Click()
{
    const char* const name = "frmMap_mnuMsgBoxGcpiReport_Click";
    std::optional<std::string> answer;
    guardP(name, [&] { answer = askPieceIndex(); });
    if (!answer)
        return;
    gstrMessageText = "Properties for the Piece " + *answer;
    for (const std::string& line : fieldLines(*answer, Labels::MessageBox, name))
        gstrMessageText += kCrLf + line;
    guardP(name, [] { prompts().messageBox(gstrMessageText, Mb::OkOnly, ""); });
}

void FrmMap::mnuGeneralData_Click()
{
    guardP("frmMap_mnuGeneralData_Click", [] {
        const auto n = [](auto value) { return std::to_string(value); };
        const std::vector<std::string> lines = {
            "gbytGameType = " + n(gbytGameType),
            "gGAMEVERSION = " + n(kGameFileVersion),
            "glngGameId = " + n(glngGameId),
            "glngSlaveGameId = " + n(glngSlaveGameId),
            "gbytWhosTurn = " + n(gbytWhosTurn),
            "glngTotNumOfPieces = " + n(glngTotNumOfPieces),
            "gbytTotNumOfCities = " + n(gbytTotNumOfCities),
            "gintDayNumber = " + n(gintDayNumber),
            "glngPlayer1BankAccount = " + n(glngPlayer1BankAccount),
            "glngPlayer2BankAccount = " + n(glngPlayer2BankAccount),
            "gbytSkillLevel = " + n(gbytSkillLevel),
            "gintPlayer1Income = " + n(gintPlayer1Income),
            "gintPlayer2Income = " + n(gintPlayer2Income),
            "glngNextPieceIndex = " + n(glngNextPieceIndex),
            "glngLastUsedIndex = " + n(glngLastUsedIndex),
            "gbolIsAllTerrainVisible = " + truth(gbolIsAllTerrainVisible),
            "gbolIsEconomicBalancingOn = " + truth(gbolIsEconomicBalancingOn),
            "gbolGameOver = " + truth(gbolGameOver),
            "glngPlayer1HitsScored = " + n(glngPlayer1HitsScored),
            "glngPlayer2HitsScored = " + n(glngPlayer2HitsScored),
            "gstrPlayer1Name = " + gstrPlayer1Name,
            "gstrPlayer2Name = " + gstrPlayer2Name,
        };
        std::string text;
        for (const std::string& line : lines)
            text += (text.empty() ? "" : kCrLf) + line;
        prompts().messageBox(text, Mb::OkOnly, "");
    });
}

void FrmMap::mnutrash_Click()
{
    // Image 20 may not exist (a small world, or none yet): then there is
    // nothing to bring forward.
    constexpr int16_t kImage = 20;
    if (static_cast<size_t>(kImage) >= imgPiece.size() || !imgPiece[kImage].loaded)
        return;
    bringImageToFront(kImage);
}
