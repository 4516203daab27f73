/*
 * Lays out the game's buttons and badges on one canvas, each in a chosen state, and renders them
 * to a single picture. The fixture builds decor buttons from named sprites on a grid and keeps
 * their parts, so that previews can be put in and padlocks checked. The test swaps its own advert
 * controller into the shared player, loads the looks while switching the advert and download
 * states between them, and swaps the old controller back after the shot. The order of those
 * switches decides what each button shows.
 */
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Core/Color.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Buttons/BankTextButton.h"
#include "Game/UI/Buttons/ChooseDecorButton.h"
#include "Game/UI/Buttons/IconButton.h"
#include "Game/UI/Buttons/ToggleSlideButton.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Support/ChooseDecorPanel.h"
#include "Support/ShippedUiWorld.h"
#include "Support/TestAdverts.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameButtonsShotTests {

namespace {

using namespace Norvellan;
using Game::LevelConditionItem;

// No skin names a bundle, so the preview pictures are put in by hand. Skins 30 and 31 are free, 32
// and 33 cost two adverts each, 34 and 36 cost coins and 35 is a purchase.
constexpr const char* SHOT_DECOR = R"({
    "decor":[{"id":1,"scenePath":"Location/Hall/Lamp","roomId":1}],
    "decorSkins":[
      {"id":30,"decorId":1,"systemId":"Var_1","paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"none"}}}},
      {"id":31,"decorId":1,"systemId":"Var_2","paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"none"}}}},
      {"id":32,"decorId":1,"systemId":"Var_3","paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"ads","data":{"count":2}}}}},
      {"id":33,"decorId":1,"systemId":"Var_4","paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"ads","data":{"count":2}}}}},
      {"id":34,"decorId":1,"systemId":"Var_5","paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"coins","data":{"count":50}}}}},
      {"id":35,"decorId":1,"systemId":"Var_6","paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"inapp","data":{"count":1,"bankId":5}}}}},
      {"id":36,"decorId":1,"systemId":"Var_7","paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"coins","data":{"count":80}}}}}]})";

// Reports a connection at all times, so the loader and download marks don't depend on the
// machine's network.
class ShotOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};


// The game's buttons in their states on a UI canvas, drawn offscreen.
class GameButtonsShotTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal failure in GoogleTest only leaves the function it happens in, so the base SetUp
        // can fail and still return here. Going on would build a canvas on a world that isn't
        // ready.
        if (HasFatalFailure())
            return;
        Start();
        canvas = CreateCanvas();
        // A plain backdrop, laid down before any button is added.
        auto* back = Layer("Back", *canvas)->GetGameObject().AddComponent<Engine::Image>();
        back->SetColor({0.42f, 0.56f, 0.78f, 1.0f});
    }
    void TearDown() override
    {
        // The libraries are shared by the whole process, so this catalogue must not remain for the
        // next test.
        Game::LibraryList::Instance().ClearData();
        ShippedUiWorld::TearDown();
    }
    Engine::Image* Picture(const char* name, Engine::Transform& parent, Engine::Vector2 at, Engine::Vector2 size,
                           const char* sprite)
    {
        // A null sprite name leaves the image without a sprite. The decor icon and the badge start
        // that way, and get theirs later from Preview and from the presets.
        auto* image = LevelConditionItem::MakeRect(name, parent, at, size)->GetGameObject().AddComponent<Engine::Image>();
        if (sprite)
            image->SetSprite(ui->GetSprite(sprite, true));
        return image;
    }
    Engine::Text* Label(Engine::Transform& parent, Engine::Vector2 at, Engine::Vector2 size, const std::string& text,
                        int fontSize)
    {
        auto* label = LevelConditionItem::MakeRect("Label", parent, at, size)->GetGameObject().AddComponent<Engine::Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        // Centred in its rectangle, so a label with a zero offset sits in the middle of its
        // parent.
        label->SetAlignment(Engine::ETextAnchor::MiddleCenter);
        label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        return label;
    }
    Game::ChooseDecorButton* DecorButton(int index)
    {
        // Six columns, 180 apart: index 0 is at x -450 and index 5 at 450, both at y 220. Index 6
        // wraps to x -450 at y 40.
        const float x = -450.0f + 180.0f * (index % 6);
        const float y = index < 6 ? 220.0f : 40.0f;
        Engine::RectTransform* root = LevelConditionItem::MakeRect("ChooseDecorButton", *canvas, {x, y}, {150.0f, 150.0f});
        root->GetGameObject().AddComponent<Engine::Button>();
        auto* button = root->GetGameObject().AddComponent<Game::ChooseDecorButton>();
        Game::ChooseDecorButton::Template refs;
        refs.background = Picture("Background", *root, {}, {150.0f, 150.0f}, "ui-variant-normal");
        refs.decorIcon = Picture("DecorIcon", *root, {0.0f, -4.0f}, {92.0f, 92.0f}, nullptr);
        refs.loaderIcon = &Picture("Loader", *root, {}, {80.0f, 80.0f}, "ui-loading-ring")->GetGameObject();
        refs.downloadIcon = &Picture("Download", *root, {}, {80.0f, 80.0f}, "ui-mark-download")->GetGameObject();
        refs.ico = Picture("Ico", *root, {52.0f, 52.0f}, {48.0f, 48.0f}, nullptr);
        refs.lockIcon = &Picture("Lock", *root, {52.0f, 14.0f}, {44.0f, 44.0f}, "ui-padlock")->GetGameObject();
        // Starts hidden, so a padlock in the picture was put there by Load.
        refs.lockIcon->SetActive(false);
        refs.particles = {&Picture("Sparkle", *root, {-52.0f, 52.0f}, {32.0f, 32.0f}, "ui-sparkle")->GetGameObject()};
        // The order matters: the button picks its badge by position, with advert at 0, coins at 1
        // and purchase at 2.
        refs.paidDesignPresets = {{nullptr, ui->GetSprite("ui-badge-advert", true)},
                                  {nullptr, ui->GetSprite("ui-badge-coins", true)},
                                  {nullptr, ui->GetSprite("ui-badge-purchase", true)}};
        refs.normalBackground = ui->GetSprite("ui-variant-normal", true);
        refs.chosenBackground = ui->GetSprite("ui-variant-chosen", true);
        button->SetTemplate(refs);
        // Copies pointers, not parts, so changes made through this list show on the live button.
        // The list's size is also the index of the next button.
        decorParts.push_back(refs);
        return button;
    }
    // The package's preview picture as it arrives: the marks make way for it.
    void Preview(int index, const char* sprite)
    {
        // The index is not checked, so the button must have been built before this is called.
        const auto& refs = decorParts[index];
        refs.decorIcon->SetSprite(ui->GetSprite(sprite, true));
        refs.decorIcon->GetGameObject().SetActive(true);
        refs.loaderIcon->SetActive(false);
        refs.downloadIcon->SetActive(false);
    }

    Engine::RectTransform* canvas = nullptr;
    std::vector<Game::ChooseDecorButton::Template> decorParts;
};

TEST_F(GameButtonsShotTest, TheButtonsInTheirStates)
{
    std::shared_ptr<Game::LibrariesData> document = Game::LibrariesData::FromJson(SHOT_DECOR);
    for (const auto& library : Game::LibraryList::Instance().Items())
        library->Load(*document);
    // Set up completely before it goes into the player, so buttons never meet a controller without
    // data or network.
    auto ads = std::make_unique<Game::GameAdsController>();
    ads->ReloadData(Game::Player::Instance()->GetData());
    TestSupport::TestAdverts adverts;
    adverts.Offer({{Game::EAdsPlace::Decor_Panel}});
    TestSupport::TestAdverts::ServerTime(1'700'000'000);
    TestSupport::TestAdverts::Connect(*ads);
    TestSupport::TestAdverts::Network().SetLoaded(false);
    // After the swap the local pointer owns the player's former controller, which the last line of
    // the test puts back.
    Game::Player::Instance()->Ads.swap(ads);

    // Top row: chosen, normal, advert without an advert ready (padlock),
    // advert ready, coins, purchase. Second row: loader and download mark.
    Game::SceneDecor lamp;
    lamp.ScenePath = "Location/Hall/Lamp";
    Game::DecorSkinLibrary& skins = *Game::DecorSkinLibrary::Instance();
    TestSupport::ChooseDecorPanel panel;
    // The panel marks its first look as chosen, which gives the chosen and normal backgrounds side
    // by side. The third, skin 32, loads while no advert is ready and so gets the padlock.
    panel.Load(lamp, {skins.GetItem(30), skins.GetItem(31), skins.GetItem(32)},
               [this](int index) { return DecorButton(index); }, Game::Player::Instance()->Ads.get());
    // Only the state changes and no loaded event is raised, so skin 32 keeps its padlock while
    // skin 33, loaded from here on, has none.
    TestSupport::TestAdverts::Network().SetLoaded(true);
    for (int id : {33, 34, 35}) {
        Game::ChooseDecorButton* button = DecorButton(static_cast<int>(decorParts.size()));
        // DecorButton has just added an entry, so size minus one is this button's own index: with
        // three entries before, it is built as 3, the size becomes 4, and 4 - 1 = 3 is passed.
        button->Load(lamp, skins.GetItem(id), static_cast<int>(decorParts.size()) - 1);
    }
    const char* previews[] = {"ui-icon-flower", "ui-icon-bush", "ui-icon-blanket", "ui-icon-wallpaper",
                              "ui-icon-parquet", "ui-icon-jam"};
    // Runs after loading, because Load decides which mark is visible and Preview then hides both.
    for (int i = 0; i < 6; ++i)
        Preview(i, previews[i]);
    ShotOnline online;
    Game::AssetsManager assets;
    // Neither button gets a preview, so the marks stay visible: the loader while downloads run,
    // then the download mark once they are paused.
    for (bool paused : {false, true}) {
        assets.SetDownloadIsPaused(paused);
        Game::ChooseDecorButton* button = DecorButton(static_cast<int>(decorParts.size()));
        button->Load(lamp, skins.GetItem(36), 6);
    }
    // Buttons 2 and 3 have the same price and differ only in whether an advert was ready when they
    // were loaded.
    EXPECT_TRUE(decorParts[2].lockIcon->ActiveSelf());
    EXPECT_FALSE(decorParts[3].lockIcon->ActiveSelf());
    EXPECT_FALSE(decorParts[0].ico->GetGameObject().ActiveSelf());
    // A plain picture, not a button, placed in the last column of the second row, where index 11
    // would fall.
    Picture("Locked", *canvas, {450.0f, 40.0f}, {150.0f, 150.0f}, "ui-variant-locked");

    // Bottom row: the toggle on and off, a price waiting for the store, an
    // icon button, the count and unlimited badges.
    for (bool on : {true, false}) {
        Engine::RectTransform* root = LevelConditionItem::MakeRect("Toggle", *canvas, {on ? -480.0f : -340.0f, -200.0f},
                                                                   {112.0f, 56.0f});
        root->GetGameObject().AddComponent<Engine::Button>();
        auto* toggle = root->GetGameObject().AddComponent<Game::ToggleSlideButton>();
        // Both toggles are built with the "on" track and the knob at the right, so the look of the
        // off one has to come from SetIsToggled(false).
        Engine::Image* track = Picture("Track", *root, {}, {112.0f, 56.0f}, "ui-toggle-on");
        Engine::Image* knob = Picture("Knob", *root, {28.0f, 0.0f}, {52.0f, 52.0f}, "ui-toggle-knob");
        // Empty rectangles that only mark the knob's two end positions, 28 to either side of the
        // centre.
        Engine::RectTransform* left = LevelConditionItem::MakeRect("Left", *root, {-28.0f, 0.0f}, {});
        Engine::RectTransform* right = LevelConditionItem::MakeRect("Right", *root, {28.0f, 0.0f}, {});
        toggle->SetTemplate({track, knob, ui->GetSprite("ui-toggle-on", true), ui->GetSprite("ui-toggle-off", true),
                             left, right});
        toggle->SetIsToggled(on);
    }
    Engine::RectTransform* buy = LevelConditionItem::MakeRect("BuyBtn", *canvas, {-150.0f, -200.0f}, {190.0f, 72.0f});
    buy->GetGameObject().AddComponent<Engine::Button>();
    auto* bank = buy->GetGameObject().AddComponent<Game::BankTextButton>();
    Engine::Image* face = Picture("Face", *buy, {}, {190.0f, 72.0f}, "ui-button");
    // Sliced drawing keeps the corners of the sprite undistorted when it is stretched to 190 by
    // 72.
    face->SetType(Engine::Image::EType::Sliced);
    Engine::Image* spinner = Picture("Loading", *buy, {}, {60.0f, 60.0f}, "ui-bank-spinner");
    // Hidden by hand first, so a spinner in the picture comes from BeginShowWaitingConnectionIcon
    // below.
    spinner->GetGameObject().SetActive(false);
    bank->SetTemplate({true, static_cast<Engine::RectTransform*>(&spinner->GetTransform()),
                       Label(*buy, {}, {190.0f, 72.0f}, "$4.99", 30), nullptr});
    bank->BeginShowWaitingConnectionIcon();

    Engine::RectTransform* iconRoot = LevelConditionItem::MakeRect("IconBtn", *canvas, {40.0f, -200.0f}, {96.0f, 96.0f});
    iconRoot->GetGameObject().AddComponent<Engine::Button>();
    auto* icon = iconRoot->GetGameObject().AddComponent<Game::IconButton>();
    icon->SetTemplate({Picture("Icon", *iconRoot, {}, {64.0f, 64.0f}, "ui-icon-shop"),
                       Picture("Background", *iconRoot, {}, {96.0f, 96.0f}, "ui-panel"), nullptr});
    // Goes through the same prepare and show steps as an animated entry, so the icon needs the
    // frames run below before it is drawn.
    icon->PrepareForAnimation(1);
    icon->Show();

    // The remaining badges are still pictures with no button behind them. The count's label is a
    // child of its badge, so a zero offset centres the "3" on it.
    Engine::Image* count = Picture("Count", *canvas, {200.0f, -200.0f}, {64.0f, 64.0f}, "ui-badge-count");
    Label(count->GetTransform(), {}, {64.0f, 64.0f}, "3", 30);
    Picture("Infinite", *canvas, {300.0f, -200.0f}, {64.0f, 64.0f}, "ui-badge-infinite");
    Picture("Advert", *canvas, {380.0f, -200.0f}, {64.0f, 64.0f}, "ui-badge-advert");
    Picture("Coins", *canvas, {460.0f, -200.0f}, {64.0f, 64.0f}, "ui-badge-coins");

    // Gives the icon's entry and the waiting spinner some frames to advance before the picture is
    // taken.
    Frames(12);
    // Checks only that a picture was produced; its content is not compared with anything. The
    // expectations above cover the padlocks and the free look's missing badge.
    EXPECT_NE(Shot("game-buttons.png"), nullptr);
    // Puts the player's own controller back, so the one made here is destroyed with the local
    // pointer and does not stay in the shared player.
    Game::Player::Instance()->Ads.swap(ads);
}

} // namespace

} // namespace GameButtonsShotTests
