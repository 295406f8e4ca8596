#include "support/answering_prompts.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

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
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        background = box->palette().color(QPalette::Window);
        box->done(QMessageBox::Ok);
    });
    // The game's own boxes, not the tests' answers.
    setDefaultPrompts(nullptr);
    const int answer = prompts().messageBox("The secret code you entered doesn't match", Mb::OkOnly, "INVALID SECRET CODE");
    static AnsweringPrompts noDialogWaits;
    setDefaultPrompts(&noDialogWaits);
    EXPECT_EQ(answer, Mb::Ok);
    EXPECT_TRUE(onTop);
    EXPECT_EQ(background, QApplication::palette().color(QPalette::Window));
}

} // namespace
