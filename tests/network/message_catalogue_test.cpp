// Every message code as its builder writes it and its layout reads it back:
// the same numbers and text come out, at the positions the other machine
// reads them. Then what the reading refuses before any branch sees it.

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/frame_reader.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "network/messages_layout.h"
#include "platform/held_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Returns a built message without its end mark, which is the form FrameReader::feed hands on and
// parseMessage reads; a missing mark is reported as a failure, but the test carries on.
std::string withoutEnd(const std::string& text)
{
    const std::string end = kMessageEnd;
    EXPECT_TRUE(text.ends_with(end)) << text;
    return text.substr(0, text.size() - end.size());
}

// Most fields hold distinct, many-digit values, so a field read from the wrong offset shows up as
// a mismatch in the code 34 row; Cry, the trailing text, is what the text tests replace.
PieceInfo sampleRecord()
{
    PieceInfo p;
    p.Cat = 5;
    p.Typ = 17;
    p.Loc = 12345;
    p.Own = 2;
    p.Str = 12;
    p.Spd = 7;
    p.Fue = 1;
    p.Val = 450;
    p.Ord = 3;
    p.Des = 23456;
    p.Pat = 34567;
    p.Hnt = 901;
    p.Alv = true;
    p.Age = 12;
    p.Bat = 3;
    p.OcT = 3;
    p.OcI = 45678;
    p.Cry = "B0090300904";
    return p;
}

// One catalogue entry: the code, the builder's output, and the numbers and text parseMessage must
// give back in order, with a true flag coming back as 1.
struct Row {
    int code;
    std::string built;
    std::vector<int64_t> numbers;
    std::string text;
};

std::vector<Row> everyCode()
{
    // 22 flags alternating 0 and 1, followed by 156 counters from 0 to 155, make the 178 numbers
    // code 59 carries before its text; the row expects them back unchanged.
    std::vector<int64_t> state;
    for (int i = 0; i < 22; ++i)
        state.push_back(i % 2);
    for (int i = 0; i < 156; ++i)
        state.push_back(i);
    // One row per code from 10 to 66 except 13 and 47; rows 24 and 45 expect numbers their
    // builders add themselves.
    return {
        {10, chatMessage("Hello there"), {}, "Hello there"},
        {11, gameSettingsMessage(120, true, false, 1, 25000, true), {120, 1, 0, 1, 25000, 1}, ""},
        {12, newTerrainRowMessage(2, {{31, 28, 0}, {32, 34, 5}}), {2, 31, 28, 0, 32, 34, 5}, ""},
        {14, oceansDugMessage(), {}, ""},
        {15, progressValueMessage(77), {77}, ""},
        {16, masterRowMessage("row"), {}, "row"},
        {17, newCitiesMessage(903, {{44, 120}, {890, 999}}), {903, 44, 120, 890, 999}, ""},
        {18, playerNameMessage("Rommel"), {}, "Rommel"},
        {19, pieceImageMessage(7, 9568, 32, 90001, 2), {7, 9568, 32, 90001, 2}, ""},
        {20, pieceCreatedMessage(903, 1, 3, 45, 1, 2, 1, 450, 1, 1, 0), {903, 1, 3, 45, 1, 2, 1, 450, 1, 1, 0}, ""},
        {21, unitMovedMessage(903, 46), {903, 46}, ""},
        {22, endTurnMessage(), {}, ""},
        {23, attackResultMessage(903, 904, 10, 7, true, 2), {903, 904, 10, 7, 1, 2}, ""},
        {24, sentryOrderMessage(903), {903, 83}, ""},
        {25, currentUnitMessage(903, 902), {903, 902}, ""},
        {26, cityNamesMessage("Aa-Bb-Cc"), {}, "Aa-Bb-Cc"},
        {27, missionMessage(903, 11), {903, 11}, ""},
        {28, activateUnitMessage(903), {903}, ""},
        {29, buildMessage(903, 24, "AirBase"), {903, 24}, "AirBase"},
        {30, cargoMessage(903, "A00904"), {903}, "A00904"},
        {31, cityBombedMessage(905, 903, 901), {905, 903, 901}, ""},
        {32, ownFundsMessage(-1500), {-1500}, ""},
        {33, yourFundsMessage(2100000000), {2100000000}, ""},
        {34, pieceRecordMessage(903, sampleRecord()),
         {903, 5, 17, 12345, 2, 12, 7, 1, 450, 3, 23456, 34567, 901, 1, 12, 3, 3, 45678}, "B0090300904"},
        {35, departureMessage(45, 903), {45, 903}, ""},
        {36, unitLostMessage(903, 46), {903, 46}, ""},
        {37, nuclearBlastMessage(903, 46), {903, 46}, ""},
        {38, cruiseMissileCityMessage(903, 901), {903, 901}, ""},
        {39, patriotKillMessage(903, 910), {903, 910}, ""},
        {40, waitOrderMessage(903), {903}, ""},
        {41, mineBlastMessage(903, 911), {903, 911}, ""},
        {42, cruiseMissileUnitMessage(903, 904), {903, 904}, ""},
        {43, killUnitMessage(903, 904, 905), {903, 904, 905}, ""},
        {44, indexQueryMessage(99999), {99999}, ""},
        {45, indexReplyMessage(true), {2}, ""},
        {46, visibilityCheckMessage(903), {903}, ""},
        {48, surrenderMessage(), {}, ""},
        {49, surrenderAcknowledgedMessage(), {}, ""},
        {50, pieceDiedMessage(903), {903}, ""},
        {51, masterProgressMessage(5, 3, "Master is mapping the land masses"), {5, 3},
         "Master is mapping the land masses"},
        {52, slaveReadyMessage(), {}, ""},
        {53, connectionTestMessage(2), {2}, ""},
        {54, darknessRemovedMessage(45), {45}, ""},
        {55, statisticMessage(17, 3, 9999), {17, 3, 9999}, ""},
        {56, secretNumberMessage(1), {1}, ""},
        {57, savedTerrainRowMessage(300, {{89701, 32, 11, 7, 4, 901}}), {300, 89701, 32, 11, 7, 4, 901}, ""},
        {58, slaveGameIdMessage(123456), {123456}, ""},
        {59, savedGameStateMessage(state, "Patton~23~Rommel"), state, "Patton~23~Rommel"},
        {60, invalidSecretMessage(), {}, ""},
        {61, versionMessage(200), {200}, ""},
        {62, versionReplyMessage(200), {200}, ""},
        {63, allowanceReportMessage(3), {3}, ""},
        {64, allowanceRestoreMessage(4), {4}, ""},
        {65, theftMessage(120, 15), {120, 15}, ""},
        {66, mapAuthorMessage("Tess"), {}, "Tess"},
    };
}

// Appends the whole string times times, which the std::string count constructor cannot do for a
// letter of several bytes.
std::string repeated(const std::string& letter, size_t times)
{
    std::string text;
    for (size_t n = 0; n < times; ++n)
        text += letter;
    return text;
}

// Every builder of a message that ends in a text.
struct TextBuilder {
    // The code the builder's message starts with, used in each trace.
    int code;
    std::function<std::string(const std::string&)> build;
    // The player's name crosses in the form both machines hold.
    bool carried = false;
};

// Builders for every code whose message ends in a text, with their other fields fixed, so that the
// two text tests push the same strings through all of them.
const std::vector<TextBuilder>& textBuilders()
{
    // Built once on first use and shared by both tests.
    static const std::vector<TextBuilder> builders{
        {10, [](const std::string& t) { return chatMessage(t); }},
        {16, [](const std::string& t) { return masterRowMessage(t); }},
        {18, [](const std::string& t) { return playerNameMessage(t); }, true},
        {26, [](const std::string& t) { return cityNamesMessage(t); }},
        {29, [](const std::string& t) { return buildMessage(903, 24, t); }},
        {30, [](const std::string& t) { return cargoMessage(903, t); }},
        {34, [](const std::string& t) {
             // Code 34 carries Cry as its text, so the test text replaces the sample cargo string.
             PieceInfo p = sampleRecord();
             p.Cry = t;
             return pieceRecordMessage(903, p);
         }},
        {51, [](const std::string& t) { return masterProgressMessage(100, 5, t); }},
        {59, [](const std::string& t) { return savedGameStateMessage(std::vector<int64_t>(22 + 156, 0), t); }},
        {66, [](const std::string& t) { return mapAuthorMessage(t); }},
    };
    return builders;
}

} // namespace

TEST(MessageCatalogue, EveryCodeReadsBackWhatItsBuilderWrote)
{
    std::set<int> codes;
    for (const Row& r : everyCode()) {
        SCOPED_TRACE(r.built);
        codes.insert(r.code);
        // parseMessage takes the body without its end mark, as the frame reader delivers it.
        const wire::Parsed m = wire::parseMessage(withoutEnd(r.built));
        EXPECT_EQ(m.code, r.code);
        EXPECT_EQ(m.numbers, r.numbers);
        EXPECT_EQ(m.text, r.text);
        // Every listed code must also have a layout with a non-empty name.
        EXPECT_EQ(std::string(wire::layoutOf(r.code)->name).empty(), false);
    }
    // Over the whole range, a code has a layout exactly when a row lists it, so a layout without a
    // row fails, and so does a row without a layout.
    for (int code = 10; code <= 66; ++code)
        EXPECT_EQ(codes.count(code) == 1, wire::layoutOf(code) != nullptr) << "code " << code;
    // 57 codes from 10 to 66, less the two unused ones, give 55; a code listed twice adds nothing
    // to the set, so the count comes out short.
    EXPECT_EQ(codes.size(), 55u) << "10 to 66 but 13 and 47";
}

TEST(MessageCatalogue, FieldsStandWhereTheOtherMachineReadsThem)
{
    // Two code digits, 55 characters of fixed fields, and the 11-character Cry.
    const std::string record = withoutEnd(pieceRecordMessage(903, sampleRecord()));
    EXPECT_EQ(record.size(), 2u + 55u + 11u);
    // Positions here count from 1 within the body after the code, so offset 39 is position 40.
    EXPECT_EQ(record.substr(2 + 39, 1), "1") << "alive at 40";
    EXPECT_EQ(record.substr(2 + 55), "B0090300904") << "Cry from 56";
    const std::string created = withoutEnd(pieceCreatedMessage(903, 1, 3, 45, 1, 2, 1, 450, 1, 1, 7));
    // 24 characters of fixed fields, the last of which is Hnt, given as 7.
    EXPECT_EQ(created.size(), 2u + 24u);
    EXPECT_EQ(created.back(), '7') << "Hnt last";
    // Traced: the sum is written with its minus sign and no leading zeros.
    EXPECT_EQ(withoutEnd(ownFundsMessage(-1500)), "32-1500");
    // Traced: 30 as three digits, the flags false and true as 0 and 1, then 0, 42 as five digits,
    // and the last flag.
    EXPECT_EQ(withoutEnd(gameSettingsMessage(30, false, true, 0, 42, false)), "11" "030" "0" "1" "0" "00042" "0");
    // Traced: row 1 as three digits, then for each square a five-digit location, a two-digit
    // terrain and a two-digit last value.
    EXPECT_EQ(withoutEnd(newTerrainRowMessage(1, {{1, 35, 0}})), "12" "001" "00001" "35" "00");
}

TEST(MessageCatalogue, EndMarksAreTakenOutOfTexts)
{
    // The whole mark is cut from inside the text, and the real end mark is appended after what
    // remains.
    EXPECT_EQ(chatMessage("a;6~9;b"), "10ab;6~9;");
    // Traced: cutting the inner ";6~9;" from ";6~;6~9;9;x" joins ";6~" and "9;x" into a new mark,
    // which is cut as well, leaving "x".
    EXPECT_EQ(chatMessage(";6~;6~9;9;x"), "10x;6~9;") << "until none is left";
    // The name's "~" becomes "?", so no end mark is left in it to cut.
    EXPECT_EQ(playerNameMessage(";6~9;"), "18;6?9;;6~9;") << "a name crosses without its \"~\"";
    EXPECT_EQ(cityNamesMessage("A;6~9;-B"), "26A-B;6~9;");
    EXPECT_EQ(mapAuthorMessage("Me;6~9;"), "66Me;6~9;");
}

// A text ending in all of the end mark but its last ";" takes the real end
// mark's first character as its own: the other machine would cut the
// message there. However a text ends, every message that carries one comes
// out of the frame reader whole, followed by the next, its text as sent.
TEST(MessageCatalogue, NoTextEndsItsMessageEarly)
{
    const struct {
        const char* what;
        std::string text;
        // What parseMessage must return. Traced: "Ends;6~9" loses its final 9, because "Ends;6~"
        // followed by ";6~9;" first holds the whole mark only where the real one starts.
        std::string kept;
    } texts[] = {
        {"ending in the mark but its last character", "Ends;6~9", "Ends;6~"},
        {"the mark but its last character alone", ";6~9", ";6~"},
        {"a whole mark", "a;6~9;", "a"},
        {"a mark whose removal leaves its start at the end", "a;6~9;;6~9", "a;6~"},
        {"a mark after its own start", ";6~9;6~9;", "6~9;"},
    };
    // An end-turn message follows each message, so a cut in the wrong place would change how many
    // frames come out, or their bodies.
    const std::string next = endTurnMessage();
    for (const auto& row : texts)
        for (const auto& builder : textBuilders()) {
            SCOPED_TRACE(std::string(row.what) + ", message " + std::to_string(builder.code));
            const std::string sent = builder.build(row.text);
            FrameReader reader;
            // Both messages are fed in one piece, so only the end marks can divide them.
            const std::vector<std::string> got = reader.feed(sent + next);
            EXPECT_EQ(got, (std::vector<std::string>{withoutEnd(sent), withoutEnd(next)}));
            if (got.size() == 2) {
                // The name builder is checked against carriedText, the form in which a name
                // crosses; every other builder is checked against the trimmed text.
                EXPECT_EQ(wire::parseMessage(got[0]).text, builder.carried ? carriedText(row.text) : row.kept);
            }
        }
}

// The other machine drops the connection on a message longer than its frame
// reader takes (a chat box of 32,767 letters UTF-8 writes in three bytes is
// 98 KB). Every message that carries a text comes out of the reader whole,
// however the network splits it, its text a whole-letter beginning of what
// was given.
TEST(MessageCatalogue, NoTextMakesItsMessageLongerThanTheOtherMachineTakes)
{
    // Each text is longer than a message can carry: 32,767 three-byte letters are 98,301 bytes,
    // and each family of three people joined by two joiners is 18 bytes, so a cut can land inside
    // one.
    const struct {
        const char* what;
        std::string text;
    } texts[] = {
        {"three-byte letters filling the chat box", repeated("\u20AC", 32767)},
        {"one-byte letters past the limit", std::string(70000, 'a')},
        {"family emoji across the limit", repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 4000)},
    };
    const std::string next = endTurnMessage();
    for (const auto& row : texts)
        for (const auto& builder : textBuilders()) {
            SCOPED_TRACE(std::string(row.what) + ", message " + std::to_string(builder.code));
            const std::string sent = builder.build(row.text);
            // Whatever the length of the given text, the built message never exceeds what the
            // reader accepts.
            EXPECT_LE(sent.size(), FrameReader::kMaxFrame);
            FrameReader reader;
            std::vector<std::string> got;
            // Chunks are sent.size() - 1 bytes long, so the first ends one byte short of the
            // message, leaving the end mark's last character to arrive with the end-turn message.
            const std::string stream = sent + next;
            // The end mark split by the network as late as it can be.
            for (size_t at = 0; at < stream.size(); at += sent.size() - 1)
                for (std::string& t : reader.feed(std::string_view(stream).substr(at, sent.size() - 1)))
                    got.push_back(std::move(t));
            // The reader must not report an overflow at any point of the split stream.
            EXPECT_FALSE(reader.overflowed());
            ASSERT_EQ(got.size(), 2u);
            EXPECT_EQ(got[1], withoutEnd(next));
            const std::string text = wire::parseMessage(got[0]).text;
            const std::string given = builder.carried ? carriedText(row.text) : row.text;
            // Every given text is longer than fits, so the builder cuts it, yet more than 60,000
            // bytes must survive.
            EXPECT_GT(text.size(), 60000u) << "as much as fits";
            EXPECT_EQ(given.substr(0, text.size()), text) << "a beginning of the text";
            // The kept text must match what wholeLettersWithin makes of the given text, which ties
            // the cut to the letter boundaries that function finds.
            EXPECT_EQ(wholeLettersWithin(given, text.size() + 1, text.size()), text) << "cut at a whole letter";
        }
}

TEST(MessageCatalogue, ReadingRefusesWhatNoLayoutAllows)
{
    const struct {
        std::string text;
        // The start of the expected error text; positions in it count from 1 within the body, so
        // in "21-0903-0046" the minus sign is at 1.
        std::string why;
    } rows[] = {
        {"", "Message code not handled"},
        {"2", "Message code not handled"},
        {"ab00903", "Message code not handled"},
        {"13", "Message code not handled: 13"},
        {"47", "Message code not handled: 47"},
        {"99", "Message code not handled: 99"},
        {"2100903", "Bad message 21: wrong length 5"},
        {"210090300046x", "Bad message 21: wrong length 11"},
        {"2100903 0046", "Bad message 21: no digits at 6"},
        {"21-0903-0046", "Bad message 21: no digits at 1"},
        {"22x", "Bad message 22: wrong length 1"},
        {"2300903009041007" "2" "1", "Bad message 23: flag at 15 is not 0 or 1"},
        {"32", "Bad message 32: no number"},
        {"32--5", "Bad message 32: not a number"},
        {"3399999999999", "Bad message 33: number out of range"},
        {"1700903000451000", "Bad message 17: wrong length 14"},
        {"34" + std::string(54, '1'), "Bad message 34: wrong length 54"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        try {
            // Only a datain::BadMessage is caught, so any other exception escapes the loop and
            // fails the test.
            wire::parseMessage(r.text);
            ADD_FAILURE() << "accepted";
        } catch (const datain::BadMessage& e) {
            // Only the start is compared, because the error text may carry more detail after it.
            EXPECT_EQ(std::string(e.what()).substr(0, r.why.size()), r.why) << e.what();
        }
    }
}
