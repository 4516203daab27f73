#include "Animation/Animator.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/UI/Panels/BattlePassSidePanelItemView.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Transitions/BattlePassUpdateTransition.h"
#include "Game/Windows/EventWindowParts.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Scene/Transform.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace BattlePassWindowTests {

namespace {

namespace Game = Norvellan::Game;
using Game::BattlePassUpdateTransition;
using Game::EventWindowParts;
using Game::PlaceholderWindow;

// Answers with whatever online holds, so a test can go offline and back between two clicks; it
// starts online.
class SideItemOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

class BattlePassWindowTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure is
        // checked here before anything uses the player.
        if (HasFatalFailure())
            return;
        Start();
        ASSERT_NE(player->BattlePassController, nullptr);
        auto made = Game::StandInBattlePass::OverFixture(0);
        // The raw pointer is taken before the controller becomes the owner, and is for use only
        // while the controller keeps the pass.
        pass = made.get();
        player->BattlePassController->AddBattlePass(std::move(made));
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
        windows = std::make_unique<Game::GameWindowManager>(layer, ui.get());
    }
    void TearDown() override
    {
        // The manager was built on raw pointers to the layer and the ui, so it goes before the
        // base tears the world down.
        windows.reset();
        ShippedUiWorld::TearDown();
    }
    static void Click(Engine::Button* button)
    {
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    PlaceholderWindow* Open()
    {
        windows->OpenBattlePassRegularWindow("test", false, nullptr, "test");
        return windows->CachedWindow(EventWindowParts::BATTLE_PASS_WINDOW);
    }
    static std::string Label(PlaceholderWindow& window, const char* path)
    {
        return window.GetTransform().Find(path)->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }

    Game::StandInBattlePass* pass = nullptr;
    Engine::Transform* layer = nullptr;
    std::unique_ptr<Game::GameWindowManager> windows;
};

TEST_F(BattlePassWindowTest, AStageReachedSinceTheLastShowPlaysTheUnlockOnceAndOpensTheLock)
{
    // Stage 2 with 2 of 10 inside it; the window last showed stage 1.
    pass->SetTickets(22);
    PlaceholderWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* unlock = window->GetGameObject().GetComponent<BattlePassUpdateTransition>();
    ASSERT_NE(unlock, nullptr);
    const BattlePassUpdateTransition::Parts& parts = unlock->GetParts();
    Frames(1);
    ASSERT_NE(unlock->Sequence(), nullptr) << "the show starts the unlock";
    // Both stored stages move to 2 as the unlock starts, not when it ends, so the next opening
    // finds no new stage.
    EXPECT_EQ(pass->_lastWindowStage, 2);
    EXPECT_EQ(pass->_fakeLastWindowStage, 2);
    EXPECT_EQ(Label(*window, "stageNumber/label"), "2") << "the stage reached, full";
    EXPECT_EQ(Label(*window, "progressBar/progress"), "10/10");
    Engine::Transform* openArt = window->GetTransform().Find("lockSlot/borderLock/art/Open");
    ASSERT_NE(openArt, nullptr);
    Engine::GameObject* open = &openArt->GetGameObject();
    EXPECT_FALSE(open->ActiveSelf()) << "shut until the unlock opens it";
    // 5.2 s at 30 frames a second (the timeline is eased: its 3.41 s come at
    // about 4.7 s): the lock is pulled in, open, over the dimmer.
    Frames(155);
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_GT(parts.fakeHider->GetColor().a, 0.2f);
    EXPECT_GT(parts.borderLock->LocalScale().x, 1.5f);
    // To the end and 0.5 s beyond: everything back at rest, the bar at 2 of 10.
    Frames(100);
    EXPECT_FLOAT_EQ(parts.borderLock->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(parts.borderLock->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(parts.fakeHider->GetColor().a, 0.0f);
    // 2 of 10 tickets fill 0.2 of the bar's width, within half a unit.
    EXPECT_NEAR(parts.prBarFillRect->SizeDelta().x, 0.2f * parts.progressBar->SizeDelta().x, 0.5f);
    EXPECT_EQ(Label(*window, "stageNumber/label"), "3") << "then the stage being filled";
    EXPECT_EQ(Label(*window, "progressBar/progress"), "2/10");

    // Shown again with no stage reached since: the bar stands, no unlock.
    Click(window->OkButton());
    Frames(30);
    EXPECT_EQ(unlock->Sequence(), nullptr) << "the close kills the unlock";
    // 25 is still inside the stage that 22 was in, now 5 of 10, so only the bar moves and no
    // unlock is due.
    pass->SetTickets(25);
    ASSERT_EQ(Open(), window);
    Frames(1);
    EXPECT_EQ(unlock->Sequence(), nullptr);
    EXPECT_NEAR(parts.prBarFillRect->SizeDelta().x, 0.5f * parts.progressBar->SizeDelta().x, 0.5f);
    EXPECT_EQ(Label(*window, "progressBar/progress"), "5/10");
    EXPECT_EQ(Label(*window, "stageNumber/label"), "3");
}

TEST_F(BattlePassWindowTest, WithEveryStagePaidTheBarShowsTheLastStageFull)
{
    pass->SetTickets(64);
    ASSERT_EQ(pass->CurrentStage, 5);
    // Marking stage 5 as already shown keeps the unlock from playing, so the labels are those at
    // rest. With no further stage to fill they stay at 5 and 10/10 instead of moving on to a
    // sixth.
    pass->_lastWindowStage = pass->CurrentStage;
    pass->_fakeLastWindowStage = pass->CurrentStage;
    PlaceholderWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(1);
    EXPECT_EQ(Label(*window, "stageNumber/label"), "5");
    EXPECT_EQ(Label(*window, "progressBar/progress"), "10/10");
}

TEST_F(BattlePassWindowTest, TheSideItemShowsWhileThePassIsActiveAndOpensItsWindow)
{
    Engine::RectTransform* canvas = CreateCanvas();
    Game::PanelManager panels;
    panels.Init(Layer("UILowerLayer", *canvas), ui.get());
    panels.mainLeftSidePanel->Show(nullptr);
    Frames(10);
    Engine::Transform* found = panels.mainLeftSidePanel->GetTransform().Find(Game::BattlePassSidePanelItemView::BUTTON);
    ASSERT_NE(found, nullptr);
    Engine::GameObject& button = found->GetGameObject();
    EXPECT_TRUE(button.ActiveInHierarchy());
    EXPECT_NE(button.GetComponent<Engine::Image>()->GetSprite(), nullptr);

    // The button follows Active on a frame step, not at the assignment, hence the single frame
    // after each change.
    pass->Active = false;
    Frames(1);
    EXPECT_FALSE(button.ActiveSelf()) << "no button for a pass that is not running";
    pass->Active = true;
    Frames(1);
    ASSERT_TRUE(button.ActiveSelf());
    // Offline the internet alert opens instead: the window sells the pass.
    SideItemOnline network;
    network.online = false;
    Click(button.GetComponent<Engine::Button>());
    // The list must hold something before back is read. Only its last entry is compared, so the
    // window opened by the first click may still be in it at the second.
    ASSERT_FALSE(windows->Opened().empty());
    EXPECT_NE(windows->Opened().back().window, EventWindowParts::BATTLE_PASS_WINDOW);
    network.online = true;
    Click(button.GetComponent<Engine::Button>());
    ASSERT_FALSE(windows->Opened().empty());
    EXPECT_EQ(windows->Opened().back().window, EventWindowParts::BATTLE_PASS_WINDOW);
    // Disposed by hand while the ui it was given still exists; TearDown runs only after the test
    // body.
    panels.Dispose();
}

} // namespace

} // namespace BattlePassWindowTests
