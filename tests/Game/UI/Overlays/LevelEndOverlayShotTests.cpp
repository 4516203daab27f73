/*
 * Runs the level-end overlays frame by frame on the shipped UI package and checks what they show,
 * pay, log and leave behind. The fixture starts the world and hands the tests a game UI
 * controller. A test typically opens an overlay through the overlay manager, casts the opened one
 * to its concrete type, steps some frames, taps its hider where the overlay waits for a tap, and
 * expects the done callback. Money, boosts, events and passes live on one player for the length of
 * a test, so amounts are mostly compared as differences and the order of cases matters.
 */
#include "Animation/Animator.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Library/Catalogues/LevelHardnessLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/SilentLevelSoundSource.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/DoggyBankLevelOverlay.h"
#include "Game/UI/Overlays/EventLevelWinOverlay.h"
#include "Game/UI/Overlays/LevelDoneAdOverlay.h"
#include "Game/UI/Overlays/LevelWinOverlay.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Transitions/BattlePassTicketPartLayout.h"
#include "Game/UI/Transitions/BattlePassTicketTransitions.h"
#include "Game/UI/Transitions/DoggyBankLevelTransition.h"
#include "Game/UI/Transitions/EventLevelWinTransition.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/DoggyBankOffer.h"
#include "Support/ShippedLocale.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Graphic.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace LevelEndOverlayShotTests {

namespace {

using namespace Norvellan;

// The level-end overlays of the shipped UI package over a board drawn from
// the shipped board sprites, rendered offscreen mid-show.
class LevelEndOverlayShotTest : public TestSupport::ShippedUiWorld {
protected:
    // An odd count, so the middle cell (index 4) sits on the field's centre and the offsets run
    // from -4 to 4 cells.
    static constexpr int BOARD_SIZE = 9;
    // The distance between cell centres: nine cells make a field of 630 x 630, with centres from
    // -280 to 280 on both axes.
    static constexpr float CELL = 70.0f;

    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the game UI would be built on a world that isn't ready. The controller then stays null,
        // which TearDown allows for.
        if (HasFatalFailure())
            return;
        Start();
        controller = CreateGameUi();
        controller->Activate();
    }
    void TearDown() override
    {
        // The ticket test installs a factory that captures its fixture. It is set on the class,
        // not on one pass, so it could outlast the fixture and be called with a pointer to a
        // destroyed one. For tests that set none, this just clears it again.
        Game::BattlePass::SetTicketsTransitionFactory(nullptr);
        // Null when SetUp stopped early. The game UI is disposed of and released before the
        // board's assets, and before the base class takes down the world it was built in.
        if (controller)
            controller->Dispose();
        controller.reset();
        board.reset();
        ShippedUiWorld::TearDown();
    }

    // A 9 x 9 board of the first skin's cells with plain tiles, under the UI.
    void DrawBoard()
    {
        // Kept in a member, because Image reads its sprites from this factory and the tests go on
        // showing the board after the method returns.
        board = Core::AssetFactory::Create(Core::LocalAssetBundleLoader::Create(M3_PACKAGE));
        // Loading moves on as frames run, so the wait has to step the world. It ends on success,
        // on a bundle error or after 300 frames; the ASSERT below lets just the first of these
        // through.
        for (int i = 0; i < 300 && !board->BundleIsReady() && !board->BundleIsError(); ++i)
            Frames(1);
        ASSERT_TRUE(board->BundleIsReady());
        bool preloaded = false;
        board->PreloadAllAtlases([&preloaded] { preloaded = true; });
        // The same kind of wait for the atlases, whose end is reported by the callback. The cap
        // keeps a callback that doesn't come from hanging the test run.
        for (int i = 0; i < 300 && !preloaded; ++i)
            Frames(1);
        Engine::GameObject* canvas = Engine::GameObject::Find("UICanvas");
        ASSERT_NE(canvas, nullptr);
        Engine::RectTransform* field = Game::LevelConditionItem::MakeRect("Board", canvas->GetTransform(), {120.0f, 0.0f},
                                                                          {CELL * BOARD_SIZE, CELL * BOARD_SIZE});
        // First among the canvas's children, so it is drawn before its siblings and the overlays
        // appear over it.
        field->SetSiblingIndex(0);
        const char* colours[] = {"red", "orange", "yellow", "green", "blue", "purple"};
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int column = 0; column < BOARD_SIZE; ++column) {
                // Row 0 is the top row and y grows upwards: row 0, column 0 lands at (-280, 280),
                // and row 8, column 8 at (280, -280).
                const Engine::Vector2 at{(column - 4) * CELL, (4 - row) * CELL};
                // The parity of row plus column gives the chequered pattern. At 71 units on a
                // pitch of 70, neighbouring cells overlap slightly, so no seam shows between them.
                Image(*field, "board-skin1-" + std::to_string((row + column) % 2), at, CELL + 1.0f);
                // A fixed formula instead of random tiles keeps the picture the same from run to
                // run. Row 0 alternates red and green (0, 3, 6 % 6 = 0), and row 1 begins orange,
                // purple, green (7 % 6 = 1, 11 % 6 = 5, 15 % 6 = 3). At 63 units a tile leaves the
                // rim of its cell visible.
                Image(*field, std::string("simpleTile-") + colours[(row * 7 + column * 3 + row * column) % 6], at, CELL * 0.9f);
            }
    }
    // Adds one square picture under parent at the given offset. The board factory must have its
    // bundle and atlases loaded, which DrawBoard waits for before the first call.
    void Image(Engine::RectTransform& parent, const std::string& sprite, Engine::Vector2 at, float size)
    {
        auto* image = Game::LevelConditionItem::MakeRect("Cell", parent, at, {size, size})->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(board->GetSprite(sprite, true));
    }

    static constexpr const char* M3_PACKAGE = "m3/main-6e91";
    std::unique_ptr<Game::GameUIController> controller;
    std::shared_ptr<Core::AssetFactory> board;
};

// Gives the bank its numbers by hand (200 of 500 coins and a reward of 160), so the test sets up
// no offer. The shown count is then read twice: after 70 frames, with some coins landed, and after
// 190 in all, when it must equal the stored total.
TEST_F(LevelEndOverlayShotTest, TheDoggyBanksFillBarClimbsWithTheLandingCoins)
{
    DrawBoard();
    // An ASSERT inside DrawBoard returns from that helper alone, so the test has to stop here
    // itself.
    if (HasFatalFailure())
        return;
    Game::LevelLibItem level;
    level.hardness = static_cast<std::int32_t>(Game::ELevelHardness::Medium);
    controller->OverlayManager().ShowDoggyBankLevelOverlay(&level, [] {});
    // The manager hands back the base type. The cast gives null when no overlay or one of another
    // type is open, so the ASSERT also checks that the right overlay came up.
    auto* bank = dynamic_cast<Game::DoggyBankLevelOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(bank, nullptr);
    bank->SetBank(200, 500);
    Game::Drops reward;
    reward.money.push_back(std::make_shared<Game::MoneyDropItem>(Game::DoggyBankLevelTransition::COIN_CURRENCY, 160));
    bank->SetLevelReward(reward, 8);
    const int target = bank->BankCoins();
    // Guards the checks below: with a target of 200 the bar would have nothing to climb, and the
    // last comparison could pass without a coin landing.
    ASSERT_GT(target, 200);
    Frames(70);
    EXPECT_GT(bank->ShownCoins(), 200) << "some coins have landed";
    EXPECT_NE(Shot("doggy-bank-level-filling.png"), nullptr);
    Frames(120);
    EXPECT_EQ(bank->ShownCoins(), target);
}

// The bank takes the level's own coins as well as its hardness's, times the
// offer's multiplier, and shows "Full" once full, in the player's language.
TEST_F(LevelEndOverlayShotTest, TheDoggyBankAddsTheLevelsOwnCoinsAndEndsFull)
{
    Game::LevelLibItem level; // a fresh item: a copy would keep the drops it had read
    level.id = 101;
    level.hardness = Game::LevelLibrary::Instance()->GetItem(101)->hardness; // easy: 10 coins
    level.drop
        = {nlohmann::json::parse(R"({"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}})").get<Game::DropData>()};
    // The level brings (10 + 5) x 2 = 30 coins, the 2 being the offer's multiplier: 400 in the
    // bank becomes 430. From 990 the sum would be 1020, so the bank stops at its size of 1000 and
    // the text turns from "430 / 1000" style into the word for full.
    const struct {
        const char* locale;
        const char* what;
        int inBank;
        int stored;
        const char* shown;
    } cases[] = {{"de", "fills it", 990, 1000, "Voll"},
                 {"en", "room for all", 400, 430, "430 / 1000"},
                 {"en", "fills it", 990, 1000, "Full"}};
    // The texts stay loaded to the test's end: the locale reads into them.
    std::shared_ptr<Game::LibrariesData> texts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The new texts are loaded before the assignment lets go of the previous ones, and before
        // the overlay opens, so that it shows its count in this case's language.
        texts = TestSupport::LoadShippedLocale(c.locale);
        Game::BankLibItem item;
        Game::DoggyBankSpecialOfferController& bank = TestSupport::RunDoggyBank(*player, item, c.inBank);
        int done = 0;
        controller->OverlayManager().ShowDoggyBankLevelOverlay(&level, [&] { ++done; });
        auto* overlay = dynamic_cast<Game::DoggyBankLevelOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
        ASSERT_NE(overlay, nullptr) << c.what;
        EXPECT_EQ(overlay->BankCoins(), c.stored) << c.what;
        // Long enough for the coins to land and for the overlay to close itself, as no tap is sent
        // here.
        Frames(240);
        ASSERT_EQ(done, 1) << c.what;
        EXPECT_EQ(bank.CollectedCoinCount(), c.stored) << c.what;
        EXPECT_EQ(overlay->CountText()->GetText(), c.shown) << c.what;
        // The offer points at this round's item: it goes with it.
        player->SpecialOffers->SetOffer(Game::BankType::DoggyBank, nullptr, false);
    }
    // A level of no known hardness brings nothing and stops nothing.
    Game::BankLibItem item;
    TestSupport::RunDoggyBank(*player, item, 400);
    Game::LevelLibItem unknown;
    unknown.hardness = 0;
    int done = 0;
    // The throw check covers the opening itself. The frames after it check that an overlay with
    // nothing to add still closes and reports done once, with the bank left at its 400 coins.
    EXPECT_NO_THROW(controller->OverlayManager().ShowDoggyBankLevelOverlay(&unknown, [&] { ++done; }));
    auto* overlay = dynamic_cast<Game::DoggyBankLevelOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->BankCoins(), 400);
    Frames(240);
    EXPECT_EQ(done, 1);
    // Both calls come while the locals are still alive: the offer points at item, and the locale
    // reads into texts.
    player->SpecialOffers->SetOffer(Game::BankType::DoggyBank, nullptr, false);
    Game::LocaleLibrary::Instance()->Clear();
}

// Catches the bank with its coins in flight and then opens the advert from the same manager, so
// the advert is also checked as an overlay that follows another.
TEST_F(LevelEndOverlayShotTest, ThePiggyBankAndTheAdvertOverlaysMidShow)
{
    DrawBoard();
    if (HasFatalFailure())
        return;
    Game::LevelLibItem level;
    level.hardness = static_cast<std::int32_t>(Game::ELevelHardness::Medium);
    int bankDone = 0;
    controller->OverlayManager().ShowDoggyBankLevelOverlay(&level, [&] { ++bankDone; });
    auto* bank = dynamic_cast<Game::DoggyBankLevelOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->BankTransition()->DropPerCount(), 8);
    // Chosen so that coins are in the air. Much later they would have landed, and the size check
    // below would have nothing to measure.
    Frames(38);
    EXPECT_GT(bank->BankTransition()->FlyingCoins(), 0u);
    // Scaled up as they leave, the flying coins still look the size of the panel's coin.
    const Game::DoggyBankLevelTransition::Parts& parts = bank->BankTransition()->BoundParts();
    ASSERT_NE(parts.coinShiny, nullptr);
    const float iconSize = static_cast<Engine::RectTransform&>(parts.coinShiny->GetTransform()).SizeDelta().x;
    int coins = 0;
    for (int i = 0; i < parts.coinPanel->ChildCount(); ++i) {
        // The panel can hold children other than the flying coins, so those are told apart by
        // name. The count after the loop fails the test if the name matched nothing, since the
        // loop would then have compared nothing.
        auto* coin = static_cast<Engine::RectTransform*>(parts.coinPanel->GetChild(i));
        if (coin->GetGameObject().Name() != "HudDrop")
            continue;
        ++coins;
        // Size times scale is what the player sees: a coin of half the icon's width passes at a
        // scale of 2. The tolerance of half a unit takes up rounding in the animated scale.
        EXPECT_NEAR(coin->SizeDelta().x * coin->LocalScale().x, iconSize, 0.5f);
    }
    EXPECT_GT(coins, 0);
    EXPECT_NE(Shot("doggy-bank-level.png"), nullptr);
    // By 158 frames in all, the last coins have landed and the bank has closed by itself, which
    // leaves the manager free for the advert.
    Frames(120);
    EXPECT_EQ(bankDone, 1);

    int advertDone = 0;
    controller->OverlayManager().ShowLevelDoneAdOverlay([&] { ++advertDone; });
    Frames(20);
    EXPECT_NE(Shot("level-done-ad.png"), nullptr);
    auto* advert = dynamic_cast<Game::LevelDoneAdOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(advert, nullptr);
    // The back key closes it once its close button has come, after the configured delay.
    for (int i = 0; i < 600 && !advert->CloseButton()->GetGameObject().ActiveInHierarchy(); ++i)
        Frames(1);
    advert->HandleEscapeClick();
    Frames(40);
    EXPECT_EQ(advertDone, 1);
}

// Follows the event win screen from its opening to its end: 75 frames of showing, the tap, then
// checks at 30, 45 and 105 frames after it. These numbers are tied to the lengths of the shipped
// clips and flights, so a change of timing there can fail the test.
TEST_F(LevelEndOverlayShotTest, TheEventLevelWinScreenMidShowThenItsFlightsOnATap)
{
    DrawBoard();
    if (HasFatalFailure())
        return;
    int done = 0;
    controller->OverlayManager().ShowEventLevelWinOverlay([&] { ++done; });
    auto* overlay = dynamic_cast<Game::EventLevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(overlay, nullptr);
    Game::EventLevelWinTransition* win = overlay->WinTransition();
    // Null when the overlay has no screen from the UI package. The rest of the test reads that
    // screen's parts, so it can't go on without one.
    ASSERT_NE(win, nullptr) << "the screen comes from the shipped package";
    Frames(15);
    EXPECT_NE(Shot("event-level-win-mid-show.png"), nullptr);
    Frames(60);
    EXPECT_NE(Shot("event-level-win.png"), nullptr);
    const Game::EventLevelWinTransition::Parts& parts = win->GetParts();
    // The name of the state on the part's first animator layer. It tells which clip a part is in,
    // not whether the clip has ended.
    auto state = [](Game::UiTransition* part) { return part->Animator()->GetCurrentAnimatorStateInfo(0).name; };
    EXPECT_EQ(state(parts.rewardTransition), "Show") << "the reward follows the coin panel's clip";

    // A click on the hider stands for the player's tap to continue. It starts the two flights; the
    // hide clips and the done callback follow later.
    overlay->Hider().OnPointerClick();
    EXPECT_EQ(overlay->FlightsInAir(), 2u) << "the coins and the event's points";
    Frames(30);
    // The callback must not come while the screen still has flights and hide clips to play, or the
    // game would move on under a visible overlay.
    EXPECT_EQ(done, 0);
    Frames(15);
    EXPECT_EQ(overlay->FlightsInAir(), 0u);
    EXPECT_EQ(state(parts.title), "Hide");
    EXPECT_EQ(state(parts.hardTransition), "Hide");
    EXPECT_EQ(state(parts.moneyTransition), "Hide");
    EXPECT_EQ(state(parts.charTransition), "Hide");
    Frames(60);
    EXPECT_EQ(done, 1);
    // The overlay is switched off, not destroyed, so the pointer can still be read after done.
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
}

// Shows the win twice with a different pass, so a ticket part kept from the first show would count
// the wrong pass and fail the second case.
TEST_F(LevelEndOverlayShotTest, EachWonLevelCountsTheTicketsOfThePassRunningThen)
{
    struct Case {
        int earned;
        const char* counted;
    };
    // The parts as the game lays them out, from this world's UI package.
    Game::BattlePass::SetTicketsTransitionFactory([this](Game::BattlePass& pass, Engine::Transform* parent) {
        return Game::BattlePassTicketPartLayout::Build(*ui, *parent, pass);
    });
    // Over the fixture's 4 tickets inside stage 2; the second pass replaces the first.
    for (const Case c : {Case{3, "7/10"}, Case{5, "9/10"}}) {
        SCOPED_TRACE(c.earned);
        // Added before the show, because the win screen gets its ticket part for the pass that is
        // running when it opens.
        player->BattlePassController->AddBattlePass(Game::StandInBattlePass::OverFixture(c.earned));
        int done = 0;
        controller->OverlayManager().ShowLevelWinOverlay([&] { ++done; });
        auto* overlay = dynamic_cast<Game::LevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(overlay->WinTransition(), nullptr);
        Frames(60);
        auto* part = dynamic_cast<Game::BattlePassTicketTransition*>(overlay->WinTransition()->RegularBattlePassTransition());
        ASSERT_NE(part, nullptr);
        // The part first shows the tickets just earned. After the tap they are counted into the
        // bar on top of the fixture's 4: 4 + 3 gives 7/10, and 4 + 5 gives 9/10.
        EXPECT_EQ(part->GetParts().ticketsCount->GetText(), std::to_string(c.earned));
        overlay->Hider().OnPointerClick();
        Frames(240);
        EXPECT_EQ(part->GetParts().progreeBarLabel->GetText(), c.counted);
        EXPECT_EQ(done, 1) << "the hide waits for the tickets and ends";
    }
}

// An online check that answers yes whatever the machine's network is, so the results don't depend
// on it. A test holds one as a local for its whole length and doesn't call it by name.
class WinKeysOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// A match-3 scene over an empty board: the win overlays read the played level and round from it.
struct PlayedScene {
    // Static, because it runs as the initialiser of the references member, while the struct is
    // still being built.
    static Game::Match3SceneReferences Board()
    {
        Game::Match3SceneReferences references;
        references.board = Engine::GameObject::Create("Board");
        references.boardLayers = Game::Match3SceneReferences::BoardLayers::Build(references.board->GetTransform());
        references.poolContainer = &Engine::GameObject::Create("Pools")->GetTransform();
        return references;
    }

    // The bonus level played on the shipped coin board; its coin mech.
    Match3::CoinMech* PlayBonusCoinBoard(Game::LevelLibItem& bonus)
    {
        // Writes into the caller's item and hands it to the scene by pointer. Callers therefore
        // declare the item before their PlayedScene, so that it is destroyed after the scene. The
        // id is left to the caller.
        bonus.hardness = static_cast<std::int32_t>(Game::ELevelHardness::BonusLevel);
        bonus.file = "coins-8x8.json";
        // The order counts: the level and the importer for its board file are set first,
        // PrepareLevel then works from both, and the seed and the round's load need the level it
        // has prepared.
        scene.SetLevelToPlay(&bonus, {}, false, nullptr);
        scene.SetLevelImporter(Match3Core::LevelImporterFactory::CreateImporterFromFile(
            std::string(QM_SOURCE_DIR) + "/content/levels/" + bonus.file));
        scene.PrepareLevel();
        // A fixed seed makes the random choices on the board the same in each run.
        scene.Level().LoadRandomSeed(1);
        // Load reports success as 0. On another result, or on a board without a coin mech, the
        // caller gets null and must check for it before setting the harvested count.
        return scene.LevelRound().Load(scene.Level()) == 0 ? scene.LevelRound().FindMech<Match3::CoinMech>() : nullptr;
    }

    // Members are built in this order and destroyed in reverse. The scene takes control and
    // references in its constructor, so both have to stand above it.
    Match3::M3 engine;
    Game::ControlLibraryClient control;
    Game::Match3SceneReferences references = Board();
    Game::Match3Scene scene{control, [] { return std::make_unique<Game::SilentLevelSoundSource>(); }, references};
};

// The object of that name anywhere below the transform; none without one.
Engine::Transform* FindBelow(Engine::Transform& root, const std::string& name)
{
    // Searches depth first: a child's whole subtree comes before its next sibling, so among
    // several objects of one name the first in that order wins. Inactive objects are found too,
    // which the check of the double keys badge relies on. The root's own name is not compared.
    for (int i = 0; i < root.ChildCount(); ++i) {
        Engine::Transform* child = root.GetChild(i);
        if (child->GetGameObject().Name() == name)
            return child;
        if (Engine::Transform* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

// The pictures below the transform still drawn: active, at a scale that shows.
void CollectDrawn(Engine::Transform& root, std::vector<std::string>& drawn)
{
    // An inactive object hides its whole subtree, so the walk stops here, and the object's own
    // flag is enough at each step down. The parents of the transform first passed in are not
    // looked at.
    if (!root.GetGameObject().ActiveSelf())
        return;
    // The lossy scale includes that of the parents, so a parent shrunk to 0 on x or y rules out
    // the pictures below it as well. Colour and alpha play no part: a fully transparent graphic
    // still counts as drawn.
    const Engine::Vector3 scale = root.LossyScale();
    if (root.GetGameObject().GetComponent<Engine::Graphic>() && scale.x != 0.0f && scale.y != 0.0f)
        drawn.push_back(root.GetGameObject().Name());
    for (int i = 0; i < root.ChildCount(); ++i)
        CollectDrawn(*root.GetChild(i), drawn);
}

// The character of a win screen of that kind; none on another overlay.
template <typename WinOverlay>
Game::UiTransition* WinCharacter(Game::Overlay* overlay)
{
    // Null has two sources: the overlay is of another type, or it has no screen. The overlay type
    // is a template parameter because the two win overlays have screens, and so parts, of
    // different types.
    auto* win = dynamic_cast<WinOverlay*>(overlay);
    return win && win->WinTransition() ? win->WinTransition()->GetParts().charTransition : nullptr;
}

// Once the character has hidden and the dimmer fades, nothing of either win
// screen stands alone over the board.
TEST_F(LevelEndOverlayShotTest, NoPartOfAWinScreenOutlivesItsCharactersHide)
{
    WinKeysOnline online;
    player->Levels->SetCurrentPlayedUsualLevel(Game::LevelLibrary::Instance()->GetItem(101));
    Game::OverlayManager& overlays = controller->OverlayManager();
    for (const bool eventLevel : {false, true}) {
        SCOPED_TRACE(eventLevel ? "the event level win" : "the level win");
        if (eventLevel)
            overlays.ShowEventLevelWinOverlay([] {});
        else
            overlays.ShowLevelWinOverlay([] {});
        Game::Overlay* overlay = overlays.CurrentOpenedOverlay();
        ASSERT_NE(overlay, nullptr);
        Game::UiTransition* character = eventLevel ? WinCharacter<Game::EventLevelWinOverlay>(overlay)
                                                   : WinCharacter<Game::LevelWinOverlay>(overlay);
        ASSERT_NE(character, nullptr) << "the screen comes from the shipped package";
        Frames(60);
        overlay->Hider().OnPointerClick();
        // Steps one frame at a time to stop as soon as the hider enters Hiding. A fixed count
        // could run past it, when the overlay has gone and an empty list would prove nothing. If
        // 600 frames aren't enough, the ASSERT below reports the state that was reached instead.
        for (int i = 0; i < 600 && overlay->Hider().State() != Game::WindowsHiderState::Hiding; ++i)
            Frames(1);
        ASSERT_EQ(overlay->Hider().State(), Game::WindowsHiderState::Hiding);
        std::vector<std::string> drawn;
        // Starts at the character's parent, so the parts standing beside the character are looked
        // at too.
        CollectDrawn(*character->GetTransform().Parent(), drawn);
        // Compared with an empty list instead of asking whether it is empty, so that a failure
        // prints the names still drawn.
        EXPECT_EQ(drawn, std::vector<std::string>{});
        // Lets the hide come to its end before the next overlay opens.
        Frames(60);
    }
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
}

// Once its coins are in and the dimmer fades, the doggy bank's card has gone
// with the background, and a second show brings it back whole.
TEST_F(LevelEndOverlayShotTest, TheDoggyBanksCardLeavesWithItsBackgroundBeforeTheDimmerFades)
{
    Game::LevelLibItem level;
    level.hardness = static_cast<std::int32_t>(Game::ELevelHardness::Medium);
    Game::OverlayManager& overlays = controller->OverlayManager();
    // The second round looks for leftovers of the first: a card that the hide switched off or
    // scaled to 0, and that the next show didn't restore, would have no drawn "Frame".
    for (const char* show : {"first show", "second show"}) {
        SCOPED_TRACE(show);
        int done = 0;
        overlays.ShowDoggyBankLevelOverlay(&level, [&] { ++done; });
        auto* bank = dynamic_cast<Game::DoggyBankLevelOverlay*>(overlays.CurrentOpenedOverlay());
        ASSERT_NE(bank, nullptr);
        Frames(2);
        std::vector<std::string> drawn;
        CollectDrawn(bank->Card(), drawn);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Frame"), drawn.end()) << "the card shows at the start";
        // No tap is sent: the bank goes into Hiding by itself once its coins are in, and the loop
        // stops on that frame.
        for (int i = 0; i < 600 && bank->Hider().State() != Game::WindowsHiderState::Hiding; ++i)
            Frames(1);
        ASSERT_EQ(bank->Hider().State(), Game::WindowsHiderState::Hiding);
        // CollectDrawn appends, so the names gathered at the start of the show have to go first.
        drawn.clear();
        CollectDrawn(bank->Card(), drawn);
        EXPECT_EQ(drawn, std::vector<std::string>{});
        Frames(60);
        EXPECT_EQ(done, 1);
    }
}

// The case without the event comes first, because UpdateEvents switches the event on for the rest
// of the test. The real key count must move as the overlay opens, and the shown one after the tap,
// when the key has landed.
TEST_F(LevelEndOverlayShotTest, TheWinPaysItsKeysAndTwiceThemUnderTheBadgeWhileDoubleKeysRuns)
{
    WinKeysOnline online;
    // The first level of the main line: its easy hardness pays one key.
    player->Levels->SetCurrentPlayedUsualLevel(Game::LevelLibrary::Instance()->GetItem(101));
    struct Case {
        bool eventRuns;
        int keys;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.eventRuns);
        if (c.eventRuns)
            // The shipped double keys event runs on any server time after 1 January 2026.
            player->EventsController->UpdateEvents(1'799'582'400);
        // Checks the precondition in both cases. Without it, an event in the wrong state would
        // look like a wrong payment.
        ASSERT_EQ(player->EventsController->DoubleKeys()->IsActive(), c.eventRuns);
        // Snapshots, because the second case starts with the key that the first one paid.
        const int keys = player->Money->GetSoftCount();
        const int shown = player->Money->GetFakeSoftCount();
        int done = 0;
        controller->OverlayManager().ShowLevelWinOverlay([&] { ++done; });
        auto* overlay = dynamic_cast<Game::LevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
        ASSERT_NE(overlay, nullptr);
        Frames(60);
        EXPECT_EQ(overlay->FinalKeys(), c.keys);
        EXPECT_EQ(player->Money->GetSoftCount(), keys + c.keys) << "paid at once";
        EXPECT_EQ(player->Money->GetFakeSoftCount(), shown) << "shown when the key lands";
        // FindBelow also returns inactive objects, so the badge has to exist in both cases and be
        // switched on in the second alone.
        Engine::Transform* badge = FindBelow(overlay->GetTransform(), "labelX2");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->GetGameObject().ActiveSelf(), c.eventRuns);
        // Takes the first "count" in depth-first order from the overlay's root, and that has to be
        // the keys' one. The coins panel has a "count" of its own, which would read "+10" for this
        // level, so a changed order of the panels would fail here.
        Engine::Transform* count = FindBelow(overlay->GetTransform(), "count");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->GetGameObject().GetComponent<Engine::Text>()->GetText(), "+" + std::to_string(c.keys));
        overlay->Hider().OnPointerClick();
        Frames(240);
        EXPECT_EQ(player->Money->GetFakeSoftCount(), shown + c.keys);
        EXPECT_EQ(done, 1);
    }
}

// The win is paid as it is recorded, before any overlay of the win shows: a
// game closed while one ahead of the win screen shows (the doggy bank's)
// keeps the level's keys, coins and boosts, and the win screen shows them
// without paying them again.
TEST_F(LevelEndOverlayShotTest, AWinIsPaidAsItIsRecordedAndItsScreenOnlyShowsIt)
{
    WinKeysOnline online;
    // The first level's easy hardness (a key and 10 coins) and a boost of its own.
    Game::LevelLibItem level = *Game::LevelLibrary::Instance()->GetItem(101);
    level.drop
        = {nlohmann::json::parse(R"({"id":2,"data":{"boost":[{"boostID":1,"count":2}]}})").get<Game::DropData>()};
    player->Levels->SetCurrentPlayedUsualLevel(&level);
    Game::MoneyController& money = *player->Money;
    Game::OverlayManager& overlays = controller->OverlayManager();
    // Two wins of the same level: whatever keeps the screen from paying a second time must not
    // carry over and leave the next win unpaid.
    for (const char* win : {"first win", "second win"}) {
        SCOPED_TRACE(win);
        const int keys = money.GetSoftCount();
        const int coins = money.GetHardCount();
        const int boosts = player->Boosts->GetBoostCount(1);
        // Pays without opening an overlay, as the null check after it shows. The screen opened
        // below has to find the win already paid and still know its amounts.
        overlays.PayLevelWin(false);
        EXPECT_EQ(overlays.CurrentOpenedOverlay(), nullptr);
        EXPECT_EQ(money.GetSoftCount() - keys, 1);
        EXPECT_EQ(money.GetHardCount() - coins, 10);
        EXPECT_EQ(player->Boosts->GetBoostCount(1) - boosts, 2);
        int done = 0;
        overlays.ShowLevelWinOverlay([&] { ++done; });
        auto* screen = dynamic_cast<Game::LevelWinOverlay*>(overlays.CurrentOpenedOverlay());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->FinalKeys(), 1);
        EXPECT_EQ(screen->FinalCoins(), 10);
        Frames(60);
        screen->Hider().OnPointerClick();
        Frames(240);
        EXPECT_EQ(done, 1);
        // Read again after the screen has run to its end. A second payment at the show, at the tap
        // or at the landing would make this 2 keys, 20 coins and 4 boosts.
        EXPECT_EQ(money.GetSoftCount() - keys, 1) << "paid once";
        EXPECT_EQ(money.GetHardCount() - coins, 10);
        EXPECT_EQ(player->Boosts->GetBoostCount(1) - boosts, 2);
        // Totals here, not differences: by the end of the hide the shown counters must have caught
        // up with the real ones.
        EXPECT_EQ(money.GetFakeSoftCount(), money.GetSoftCount()) << "the counters show what was paid";
        EXPECT_EQ(money.GetFakeHardCount(), money.GetHardCount());
    }
    // Takes the pointer to the local level away from the player before that level goes out of
    // scope.
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
}

// Three wins under one hardness list: hardness alone (10 coins and a key), nothing at all, and
// hardness plus harvest (5 + 7 = 12 coins and no key). The real balance must move as the overlay
// opens, the shown one once the coins have landed.
TEST_F(LevelEndOverlayShotTest, TheWinPaysItsCoinsAndItsPanelsShowEachAmountOrAPlainZero)
{
    WinKeysOnline online;
    // A level of the "auto event easy" hardness, whose drops hold nothing.
    Game::LevelLibItem payingNothing;
    payingNothing.id = 9001;
    payingNothing.hardness = 4;
    // The shipped hardnesses of those two and a bonus one, which pays 5 coins.
    const std::shared_ptr<Game::LibrariesData> hardness = Game::LibrariesData::FromJson(R"({"levelHardness":[
        {"id":3,"drop":[{"id":1,"data":{"currency":[{"currencyID":1,"count":1},{"currencyID":2,"count":10}]}}]},
        {"id":4,"drop":[]},
        {"id":10,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]}]})");
    Game::LevelHardnessLibrary::Instance()->Load(*hardness);
    // A bonus level, played on the shipped coin board, 7 of whose coins the player harvested.
    Game::LevelLibItem bonus;
    bonus.id = 9002;
    PlayedScene played;
    Game::Match3Scene& scene = played.scene;
    Match3::CoinMech* harvest = played.PlayBonusCoinBoard(bonus);
    ASSERT_NE(harvest, nullptr);
    // Set by hand in place of playing the round. The round stays loaded through the three cases,
    // so the first two also check that a level without the bonus hardness leaves the harvest out:
    // 10 coins and not 17, 0 and not 7.
    harvest->HarvestedCoinCount = 7;
    struct Case {
        Game::LevelLibItem* level;
        int coins;
        const char* coinLabel;
        const char* keyLabel;
    };
    // The first level of the main line: its easy hardness pays 10 coins and a key.
    for (const Case& c : {Case{Game::LevelLibrary::Instance()->GetItem(101), 10, "+10", "+1"},
                          Case{&payingNothing, 0, "0", "0"}, Case{&bonus, 12, "+12", "0"}}) {
        SCOPED_TRACE(c.coinLabel);
        player->Levels->SetCurrentPlayedUsualLevel(c.level);
        const int coins = player->Money->GetHardCount();
        const int shown = player->Money->GetFakeHardCount();
        int done = 0;
        controller->OverlayManager().ShowLevelWinOverlay([&] { ++done; });
        auto* overlay = dynamic_cast<Game::LevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
        ASSERT_NE(overlay, nullptr);
        Frames(60);
        EXPECT_EQ(overlay->FinalCoins(), c.coins);
        EXPECT_EQ(player->Money->GetHardCount(), coins + c.coins) << "paid at once";
        EXPECT_EQ(player->Money->GetFakeHardCount(), shown) << "shown when the coins land";
        // Looks for "count" inside the named panel, because both panels have one. A missing panel
        // or count gives "(none)", so the comparison fails with a readable text instead of
        // following a null pointer.
        const auto label = [&](const char* panelName) {
            Engine::Transform* panel = FindBelow(overlay->GetTransform(), panelName);
            Engine::Transform* count = panel ? FindBelow(*panel, "count") : nullptr;
            return count ? count->GetGameObject().GetComponent<Engine::Text>()->GetText() : std::string("(none)");
        };
        // Amounts above 0 carry a plus sign; nothing paid reads "0", not "+0".
        EXPECT_EQ(label("hardPanel"), c.coinLabel);
        EXPECT_EQ(label("softPanel"), c.keyLabel);
        overlay->Hider().OnPointerClick();
        Frames(240);
        EXPECT_EQ(player->Money->GetFakeHardCount(), shown + c.coins);
        EXPECT_EQ(done, 1);
    }
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
    // Empties the round while the scene and the bonus item still exist. The harvest pointer came
    // from this round and is not used after it.
    scene.LevelRound().Clear();
}

// A bonus level's harvested coins on top of a reward at the top of an int pay
// the largest int, not a wrapped negative payment.
TEST_F(LevelEndOverlayShotTest, ABonusLevelsHarvestOnTopOfTheLargestRewardPaysTheLargestInt)
{
    WinKeysOnline online;
    const std::shared_ptr<Game::LibrariesData> hardness = Game::LibrariesData::FromJson(R"({"levelHardness":[
        {"id":10,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":2147483647}]}}]}]})");
    Game::LevelHardnessLibrary::Instance()->Load(*hardness);
    Game::LevelLibItem bonus;
    bonus.id = 9005;
    PlayedScene played;
    Match3::CoinMech* harvest = played.PlayBonusCoinBoard(bonus);
    ASSERT_NE(harvest, nullptr);
    // In 32 bits, 2147483647 + 7 would wrap to -2147483642. The sum has to stop at the largest int
    // instead.
    harvest->HarvestedCoinCount = 7;
    player->Levels->SetCurrentPlayedUsualLevel(&bonus);

    controller->OverlayManager().ShowLevelWinOverlay([] {});
    auto* overlay = dynamic_cast<Game::LevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->FinalCoins(), std::numeric_limits<int>::max());
    EXPECT_GT(player->Money->GetHardCount(), 0) << "a wrapped payment takes the coins away";
    overlay->Hider().OnPointerClick();
    // Lets the hide and its flights finish before the level and the round they belong to are taken
    // away.
    Frames(240);
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
    played.scene.LevelRound().Clear();
}

// Creates the overlay directly on the canvas instead of through the manager, so the test calls
// Load, Show and Dispose itself. It checks that the payment is complete, and that the shown
// counters catch up, even with no coins or keys flying to them.
TEST_F(LevelEndOverlayShotTest, TheWinCardWithoutItsScreenShowsTheCoinsAndKeysItPays)
{
    WinKeysOnline online;
    // The first level of the main line: its easy hardness pays 10 coins and a key.
    player->Levels->SetCurrentPlayedUsualLevel(Game::LevelLibrary::Instance()->GetItem(101));
    Engine::GameObject* canvas = Engine::GameObject::Find("UICanvas");
    ASSERT_NE(canvas, nullptr);
    // No UI package: the plain card, with no screen and no fliers.
    auto* overlay = Game::PlaceholderOverlay::Create<Game::LevelWinOverlay>(canvas->GetTransform(), nullptr);
    // Taken before Load and Show, so that a payment made in either of them is counted.
    const int coins = player->Money->GetHardCount();
    const int keys = player->Money->GetSoftCount();
    const int shownCoins = player->Money->GetFakeHardCount();
    const int shownKeys = player->Money->GetFakeSoftCount();
    int done = 0;
    overlay->Load([&] { ++done; });
    overlay->Show();
    Frames(60);
    overlay->Hider().OnPointerClick();
    Frames(240);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player->Money->GetHardCount() - coins, overlay->FinalCoins());
    EXPECT_EQ(player->Money->GetSoftCount() - keys, overlay->FinalKeys());
    // Without this, a win that paid no coins would satisfy the coin comparisons with 0 on both
    // sides.
    EXPECT_GT(overlay->FinalCoins(), 0);
    EXPECT_EQ(player->Money->GetFakeHardCount() - shownCoins, overlay->FinalCoins());
    EXPECT_EQ(player->Money->GetFakeSoftCount() - shownKeys, overlay->FinalKeys());
    overlay->Dispose();
    Frames(1);
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
}

// A bought regular pass whose purchased effects run: the shipped coefficient doubles the win's coins.
class GoldPass final : public Game::BattlePass {
public:
    // The Base type makes it the pass that RegularBattlePass returns. Tests that add one first
    // assert its coefficient of 2, as their doubled amounts depend on that value.
    GoldPass() : BattlePass(Game::BattlePassType::Base) { IsPurchased = true; }
    bool IsActive() const override { return true; }
    bool IsPurchasedEffectsEnabled() const override { return true; }
};

// An event win takes its coins from the hardness alone but adds the level's own season currency
// and light bulbs to the hardness's. In a debug play the overlay still states its coins and bulbs,
// while the real balances stay where they were.
TEST_F(LevelEndOverlayShotTest, TheEventWinPaysItsHardnessCoinsTheSeasonCurrencyAndTheLightBulbs)
{
    WinKeysOnline online;
    std::vector<int> bulbsLogged;
    TestSupport::AnalyticsRecorder::Install([&bulbsLogged](Core::EventData& data) {
        // Keeps the light bulb records of event wins and lets other events go by. The callback
        // writes to the local vector by reference.
        if (auto* drop = dynamic_cast<Game::DropChangedMetaData*>(&data); drop && drop->type == "exhibition_win")
            bulbsLogged.push_back(drop->showroom_points_update);
    });
    // An easy showroom hardness and an easy hardcore one.
    const std::shared_ptr<Game::LibrariesData> hardness = Game::LibrariesData::FromJson(R"({"levelHardness":[
        {"id":4,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":10},{"currencyID":3,"count":3},
                                                    {"currencyID":4,"count":15}]}}]},
        {"id":7,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":20},{"currencyID":3,"count":4}]}}]}]})");
    Game::LevelHardnessLibrary::Instance()->Load(*hardness);
    // Season currency counts while the season event runs, so a controller is put in place and
    // marked as running by hand.
    player->EventsController->SetSeasonEvent(std::make_unique<Game::SeasonEventController>());
    player->SeasonEvent()->running = true;
    PlayedScene played;
    Game::Match3Scene& scene = played.scene;
    // The first case gives 10 coins (the level's own 5 left out), 3 + 2 = 5 season currency and 15
    // + 5 = 20 bulbs. The hardcore level pays neither the 4 nor the 2 season currency and has the
    // level's 5 bulbs. The pass makes the coins 10 x 2 = 20 and leaves the other two amounts as
    // they are.
    struct Case {
        const char* what;
        std::int32_t hardness;
        bool debug;
        bool goldPass;
        int coins;
        int season;
        int bulbs;
    };
    // Each level's own drop adds 5 coins, 2 season currency and 5 light bulbs;
    // its coins are not an event level's.
    for (const Case& c : {Case{"a showroom level", 4, false, false, 10, 5, 20},
                          Case{"a hardcore level: no season currency", 7, false, false, 20, 0, 5},
                          Case{"a hardness the library lacks", 8, false, false, 0, 0, 5},
                          Case{"played from the debug tools: nothing paid", 4, true, false, 10, 0, 20},
                          Case{"with the gold pass", 4, false, true, 20, 5, 20}}) {
        SCOPED_TRACE(c.what);
        // The pass stays with the player once added, so its case has to come last. It also still
        // runs for the plain card after the loop, which is why that one shows double coins.
        if (c.goldPass) {
            player->BattlePassController->AddBattlePass(std::make_unique<GoldPass>());
            ASSERT_EQ(player->BattlePassController->RegularBattlePass()->GoldCoefficient(), 2.0f);
        }
        Game::LevelLibItem level; // a fresh item: a copy would keep the drops it had read
        level.id = 9100;
        level.hardness = c.hardness;
        level.drop = {nlohmann::json::parse(R"({"id":1,"data":{"currency":[{"currencyID":2,"count":5},
            {"currencyID":3,"count":2},{"currencyID":4,"count":5}]}})")
                          .get<Game::DropData>()};
        // The event win reads its level from the scene, not from the player's played level. The
        // third argument marks a play from the debug tools.
        scene.SetLevelToPlay(&level, {}, c.debug, nullptr);
        const bool paid = !c.debug;
        Game::MoneyController& money = *player->Money;
        const int coins = money.GetHardCount();
        const int season = money.GetSeasonCount();
        const int bulbs = money.LightbulbsCount();
        const int shownCoins = money.GetFakeHardCount();
        const int shownSeason = money.GetFakeSeasonCount();
        // Cleared so that the comparison below sees the records of this win alone: one entry when
        // it is paid, none from the debug tools.
        bulbsLogged.clear();
        int done = 0;
        controller->OverlayManager().ShowEventLevelWinOverlay([&] { ++done; });
        auto* overlay = dynamic_cast<Game::EventLevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->FinalCoins(), c.coins);
        EXPECT_EQ(overlay->FinalSeason(), c.season);
        EXPECT_EQ(overlay->FinalLightbulbs(), c.bulbs);
        EXPECT_EQ(money.GetHardCount() - coins, paid ? c.coins : 0) << "paid at once";
        EXPECT_EQ(money.GetSeasonCount() - season, paid ? c.season : 0);
        EXPECT_EQ(money.LightbulbsCount() - bulbs, paid ? c.bulbs : 0);
        EXPECT_EQ(bulbsLogged, paid ? std::vector<int>{c.bulbs} : std::vector<int>{});
        Frames(60);
        EXPECT_EQ(money.GetFakeHardCount(), shownCoins) << "shown when the coins land";
        Engine::Transform* panel = FindBelow(overlay->GetTransform(), "hardPanel");
        Engine::Transform* count = panel ? FindBelow(*panel, "count") : nullptr;
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->GetGameObject().GetComponent<Engine::Text>()->GetText(),
                  c.coins > 0 ? "+" + std::to_string(c.coins) : "0");
        overlay->Hider().OnPointerClick();
        Frames(240);
        EXPECT_EQ(done, 1);
        // In a debug play the shown counters must stay put as well. Counting up coins that were
        // not paid would leave the shown and the real balance apart.
        EXPECT_EQ(money.GetFakeHardCount() - shownCoins, paid ? c.coins : 0);
        EXPECT_EQ(money.GetFakeSeasonCount() - shownSeason, paid ? c.season : 0);
    }
    // Without its screen no coin flies: the counters take the amounts at once
    // (twice the 10 coins while the gold pass runs).
    Game::LevelLibItem level;
    level.id = 9101;
    level.hardness = 4;
    scene.SetLevelToPlay(&level, {}, false, nullptr);
    Engine::GameObject* canvas = Engine::GameObject::Find("UICanvas");
    ASSERT_NE(canvas, nullptr);
    auto* card = Game::PlaceholderOverlay::Create<Game::EventLevelWinOverlay>(canvas->GetTransform(), nullptr);
    const int shownCoins = player->Money->GetFakeHardCount();
    const int shownSeason = player->Money->GetFakeSeasonCount();
    // Load alone, with no Show and no frames, so the counters must have moved by the time it
    // returns. This level has no drop of its own: 10 x 2 coins and the hardness's 3 season
    // currency.
    card->Load([] {});
    EXPECT_EQ(player->Money->GetFakeHardCount() - shownCoins, 20);
    EXPECT_EQ(player->Money->GetFakeSeasonCount() - shownSeason, 3);
    card->Dispose();
    Frames(1);
    // Leaves the scene without a level. The local item is declared after the scene and so is
    // destroyed before it.
    scene.SetLevelToPlay(nullptr, {}, false, nullptr);
    // The recorder's callback writes to bulbsLogged, so the analytics are reset while that vector
    // still exists.
    Game::GameAnalyticsController::Reset();
}

// On a usual level the level's own coins do count: 10 + 5 = 15, or 30 with the pass. Season
// currency is 3 + 2 = 5 while the season event runs, and 0 without it or in a debug play.
TEST_F(LevelEndOverlayShotTest, TheWinPaysItsCoinsTimesTheGoldPassAndTheSeasonCurrencyWhileTheSeasonRuns)
{
    WinKeysOnline online;
    std::vector<std::pair<int, int>> rewardsLogged; // coins and season currency
    TestSupport::AnalyticsRecorder::Install([&rewardsLogged](Core::EventData& data) {
        // Picks out the win's reward record by its place. It carries the amounts the overlay
        // states, so a debug play logs its 15 coins although none of them are paid.
        if (auto* drop = dynamic_cast<Game::DropChangedMetaData*>(&data); drop && drop->place == "reward_level")
            rewardsLogged.emplace_back(drop->hard_update, drop->event_currency_update);
    });
    // An easy hardness of a key, 10 coins and 3 season currency; the level's
    // own drop adds 5 coins, 2 more and a boost, whose gift logs the win.
    const std::shared_ptr<Game::LibrariesData> hardness = Game::LibrariesData::FromJson(R"({"levelHardness":[
        {"id":3,"drop":[{"id":1,"data":{"currency":[{"currencyID":1,"count":1},{"currencyID":2,"count":10},
                                                    {"currencyID":3,"count":3}]}}]}]})");
    Game::LevelHardnessLibrary::Instance()->Load(*hardness);
    Game::LevelLibItem level;
    level.id = 9003;
    level.hardness = 3;
    level.drop
        = {nlohmann::json::parse(R"({"id":1,"data":{"currency":[{"currencyID":2,"count":5},
        {"currencyID":3,"count":2}]}})")
               .get<Game::DropData>(),
           nlohmann::json::parse(R"({"id":2,"data":{"boost":[{"boostID":1,"count":1}]}})").get<Game::DropData>()};
    player->Levels->SetCurrentPlayedUsualLevel(&level);
    player->EventsController->SetSeasonEvent(std::make_unique<Game::SeasonEventController>());
    PlayedScene played;
    Game::Match3Scene& scene = played.scene;
    struct Case {
        const char* what;
        bool seasonRuns;
        bool debug;
        bool goldPass;
        int coins;
        const char* coinsAfterPass;
        int season;
    };
    for (const Case& c :
         {Case{"no season event", false, false, false, 15, "+15", 0},
          Case{"the season event runs", true, false, false, 15, "+15", 5},
          Case{"played from the debug tools: no season currency", true, true, false, 15, "+15", 0},
          Case{"with the gold pass: twice the coins", true, false, true, 30, "+30", 5},
          Case{"with the gold pass from the debug tools: no coefficient", true, true, true, 15, "+15", 0}}) {
        SCOPED_TRACE(c.what);
        // The last two cases share one pass: the first of them adds it, and the second finds it
        // already there.
        if (c.goldPass && !player->BattlePassController->RegularBattlePass()) {
            player->BattlePassController->AddBattlePass(std::make_unique<GoldPass>());
            ASSERT_EQ(player->BattlePassController->RegularBattlePass()->GoldCoefficient(), 2.0f);
        }
        player->SeasonEvent()->running = c.seasonRuns;
        scene.SetLevelToPlay(&level, {}, c.debug, nullptr);
        const bool paid = !c.debug;
        Game::MoneyController& money = *player->Money;
        const int coins = money.GetHardCount();
        const int season = money.GetSeasonCount();
        const int shownCoins = money.GetFakeHardCount();
        const int shownSeason = money.GetFakeSeasonCount();
        rewardsLogged.clear();
        int done = 0;
        controller->OverlayManager().ShowLevelWinOverlay([&] { ++done; });
        auto* overlay = dynamic_cast<Game::LevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->FinalCoins(), c.coins);
        EXPECT_EQ(overlay->FinalSeason(), c.season);
        EXPECT_EQ(money.GetHardCount() - coins, paid ? c.coins : 0) << "paid at once";
        // Unlike the coins, this needs no look at paid, because the expected season amount is
        // already 0 in the debug cases.
        EXPECT_EQ(money.GetSeasonCount() - season, c.season);
        Engine::Transform* panel = FindBelow(overlay->GetTransform(), "hardPanel");
        Engine::Transform* count = panel ? FindBelow(*panel, "count") : nullptr;
        ASSERT_NE(count, nullptr);
        const Engine::Text* label = count->GetGameObject().GetComponent<Engine::Text>();
        // After 12 frames the label still shows the sum without the pass; after 60 it has been
        // multiplied, from 15 to 30. A single reading at the end would miss the first step.
        Frames(12);
        EXPECT_EQ(label->GetText(), "+15") << "the coins before the pass's coefficient first";
        Frames(48);
        EXPECT_EQ(label->GetText(), c.coinsAfterPass);
        EXPECT_EQ(money.GetFakeHardCount(), shownCoins) << "shown when the coins land";
        EXPECT_EQ(money.GetFakeSeasonCount(), shownSeason) << "shown as the hide starts";
        overlay->Hider().OnPointerClick();
        Frames(240);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(money.GetFakeHardCount() - shownCoins, paid ? c.coins : 0);
        EXPECT_EQ(money.GetFakeSeasonCount() - shownSeason, c.season);
        // The whole list is compared, so a second record for the same win fails too. With the pass
        // running, the logged coins are the doubled ones.
        EXPECT_EQ(rewardsLogged, (std::vector<std::pair<int, int>>{{c.coins, c.season}}));
    }
    scene.SetLevelToPlay(nullptr, {}, false, nullptr);
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
    Game::GameAnalyticsController::Reset();
}

// Library amounts at the top of an int: the doubled keys, the gold pass's
// coins and the event win's sums pay the largest int instead of wrapping round.
TEST_F(LevelEndOverlayShotTest, WinAmountsPastAnIntPayTheLargestInt)
{
    WinKeysOnline online;
    const std::shared_ptr<Game::LibrariesData> hardness = Game::LibrariesData::FromJson(R"({"levelHardness":[
        {"id":3,"drop":[{"id":1,"data":{"currency":[{"currencyID":1,"count":2147483647},
            {"currencyID":2,"count":2147483647},{"currencyID":3,"count":2147483647},
            {"currencyID":4,"count":2147483647}]}}]}]})");
    Game::LevelHardnessLibrary::Instance()->Load(*hardness);
    Game::LevelLibItem level;
    level.id = 9004;
    level.hardness = 3;
    // One more season currency and light bulb on top of the hardness's largest int push those two
    // sums past the limit. Without them the amounts would just fit, and nothing would have to be
    // held back.
    level.drop = {nlohmann::json::parse(R"({"id":1,"data":{"currency":[{"currencyID":3,"count":1},
        {"currencyID":4,"count":1}]}})")
                      .get<Game::DropData>()};
    player->Levels->SetCurrentPlayedUsualLevel(&level);
    player->EventsController->SetSeasonEvent(std::make_unique<Game::SeasonEventController>());
    player->SeasonEvent()->running = true;
    // The shipped double keys event runs on any server time after 1 January 2026.
    player->EventsController->UpdateEvents(1'799'582'400);
    ASSERT_TRUE(player->EventsController->DoubleKeys()->IsActive());
    // Coins pass the limit through the pass's factor and keys through the event's doubling, where
    // 2147483647 x 2 would wrap to -2. Both therefore have to be running before the win opens.
    player->BattlePassController->AddBattlePass(std::make_unique<GoldPass>());
    ASSERT_EQ(player->BattlePassController->RegularBattlePass()->GoldCoefficient(), 2.0f);
    PlayedScene played;
    played.scene.SetLevelToPlay(&level, {}, false, nullptr);
    constexpr int top = std::numeric_limits<int>::max();

    controller->OverlayManager().ShowLevelWinOverlay([] {});
    auto* win = dynamic_cast<Game::LevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->FinalKeys(), top);
    EXPECT_EQ(win->FinalCoins(), top);
    win->Hider().OnPointerClick();
    Frames(240);

    // The same level on the event screen, where the season currency and the bulbs are checked as
    // well, and where the pass's factor applies to the coins too.
    controller->OverlayManager().ShowEventLevelWinOverlay([] {});
    auto* eventWin = dynamic_cast<Game::EventLevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(eventWin, nullptr);
    EXPECT_EQ(eventWin->FinalCoins(), top);
    EXPECT_EQ(eventWin->FinalSeason(), top);
    EXPECT_EQ(eventWin->FinalLightbulbs(), top);
    eventWin->Hider().OnPointerClick();
    Frames(240);
    played.scene.SetLevelToPlay(nullptr, {}, false, nullptr);
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
    Game::GameAnalyticsController::Reset();
}

TEST_F(LevelEndOverlayShotTest, TheBonusPhasesCoinCounterStartsAtTheLevelsCoins)
{
    // The player is on the first level of the main line, whose easy hardness pays 10 coins;
    // the last level recorded is another, which pays none.
    Game::LevelLibItem payingNothing;
    payingNothing.id = 9001;
    payingNothing.hardness = 4;
    player->Levels->SetCurrentPlayedUsualLevel(&payingNothing);
    // The test rests on these being two different levels. The one the player is on gives 10 coins
    // and the one last recorded gives 0, so a counter that read the wrong one would show "0".
    ASSERT_EQ(player->Levels->CurrentUsualLevel(), Game::LevelLibrary::Instance()->GetItem(101));
    Game::LevelConditionPanel* panel = controller->PanelManager().levelConditionPanel.get();
    ASSERT_NE(panel, nullptr);
    Game::AllGoalCompleteOverlay* overlay = controller->OverlayManager().ShowAllGoalCompleteOverlay([] {});
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->coins, 10);
    EXPECT_EQ(panel->MagicTimeCoinsCount().GetText(), "10");
    // Runs the overlay on before the local level is taken from the player.
    Frames(240);
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
}

// Boosts are given as the win is paid, while the analytics record follows when the hide starts. A
// second win, of a level without boosts, shows that the first one's boosts are not given again and
// that the record is still written.
TEST_F(LevelEndOverlayShotTest, TheWinGivesTheLevelsBoostsOnceAsItIsPaid)
{
    WinKeysOnline online;
    // Each win's reward record, by its spinners and bees.
    std::vector<std::pair<std::int32_t, std::int32_t>> rewardsLogged;
    TestSupport::AnalyticsRecorder::Install([&rewardsLogged](Core::EventData& data) {
        // Boost 1 is reported in the spinner field and boost 2 in the bee field, so the drop of 2
        // and 1 reads as {2, 1}.
        if (auto* drop = dynamic_cast<Game::DropChangedMetaData*>(&data); drop && drop->place == "reward_level")
            rewardsLogged.emplace_back(drop->boost_spinner_update, drop->boost_bee_update);
    });
    Game::LevelLibItem level = *Game::LevelLibrary::Instance()->GetItem(101);
    level.drop
        = {nlohmann::json::parse(R"({"id":2,"data":{"boost":[{"boostID":1,"count":2},{"boostID":2,"count":1}]}})")
               .get<Game::DropData>()};
    player->Levels->SetCurrentPlayedUsualLevel(&level);
    const int hammers = player->Boosts->GetBoostCount(1);
    const int gloves = player->Boosts->GetBoostCount(2);
    int done = 0;
    controller->OverlayManager().ShowLevelWinOverlay([&] { ++done; });
    auto* overlay = dynamic_cast<Game::LevelWinOverlay*>(controller->OverlayManager().CurrentOpenedOverlay());
    ASSERT_NE(overlay, nullptr);
    Frames(60);
    EXPECT_EQ(player->Boosts->GetBoostCount(1), hammers + 2) << "given as the win is paid, before the tap";
    EXPECT_EQ(rewardsLogged, (std::vector<std::pair<std::int32_t, std::int32_t>>{})) << "logged as the hide starts";
    overlay->Hider().OnPointerClick();
    Frames(240);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player->Boosts->GetBoostCount(1), hammers + 2);
    EXPECT_EQ(player->Boosts->GetBoostCount(2), gloves + 1);
    EXPECT_EQ(rewardsLogged, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}}));
    // The next win, of a level that gives none, gives nothing again but
    // still logs its reward.
    player->Levels->SetCurrentPlayedUsualLevel(Game::LevelLibrary::Instance()->GetItem(101));
    controller->OverlayManager().ShowLevelWinOverlay([&] { ++done; });
    Frames(60);
    // The pointer from the first show is used again, because the manager brings up the same
    // overlay object for the second win.
    overlay->Hider().OnPointerClick();
    Frames(240);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(player->Boosts->GetBoostCount(1), hammers + 2);
    // The list is not cleared between the wins: the first entry must still be there once, followed
    // by {0, 0} for the win without boosts.
    EXPECT_EQ(rewardsLogged, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {0, 0}}));
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
    Game::GameAnalyticsController::Reset();
}

// Every word the win screens show: the title and the tap hint in the
// player's language; anything else they show is a count.
TEST_F(LevelEndOverlayShotTest, BothWinScreensSpeakOnlyThePlayersLanguage)
{
    Game::LibraryList::Instance();
    player->Levels->SetCurrentPlayedUsualLevel(Game::LevelLibrary::Instance()->GetItem(101));
    // Collects the distinct texts in the active part of a tree. A text made up of digits, plus
    // signs, x and spaces, such as "+10" or "x2", is taken for a count and left out, and so is an
    // empty one. Something like "7/10" would be kept as a word because of its slash.
    const auto words = [](Engine::Transform& root) {
        std::set<std::string> shown;
        // A lambda has no name for itself, so it is handed in as self. The return type is written
        // out because the body calls itself before a type could be deduced.
        const auto walk = [&shown](const auto& self, Engine::Transform& at) -> void {
            for (int i = 0; i < at.ChildCount(); ++i) {
                Engine::Transform* child = at.GetChild(i);
                // Skips the whole branch, so texts under a switched-off part are not expected in
                // the list.
                if (!child->GetGameObject().ActiveInHierarchy())
                    continue;
                if (auto* text = child->GetGameObject().GetComponent<Engine::Text>();
                    text && text->GetText().find_first_not_of("+x0123456789 ") != std::string::npos)
                    shown.insert(text->GetText());
                self(self, *child);
            }
        };
        walk(walk, root);
        return shown;
    };
    struct Case {
        const char* locale;
        std::set<std::string> words;
    };
    for (const Case& c : {Case{"de", {"Level geschafft", "Tippen zum Weitermachen"}},
                          Case{"en", {"Level complete", "Tap to continue"}}}) {
        SCOPED_TRACE(c.locale);
        // Held until both screens of this language have been shown, as the locale reads into these
        // texts.
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        for (const bool eventLevel : {false, true}) {
            SCOPED_TRACE(eventLevel ? "an event level's win" : "the level's win");
            if (eventLevel)
                controller->OverlayManager().ShowEventLevelWinOverlay([] {});
            else
                controller->OverlayManager().ShowLevelWinOverlay([] {});
            // The common base type does for both screens, since the test needs just the tree and
            // the hider.
            auto* win = dynamic_cast<Game::LevelWinOverlayBase*>(controller->OverlayManager().CurrentOpenedOverlay());
            ASSERT_NE(win, nullptr);
            Frames(60);
            // Comparing whole sets catches a missing text as well as an extra one left in another
            // language.
            EXPECT_EQ(words(win->GetTransform()), c.words);
            win->Hider().OnPointerClick();
            Frames(240);
        }
    }
    player->Levels->SetCurrentPlayedUsualLevel(nullptr);
    Game::LibraryList::Instance().ClearData();
}

} // namespace

} // namespace LevelEndOverlayShotTests
