/*
 * Tests the error log. errorLogLine joins game id, day number, time text, procedure, description
 * and whose turn with "~" and ends the line with CRLF. SetUp empties the log file and sets the
 * globals that fill the first, second and last fields. guardF and guardP catch an error, log it
 * and carry on, depending on gbolErrorTrapOn and gbolErrorResumeNextOn. runGuardedSteps keeps
 * running after a step fails. When the log cannot be written to, the line goes to stderr instead.
 */
#include "model/error_log.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/program_folder.h"
#include "storage/game_register_state.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Splits a log line, with its CRLF already removed, at each "~".
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '~');)
        out.push_back(f);
    return out;
}

class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening with trunc empties the log, so each test reads only the lines it wrote.
        std::ofstream(errorLogPath(), std::ios::binary | std::ios::trunc);
        glngGameId = 12;
        gintDayNumber = 5;
        gbytWhosTurn = 1;
    }
};

TEST_F(ErrorLog, LineIsFieldsJoinedByTildeEndedByCrLf)
{
    EXPECT_EQ(errorLogLine("10/12/2026 8:15:02 PM", "Overflow", "MoveUnitP"),
              "12~5~10/12/2026 8:15:02 PM~MoveUnitP~Overflow~1\r\n");
    // A description with "~" is written unchanged.
    EXPECT_EQ(errorLogLine("d", "a~b", "P"), "12~5~d~P~a~b~1\r\n");
}

TEST_F(ErrorLog, WriterAppendsOneLinePerError)
{
    ErrorHandlerWriteErrorP("Overflow", "MoveUnitP");
    ErrorHandlerWriteErrorP("Subscript out of range", "GetICIF");
    const std::string log = errorLogText();
    const auto first = log.substr(0, log.find("\r\n"));
    const auto f = fields(first);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0], "12");
    EXPECT_EQ(f[1], "5");
    EXPECT_FALSE(f[2].empty());
    EXPECT_EQ(f[3], "MoveUnitP");
    EXPECT_EQ(f[4], "Overflow");
    EXPECT_EQ(f[5], "1");
    EXPECT_NE(log.find("~GetICIF~Subscript out of range~1\r\n"), std::string::npos);
}

TEST_F(ErrorLog, OutOfRangeInsideGuardIsLoggedAndTheProgramGoesOn)
{
    Gpiece.assign(10, PieceInfo{});
    // Only pieces 0 to 9 exist, so reading piece 99 is out of range; the guard logs this and
    // returns the fallback value -7.
    const int16_t result = guardF("SomeProcedureF", int16_t{-7}, [] { return piece(99).Str; });
    EXPECT_EQ(result, -7);
    EXPECT_NE(errorLogText().find("~SomeProcedureF~Subscript out of range~1\r\n"), std::string::npos);
}

TEST_F(ErrorLog, SequenceGoesOnAfterAFailingStep)
{
    std::vector<int> ran;
    // The steps run in the order given, and the second one throws partway through.
    runGuardedSteps({
        {"StepOneP", [&] { ran.push_back(1); }},
        {"StepTwoP", [&] { ran.push_back(2); throw Overflow(); }},
        {"StepThreeP", [&] { ran.push_back(3); }},
    });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(errorLogText().find("~StepTwoP~Overflow~"), std::string::npos);
}

TEST_F(ErrorLog, MissingOrUnwritableLogDoesNotEndTheGame)
{
    std::filesystem::remove(errorLogPath());
    // With a folder where the log should be, the append fails and the line is written to stderr.
    std::filesystem::create_directory(errorLogPath()); // a folder in its place cannot be appended to
    testing::internal::CaptureStderr();
    ErrorHandlerWriteErrorP("Overflow", "MoveUnitP");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("~MoveUnitP~Overflow~1\r\n"), std::string::npos);
    std::filesystem::remove(errorLogPath());
    // ensureProgramFolder creates the log again as an ordinary file.
    ensureProgramFolder();
    EXPECT_TRUE(std::filesystem::is_regular_file(errorLogPath()));
}

TEST_F(ErrorLog, ErrorsAreSkippedSilentlyWithOnlyResumeNextOn)
{
    // With the trap off and resume-next still on, the error is swallowed and nothing is logged.
    gbolErrorTrapOn = false;
    guardP("QuietP", [] { throw Overflow(); });
    gbolErrorResumeNextOn = false;
    // With resume-next off as well, the guard throws the error again to the caller.
    EXPECT_THROW(guardP("LoudP", [] { throw Overflow(); }), Overflow);
    gbolErrorTrapOn = gbolErrorResumeNextOn = true;
    // Neither case writes to the log.
    EXPECT_EQ(errorLogText(), "");
}

} // namespace
