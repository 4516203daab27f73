#include "Game/UI/GameUIController.h"
#include "Game/UI/Panels/QuestReminderIcoController.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace QuestReminderIcoControllerTests {

namespace {

using namespace Norvellan;
using Game::QuestReminderIcoController;

// The started player, the shipped packages as start-up loads them and the
// game's interface over its lower layer, as the location shows it.
class QuestReminderIcoControllerTest : public TestSupport::ShippedAssetsWorld {
protected:
    void SetUp() override
    {
        SetUpWithAssets(true);
        if (HasFatalFailure())
            return;
        game = CreateGameUi();
        game->Activate();
    }
    void TearDown() override
    {
        if (game)
            game->Dispose();
        game.reset();
        ShippedAssetsWorld::TearDown();
    }

    // The reminder plates on the lower layer, shown or hidden.
    int Plates() const
    {
        int plates = 0;
        const Engine::Transform& lower = *game->uiLowerLayer();
        for (int i = 0; i < lower.ChildCount(); ++i)
            if (lower.GetChild(i)->GetGameObject().Name() == QuestReminderIcoController::REMINDER)
                ++plates;
        return plates;
    }

    std::unique_ptr<Game::GameUIController> game;
};

// A restart disposes the controller and makes a new one over the same layer.
TEST_F(QuestReminderIcoControllerTest, EachReloadLeavesOnePlateOnTheLowerLayer)
{
    for (int reload = 0; reload < 3; ++reload) {
        auto reminders = std::make_unique<QuestReminderIcoController>();
        reminders->TryShowQuestReminders();
        Frames(2);
        EXPECT_EQ(Plates(), 1) << "reload " << reload;
        reminders->HideReminders();
        reminders->Dispose();
        reminders.reset();
        Frames(2);
        EXPECT_EQ(Plates(), 0) << "reload " << reload;
    }
}

} // namespace

} // namespace QuestReminderIcoControllerTests
