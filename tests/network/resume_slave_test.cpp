// The slave's side of a network game whose world comes from a file: the
// master's stream arrives whole, the secret number is checked against the
// saved code, a hostile or broken stream ends the start before anything is
// built, and the rebuild shows what this side may see.

#include "network/saved_world_stream.h"

#include "combat/attack_resolve.h"
#include "display/frm_map.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/money.h"
#include "network/data_in.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/new_game_state.h"
#include "network/resume_roads.h"
#include "network/secret_code.h"
#include "platform/program_end.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "storage/game_register.h"
#include "storage/game_register_state.h"
#include "support/closing_prompts.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Replaces the program's end with a counter for as long as it lives: the constructor hands
// setProgramEnd a callback that adds one to ends, and the destructor hands it an empty function
// again. The tests make one per case after the stream is built and the slave made to wait, so ends
// counts only the ends that receiving the stream causes, and a refused start shows up as ends ==
// 1.
class EndRecorder {
public:
    EndRecorder() { setProgramEnd([this] { ++ends; }); }
    ~EndRecorder() { setProgramEnd({}); }
    int ends = 0;
};

using R = SavedWorldStream;

// The text with the payload characters from position (counted from 1 after
// the code) replaced.
std::string withField(std::string text, size_t position, const std::string& value)
{
    // The payload starts two characters in, after the code, so payload position p sits at string
    // index p + 1: withField("59abcdef", 1, "X") gives "59Xbcdef". Exactly value.size() characters
    // are overwritten, so the text keeps its length and every later field stays in its place; a
    // position past the end makes std::string::replace throw std::out_of_range.
    text.replace(position + 1, value.size(), value);
    return text;
}

// Where the record (34) of piece index stands in the stream.
size_t recordAt(const std::vector<std::string>& texts, int32_t index)
{
    // A record is matched on the code 34 followed by the piece index as five digits, so index 902
    // looks for "3400902"; the first match is taken, and texts.size() comes back when none is
    // found.
    const std::string head = "34" + zeroPadded(index, 5);
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].starts_with(head))
            return i;
    return texts.size();
}

// The master's record (34) of square k as the stream would carry it.
std::string squareRecord(const SavedWorldStream& s, int32_t k)
{
    // pieceRecordMessage returns the text with kMessageEnd on it, while the stream's texts fed to
    // receiveAll are kept without it, so the ending is cut off to give a text that can be inserted
    // among them.
    const std::string text = pieceRecordMessage(k, s.pieces.at(static_cast<size_t>(k)));
    return text.substr(0, text.size() - std::string(kMessageEnd).size());
}

bool loaded(int32_t pieceIndex)
{
    // GetICIF gives the image index as an int16_t; casting it to size_t turns a negative index
    // into a very large one, so the one bound check against imgPiece.size() rejects both negative
    // and too large indexes before the entry is read.
    const int16_t image = GetICIF(pieceIndex);
    return static_cast<size_t>(image) < imgPiece.size() && imgPiece[static_cast<size_t>(image)].loaded;
}

// True only when the piece has a loaded image that spriteImage reports visible; a loaded but
// hidden image, as for a piece beneath another, gives false.
bool shown(int32_t pieceIndex) { return loaded(pieceIndex) && spriteImage(GetICIF(pieceIndex)).visible; }

bool anyImageLoaded()
{
    // Any loaded entry in imgPiece means the rebuild began, so false here shows that a refused
    // start stopped before any image was made.
    for (const SpriteImage& image : imgPiece)
        if (image.loaded)
            return true;
    return false;
}

bool sentCode(const SentMessages& sent, const std::string& code)
{
    // Looks through every code the slave sent, not just the first, so it tells whether a code such
    // as 22, 54 or 60 went out at any point.
    for (const std::string& c : sent.codes())
        if (c == code)
            return true;
    return false;
}

// Gives each test a fresh FrmMap window and afterwards puts back the globals a slave's start
// changes, so the next test begins as a one-player master game with no handshake, no game ids and
// no secret code.
class ResumeSlave : public testing::Test {
protected:
    void SetUp() override { window = std::make_unique<FrmMap>(); }
    void TearDown() override
    {
        window.reset();
        // Each of these goes back to its one-player default, since the tests leave autosave off,
        // the game ids and secret code set and both stats tables filled from the stream.
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gStartHandshake = StartHandshake{};
        gbytGameType = GameType::OnePlayer;
        gbolIsFirstTurn = false;
        gbolIsAutoSaveOn = true;
        gbolSlavePaintingDone = false;
        gbolPlayAMapChosen = false;
        gbolPlayMapWithHuman = false;
        gbolGameOver = false;
        glngGameId = 0;
        glngSlaveGameId = 0;
        glngSecretCodeGameId = 0;
        glngSlaveSecretCode = 0;
        gintMyUnitStats = gintOpponentUnitStats = {};
    }

    // The slave, on the register row its first start made, takes a game
    // saved with whosTurn to move; then the master's name (18) arrives, as
    // the master's start of play sends it. beforeTheName looks at the world
    // the stream alone left.
    void resumeSavedWith(uint8_t whosTurn, const std::function<void()>& beforeTheName)
    {
        World(30, 30);
        // DatabaseNewGameP makes the register row a first network start would have made; its id is
        // read back from glngGameId just below, so this must run before options.slaveGameId is
        // set, and the stream then names that row as the slave's.
        DatabaseNewGameP();
        ResumeOptions options;
        options.whosTurn = whosTurn;
        options.slaveGameId = glngGameId;
        // The stream is built from the options before the slave is made to wait, and
        // slaveAwaitsStream takes the same options so the slave expects the game the stream
        // describes.
        const SavedWorldStream stream = savedWorldStream(options);
        slaveAwaitsStream(options);
        ClosingPrompts prompts;
        receiveAll(stream.texts);
        // Runs while only the stream has been taken, so the callback sees the world before the
        // master's name starts play.
        beforeTheName();
        // The master's name, code 18, is what begins play on the slave; the turn tests look at
        // gCPI and the day only after it.
        DataInP("18Alice");
    }

    std::unique_ptr<FrmMap> window;
};

TEST_F(ResumeSlave, TheSlaveTakesTheMastersSavedWorldWhole)
{
    // Default options: a game saved on Green's turn on day 17, with the slave's row 77, which the
    // expectations below check field by field.
    const SavedWorldStream stream = savedWorldStream();
    slaveAwaitsStream();
    const NewLogLines logged;
    SentMessages sent;
    receiveAll(stream.texts);

    EXPECT_TRUE(gbolIsGameStarted);
    EXPECT_EQ(sent.codes(), std::vector<std::string>{"52"}) << "the slave answers the stream with 52 alone";
    EXPECT_EQ(gintDayNumber, 17);
    EXPECT_EQ(glngPlayer1BankAccount, R::kGreenFunds) << "funds that did not fit follow the state";
    EXPECT_EQ(glngPlayer2BankAccount, R::kRedFunds);
    EXPECT_EQ(gintPlayer1Income, 300);
    EXPECT_EQ(gintPlayer2Income, 250);
    EXPECT_EQ(gbytSkillLevel, 0);
    EXPECT_EQ(glngPlayer1HitsScored, 40);
    EXPECT_EQ(glngPlayer2HitsScored, 33);
    EXPECT_EQ(gintInvasionCraftAllowance, 3);
    EXPECT_EQ(gintMyUnitStats, stream.masterOpponentStats) << "this side's counters are the master's opponent's";
    EXPECT_EQ(gintOpponentUnitStats, stream.masterStats);
    EXPECT_EQ(gstrPlayer1Name, "Alice");
    EXPECT_EQ(gstrPlayer2Name, "Bob");
    EXPECT_EQ(glngSlaveGameId, 77);
    EXPECT_EQ(glngGameId, 77) << "the slave goes on under its own register row";
    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_FALSE(gbolIsFirstTurn);
    EXPECT_EQ(gstrCityNames, stream.cityNames);
    // Red's fighter is the stream's last piece, so the total must equal its index; this is
    // asserted because the record loop below uses it as its bound.
    ASSERT_EQ(glngTotNumOfPieces, R::kRedFighter);
    EXPECT_EQ(gbytTotNumOfCities, 3);
    // Squares run 1 to 900 on the 30 x 30 map. Terrain, value and top occupant must match the
    // master's, and the slave's own view Mis must equal the master's Ord, since what the master
    // keeps as its opponent's view is this side's.
    for (int32_t s = 1; s <= 900; ++s) {
        const PieceInfo& here = piece(s);
        const PieceInfo& there = stream.pieces.at(static_cast<size_t>(s));
        ASSERT_EQ(std::tuple(here.Typ, here.Val, here.OcT, here.OcI), std::tuple(there.Typ, there.Val, there.OcT, there.OcI))
            << "square " << s;
        ASSERT_EQ(here.Mis, there.Ord) << "square " << s << ": the master's view of this side is this side's own";
    }
    for (int32_t k = R::kGreenCapital; k <= R::kRedFighter; ++k) {
        PieceInfo here = piece(k);
        PieceInfo there = stream.pieces.at(static_cast<size_t>(k));
        // The two path strings are blanked on both copies so the whole-record comparison checks
        // every other field.
        here.PatStr = there.PatStr = here.PathStr = there.PathStr = "";
        EXPECT_EQ(here, there) << "piece " << k;
    }
    EXPECT_FALSE(piece(R::kDead).Alv) << "a dead piece is still sent";

    // What this side may see: its own top pieces, the cities it has explored.
    EXPECT_TRUE(shown(R::kGreenCapital));
    EXPECT_TRUE(shown(R::kRedCapital));
    EXPECT_TRUE(loaded(R::kNeutralCity));
    EXPECT_FALSE(shown(R::kNeutralCity)) << "a city on a square this side has not explored";
    EXPECT_TRUE(loaded(R::kTransport));
    EXPECT_FALSE(shown(R::kTransport)) << "the other side's units wait for the sighting rules";
    EXPECT_FALSE(loaded(R::kDead)) << "a dead piece gets no image";
    EXPECT_TRUE(shown(R::kRedInfantry));
    EXPECT_TRUE(loaded(R::kRedTank));
    EXPECT_FALSE(shown(R::kRedTank)) << "a live piece beneath another stays hidden";
    EXPECT_TRUE(shown(R::kRedFighter));
    EXPECT_FALSE(spriteImage(0).visible);
    EXPECT_EQ(piece(400).Mis, View::Explored) << "no darkness is lifted on a saved game";

    // The info bar's text is searched rather than compared whole, so other text around the message
    // does not matter.
    EXPECT_NE(infoBarText.find("Connection process complete!"), std::string::npos);
    EXPECT_EQ(gStartHandshake.phase, StartPhase::Started);
    EXPECT_FALSE(gbolIsAutoSaveOn) << "the slave never saves";
    EXPECT_FALSE(window->mnuSaveGame->isEnabled());
    EXPECT_TRUE(logged().empty()) << (logged().empty() ? "" : logged().front());
}

// In play a city comes into view when one of this side's pieces is two
// squares from it, though the square stays dark: the resumed slave shows it
// again, as its turn's sighting will, and not a dark square where it was.
TEST_F(ResumeSlave, ACityInSightOfRedsPiecesShowsOnItsDarkSquareAsInPlay)
{
    // The option adds a Red piece two squares from the neutral city, while the city's square stays
    // Unexplored to Red.
    ResumeOptions options;
    options.redScoutNearTheCity = true;
    const SavedWorldStream stream = savedWorldStream(options);
    slaveAwaitsStream(options);
    const NewLogLines logged;
    receiveAll(stream.texts);
    ASSERT_TRUE(gbolIsGameStarted);
    // The city's square itself is still dark to this side, so the city shows by sighting, not by
    // the square's view.
    EXPECT_EQ(piece(piece(R::kNeutralCity).Loc).Mis, View::Unexplored);
    EXPECT_TRUE(shown(R::kNeutralCity)) << "the scout two squares off sees it";
    // Index kRedFighter + 1 lies past the default stream's last piece, so it is the piece this
    // option adds; it is one of this side's and shows.
    EXPECT_TRUE(shown(R::kRedFighter + 1));
    EXPECT_FALSE(shown(R::kTransport)) << "the other side's units still wait for the sighting rules";
    EXPECT_TRUE(logged().empty()) << (logged().empty() ? "" : logged().front());
}

TEST_F(ResumeSlave, TheSlaveTakesTheStreamTheMastersOwnSenderWrites)
{
    // What the test stream describes, kept to compare against what the master's own sender
    // produces below.
    const SavedWorldStream expected = savedWorldStream();
    // The master as its saved game and the slave's 56 left it.
    glngSecretCodeGameId = R::kGameId;
    glngSlaveGameId = 77;
    glngSlaveSecretCode = SecretLongCodeF(R::kGameId, SecretRole::Slave, 4321);
    gintSlaveSecretNumber = 4321;
    std::vector<std::string> texts;
    {
        // The master's sends are caught in their own scope, which ends before the slave's recorder
        // is made, so the slave's replies are counted from empty.
        SentMessages master;
        ASSERT_TRUE(ResumeGame2PlayerNetMasterBuildSlaveP());
        // Each sent text carries kMessageEnd; it is cut off so the texts are in the same form as a
        // built stream's texts for receiveAll.
        for (const std::string& t : master.texts)
            texts.push_back(t.substr(0, t.size() - std::string(kMessageEnd).size()));
    }
    slaveAwaitsStream();
    const NewLogLines logged;
    SentMessages sent;
    receiveAll(texts);
    EXPECT_TRUE(gbolIsGameStarted);
    EXPECT_EQ(sent.codes(), std::vector<std::string>{"52"});
    EXPECT_EQ(glngPlayer1BankAccount, R::kGreenFunds);
    EXPECT_EQ(gstrCityNames, expected.cityNames);
    // Only the Cry field is compared per piece here, beside the account and names above.
    for (int32_t k = R::kGreenCapital; k <= R::kRedFighter; ++k)
        EXPECT_EQ(piece(k).Cry, expected.pieces.at(static_cast<size_t>(k)).Cry) << "piece " << k;
    EXPECT_TRUE(logged().empty()) << (logged().empty() ? "" : logged().front());
}

TEST_F(ResumeSlave, AGameSavedOnRedsTurnGoesOnWithRedsTurn)
{
    const NewLogLines logged;
    SentMessages sent;
    // Whose turn 2 is Red's, this side's; the callback checks that no unit is current before the
    // name arrives.
    resumeSavedWith(2, [] { EXPECT_EQ(gCPI, 0) << "nothing moves before the master plays"; });
    EXPECT_TRUE(gbolIsGameStarted);
    EXPECT_EQ(gbytWhosTurn, 2);
    // After the name the current piece is one of Red's three units, whichever the walk takes
    // first.
    EXPECT_TRUE(gCPI == R::kRedInfantry || gCPI == R::kRedTank || gCPI == R::kRedFighter)
        << "Red's unit walk presents its first unit; piece " << gCPI;
    EXPECT_FALSE(sentCode(sent, "22")) << "Red's turn is not ended by the start";
    EXPECT_TRUE(logged().empty()) << (logged().empty() ? "" : logged().front());
}

TEST_F(ResumeSlave, AGameSavedBetweenTwoDaysBeginsTheNextDayAsTheMastersLoopDoes)
{
    const NewLogLines logged;
    // Whose turn 3 marks a game saved after both turns of a day: the stream leaves day 17, and the
    // name starts the next day, 18, with Green to move.
    resumeSavedWith(3, [] { EXPECT_EQ(gintDayNumber, 17); });
    EXPECT_TRUE(gbolIsGameStarted);
    EXPECT_EQ(gintDayNumber, 18);
    EXPECT_EQ(gbytWhosTurn, 1) << "Green moves first on the new day; the slave waits for its end of turn";
    EXPECT_TRUE(logged().empty()) << (logged().empty() ? "" : logged().front());
}

TEST_F(ResumeSlave, AGameOnAPlayerMadeMapShowsRedsPiecesAndLiftsTheirDarkness)
{
    ResumeOptions options;
    // A player-made map: the author's 66 comes first, and whatever number the slave typed, here 9,
    // is taken.
    options.mapGame = true;
    options.slaveNumber = 9;
    options.slaveGameId = 0;
    const SavedWorldStream stream = savedWorldStream(options);
    ASSERT_TRUE(stream.texts.front().starts_with("66")) << "the author precedes the state";
    slaveAwaitsStream(options);
    SentMessages sent;
    receiveAll(stream.texts);
    EXPECT_TRUE(gbolIsGameStarted);
    EXPECT_TRUE(gbolPlayAMapChosen);
    EXPECT_EQ(gstrMapAuthor, "Mapper");
    EXPECT_EQ(glngSlaveSecretCode, 9) << "any number: the typed one stands for the code";
    EXPECT_TRUE(shown(R::kRedFighter)) << "every own piece shows and lights its surroundings";
    EXPECT_TRUE(shown(R::kRedCapital));
    EXPECT_FALSE(shown(R::kRedTank)) << "but only the top piece of a square stays in view";
    const int32_t fighterSquare = piece(R::kRedFighter).Loc;
    // Squares run row by row, 30 to a row, so square + 31 is one row down and one column right and
    // square - 31 one row up and one column left: for a fighter on square 400 the loop checks 369,
    // 400 and 431.
    for (int32_t s : {fighterSquare, fighterSquare - 31, fighterSquare + 31})
        EXPECT_EQ(piece(s).Mis, View::Explored) << "square " << s;
    EXPECT_EQ(piece(1).Mis, View::Unexplored) << "far from Red's pieces the map stays dark";
    EXPECT_FALSE(shown(R::kTransport));
    EXPECT_TRUE(sentCode(sent, "54")) << "each lit square is told to the master";

    // The master's name comes twice on a map, and each is answered alike.
    gstrSetupName = "Bob";
    sent.texts.clear();
    const NewLogLines logged;
    // Three names arrive: the first two are answered with identical texts, the third is refused
    // and logged once, with nothing sent.
    DataInP("18Alice");
    DataInP("18Alice");
    DataInP("18Alice");
    EXPECT_EQ(sent.texts, (std::vector<std::string>{"18Bob;6~9;", "18Bob;6~9;"}));
    EXPECT_EQ(logged().size(), 1u) << "a third name is refused";
}

// One secret-number case: a label for the trace, the options the stream and the waiting slave
// share, and whether the slave should take the stream.
struct SecretCase {
    const char* what;
    ResumeOptions options;
    bool accepted;
};

TEST_F(ResumeSlave, TheSlavesNumberMustMatchTheSavedCode)
{
    ResumeOptions wrong;
    wrong.slaveNumber = 1234;
    ResumeOptions map;
    map.mapGame = true;
    map.slaveNumber = 1234;
    // The default options use the number the slave typed when the game was saved, which matches
    // the saved code; changing only slaveNumber to 1234 breaks the match, while the same 1234 in a
    // map game is taken since no code travels there.
    const std::vector<SecretCase> cases = {
        {"the number it typed before", {}, true},
        {"another number", wrong, false},
        {"any number on a map", map, true},
    };
    for (const SecretCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SavedWorldStream stream = savedWorldStream(c.options);
        // The stream is built before the slave waits and the recorder is made, so each case counts
        // its ends from zero.
        slaveAwaitsStream(c.options);
        EndRecorder end;
        SentMessages sent;
        {
            ScriptedPrompts prompts;
            // Only a refused case expects the box, with its exact title, button and text; an
            // accepted case expects none.
            if (!c.accepted)
                prompts.expectMessage("INVALID SECRET CODE", Mb::Ok,
                                      "The secret code you entered doesn't match\r\nthe code that is in the saved "
                                      "game file.");
            receiveAll(stream.texts);
            EXPECT_TRUE(prompts.allAnswered());
        }
        // A refusal means no start, one end of the program and 60 as the slave's only reply; with
        // it no image is loaded and the Green capital's record, never taken, leaves its type 0.
        EXPECT_EQ(gbolIsGameStarted, c.accepted);
        EXPECT_EQ(end.ends, c.accepted ? 0 : 1);
        EXPECT_EQ(sentCode(sent, "60"), !c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(sent.codes(), std::vector<std::string>{"60"});
            EXPECT_FALSE(anyImageLoaded());
            EXPECT_EQ(piece(R::kGreenCapital).Typ, 0) << "no piece record was taken";
        }
    }
}

TEST_F(ResumeSlave, TheMastersRefusalOfTheNumberIsAStateOfZeros)
{
    slaveAwaitsStream();
    EndRecorder end;
    SentMessages sent;
    ScriptedPrompts prompts;
    prompts.expectMessage("INVALID SECRET CODE");
    // 22 + 26 * 6 zero values make the state message; cutting it at two characters of code plus
    // the 715-character fixed block drops the names part, so the slave gets nothing but zeros. It
    // reads that as the master's refusal of its number: it answers 60 and ends once.
    DataInP(savedGameStateMessage(std::vector<int64_t>(22 + 26 * 6, 0), "").substr(0, 2 + 715));
    EXPECT_EQ(sent.codes(), std::vector<std::string>{"60"});
    EXPECT_EQ(end.ends, 1);
}

// How a hostile stream must end: either the whole start fails or just the one message is dropped.
enum class Outcome {
    Ends,    // the start fails: box, end, nothing built, no 52
    Dropped, // the message is refused and logged; the start goes on
};

// The change is applied to a copy of a fresh stream's texts; the unchanged stream is passed along
// so the change can find the state, rows and records by their positions.
struct Hostile {
    const char* what;
    std::function<void(std::vector<std::string>&, const SavedWorldStream&)> change;
    Outcome outcome;
};

TEST_F(ResumeSlave, HostileStreamsAreRefusedAndLoggedWithNothingBuilt)
{
    using Texts = std::vector<std::string>;
    // The state message, returned by reference so an assignment rewrites it in place. Positions
    // count payload characters from 1: 1 is the game type, 17 whose turn, 18 to 22 the piece
    // count, 23 to 25 the city count and 26 to 28 the day; after the 715-character fixed block the
    // names follow behind a separator, so resize(2 + 715 + 5) keeps five characters past the block
    // and no separator.
    const auto state = [](Texts& t, const R& s) -> std::string& { return t[s.stateAt()]; };
    // Row r counted from 1. A row's payload is a three-digit row number, then 16 characters per
    // square: five of index, two of type, two of value, one of view, one of occupant type, five of
    // top piece. So the first square's index starts at 4, its view is at 4 + 9, the fifth square's
    // top piece at 4 + 4 * 16 + 11 = 79, and cutting 16 characters drops the row's last square.
    const auto row = [](Texts& t, const R& s, size_t r) -> std::string& { return t[s.firstRowAt() + r - 1]; };
    // In a record, position 1 holds the five-digit piece index, 7 the two-digit type and 9 the
    // five-digit location; in a square's record 51 holds its top piece. Square 65 lies in row 3
    // (65 = 2 * 30 + 5), so inserting its record right after row 1 sends it before its row.
    const auto record = [](Texts& t, int32_t k) -> std::string& { return t[recordAt(t, k)]; };
    const std::vector<Hostile> cases = {
        {"59 cut short", [&](Texts& t, const R& s) { state(t, s).resize(600); }, Outcome::Ends},
        {"59 counting pieces past the array", [&](Texts& t, const R& s) { state(t, s) = withField(state(t, s), 18, "99999"); },
         Outcome::Ends},
        {"59 with fewer pieces than cities", [&](Texts& t, const R& s) { state(t, s) = withField(state(t, s), 18, "00902"); },
         Outcome::Ends},
        {"59 with one city", [&](Texts& t, const R& s) { state(t, s) = withField(state(t, s), 23, "001"); }, Outcome::Ends},
        {"59 with 191 cities", [&](Texts& t, const R& s) { state(t, s) = withField(state(t, s), 23, "191"); },
         Outcome::Ends},
        {"59 with whose turn 4", [&](Texts& t, const R& s) { state(t, s) = withField(state(t, s), 17, "4"); },
         Outcome::Ends},
        {"59 of another game type", [&](Texts& t, const R& s) { state(t, s) = withField(state(t, s), 1, "1"); },
         Outcome::Ends},
        {"59 without the names' separator", [&](Texts& t, const R& s) { state(t, s).resize(2 + 715 + 5); },
         Outcome::Ends},
        {"a second 59",
         [&](Texts& t, const R& s) { t.insert(t.begin() + static_cast<long>(s.stateAt()) + 1, withField(state(t, s), 26, "999")); },
         Outcome::Dropped},
        {"rows out of order", [&](Texts& t, const R& s) { std::swap(row(t, s, 1), row(t, s, 2)); }, Outcome::Ends},
        {"a row naming another row's square", [&](Texts& t, const R& s) { row(t, s, 1) = withField(row(t, s, 1), 4, "00031"); },
         Outcome::Ends},
        {"a row one square short", [&](Texts& t, const R& s) { row(t, s, 3).resize(row(t, s, 3).size() - 16); },
         Outcome::Ends},
        {"a row with view 5", [&](Texts& t, const R& s) { row(t, s, 2) = withField(row(t, s, 2), 4 + 9, "5"); },
         Outcome::Ends},
        {"a row with occupant type 5", [&](Texts& t, const R& s) { row(t, s, 2) = withField(row(t, s, 2), 4 + 10, "5"); },
         Outcome::Ends},
        {"a row with a top piece past the pieces", [&](Texts& t, const R& s) { row(t, s, 2) = withField(row(t, s, 2), 4 + 11, "00910"); },
         Outcome::Ends},
        {"a record before the last row",
         [&](Texts& t, const R& s) {
             // The first record is copied in front of the first row, so a record arrives before
             // all rows have.
             const std::string first = t[s.firstRecordAt()];
             t.insert(t.begin() + static_cast<long>(s.firstRowAt()), first);
         },
         Outcome::Ends},
        {"a record past the pieces in use",
         [&](Texts& t, const R&) { t.insert(t.end() - 1, withField(record(t, R::kRedFighter), 1, "00910")); },
         Outcome::Ends},
        {"a record for a square", [&](Texts& t, const R&) { t.insert(t.end() - 1, withField(record(t, R::kRedFighter), 1, "00005")); },
         Outcome::Ends},
        // A square's whole record may follow its row, changing nothing but
        // what the row cannot carry.
        {"a square's record turning it to another terrain",
         [&](Texts& t, const R& s) { t.insert(t.begin() + static_cast<long>(s.firstRowAt()) + 1, withField(squareRecord(s, 5), 7, zeroPadded(Typ::Forest, 2))); },
         Outcome::Ends},
        {"a square's record of a row not yet sent",
         [&](Texts& t, const R& s) { t.insert(t.begin() + static_cast<long>(s.firstRowAt()) + 1, squareRecord(s, 65)); },
         Outcome::Ends},
        {"a square's record with a top piece past the pieces",
         [&](Texts& t, const R& s) { t.insert(t.begin() + static_cast<long>(s.firstRowAt()) + 1, withField(squareRecord(s, 5), 51, "00910")); },
         Outcome::Ends},
        {"a city record turned Infantry", [&](Texts& t, const R&) { record(t, R::kNeutralCity) = withField(record(t, R::kNeutralCity), 7, "01"); },
         Outcome::Ends},
        {"a live piece off the map", [&](Texts& t, const R&) { record(t, R::kRedFighter) = withField(record(t, R::kRedFighter), 9, "00000"); },
         Outcome::Ends},
        {"a cargo list naming a dead rider",
         [&](Texts& t, const R&) { record(t, R::kTransport) = record(t, R::kTransport).substr(0, 57) + "A" + zeroPadded(R::kDead, 5); },
         Outcome::Ends},
        {"a square whose top piece is dead",
         [&](Texts& t, const R& s) {
             // Square (1, 5) holds the Transport: it is the fifth of row 1.
             row(t, s, 1) = withField(row(t, s, 1), 4 + 4 * 16 + 11, zeroPadded(R::kDead, 5));
         },
         Outcome::Ends},
        {"a square whose top piece stands elsewhere",
         [&](Texts& t, const R& s) { row(t, s, 1) = withField(row(t, s, 1), 4 + 4 * 16 + 11, zeroPadded(R::kRedFighter, 5)); },
         Outcome::Ends},
        {"Red's capital never sent", [&](Texts& t, const R&) { t.erase(t.begin() + static_cast<long>(recordAt(t, R::kRedCapital))); },
         Outcome::Ends},
        {"too few city names", [&](Texts& t, const R&) { t.back() = "26Avalon-Brest"; }, Outcome::Ends},
        {"a second 26", [&](Texts& t, const R&) { t.push_back(t.back()); }, Outcome::Dropped},
        {"60 from the master", [&](Texts& t, const R&) { t.insert(t.end() - 1, "60"); }, Outcome::Dropped},
        {"a new game's row in the stream", [&](Texts& t, const R& s) { t.insert(t.begin() + static_cast<long>(s.firstRowAt()), "12001"); },
         Outcome::Dropped},
        {"64 before 59", [&](Texts& t, const R& s) { t.insert(t.begin() + static_cast<long>(s.stateAt()), "6400009"); },
         Outcome::Dropped},
    };
    // Every case starts from a fresh stream and a fresh waiting slave; the log watcher, end
    // recorder and send recorder are made after the stream so they see only what receiving it
    // does.
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        const SavedWorldStream stream = savedWorldStream();
        Texts texts = stream.texts;
        c.change(texts, stream);
        slaveAwaitsStream();
        const NewLogLines logged;
        EndRecorder end;
        SentMessages sent;
        {
            ScriptedPrompts prompts;
            // Only a start that fails shows the box; a dropped message shows none.
            if (c.outcome == Outcome::Ends)
                prompts.expectMessage("NETWORK GAME FAILED");
            receiveAll(texts);
            EXPECT_TRUE(prompts.allAnswered());
        }
        // Both outcomes log the refusal, and the log line names DataInP, where messages come in.
        ASSERT_FALSE(logged().empty()) << "the refusal is logged";
        EXPECT_NE(logged().front().find("DataInP"), std::string::npos) << logged().front();
        // A failed start leaves the handshake marked failed, no game started, no image loaded and
        // nothing sent at all; a dropped message leaves play started on the first state, with day
        // 17 kept even when the refused second state carried day 999.
        if (c.outcome == Outcome::Ends) {
            EXPECT_EQ(end.ends, 1);
            EXPECT_TRUE(gStartHandshake.failed);
            EXPECT_FALSE(gbolIsGameStarted);
            EXPECT_FALSE(anyImageLoaded()) << "nothing was built";
            EXPECT_TRUE(sent.texts.empty()) << "no 52: the master sees the connection drop";
        } else {
            EXPECT_EQ(end.ends, 0);
            EXPECT_TRUE(gbolIsGameStarted);
            EXPECT_EQ(logged().size(), 1u);
            EXPECT_EQ(gintDayNumber, 17) << "the first state holds";
        }
    }
}

} // namespace
