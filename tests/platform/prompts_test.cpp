#include "support/answering_prompts.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Prompts, ScriptedYesNoChecksTitleAndTextAndAnswers)
{
    ScriptedPrompts script;
    script.expectMessage("QUIT GAME", Mb::Yes, "Are you sure you want to quit?")
        .expectMessage("QUIT GAME", Mb::No);
    EXPECT_TRUE(prompts().yesNo("Are you sure you want to quit?", "QUIT GAME"));
    EXPECT_FALSE(prompts().yesNo("Again?", "QUIT GAME"));
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].style, Mb::YesNo + Mb::Question);
    EXPECT_EQ(script.asked()[1].text, "Again?");
}

TEST(Prompts, ScriptedInputBoxReturnsPlannedAnswerOrCancel)
{
    ScriptedPrompts script;
    script.expectInput("NAME", std::string("Ada")).expectInput("NAME", std::nullopt);
    EXPECT_EQ(prompts().inputBox("Your name?", "NAME", ""), std::optional<std::string>("Ada"));
    EXPECT_EQ(prompts().inputBox("Your name?", "NAME", ""), std::nullopt);
}

// Calls ask with the game's own boxes in place of the tests' answers, and
// hands the first modal window of kind Box to answer. The box is looked for until it
// stands or five seconds have passed; then any window the game still waits
// on is closed but those kept, so a box that never shows fails the test
// instead of waiting for ever. Whether a box stood is returned.
template <class Box>
bool answerTheGamesOwnBox(const std::function<void()>& ask, const std::function<void(Box*)>& answer,
                          const std::vector<const QWidget*>& kept = {})
{
    bool shown = false;
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
            shown = true;
            look.stop();
            answer(box);
        } else if (waited.elapsed() > 5000) {
            look.stop();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && std::find(kept.begin(), kept.end(), w) == kept.end())
                    w->close();
        }
    });
    look.start(10);
    setDefaultPrompts(nullptr);
    ask();
    static AnsweringPrompts noDialogWaits;
    setDefaultPrompts(&noDialogWaits);
    look.stop();
    return shown;
}

// A start's progress window stays on top of every other: a box the start
// shows while it stands opens in front of it, not behind, and keeps its own
// colours.
TEST(Prompts, ABoxOpensInFrontOfTheWindowThatStaysOnTop)
{
    QWidget mainWindow;
    mainWindow.show();
    QWidget progress(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette black = progress.palette();
    black.setColor(QPalette::Window, Qt::black);
    progress.setPalette(black);
    progress.show();
    mainWindow.activateWindow();
    bool onTop = false;
    QColor background;
    int answer = 0;
    const bool shown = answerTheGamesOwnBox<QMessageBox>(
        [&] { answer = prompts().messageBox("The secret code you entered doesn't match", Mb::OkOnly, "INVALID SECRET CODE"); },
        [&](QMessageBox* box) {
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            background = box->palette().color(QPalette::Window);
            box->done(QMessageBox::Ok);
        },
        {&mainWindow, &progress});
    ASSERT_TRUE(shown) << "no message box stood in front of the windows within five seconds";
    EXPECT_EQ(answer, Mb::Ok);
    EXPECT_TRUE(onTop);
    EXPECT_EQ(background, QApplication::palette().color(QPalette::Window));
}

// The input box offers a held text as its answer: confirmed unchanged (the
// map maker's "ENTER NEW NAME" offers the city's name), it gives back every
// character, a leading U+FEFF among them.
TEST(Prompts, TheInputBoxConfirmedUnchangedGivesBackTheTextItOffered)
{
    std::optional<std::string> answer;
    const bool shown = answerTheGamesOwnBox<QInputDialog>(
        [&] {
            answer = prompts().inputBox("Enter in the new name (15 characters max) for the city.", "ENTER NEW NAME",
                                        "\uFEFFZ\u00FCrich");
        },
        [](QInputDialog* box) { box->accept(); });
    ASSERT_TRUE(shown) << "no input box within five seconds";
    EXPECT_EQ(answer, std::optional<std::string>("\uFEFFZ\u00FCrich"));
}

} // namespace
