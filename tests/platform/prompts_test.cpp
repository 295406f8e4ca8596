#include "support/scripted_prompts.h"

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

} // namespace
