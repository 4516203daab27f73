/*
 * Opens the traffic window through the real window manager and checks what a show leaves behind in
 * the player's data, coins and opened links. The fixture unpacks and loads a package, hands it to
 * the player's traffic controller and opens the window on demand. The tests then step frames by
 * hand and press play or close. Player data carries over between shows within a test, so their
 * order matters.
 */
#include "Animation/Animator.h"
#include "Assets/PackageArchive.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/TrafficWindow.h"
#include "Scene/GameObject.h"
#include "Storage/DataPaths.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/OffscreenShot.h"
#include "Support/ShippedPackages.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TrafficWindowTests {

namespace {

using namespace Norvellan;
using Game::GameWindowManager;
using Game::TrafficWindow;

#ifdef QM_HOSTED_PACKAGES_DIR
// The shipped UI, the traffic package as the static host serves it, and an
// offer with a coin and decor-skin gift.
class TrafficWindowTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal assertion in the base only returns from the base, so without this check the
        // set-up would carry on with a half-built world.
        if (HasFatalFailure())
            return;
        const std::string error = Engine::PackageArchive::Unpack(
            std::string(QM_HOSTED_PACKAGES_DIR) + "/ui/traffic-0840", Engine::DataPaths::ContentPath() / "bundles_ui_traffic");
        ASSERT_EQ(error, "");
        package = TestSupport::LoadShippedPackage("ui/traffic-0840", [this] { Frames(1); });
        ASSERT_NE(package, nullptr);
        Start();
        // Under a canvas, so a shot draws the windows.
        layer = Layer("WindowsLayer", *CreateCanvas());
        windows = std::make_unique<GameWindowManager>(layer, ui.get());
        // The expected values in the first test come from this offer: 10 of currency 2 is the coin
        // gain and decor 2 is the skin id. Its three shows just fit maxViewCount.
        document = Game::LibrariesData::FromJson(
            R"({"traffic":[{"id":1,"targeting":[],"link":"promo.example/1","maxViewCount":3,"cooldownInHours":0,)"
            R"("bundleId":840,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":10}]}},)"
            R"({"id":4,"data":{"decorSkin":[{"decor":2}]}}]}]})");
        Game::TrafficLibrary::Instance()->Load(*document);
        // The running count in the first test relies on countShow starting from zero.
        player->GetData()->trafficData = {};
        player->Traffic->DebugSetReady(package);
        Game::OperatingSystem::ResetOpenedForTests();
    }
    void TearDown() override
    {
        // The manager was built on the layer and the UI, so it goes before the world is torn down.
        // gtest also runs TearDown after a failed SetUp, when this pointer may still be null.
        windows.reset();
        Game::OperatingSystem::ResetOpenedForTests();
        package.reset();
        ShippedUiWorld::TearDown();
    }
    TrafficWindow* Open(int& closed)
    {
        // The callback holds a reference to the caller's counter, which must therefore outlive the
        // window's close.
        windows->OpenTraffictWindow(true, [&closed] { ++closed; });
        Frames(3);
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(TrafficWindow::PREFAB);
        return object ? object->GetComponent<TrafficWindow>() : nullptr;
    }
    static void Click(Engine::Button* button)
    {
        // A missing button ends only this helper, not the test that called it.
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }

    std::shared_ptr<Core::AssetFactory> package;
    Engine::Transform* layer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
    std::shared_ptr<Game::LibrariesData> document;
};

// The rows share one player and run in order: closing pays nothing, the first play pays 10 coins
// and opens the link, and the second play opens the link without paying again.
TEST_F(TrafficWindowTest, EachShowCountsAtLoadAndTheStepEndsOnceWhetherPlayedOrClosed)
{
    const struct {
        const char* what;
        bool play;
        int giftCoins;
        std::vector<std::string> urls;
    } cases[] = {
        {"closed", false, 0, {}},
        {"played", true, 10, {"https://promo.example/1"}},
        {"played again: the link only", true, 0, {"https://promo.example/1"}},
    };
    int shows = 0;
    for (const auto& c : cases) {
        Game::OperatingSystem::ResetOpenedForTests();
        const std::int32_t hard = player->Money->GetHardCount();
        int closed = 0;
        TrafficWindow* window = Open(closed);
        ASSERT_NE(window, nullptr) << c.what;
        // EXPECT_EQ evaluates its arguments once, so the expected count moves by one per row: 1,
        // 2, 3.
        EXPECT_EQ(player->GetData()->trafficData.countShow, ++shows) << c.what << ": counted as it loads";
        ASSERT_NE(window->DropItem(), nullptr) << c.what;
        EXPECT_EQ(window->DropItem()->DecorSkinId(), 2) << c.what;
        Frames(21);
        if (shows == 1)
            TestSupport::OffscreenShot(WIDTH, HEIGHT, "traffic-window.png");
        if (c.play)
            Click(window->PlayButton());
        else
            window->OnCloseTriggered();
        // Gives the hide time to end; a second callback within these frames would make the count
        // 2.
        Frames(60);
        EXPECT_TRUE(window->IsClosingOrClosed()) << c.what;
        EXPECT_EQ(closed, 1) << c.what;
        EXPECT_EQ(player->Money->GetHardCount(), hard + c.giftCoins) << c.what;
        // Comparing the whole list also catches a link opened twice.
        EXPECT_EQ(Game::OperatingSystem::OpenedUrls(), c.urls) << c.what;
    }
}
// A package whose window template names an animator controller it lacks.
class NoControllerPackage final : public TestSupport::EmptyAssetFactory {
public:
    using EmptyAssetFactory::InstantiateObject;
    Engine::GameObject* InstantiateObject(const std::string& name, Engine::Transform* parent, bool) override
    {
        if (name != TrafficWindow::PREFAB)
            return nullptr;
        // The object carries no TrafficWindow component, yet the test gets one back, so it has to
        // be added while the window opens.
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        object->AddComponent<Engine::CanvasGroup>();
        object->AddComponent<Engine::Animator>();
        return object;
    }
};

// Such a window would never end its show and could not be closed: it shows
// and hides at once instead.
TEST_F(TrafficWindowTest, AWindowWhoseAnimatorHasNoControllerStillShowsAndCloses)
{
    player->Traffic->DebugSetReady(std::make_shared<NoControllerPackage>());
    int closed = 0;
    TrafficWindow* window = Open(closed);
    ASSERT_NE(window, nullptr);
    Frames(3);
    EXPECT_EQ(window->State(), Game::WindowState::Open);
    window->OnCloseTriggered();
    Frames(3);
    EXPECT_EQ(window->State(), Game::WindowState::Closed);
    EXPECT_EQ(closed, 1);
}
#endif

} // namespace

} // namespace TrafficWindowTests
