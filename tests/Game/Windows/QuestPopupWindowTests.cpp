#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/UI/GameUIController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/QuestPopupWindow.h"
#include "Scene/GameObject.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace QuestPopupWindowTests {

namespace {

using namespace Norvellan;
using Game::CurrencyLibrary;
using Game::GameWindowManager;
using Game::QuestData;
using Game::QuestPopupWindow;

// The game's window manager with the shipped UI package over a started
// player whose one current quest (quest 1, 10 keys) waits for its price.
class QuestPopupWindowTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        Start();
        const Game::QuestLibItem* quest = Game::QuestLibrary::Instance()->GetItem(1);
        ASSERT_NE(quest, nullptr);
        player->Quests->SetQuest(quest->id);
        player->Quests->SetQuestState(*quest, QuestData::QuestState::During);
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
        windows = std::make_unique<GameWindowManager>(layer, ui.get());
    }
    void TearDown() override
    {
        windows.reset();
        ShippedUiWorld::TearDown();
    }
    void SetKeys(std::int32_t keys)
    {
        player->Money->ChangeRealMoneyData(CurrencyLibrary::SOFT_ID, keys - RealKeys());
        player->Money->SyncDatas();
    }
    std::int32_t RealKeys() const { return player->Money->GetCurrencyCount(CurrencyLibrary::SOFT_ID); }
    std::int32_t ShownKeys() const { return player->Money->GetFakeSoftCount(); }
    QuestData::QuestState State() const { return player->GetData()->quests.currentQuests.front().state; }
    QuestPopupWindow* Open(int& closed)
    {
        windows->OpenQuestWindow([&closed] { ++closed; }, false, nullptr);
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(QuestPopupWindow::PREFAB);
        Frames(20);
        return object ? object->GetComponent<QuestPopupWindow>() : nullptr;
    }
    static void Click(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }

    Engine::Transform* layer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
};

// Pay lowers the shown keys at once; the real keys and the quest's state
// move only once the popup has hidden.
TEST_F(QuestPopupWindowTest, PayLowersTheShownKeysAtOnceAndTheRealOnesWhenThePopupHasHidden)
{
    SetKeys(25);
    int closed = 0;
    QuestPopupWindow* popup = Open(closed);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->State(), Game::WindowState::Open);
    EXPECT_EQ(popup->TitleText(), "Bring back the hall lights");
    EXPECT_EQ(popup->PriceText(), "10");
    Engine::Transform* icon = popup->GetTransform().Find("price/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->GetGameObject().GetComponent<Engine::Image>()->GetSprite(), nullptr) << "the key picture";
    ASSERT_TRUE(popup->PayButton()->IsInteractable());

    Click(popup->PayButton());
    EXPECT_GE(popup->TransactionId(), 0);
    EXPECT_EQ(ShownKeys(), 15);
    EXPECT_EQ(RealKeys(), 25);
    EXPECT_EQ(State(), QuestData::QuestState::During);
    EXPECT_EQ(closed, 0);
    Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(RealKeys(), 15);
    EXPECT_EQ(ShownKeys(), 15);
    // Quest 1 has no pre-after steps: its completion goes on to the variant choice.
    EXPECT_EQ(State(), QuestData::QuestState::SelectVariant);
}

// Without the keys Pay takes nothing: the popup closes and the window that
// says keys are missing opens; the quest still waits. Its cross closes it
// alike, without that window.
TEST_F(QuestPopupWindowTest, WithoutTheKeysPayTakesNothingAndSaysKeysAreMissing)
{
    SetKeys(4);
    for (const bool pay : {true, false}) {
        SCOPED_TRACE(pay ? "pay" : "cross");
        const std::size_t openedBefore = windows->Opened().size();
        int closed = 0;
        QuestPopupWindow* popup = Open(closed);
        ASSERT_NE(popup, nullptr);
        if (pay) {
            Click(popup->PayButton());
            EXPECT_EQ(popup->TransactionId(), -1);
        } else {
            Engine::Transform* cross = popup->GetTransform().Find(QuestPopupWindow::CLOSE_BUTTON);
            ASSERT_NE(cross, nullptr);
            Click(cross->GetGameObject().GetComponent<Engine::Button>());
        }
        EXPECT_EQ(ShownKeys(), 4);
        Frames(30);
        EXPECT_EQ(closed, 1);
        EXPECT_NE(popup->State(), Game::WindowState::Open);
        EXPECT_EQ(RealKeys(), 4);
        EXPECT_EQ(State(), QuestData::QuestState::During);
        const auto& opened = windows->Opened();
        const bool saysMissing
            = std::any_of(opened.begin() + static_cast<long>(openedBefore), opened.end(),
                          [](const auto& request) { return request.window == "NotEnoughKeysWindow"; });
        EXPECT_EQ(saysMissing, pay);
        windows->CloseAllWindows(true, false);
        Frames(30);
    }
}

// A pay press holds the location's offers and daily bonus back while the
// quest moves on behind the popup, paid or not (the window that says keys
// are missing lets them show again).
TEST_F(QuestPopupWindowTest, APayPressHoldsTheLocationsOffersBack)
{
    std::unique_ptr<Game::GameUIController> game = CreateGameUi();
    for (const std::int32_t keys : {4, 25}) {
        SCOPED_TRACE(keys);
        game->SpecialOfferShowIsForbidden = false;
        SetKeys(keys);
        int closed = 0;
        QuestPopupWindow* popup = Open(closed);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->State(), Game::WindowState::Open);
        EXPECT_FALSE(game->SpecialOfferShowIsForbidden) << "opening alone holds nothing back";
        Click(popup->PayButton());
        EXPECT_TRUE(game->SpecialOfferShowIsForbidden);
        Frames(30);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(game->SpecialOfferShowIsForbidden) << "still held once the popup has hidden";
        windows->CloseAllWindows(true, false);
        Frames(30);
    }
}

// A saved quest waiting for its price that the controller did not take up
// (its chapter is one the library lacks) could never be paid: neither the
// reminder nor the popup offers it.
TEST_F(QuestPopupWindowTest, ASavedQuestOfAChapterTheLibraryLacksIsNotOffered)
{
    QuestData& saved = player->GetData()->quests;
    saved.currentChapterOrder = 7;
    saved.currentQuests = {{3, QuestData::QuestState::During}};
    player->Quests->Clear();
    player->Quests->ReloadData(player->GetData());
    player->Quests->Init();
    ASSERT_TRUE(player->Quests->CurrentQuests().empty());
    EXPECT_EQ(GameWindowManager::CurrentQuestToPay(), nullptr);
    int closed = 0;
    EXPECT_EQ(Open(closed), nullptr) << "the popup opened on a quest that cannot be paid";
    ASSERT_EQ(saved.currentQuests.size(), 1u) << "the save keeps the quest";
    EXPECT_EQ(saved.currentQuests[0].id, 3);
}

} // namespace

} // namespace QuestPopupWindowTests
