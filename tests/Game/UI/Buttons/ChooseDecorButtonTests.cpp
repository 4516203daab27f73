/*
 * Checks how a decor variant button turns a skin's payment method, the player's saved progress and
 * the advert state into what it shows: badge, padlock, background and preview marks. The fixture
 * loads a small catalogue into the shared libraries, builds a player with just the decor and
 * advert controllers under test, and assembles buttons part by part. Each button's parts are kept
 * in the order of creation, so a test can look at the objects that Load has changed. Further tests
 * cover advert events, tutorial ids and the pop-in animation.
 */
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/UI/Buttons/ChooseDecorButton.h"
#include "Render/Sprite.h"
#include "Render/Texture2D.h"
#include "Support/ChooseDecorPanel.h"
#include "Support/LogCapture.h"
#include "Support/TestAdverts.h"
#include "Support/WindowTestKit.h"
#include "Ui/Button.h"
#include "Ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ChooseDecorButtonTests {

namespace {

using namespace Norvellan::Game;
using ESkinType = DecorSkinLibItem::ESkinType;

// The lamp's looks: free, three adverts, 50 coins, a purchase.
constexpr const char* DECOR_DOCUMENT = R"({
    "bundle":[{"id":40,"title":"lamp_states"}],
    "decor":[{"id":1,"scenePath":"Location/Hall/Lamp","roomId":1}],
    "decorSkins":[
      {"id":20,"decorId":1,"systemId":"Var_1","defaultDecor":true,"bundleId":40,
       "paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"none"}}}},
      {"id":21,"decorId":1,"systemId":"Var_2","bundleId":40,
       "paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"ads","data":{"count":3}}}}},
      {"id":22,"decorId":1,"systemId":"Var_3","bundleId":40,
       "paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"coins","data":{"count":50}}}}},
      {"id":23,"decorId":1,"systemId":"Var_4","bundleId":40,
       "paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"inapp","data":{"count":1,"bankId":5}}}}}]})";

// Reports a connection whatever the machine running the test has.
class Online final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

class ChooseDecorButtonTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        lamp.ScenePath = "Location/Hall/Lamp";
        LibraryList::Instance();
        document = LibrariesData::FromJson(DECOR_DOCUMENT);
        // Each library picks its own section from the one document. The libraries are shared
        // through a singleton, which is why TearDown clears them.
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*document);
        player = std::make_unique<Player>();
        // The data has to be in place before Bind, which hands the same pointer to each
        // controller.
        player->SetData(std::make_unique<PlayerData>());
        data = player->GetData();
        Bind(player->Decor);
        Bind(player->Ads);
        adverts.Offer({{EAdsPlace::Decor_Panel}});
        TestSupport::TestAdverts::ServerTime(1'700'000'000);
        TestSupport::TestAdverts::Connect(*player->Ads);
        // Tests start with no advert loaded, so an advert look starts out padlocked unless a test
        // says otherwise.
        SetAdvertReady(false);
        for (int i = 0; i < 4; ++i)
            presets.push_back({nullptr, Sprite("badge" + std::to_string(i))});
    }
    void TearDown() override
    {
        // Scene objects go first, while the player whose advert events a button may follow still
        // exists.
        Engine::SceneManager::Reset();
        player.reset();
        LibraryList::Instance().ClearData();
        WindowWorld::TearDown();
    }
    template <typename T>
    void Bind(std::unique_ptr<T>& controller)
    {
        controller = std::make_unique<T>();
        // Data comes before Init, so a controller never initialises without it.
        controller->ReloadData(data);
        controller->Init();
    }
    static std::shared_ptr<const Engine::Sprite> Sprite(const std::string& name)
    {
        // A new sprite on each call. The tests compare shared pointers, so two sprites match only
        // if they are the same object, not if they merely share a name.
        return std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture2D>(name, 1, 1), name);
    }
    static Engine::GameObject* Child(const char* name, Engine::Component& parent)
    {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent.GetTransform());
    }
    ChooseDecorButton* Make(int index = 0)
    {
        // Builds the whole button by hand: the toolkit button and tutorial element come first,
        // then the component under test and its child parts.
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("ChooseDecorButton" + std::to_string(index));
        object->AddComponent<Engine::Button>();
        object->AddComponent<TutorialUiElement>();
        auto* button = object->AddComponent<ChooseDecorButton>();
        ChooseDecorButton::Template refs;
        refs.decorIcon = Child("DecorIcon", *button)->AddComponent<Engine::Image>();
        refs.downloadIcon = Child("Download", *button);
        refs.loaderIcon = Child("Loader", *button);
        refs.background = Child("Background", *button)->AddComponent<Engine::Image>();
        refs.ico = Child("Ico", *button)->AddComponent<Engine::Image>();
        refs.particles = {Child("Sparkle", *button)};
        refs.paidDesignPresets = presets;
        refs.lockIcon = Child("Lock", *button);
        // Hidden at the start, so a visible padlock must come from the button's own logic.
        refs.lockIcon->SetActive(false);
        refs.chosenBackground = chosen;
        refs.normalBackground = normal;
        button->SetTemplate(refs);
        // The copy holds the same object pointers as the button's template. After Make,
        // parts.back() describes the newest button, and parts[i] the one made i-th, counting from
        // 0.
        parts.push_back(refs);
        return button;
    }
    DecorSkinLibItem* Skin(int id) { return DecorSkinLibrary::Instance()->GetItem(id); }
    static bool Shown(Engine::Component* part) { return part->GetGameObject().ActiveSelf(); }

    SceneDecor lamp;
    std::shared_ptr<LibrariesData> document;
    std::unique_ptr<Player> player;
    PlayerData* data = nullptr;
    // The advert network has a Decor_Panel advert loaded.
    static void SetAdvertReady(bool ready) { TestSupport::TestAdverts::Network().SetLoaded(ready); }
    TestSupport::TestAdverts adverts;
    std::vector<PaidDesignPreset> presets;
    std::shared_ptr<const Engine::Sprite> chosen = Sprite("chosen");
    std::shared_ptr<const Engine::Sprite> normal = Sprite("normal");
    std::vector<ChooseDecorButton::Template> parts;
};

TEST_F(ChooseDecorButtonTest, OwnershipAvailabilityBadgeAndPadlockOfEachWayToPay)
{
    struct Case {
        const char* name;
        int skin;
        std::optional<ESkinType> type; // in place of the skin's own
        int advertsWatched;
        bool advertReady;
        bool listedInSave;
        bool received;
        bool available;
        int badge; // -1: hidden
        bool padlock;
    };
    // The advert look costs 3 views: 2 watched leave it locked, while 3 or 4 make it received, so
    // the test is "at least". Coin and purchase looks count as available without being owned. The
    // padlock appears only where adverts are the price and none is ready. Badges 0, 1 and 2 stand
    // for advert, coins and purchase.
    const std::vector<Case> cases{
        {"free", 20, {}, 0, false, false, true, true, -1, false},
        {"advert, none ready", 21, {}, 0, false, false, false, false, 0, true},
        {"advert, one ready", 21, {}, 0, true, false, false, true, 0, false},
        {"advert, some watched", 21, {}, 2, false, false, false, false, 0, true},
        {"advert, all watched", 21, {}, 3, false, false, true, true, -1, false},
        {"advert, more watched than the price", 21, {}, 4, false, false, true, true, -1, false},
        {"coins", 22, {}, 0, false, false, false, true, 1, false},
        {"coins, owned", 22, {}, 0, false, true, true, true, -1, false},
        {"adverts turned to coins", 21, ESkinType::AdsToCoins, 0, false, false, false, true, 1, false},
        {"purchase", 23, {}, 0, false, false, false, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case saved, so progress or ownership can't carry over.
        data->decorData = {};
        if (c.advertsWatched)
            data->decorData.adsProgress.push_back({c.skin, c.advertsWatched});
        if (c.listedInSave) {
            // The path is in lower case while the lamp's is "Location/Hall/Lamp". The owned case
            // still expects a match, so letter case in the path must not matter.
            DecorData::DecorItem entry("location/hall/lamp", "Var_1");
            entry.skins = {"var_1", Skin(c.skin)->systemId};
            data->decorData.decorItems.push_back(entry);
        }
        SetAdvertReady(c.advertReady);
        // A fresh button for each case, so no badge or padlock is left over from an earlier load.
        ChooseDecorButton* button = Make();
        if (c.type)
            button->Load(lamp, Skin(c.skin)->systemId, 0, *c.type);
        else
            button->Load(lamp, Skin(c.skin), 0);
        const ChooseDecorButton::Template& refs = parts.back();
        EXPECT_EQ(button->IsReceived(), c.received);
        EXPECT_EQ(button->IsAvailable(), c.available);
        EXPECT_EQ(Shown(refs.ico), c.badge >= 0);
        if (c.badge >= 0) {
            EXPECT_EQ(refs.ico->GetSprite(), presets[c.badge].icoSprite);
        }
        EXPECT_EQ(refs.lockIcon->ActiveSelf(), c.padlock);
        // Load by itself doesn't mark a look as chosen, not even one already received.
        EXPECT_EQ(refs.background->GetSprite(), normal);
    }
}

TEST_F(ChooseDecorButtonTest, AnAdvertLoadedLiftsThePadlockOnce)
{
    TestSupport::ChooseDecorPanel panel;
    // The advert look is put first, so it is also the chosen one; its background and padlock are
    // checked at the same time.
    panel.Load(lamp, {Skin(21), Skin(20)}, [this](int index) { return Make(index); }, player->Ads.get());
    ChooseDecorButton* advert = panel.buttons[0];
    EXPECT_EQ(parts[0].background->GetSprite(), chosen);
    EXPECT_EQ(parts[1].background->GetSprite(), normal);
    ASSERT_TRUE(advert->IsFollowingAdLoaded());
    EXPECT_FALSE(panel.buttons[1]->IsFollowingAdLoaded()) << "a free look waits for no advert";
    EXPECT_TRUE(parts[0].lockIcon->ActiveSelf());
    EXPECT_FALSE(advert->IsAvailable());

    SetAdvertReady(true);
    // Setting the network state is not enough, as the button reacts to the event. The state is set
    // first so that the button finds an advert ready when it checks again.
    player->Ads->OnAdLoaded.Raise(EAdType::Rewarded);
    EXPECT_FALSE(parts[0].lockIcon->ActiveSelf());
    // Only the padlock goes. The advert badge stays, because the look has become available but is
    // still not received.
    EXPECT_TRUE(Shown(parts[0].ico));
    EXPECT_EQ(parts[0].ico->GetSprite(), presets[0].icoSprite);
    EXPECT_TRUE(advert->IsAvailable());
    EXPECT_FALSE(advert->IsFollowingAdLoaded()) << "it unsubscribes itself";

    panel.Choose(0, player->Ads.get());
    advert->GetGameObject().SetActive(false);
    EXPECT_FALSE(advert->IsFollowingAdLoaded()) << "a disabled button stops following";
}

TEST_F(ChooseDecorButtonTest, TutorialIdsOfTheFirstThreeVariantsSurviveAReload)
{
    TestSupport::LogCapture log;
    std::vector<ChooseDecorButton*> buttons;
    for (int index = 0; index < 4; ++index) {
        // Indices 0 to 3 go with skins 20 to 23, one for each way to pay.
        buttons.push_back(Make(index));
        buttons.back()->Load(lamp, Skin(20 + index), index);
    }
    // Reloading starts only after all four are loaded, so an id given twice or lost on the second
    // pass would show in the list or in the log.
    for (ChooseDecorButton* button : buttons)
        button->Reload();
    std::vector<std::string> ids;
    for (ChooseDecorButton* button : buttons)
        ids.push_back(button->GetComponent<TutorialUiElement>()->id);
    // Index 0 gives "4", index 1 gives "5" and index 2 gives "6"; the fourth button gets no id.
    EXPECT_EQ(ids, (std::vector<std::string>{"4", "5", "6", ""}));
    for (const auto& entry : log.entries)
        EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
    // DecorId() gives the id of the skin, 21, and not the catalogue's decorId, which is 1 for all
    // four.
    EXPECT_EQ(buttons[1]->DecorId(), 21);
    // The price is the count from the payment data, here 3 adverts; the bank id below is read from
    // the purchase look.
    EXPECT_EQ(buttons[1]->PriceCount(), 3);
    EXPECT_EQ(buttons[3]->BankId(), 5);
    EXPECT_EQ(buttons[1]->SkinType, ESkinType::Ads);
}

TEST_F(ChooseDecorButtonTest, AMissingPreviewShowsTheDownloadMarkWhileDownloadsArePaused)
{
    Online online;
    AssetsManager assets;
    struct Case {
        bool paused;
        bool download;
        bool loader;
    };
    // The two marks exclude each other: paused downloads show the download mark, running ones the
    // loader.
    for (const Case c : {Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(c.paused);
        assets.SetDownloadIsPaused(c.paused);
        ChooseDecorButton* button = Make();
        button->Load(lamp, Skin(22), 0);
        EXPECT_FALSE(button->IsBundleReady) << "no package serves the preview here";
        EXPECT_FALSE(Shown(parts.back().decorIcon));
        EXPECT_EQ(parts.back().downloadIcon->ActiveSelf(), c.download);
        EXPECT_EQ(parts.back().loaderIcon->ActiveSelf(), c.loader);
    }
}

TEST_F(ChooseDecorButtonTest, TheThirdButtonPopsInAfterItsDelay)
{
    ChooseDecorButton* button = Make(2);
    button->Load(lamp, Skin(20), 2);
    // Lets the new button run a frame before its scale is set by hand, so start-up work can't
    // overwrite the zero.
    Frames(1);
    Engine::Transform& background = parts.back().background->GetTransform();
    background.SetLocalScale({0.0f, 0.0f, 0.0f});
    button->PrepareForAnimation(2);
    EXPECT_FLOAT_EQ(button->Delay(), 0.16f);
    button->Show();
    // 15 frames of 0.01 s make 0.15 s, just short of the 0.16 s delay, so the scale must still be
    // exactly 0.
    Frames(15, 0.01f);
    EXPECT_EQ(background.LocalScale().x, 0.0f) << "still waiting at 0.15 s";
    // 18 more frames bring the total to 0.33 s, which leaves 0.17 s after the delay for the pop-in
    // to finish.
    Frames(18, 0.01f);
    EXPECT_FLOAT_EQ(background.LocalScale().x, 1.0f);
    // The sparkles are checked only after this call, which marks the button as shown.
    button->SetShown();
    EXPECT_TRUE(parts.back().particles[0]->ActiveSelf());
    button->Hide();
    // Checked before any further frame: the sparkles go out at once, while the scale takes the
    // frames below to return to 0.
    EXPECT_FALSE(parts.back().particles[0]->ActiveSelf()) << "hiding puts the sparkles out";
    Frames(33, 0.01f);
    EXPECT_FLOAT_EQ(background.LocalScale().x, 0.0f);
}

} // namespace

} // namespace ChooseDecorButtonTests
