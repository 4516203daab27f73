#include "Game/Tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace TutorialControllerTests {

namespace {

using Norvellan::Game::TutorialController;

TEST(TutorialControllerTest, WithoutStepsOfItsOwnNoTutorialPlaysAndABoardStepCannotEnd)
{
    EXPECT_EQ(TutorialController::Instance(), nullptr);
    {
        TutorialController tutorial;
        EXPECT_EQ(TutorialController::Instance(), &tutorial);
        EXPECT_FALSE(tutorial.TryShowLevelStartStep(1));
        EXPECT_FALSE(tutorial.IsTutorialPlaying());
        EXPECT_FALSE(tutorial.CurrentStep().has_value());
        // The board's calls find nothing to show or hide.
        tutorial.OnM3MechReady();
        tutorial.HideTutorialUntilNewStep();
        EXPECT_FALSE(tutorial.IsTutorialPlaying());
        try {
            tutorial.EndM3EngineStepHandler();
            ADD_FAILURE();
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "unexpected call!");
        }
    }
    EXPECT_EQ(TutorialController::Instance(), nullptr);
}

} // namespace

} // namespace TutorialControllerTests
