// What the other machine may put in a text it sends (a player name, city
// names, the map's author, a progress line, a chat line) and what this
// machine then holds: every letter as typed, a peer's one-byte letters and
// every U+FEFF among them; a "~", a control character and a direction
// control as "?". A player name and the map's author are held as a saved
// game or a map file will hold them: cut to their field. A peer is not bound
// to our builders, so each message here is written out byte for byte and
// handed to the receiver in its phase.

#include "map_game.h"
#include "network/saved_world_stream.h"

#include "display/frm_map.h"
#include "network/chat.h"
#include "network/new_game_messages.h"
#include "support/sounds_asked.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct PeerText {
    const char* what;
    std::string sent;
    std::string held;
    // What a 15-byte field keeps of a text held longer: whole letters, no
    // blank left at the end of the cut.
    std::optional<std::string> heldInAField = std::nullopt;
};

const PeerText kPeerTexts[] = {
    {"UTF-8 letters", "Zoë Ünal, Łódź, 東京, 👨‍👩‍👧", "Zoë Ünal, Łódź, 東京, 👨‍👩‍👧", "Zoë Ünal, Ł"},
    {"one-byte letters", "Zo\xEB \xDCnal M\xE4pper", "Zoë Ünal Mäpper", "Zoë Ünal Mäp"},
    {"a tilde", "Ærø~Island", "Ærø?Island"},
    {"C0 controls and DEL", "a\0b\tc\r\nd\x1F" "e\x7F"s, "a?b?c??d?e?"},
    {"C1 controls", "a\xC2\x80" "b\xC2\x85" "c\xC2\x9F", "a?b?c?"},
    {"a one-byte letter and a one-byte control", "Zo\xEB\x85", "Zoë?"},
    {"direction controls", "a\u202Ab\u202Ec\u2066d\u2069e", "a?b?c?d?e"},
    {"U+FEFF, a leading one too", "\uFEFFAnna\uFEFF Berg", "\uFEFFAnna\uFEFF Berg"},
    {"markup", "<h2>YOU LOST</h2>", "<h2>YOU LOST</h2>", "<h2>YOU LOST</h"},
    {"eight two-byte letters", "ÜÜÜÜÜÜÜÜ", "ÜÜÜÜÜÜÜÜ", "ÜÜÜÜÜÜÜ"},
    {"a cut that ends on a blank", "Abcdefghijklmn opq", "Abcdefghijklmn opq", "Abcdefghijklmn"},
};

// The saved world's stream of a game on a player-made map, one message of
// it written as the peer chose, taken by a slave that waits for it.
void slaveResumes(const std::function<void(SavedWorldStream&)>& peerWrites)
{
    ResumeOptions options;
    options.mapGame = true;
    options.slaveNumber = 9;
    options.slaveGameId = 0;
    SavedWorldStream stream = savedWorldStream(options);
    peerWrites(stream);
    slaveAwaitsStream(options);
    SentMessages sent;
    receiveAll(stream.texts);
}

// What a label shows of a held text: Qt's own reading drops a U+FEFF at its
// start, which shows as nothing.
std::string onALabel(const std::string& text) { return QString::fromStdString(text).toStdString(); }

// A receiver of a text from the other machine.
struct Receiver {
    const char* name;
    // Brings this machine to where the text is taken and has it take sent.
    std::function<void(const std::string& sent)> take;
    // What this machine holds of the text.
    std::function<std::string()> held;
    // Whether a saved game or a map file holds the text in a fixed field (a
    // player name, the map's author).
    bool inAField = false;
    // The side panel's label that shows a player name taken.
    QLabel* FrmMap::*panel = nullptr;
    // How what it holds shows a text it took: as it stands, or among words
    // of the game's own.
    std::function<std::string(const std::string& text)> shown = [](const std::string& text) { return text; };
};
void PrintTo(const Receiver& r, std::ostream* out) { *out << r.name; }

const Receiver kReceivers[] = {
    {"MastersNameOnTheSlave",
     [](const std::string& sent) {
         gbolIsMaster = false;
         gbytMyPlayerNumber = 2;
         beginStartHandshake(StartPhase::Started);
         SentMessages answer;
         DataInP("18" + sent);
     },
     [] { return gstrPlayer1Name; }, true, &FrmMap::lblPlayer1Income},
    {"SlavesNameOnTheMaster",
     [](const std::string& sent) {
         gbolIsMaster = true;
         beginStartHandshake(StartPhase::MasterWorldSent);
         gStartHandshake.namesSent = 1;
         DataInP("18" + sent);
     },
     [] { return gstrPlayer2Name; }, true, &FrmMap::lblPlayer2Income},
    {"CityNamesOfANewGame",
     [](const std::string& sent) {
         gbolIsMaster = false;
         gbytMyPlayerNumber = 2;
         beginStartHandshake(StartPhase::SlaveAwaitingNames);
         gbytTotNumOfCities = 2;
         DataInP("26" + joinCityNames({"Avalon", sent}));
     },
     [] { return gstrCityNames.at(2); }},
    {"MastersProgressLine",
     [](const std::string& sent) {
         gbolIsMaster = false;
         beginStartHandshake(StartPhase::SlaveSettled);
         DataInP("51" "00009" "00003" + sent);
     },
     [] { return infoBarText; }, false, nullptr, [](const std::string& text) { return text + " 3/9"; }},
    {"PlayerNamesOfASavedGame",
     [](const std::string& sent) {
         slaveResumes([&sent](SavedWorldStream& s) {
             std::string& state = s.texts.at(s.stateAt());
             state = state.substr(0, state.rfind("Alice~23~Bob")) + sent + "~23~" + sent;
         });
     },
     [] { return gstrPlayer1Name + " / " + gstrPlayer2Name; }, true, &FrmMap::lblPlayer1Income,
     [](const std::string& text) { return text + " / " + text; }},
    {"MapAuthorOfASavedGame",
     [](const std::string& sent) { slaveResumes([&sent](SavedWorldStream& s) { s.texts.front() = "66" + sent; }); },
     [] { return gstrMapAuthor; }, true},
    {"CityNamesOfASavedGame",
     [](const std::string& sent) {
         slaveResumes(
             [&sent](SavedWorldStream& s) { s.texts.back() = "26" + joinCityNames({"Avalon", "Brest", sent}); });
     },
     [] { return gstrCityNames.at(3); }},
    {"ChatLine",
     [](const std::string& sent) {
         gstrPendingChatText.clear();
         SoundsAsked sounds;
         DataInP("10" + sent);
     },
     [] { return gstrPendingChatText; }, false, nullptr, [](const std::string& text) { return " " + text; }},
    // The master sends on the author its map file gave (the peer's choice
    // too, as it made the map): it holds the author as the slave will.
    {"MastersOwnMapAuthor",
     [](const std::string& sent) {
         MapGame::masterHasReadTheMap(mapMadeInTheMapMaker());
         gstrMapAuthor = sent;
         beginStartHandshake(StartPhase::MasterConnected);
         gStartHandshake.fromFile = true;
         SentMessages toTheSlave;
         ResumeGame2PlayerNetMasterInitialize();
         ResumeGame2PlayerNetMasterBuildMapP();
         EXPECT_EQ(toTheSlave.texts.at(0), "66" + gstrMapAuthor + kMessageEnd);
     },
     [] { return gstrMapAuthor; }, true},
};

class ReceivedTexts : public MapGame {
protected:
    void TearDown() override
    {
        MapGame::TearDown();
        gstrPendingChatText.clear();
    }
};

class EachReceiver : public ReceivedTexts, public testing::WithParamInterface<Receiver> {};

TEST_P(EachReceiver, HoldsWhatThePeerSentByTheOneRule)
{
    const Receiver& receiver = GetParam();
    const NewLogLines logged;
    for (const PeerText& text : kPeerTexts) {
        SCOPED_TRACE(text.what);
        receiver.take(text.sent);
        const std::string kept = receiver.inAField ? text.heldInAField.value_or(text.held) : text.held;
        EXPECT_EQ(receiver.held(), receiver.shown(kept));
        if (receiver.panel) {
            EXPECT_EQ(((*window).*receiver.panel)->text().toStdString(), onALabel(kept + "'s Income"));
        }
    }
    EXPECT_EQ(logged(), std::vector<std::string>{}) << "every message was taken";
    EXPECT_EQ(ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Receivers, EachReceiver, testing::ValuesIn(kReceivers),
                         [](const testing::TestParamInfo<Receiver>& row) { return std::string(row.param.name); });

// Lines that pass what the chat box holds while nobody reads them: what
// waits keeps whole letters only, an "e" with its combining accent being one.
TEST_F(ReceivedTexts, ChatWaitingToBeReadIsCutAtAWholeLetter)
{
    SoundsAsked sounds;
    gstrPendingChatText.clear();
    std::string line;
    for (int k = 0; k < 1000; ++k)
        line += "e\u0301";
    std::string joined;
    for (int n = 0; n < 33; ++n) {
        DataInP("10" + line);
        joined += " " + line;
    }
    // The box counts an accented "e" as two characters. Thirty-two lines and
    // their blanks take 64,032 of the 65,536 it shows; of the thirty-third
    // its blank and 751 letters fit, the 752nd would end 1 character past.
    EXPECT_EQ(gstrPendingChatText.size(), 32u * 3001 + 1 + 751 * 3);
    EXPECT_TRUE(joined.starts_with(gstrPendingChatText)) << "the lines as they came";
}

} // namespace
