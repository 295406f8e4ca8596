// The hidden entries of the Reports menu: General Data, the two piece
// reports (one printed, here into a PDF file) and "trash".

#include "report_fixture.h"

#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/money.h"
#include "model/names.h"
#include "model/piece_life.h"
#include "platform/printer.h"
#include "storage/game_register_state.h"
#include "support/pdf_text.h"
#include "support/read_back.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QMenu>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {

// Fixture for the debug piece reports. After w.start(), w.unit adds one Green destroyer, and the
// constructor gives it the field values that fieldLines spells out. It also makes that destroyer
// the current piece.
class DebugReports : public ReportTest {
protected:
    // Str, Fue, Age, Bat, PatStr and Cry are set here because fieldLines writes them as literals.
    // Loc, Spd, Val, OcT and OcI are read back from the piece, so whatever w.unit gave them is
    // accepted.
    DebugReports()
    {
        w.start();
        unit = w.unit(Typ::Destroyer, Own::Green, 1, 4);
        PieceInfo& p = piece(unit);
        p.Str = 3;
        p.Fue = 12;
        p.Age = 4;
        p.Bat = 2;
        p.PatStr = "0";
        p.Cry = "A";
        p.Ord = Ord::Sentry;
        // The report's input box offers gCPI as its default answer, which
        // TheDefaultAnswerIsTheCurrentPiece relies on.
        gCPI = unit;
    }
    // Clears the PDF target so a path set by ThePrintedReportGoesOnOnePage does not outlive its
    // temporary directory or reach later tests.
    ~DebugReports() override { setPrintToPdfFile(std::nullopt); }

    // The field lines of the unit, with the labels of the printed report or
    // of the message box.
    std::vector<std::string> fieldLines(bool printed) const
    {
        const PieceInfo& p = piece(unit);
        // The Top and Lft lines come from the sprite at index GetICIF(unit), not from the piece
        // record.
        const SpriteImage& image = imgPiece.at(static_cast<size_t>(GetICIF(unit)));
        // Tests compare this list whole, so its order must be the order the reports write the
        // fields in.
        return {"Cat = 5",
                "Typ = 14",
                "Loc = " + std::to_string(p.Loc),
                "Own = 1",
                "Str = 3",
                "Spd = " + std::to_string(p.Spd),
                std::string(printed ? "Fue" : "Ful") + " = 12",
                "Val = " + std::to_string(p.Val),
                "Nam = " + GetUnitNameF(unit),
                "Ord = " + GetOrdersNameF(unit),
                "Mis = " + GetMissionNameF(unit),
                "Des = 0",
                "Pat = 0",
                "PatStr = 0",
                "Hnt = 0",
                "Alv = True",
                std::string(printed ? "intAge99" : "Age") + " = 4",
                "Bat = 2",
                "OcT = " + std::to_string(p.OcT),
                "OcI = " + std::to_string(p.OcI),
                "Cry = A",
                "Top = " + std::to_string(image.top),
                "Lft = " + std::to_string(image.left)};
    }

    // The report text is a header line followed by the field lines. They are separated by "\r\n",
    // which the searches in DeadPiecesAndSquaresHaveNoSpriteLines rely on.
    std::string messageBoxText(const std::string& answer, std::vector<std::string> lines) const
    {
        lines.insert(lines.begin(), "Properties for the Piece " + answer);
        return joined(lines);
    }

    // Runs the message-box piece report with answer typed in; the text shown.
    std::string messageBoxReport(const std::optional<std::string>& answer)
    {
        // ScriptedPrompts expects the input box and, for a non-empty answer, one message box. A
        // cancelled (nullopt) or empty answer must end the report before any message box.
        ScriptedPrompts prompts;
        prompts.expectInput("PIECE PROPERTIES REPORT", answer);
        if (answer && !answer->empty())
            prompts.expectMessage("", Mb::Ok);
        map.mnuMsgBoxGcpiReport_Click();
        // The input prompt is always the first thing asked. When the report went on, the last
        // entry is the message box, so its text is returned; otherwise an empty string is
        // returned, which CancelShowsNothing checks.
        const auto& asked = prompts.asked();
        EXPECT_EQ(asked.front().text, "Enter Piece's Index");
        return asked.size() > 1 ? asked.back().text : std::string();
    }

    FrmMap map;
    int32_t unit = 0;
};

// Partitions the Reports menu by visibility. Both lists are compared in order, so the five visible
// entries and the four debug entries must keep their menu positions.
TEST_F(DebugReports, TheFourEntriesAreThereAndStayHidden)
{
    const QList<QAction*> entries = map.mnuReports->actions();
    // Each action goes to exactly one of the two lists, depending on isVisible().
    QStringList shown, hidden;
    for (QAction* a : entries)
        (a->isVisible() ? shown : hidden) << a->text();
    EXPECT_EQ(shown, (QStringList{"Statistics Report", "Units Report", "Sleeping Units Report", "Strategic Map",
                                  "Hall Of Fame"}));
    EXPECT_EQ(hidden, (QStringList{"gCPI Report", "General Data", "MsgBoc Gcpi Report", "trash"}));
}

// Sets the globals the report reads and expects one message of 22 "name = value" lines, with bools
// shown as True/False. Counts that depend on the world, such as glngTotNumOfPieces, are formatted
// at run time instead of written as literals.
TEST_F(DebugReports, GeneralDataShowsTwentyTwoValues)
{
    glngGameId = 17;
    glngSlaveGameId = 0;
    glngPlayer1BankAccount = 1200;
    glngPlayer2BankAccount = -40;
    gintPlayer1Income = 500;
    gintPlayer2Income = 450;
    gbolIsAllTerrainVisible = false;
    gbolIsEconomicBalancingOn = true;
    gbolGameOver = false;
    gstrPlayer1Name = "Anna";
    gstrPlayer2Name = "CPU";
    ScriptedPrompts prompts;
    prompts.expectMessage("", Mb::Ok,
                          joined({"gbytGameType = 1", "gGAMEVERSION = 200", "glngGameId = 17", "glngSlaveGameId = 0",
                                  "gbytWhosTurn = 1", "glngTotNumOfPieces = " + std::to_string(glngTotNumOfPieces),
                                  "gbytTotNumOfCities = 2", "gintDayNumber = 10", "glngPlayer1BankAccount = 1200",
                                  "glngPlayer2BankAccount = -40", "gbytSkillLevel = 7", "gintPlayer1Income = 500",
                                  "gintPlayer2Income = 450",
                                  "glngNextPieceIndex = " + std::to_string(glngNextPieceIndex),
                                  "glngLastUsedIndex = " + std::to_string(glngLastUsedIndex),
                                  "gbolIsAllTerrainVisible = False", "gbolIsEconomicBalancingOn = True",
                                  "gbolGameOver = False", "glngPlayer1HitsScored = 3", "glngPlayer2HitsScored = 2",
                                  "gstrPlayer1Name = Anna", "gstrPlayer2Name = CPU"}));
    map.mnuGeneralData_Click();
    // The scripted answer is Ok, but the box must have been asked for in the OkOnly style.
    EXPECT_EQ(prompts.asked().at(0).style, Mb::OkOnly);
    // Puts back the game id, incomes and balancing flag this test changed.
    glngGameId = 0;
    gintPlayer1Income = gintPlayer2Income = 0;
    gbolIsEconomicBalancingOn = false;
}

// For a live piece, the message box text ends with the sprite's Top and Lft lines.
TEST_F(DebugReports, MessageBoxPieceReportOfALivePieceEndsWithItsSprite)
{
    const std::string answer = std::to_string(unit);
    EXPECT_EQ(messageBoxReport(answer), messageBoxText(answer, fieldLines(false)));
    // After the box closes, gstrMessageText still holds the composed report.
    EXPECT_EQ(gstrMessageText, messageBoxText(answer, fieldLines(false))) << "the working text stays";
}

TEST_F(DebugReports, TheDefaultAnswerIsTheCurrentPiece)
{
    // A Prompts implementation that accepts the input box's default (its third argument) and
    // records the message text. This shows which index the report offers when the user just
    // confirms.
    class AcceptDefault final : public Prompts {
    public:
        int messageBox(const std::string& text, int, const std::string&) override
        {
            shown = text;
            return Mb::Ok;
        }
        std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string& d) override
        {
            return d;
        }
        int showModal(QDialog&) override { return 0; }
        std::string shown;
    } prompts;
    // Installed only around the click and removed before the checks, since the object is local to
    // this test.
    setPrompts(&prompts);
    map.mnuMsgBoxGcpiReport_Click();
    setPrompts(nullptr);
    EXPECT_EQ(prompts.shown, messageBoxText(std::to_string(unit), fieldLines(false)));
}

TEST_F(DebugReports, DeadPiecesAndSquaresHaveNoSpriteLines)
{
    const std::string answer = std::to_string(unit);
    // AssignDeadValuesP turns the piece dead, so the report shows "Alv = False" and leaves out the
    // sprite lines.
    AssignDeadValuesP(unit);
    const std::string text = messageBoxReport(answer);
    EXPECT_NE(text.find("\r\nAlv = False\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Top = "), std::string::npos);
    EXPECT_EQ(text.find("Lft = "), std::string::npos);

    // Answer "5" gives a report whose Typ line is 32, again without sprite lines.
    const std::string square = messageBoxReport("5");
    EXPECT_EQ(square.substr(0, square.find("\r\n")), "Properties for the Piece 5");
    EXPECT_NE(square.find("\r\nTyp = 32\r\n"), std::string::npos);
    EXPECT_EQ(square.find("Top = "), std::string::npos);
}

TEST_F(DebugReports, CancelShowsNothing)
{
    // Both a cancelled input and an empty answer yield "", because messageBoxReport expects no
    // message box for them.
    EXPECT_EQ(messageBoxReport(std::nullopt), "");
    EXPECT_EQ(messageBoxReport(""), "");
}

TEST_F(DebugReports, AnAnswerThatIsNoIndexLeavesOutTheLinesItSpoils)
{
    // The answers are non-numeric, too large, negative, and with trailing characters. Each shows
    // only the header, and each must log at least one line naming the click handler.
    for (const std::string answer : {"abc", "99999999", "-3", "12x"}) {
        // Created inside the loop so each answer's log lines are checked on their own.
        const NewLogLines logged;
        EXPECT_EQ(messageBoxReport(answer), "Properties for the Piece " + answer) << answer;
        EXPECT_FALSE(logged().empty()) << answer;
        for (const std::string& line : logged())
            EXPECT_NE(line.find("frmMap_mnuMsgBoxGcpiReport_Click"), std::string::npos) << line;
    }
}

TEST_F(DebugReports, ThePrintedReportGoesOnOnePage)
{
    QTemporaryDir dir;
    const std::filesystem::path pdf = std::filesystem::path(dir.path().toStdString()) / "report.pdf";
    // Sends the printed report to a PDF file in the temporary directory so its text and page count
    // can be read back.
    setPrintToPdfFile(pdf);
    ScriptedPrompts prompts;
    const std::string answer = std::to_string(unit);
    prompts.expectInput("PIECE PROPERTIES REPORT", answer);
    // Zeroed first so the next check proves the report filled gbytMaxStrength with the destroyer's
    // maximum strength.
    gbytMaxStrength = 0;
    map.mnuGcpiReport_Click();
    EXPECT_EQ(gbytMaxStrength, GetMaxStrengthF(0, Typ::Destroyer)) << "the type's rules were gathered";
    // The printed layout is the "Current Piece" header, a 48-dash rule, the fields under their
    // printed labels, and another 48-dash rule, all on one page.
    std::vector<std::string> expected = {"Properties for the Current Piece " + answer, std::string(48, '-')};
    for (const std::string& line : fieldLines(true))
        expected.push_back(line);
    expected.push_back(std::string(48, '-'));
    EXPECT_EQ(pdfTextLines(pdf), expected);
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(DebugReports, WithNoPrinterTheReportIsLogged)
{
    // Runs only where no default printer exists. There the report must log exactly one "No
    // printer" line naming its handler.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    ScriptedPrompts prompts;
    prompts.expectInput("PIECE PROPERTIES REPORT", std::to_string(unit));
    const NewLogLines logged;
    map.mnuGcpiReport_Click();
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_NE(logged()[0].find("frmMap_mnuGcpiReport_Click"), std::string::npos);
    EXPECT_NE(logged()[0].find("No printer"), std::string::npos);
}

TEST_F(DebugReports, TrashBringsImageTwentyToTheFront)
{
    // Adds 20 more pieces so that sprite image 20 exists.
    for (int i = 0; i < 20; ++i)
        w.unit(Typ::Infantry, Own::Green, 5, 5 + i);
    // Pushed back to -5 first, so that the trash entry is seen to raise it to the highest z-order.
    spriteImage(20).zOrder = -5;
    map.mnutrash_Click();
    EXPECT_EQ(spriteImage(20).zOrder, zOrderRange().highest);
    // Index 0 is skipped, and only loaded images other than 20 are checked. Each must lie below
    // image 20.
    for (size_t i = 1; i < imgPiece.size(); ++i) {
        if (i != 20 && imgPiece[i].loaded) {
            EXPECT_LT(imgPiece[i].zOrder, spriteImage(20).zOrder) << i;
        }
    }
}

// Mend: with no image 20 the entry does nothing instead of failing.
TEST_F(DebugReports, TrashWithoutImageTwentyDoesNothing)
{
    // With only the fixture's pieces, the entry must leave the image list the same size and log
    // nothing.
    const std::vector<SpriteImage> before = imgPiece;
    const NewLogLines logged;
    map.mnutrash_Click();
    EXPECT_EQ(imgPiece.size(), before.size());
    EXPECT_TRUE(logged().empty());
}

} // namespace
