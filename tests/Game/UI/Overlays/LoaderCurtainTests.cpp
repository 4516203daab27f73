/*
 * Drives the loading curtain through LoaderOverlayManager and checks when it closes, opens,
 * reports back and locks the windows' hider. A shared fixture builds the game UI and a window
 * layer, feeds control JSON to the libraries, and disposes the manager before and after a test so
 * that curtain state does not carry over. The curtain tests request a close or an open, step
 * frames of 1/30 s and read the states of the loader and the arch in between. Where an advert is
 * involved, a test network shows it and the test chooses how it ends, because that end is what
 * starts the curtain moving.
 */
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Game/UI/Overlays/ArchOverlay.h"
#include "Game/UI/Overlays/LoaderOverlay.h"
#include "Game/UI/Overlays/LoaderOverlayAnimatorController.h"
#include "Game/UI/Overlays/LoaderOverlayFade.h"
#include "Game/UI/Overlays/LoaderText.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Support/LogCapture.h"
#include "Support/OffscreenShot.h"
#include "Support/ShippedUiWorld.h"
#include "Support/TestAdverts.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace LoaderCurtainTests {

namespace {

using namespace Norvellan::Game;
using State = LoaderOverlayAnimatorController::State;
using EClosePlace = LoaderOverlayManager::EClosePlace;

// Reports a connection whatever the real machine has, so the advert tests do not depend on its
// network. Those tests never hand the object to anything; they only keep it alive until they
// return.
class Online final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// Owns the UI, the window manager and the current control document. TearDown uses windows without
// a null check, so a test that drops the window manager has to create another before it ends.
class LoaderCurtainTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        LibraryList::Instance();
        Control("{}");
        game = CreateGameUi();
        windowsLayer = Layer("WindowsLayer", *CreateCanvas());
        windows = std::make_unique<GameWindowManager>(windowsLayer, nullptr);
        // Comes last, so the first Instance() in a test starts after the windows and the empty
        // control settings are in place.
        LoaderOverlayManager::Dispose();
    }
    void TearDown() override
    {
        // The curtain goes first, while the window manager and the game UI it works with still
        // exist; the rest follows in the reverse order of SetUp.
        LoaderOverlayManager::Dispose();
        windows->Dispose();
        windows.reset();
        game.reset();
        // The library list is a singleton that outlives the fixture, so control values left in it
        // would reach the next test.
        LibraryList::Instance().ClearData();
        ShippedUiWorld::TearDown();
    }
    // Takes only the client object and wraps it: {"loaderOverlayFade":true} becomes
    // {"control":{"client":{"loaderOverlayFade":true}}}. Every library is then loaded from the new
    // document, which the fixture holds until the next call replaces it.
    void Control(const std::string& client)
    {
        document = LibrariesData::FromJson(R"({"control":{"client":)" + client + "}}");
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*document);
    }
    // Frames of 1/30 s until done() holds; the seconds it took, or -1.
    float Until(const std::function<bool()>& done, float limit = 5.0f)
    {
        float seconds = 0.0f;
        // The condition is tested before the first frame, so 0 means it already held. A check for
        // more than 0 therefore proves two things: the wait did not time out, and at least one
        // frame was needed.
        while (!done()) {
            if (seconds > limit)
                return -1.0f;
            Frames(1);
            seconds += 1.0f / 30.0f;
        }
        return seconds;
    }
    // A player whose adverts controller asks the test network.
    static std::unique_ptr<Player> AdvertisingPlayer()
    {
        // Init comes after ReloadData, which needs the player data set just before. The advert
        // service is attached later, by each test, through TestAdverts::Connect.
        auto player = std::make_unique<Player>();
        player->SetData(std::make_unique<PlayerData>());
        player->Ads = std::make_unique<GameAdsController>();
        player->Ads->ReloadData(player->GetData());
        player->Ads->Init();
        return player;
    }
    // Valid only while the loader is the door variant. With loaderOverlayFade on, the cast gives
    // null, so the fade tests go through Loader() instead.
    LoaderOverlay& Doors() { return *dynamic_cast<LoaderOverlay*>(LoaderOverlayManager::Instance().Loader()); }

    std::unique_ptr<GameUIController> game;
    Engine::RectTransform* windowsLayer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
    std::shared_ptr<LibrariesData> document;
};

TEST_F(LoaderCurtainTest, TheDoorsCloseWithTheArchAndOpenInStepsWithoutWaitingForTheArch)
{
    LoaderOverlayManager& manager = LoaderOverlayManager::Instance();
    ASSERT_FALSE(manager.IsFade());
    ASSERT_NE(dynamic_cast<LoaderOverlay*>(manager.Loader()), nullptr);
    ASSERT_NE(manager.Arch(), nullptr);
    EXPECT_FALSE(manager.Loader()->GetGameObject().ActiveSelf()) << "made inactive";
    EXPECT_EQ(Doors().Controllers().size(), 3u);

    bool closed = false;
    bool unlockedFirst = false;
    // The callback records the hider's lock at the moment it runs; reading it after the wait could
    // not tell which of the two came first.
    manager.CloseLoader(EClosePlace::Transition, [&] {
        closed = true;
        unlockedFirst = !windows->Hider()->IsLocked();
    });
    // The lock is taken inside CloseLoader itself, before any frame has passed.
    EXPECT_TRUE(windows->Hider()->IsLocked());
    EXPECT_EQ(manager.Loader()->CurrentState(), State::Closing);
    Frames(6);
    TestSupport::OffscreenShot(WIDTH, HEIGHT, "curtain-doors-closing.png");
    const float covered = Until([&] { return closed; });
    EXPECT_TRUE(Doors().IsAllInCurrentState(State::Closed));
    EXPECT_TRUE(manager.Arch()->IsAllInCurrentState(State::Closed));
    EXPECT_TRUE(unlockedFirst) << "the dimmer is unlocked before the hint has faded in";
    // The parts, then the hint's half second.
    EXPECT_GT(covered, 0.5f);
    // The wait starts after the 6 frames (0.2 s) already spent above, so the whole close takes
    // between about 0.7 s and 1.5 s.
    EXPECT_LT(covered, 1.3f);
    TestSupport::OffscreenShot(WIDTH, HEIGHT, "curtain-doors-closed.png");
    ASSERT_NE(Doors().Text(), nullptr);
    EXPECT_TRUE(Doors().Text()->GetGameObject().ActiveSelf());

    bool opened = false;
    manager.OpenLoader([&] { opened = true; });
    EXPECT_EQ(manager.Loader()->CurrentState(), State::Opening);
    Frames(3);
    // 0.1 s: the doors open, the grid waits for 0.2 s, the arch for 0.35 s.
    EXPECT_EQ(Doors().Controllers()[0]->CurrentState(), State::Opening);
    EXPECT_EQ(Doors().Controllers()[1]->CurrentState(), State::Closed);
    EXPECT_EQ(manager.Arch()->Controllers()[0]->CurrentState(), State::Closed);
    // Seven frames in all, about 0.23 s: past the grid's 0.2 s but short of the arch's 0.35 s.
    Frames(4);
    EXPECT_EQ(Doors().Controllers()[1]->CurrentState(), State::Opening);
    EXPECT_EQ(manager.Arch()->Controllers()[0]->CurrentState(), State::Closed);
    Until([&] { return opened; });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(manager.Loader()->GetGameObject().ActiveSelf());
    // The open is reported and the loader made inactive while the arch is still moving, so code
    // that runs on the callback cannot take the arch to be open.
    EXPECT_EQ(manager.Arch()->Controllers()[0]->CurrentState(), State::Opening) << "not waited for";
    EXPECT_FALSE(Doors().Text()->GetGameObject().ActiveSelf());
}

TEST_F(LoaderCurtainTest, AnAdvertComesFirstAndTheCurtainClosesOnlyAtItsEndOrWhenItIsHidden)
{
    auto player = AdvertisingPlayer();
    TestSupport::TestAdverts adverts;
    // Only the start and lose places have an advert here; the restart place, used at the end, has
    // none.
    adverts.Offer({{EAdsPlace::Curtains_interstitial_start}, {EAdsPlace::Curtains_interstitial_lose}});
    TestSupport::TestAdverts::ServerTime(1'700'000'000);
    TestSupport::TestAdverts::Connect(*player->Ads);
    LoaderOverlayManager& manager = LoaderOverlayManager::Instance();
    const Online online;

    // A close without a callback is allowed; its progress is then read from the loader's state.
    manager.CloseLoader(EClosePlace::Start, nullptr);
    ASSERT_EQ(TestSupport::TestAdverts::Network().Showing(),
              std::optional<std::string>("Curtains_interstitial_start_Interstitial"));
    Frames(3);
    EXPECT_FALSE(manager.Loader()->GetGameObject().ActiveSelf()) << "Started does not close it";
    // The hider is locked from the request on, not from the moment the curtain moves, so it stays
    // locked for the whole advert.
    EXPECT_TRUE(windows->Hider()->IsLocked());
    TestSupport::TestAdverts::Network().Finish(EAdStatus::Skipped);
    // The final status starts the close within the same call; no frame is needed.
    EXPECT_EQ(manager.Loader()->CurrentState(), State::Closing);
    // The loader reads None once a close has finished, just as it does after an open. Closing and
    // Opening are read only while it is on its way.
    Until([&] { return manager.Loader()->CurrentState() == State::None; });
    EXPECT_FALSE(windows->Hider()->IsLocked());

    // Hidden without a final status still closes it.
    bool closed = false;
    manager.CloseLoader(EClosePlace::Lose, [&] { closed = true; });
    ASSERT_TRUE(TestSupport::TestAdverts::Network().Showing().has_value());
    // Calls the service directly with the id of the shown advert, so the hide arrives with no
    // status before it.
    player->Ads->Service().OnAdHidden(*TestSupport::TestAdverts::Network().Showing());
    EXPECT_GT(Until([&] { return closed; }), 0.0f);
    EXPECT_FALSE(windows->Hider()->IsLocked());

    // No advert for the place: the curtain closes without one.
    bool again = false;
    manager.CloseLoader(EClosePlace::Restart, [&] { again = true; });
    EXPECT_NE(TestSupport::TestAdverts::Network().Showing(),
              std::optional<std::string>("Curtains_interstitial_restart_Interstitial"));
    EXPECT_GT(Until([&] { return again; }), 0.0f);
    // The adverts controller has to go while the test network and the player still exist. Left to
    // scope, player would be destroyed last, since it is declared before adverts.
    player->Ads.reset();
    player.reset();
}

TEST_F(LoaderCurtainTest, EachFinalAdvertStatusClosesTheCurtainAndUnlocksTheHiderAndNoHiderStopsIt)
{
    auto player = AdvertisingPlayer();
    TestSupport::TestAdverts adverts;
    adverts.Offer({{EAdsPlace::Curtains_interstitial}});
    TestSupport::TestAdverts::Connect(*player->Ads);
    LoaderOverlayManager& manager = LoaderOverlayManager::Instance();
    const Online online;
    std::int32_t now = 1'700'000'000;

    // Closes the curtain over an advert and ends the advert with status
    // (none: hidden without a result), or replaces the advert service under
    // it, as the debug console's "ads.available" does; the seconds until the
    // curtain is done.
    const auto closeOver = [&](std::optional<EAdStatus> status, bool serviceReplaced = false) {
        // Past the place's cool-down, so the place shows again.
        TestSupport::TestAdverts::ServerTime(now += 10);
        bool closed = false;
        manager.CloseLoader(EClosePlace::Transition, [&] { closed = true; });
        const std::optional<std::string> showing = TestSupport::TestAdverts::Network().Showing();
        EXPECT_EQ(showing, std::optional<std::string>("Curtains_interstitial_Interstitial"));
        Frames(3);
        EXPECT_FALSE(closed) << "the advert on screen holds the curtain";
        // A replaced service takes precedence over a status. The new connection then stays in use
        // for the calls that follow.
        if (serviceReplaced)
            TestSupport::TestAdverts::Connect(*player->Ads);
        else if (status)
            TestSupport::TestAdverts::Network().Finish(*status);
        else if (showing)
            player->Ads->Service().OnAdHidden(*showing);
        const float seconds = Until([&] { return closed; });
        // Opens the curtain and waits for rest, so the next call starts from an open curtain. The
        // seconds were taken before this and do not include it.
        manager.OpenLoader(nullptr);
        Until([&] { return manager.Loader()->CurrentState() == State::None; });
        return seconds;
    };

    const struct {
        const char* what;
        std::optional<EAdStatus> status;
        bool serviceReplaced;
    } cases[] = {{"failed", EAdStatus::Failed, false},
                 {"skipped", EAdStatus::Skipped, false},
                 {"watched", EAdStatus::Watched, false},
                 {"hidden without a result", std::nullopt, false},
                 {"the service replaced mid-advert", std::nullopt, true}};
    // The server time moves on 10 s per case: the first runs at 1'700'000'010 and the fifth at
    // 1'700'000'050.
    for (const auto& c : cases) {
        EXPECT_GT(closeOver(c.status, c.serviceReplaced), 0.0f) << c.what;
        EXPECT_FALSE(windows->Hider()->IsLocked()) << c.what;
    }

    // Without a window manager there is no hider to lock; the curtain still closes.
    windows->Dispose();
    windows.reset();
    EXPECT_GT(closeOver(EAdStatus::Watched), 0.0f);
    EXPECT_GT(closeOver(std::nullopt), 0.0f);
    // TearDown calls Dispose on the window manager, so there has to be one again.
    windows = std::make_unique<GameWindowManager>(windowsLayer, nullptr);

    // A curtain disposed (a restart) before its advert ends is not reached by that end.
    TestSupport::TestAdverts::ServerTime(now += 10);
    bool late = false;
    manager.CloseLoader(EClosePlace::Transition, [&] { late = true; });
    ASSERT_TRUE(TestSupport::TestAdverts::Network().Showing().has_value());
    // Disposed while the advert is still on screen. Connecting a new service next ends that
    // advert, as in the last case above, but the callback must no longer run.
    LoaderOverlayManager::Dispose();
    TestSupport::TestAdverts::Connect(*player->Ads);
    Frames(3);
    EXPECT_FALSE(late);
    player->Ads.reset();
    player.reset();
}

TEST_F(LoaderCurtainTest, EachClosePlaceHasItsAdvertPlaceAndAWinTheAlternativeForItsAudience)
{
    // The value 9 names no close place; it stands for an unknown one, which has to fall back to
    // the advert place of a plain transition.
    const struct {
        EClosePlace place;
        EAdsPlace ads;
    } cases[] = {{EClosePlace::Start, EAdsPlace::Curtains_interstitial_start},
                 {EClosePlace::Restart, EAdsPlace::Curtains_interstitial_restart},
                 {EClosePlace::Lose, EAdsPlace::Curtains_interstitial_lose},
                 {EClosePlace::Transition, EAdsPlace::Curtains_interstitial},
                 {static_cast<EClosePlace>(9), EAdsPlace::Curtains_interstitial}};
    auto player = std::make_unique<Player>();
    player->SetData(std::make_unique<PlayerData>());
    for (const auto& c : cases)
        EXPECT_EQ(LoaderOverlayManager::AdsPlaceOf(c.place), c.ads) << static_cast<int>(c.place);
    // An empty targeting list excludes nobody, so a win uses the alternative place.
    Control(R"({"interstitialWinAltTargeting":[]})");
    EXPECT_EQ(LoaderOverlayManager::AdsPlaceOf(EClosePlace::Win), EAdsPlace::Curtains_interstitial_win_alt);
    // The only audience is levels 500 to 900. A player with untouched data is expected to be
    // outside it, so a win keeps its normal place.
    Control(R"({"interstitialWinAltTargeting":[{"data":{"level":{"min":500,"max":900}}}]})");
    EXPECT_EQ(LoaderOverlayManager::AdsPlaceOf(EClosePlace::Win), EAdsPlace::Curtains_interstitial_win);
}

TEST_F(LoaderCurtainTest, AnAnimationThatNeverEndsReportsAfterItsFallbackAndARepeatIsIgnored)
{
    // The object carries nothing but this component, so no animation ever reports its end and only
    // the fallback can finish the close.
    Engine::GameObject* object = Engine::GameObject::Create("part");
    auto* part = object->AddComponent<LoaderOverlayAnimatorController>();
    int closes = 0;
    part->Close([&] { ++closes; });
    EXPECT_EQ(part->CurrentState(), State::Closing);
    // 57 frames are 1.9 s and the next 4 bring it to about 2.03 s, so the default fallback has to
    // expire between the two.
    Frames(57);
    EXPECT_EQ(closes, 0);
    Frames(4);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(part->CurrentState(), State::Closed);
    part->Close([&] { ++closes; });
    // About 2.3 s, longer than the fallback, so a repeated close that was wrongly accepted would
    // have reported by now.
    Frames(70);
    EXPECT_EQ(closes, 1) << "a close while closed calls nothing";
    int opens = 0;
    // The second argument replaces the default fallback: 0.5 s is over within 16 frames, about
    // 0.53 s.
    part->Open([&] { ++opens; }, 0.5f);
    Frames(16);
    EXPECT_EQ(opens, 1);
    // Already open, so the call changes neither the state nor the count, and its callback is
    // dropped rather than run at once.
    part->Open([&] { ++opens; });
    EXPECT_EQ(part->CurrentState(), State::Opened);
    EXPECT_EQ(opens, 1);
    Engine::Object::Destroy(object);
}

TEST_F(LoaderCurtainTest, ACurtainTakenDownWhileItsHintFadesInOrOutLeavesNoFadeRunning)
{
    // One pass per direction of the hint's fade. Each pass ends by disposing the manager, so the
    // next one gets a new curtain.
    for (const bool opening : {false, true}) {
        SCOPED_TRACE(opening ? "the hint fading out" : "the hint fading in");
        LoaderOverlayManager& manager = LoaderOverlayManager::Instance();
        bool covered = false;
        manager.CloseLoader(EClosePlace::Transition, [&] { covered = true; });
        if (opening) {
            ASSERT_GT(Until([&] { return covered; }), 0.0f);
            manager.OpenLoader([] {});
        } else {
            // The parts have closed: the hint has started its half second.
            ASSERT_GT(Until([&] { return manager.Loader()->CurrentState() != State::Closing; }), 0.0f);
            ASSERT_FALSE(covered);
        }
        // Two frames, about 0.07 s, put the take-down in the middle of the fade.
        Frames(2);
        // Capturing starts just before the take-down, so earlier messages do not count.
        TestSupport::LogCapture log;
        // As a restart does, whatever the curtain is doing.
        LoaderOverlayManager::Dispose();
        // About 0.67 s, longer than the hint's half second, so a fade left running would have
        // touched its destroyed target.
        Frames(20);
        EXPECT_FALSE(log.Mentions("tween target fail"));
    }
}

TEST_F(LoaderCurtainTest, TheArchHalvesMoveApartOnNarrowScreensOnly)
{
    // The narrow results lie on one line, (aspect - 1) * 90 + 60: 4:3 gives 30 + 60 = 90, 1.61
    // gives 54.9 + 60 = 114.9 and 1.0 gives 60. At 16:9 the offset is exactly 0.
    EXPECT_NEAR(ArchOverlay::ArchOffset(4.0f / 3.0f), 90.0f, 1e-3f);
    EXPECT_EQ(ArchOverlay::ArchOffset(16.0f / 9.0f), 0.0f);
    EXPECT_NEAR(ArchOverlay::ArchOffset(1.61f), 0.61f * 90.0f + 60.0f, 1e-3f);
    EXPECT_NEAR(ArchOverlay::ArchOffset(1.0f), 60.0f, 1e-3f);

    // Set before this test first asks for the manager, so the arch is built for 1024 / 768 = 4:3
    // and its halves sit 90 to either side.
    Engine::Screen::SetResolution(1024, 768, false);
    ArchOverlay* arch = LoaderOverlayManager::Instance().Arch();
    ASSERT_NE(arch, nullptr);
    auto x = [](LoaderOverlayAnimatorController* half) {
        return static_cast<Engine::RectTransform&>(half->GetTransform()).AnchoredPosition().x;
    };
    EXPECT_NEAR(x(arch->Controllers()[0]), -90.0f, 1e-3f);
    EXPECT_NEAR(x(arch->Controllers()[1]), 90.0f, 1e-3f);
    // The arch opens only while the curtain neither opens nor closes.
    LoaderOverlayManager::Instance().CloseArch();
    Until([&] { return arch->IsAllInCurrentState(State::Closed); });
    // The argument is the curtain's state as the arch is told it, not the arch's own: with Closing
    // the request is refused and the arch stays shut.
    arch->OpenOnlyArch(State::Closing);
    EXPECT_TRUE(arch->IsAllInCurrentState(State::Closed));
    LoaderOverlayManager::Instance().OpenArch();
    EXPECT_FALSE(arch->IsAllInCurrentState(State::Closed));
}

TEST_F(LoaderCurtainTest, TheFadeTakesHalfASecondAndOpensAClosedArch)
{
    // Loaded before Instance(), so that the manager is created with the fading loader instead of
    // the doors.
    Control(R"({"loaderOverlayFade":true})");
    LoaderOverlayManager& manager = LoaderOverlayManager::Instance();
    ASSERT_TRUE(manager.IsFade());
    ASSERT_NE(dynamic_cast<LoaderOverlayFade*>(manager.Loader()), nullptr);
    // The arch is shut first, so that finding it open at the end shows the fade's close did it.
    manager.CloseArch();
    Until([&] { return manager.Arch()->IsAllInCurrentState(State::Closed); });
    bool closed = false;
    bool unlockedFirst = false;
    manager.CloseLoader(EClosePlace::Transition, [&] {
        closed = true;
        unlockedFirst = !windows->Hider()->IsLocked();
    });
    Frames(7);
    TestSupport::OffscreenShot(WIDTH, HEIGHT, "curtain-fade-half.png");
    Frames(7);
    // 14 frames are about 0.47 s, just short of the half second; the 2 frames that follow make
    // about 0.53 s.
    EXPECT_FALSE(closed);
    Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(unlockedFirst) << "a window the scene change opens must reach the dim";
    // At once: its fallback is 0 s.
    Frames(1);
    EXPECT_TRUE(manager.Arch()->IsAllInCurrentState(State::Opened));
    bool opened = false;
    manager.OpenLoader([&] { opened = true; });
    // About 0.53 s, enough for the fade back, which takes half a second too.
    Frames(16);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(manager.Loader()->GetGameObject().ActiveSelf());
}

TEST_F(LoaderCurtainTest, TheLoadingTextCountsItsDotsEveryHalfSecond)
{
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("loaderText");
    auto* text = object->AddComponent<Engine::Text>();
    auto* loader = object->AddComponent<LoaderText>();
    loader->SetText(text);
    Control(R"({})");
    // Control wraps its text under "control", so the title needs a document of its own, loaded
    // into the same libraries.
    const auto locale = LibrariesData::FromJson(R"({"locale":{"overlays":{"loader":{"title":"Loading"}}}})");
    for (const auto& library : LibraryList::Instance().Items())
        library->Load(*locale);
    loader->StartLoading();
    // The first sample is taken before any frame, so StartLoading has to write the plain title at
    // once.
    std::vector<std::string> seen{text->GetText()};
    for (int i = 0; i < 4; ++i) {
        // 15 frames are 0.5 s, one step of the count. After three dots the fourth step wraps back
        // to none.
        Frames(15);
        seen.push_back(text->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
    loader->StopLoading();
    EXPECT_FALSE(object->ActiveSelf());
    Engine::Object::Destroy(object);
}

TEST_F(LoaderCurtainTest, AnAdvertEndingAfterALaterCloseOrAnOpenLeavesTheCurtainToThatRequest)
{
    auto player = AdvertisingPlayer();
    TestSupport::TestAdverts adverts;
    // Only the start place has an advert, so the later Transition request closes the curtain
    // straight away instead of waiting for one.
    adverts.Offer({{EAdsPlace::Curtains_interstitial_start}});
    TestSupport::TestAdverts::Connect(*player->Ads);
    const Online online;
    std::int32_t now = 1'700'000'000;

    // laterClose picks the second request and is also the expected result: the curtain ends up
    // active and covering after a close, neither after an open.
    const struct {
        const char* what;
        bool laterClose;
    } cases[] = {{"a close", true}, {"an open", false}};
    for (const auto& c : cases) {
        // Each case gets a new manager, so what the first case left closed does not affect the
        // second. The reference is taken only after this.
        LoaderOverlayManager::Dispose();
        LoaderOverlayManager& manager = LoaderOverlayManager::Instance();
        TestSupport::TestAdverts::ServerTime(now += 10);
        int first = 0;
        int later = 0;
        manager.CloseLoader(EClosePlace::Start, [&] { ++first; });
        ASSERT_TRUE(TestSupport::TestAdverts::Network().Showing().has_value()) << c.what;
        // The later request has no advert of its own.
        if (c.laterClose)
            manager.CloseLoader(EClosePlace::Transition, [&] { ++later; });
        else
            manager.OpenLoader([&] { ++later; });
        Frames(3);
        // The first request's advert ends while the later request is already under way; by then
        // that end must no longer start a close.
        TestSupport::TestAdverts::Network().Finish(EAdStatus::Watched);
        // 3 s, well beyond the length of a close, so a close started by the old advert would have
        // shown itself.
        Frames(90);
        // The replaced request's callback is dropped for good, not delayed, while the later one
        // reports exactly once.
        EXPECT_EQ(first, 0) << c.what;
        EXPECT_EQ(later, 1) << c.what;
        EXPECT_EQ(manager.Loader()->GetGameObject().ActiveSelf(), c.laterClose) << c.what;
        EXPECT_EQ(manager.LoaderCovers(), c.laterClose) << c.what;
        EXPECT_FALSE(windows->Hider()->IsLocked()) << c.what;
    }

    // An open while the curtain closes without an advert: it no longer counts as covering once open.
    LoaderOverlayManager& manager = LoaderOverlayManager::Instance();
    manager.CloseLoader(EClosePlace::Transition, nullptr);
    // 0.1 s in, the doors are still closing, so the open interrupts the close rather than
    // following it.
    Frames(3);
    bool opened = false;
    manager.OpenLoader([&] { opened = true; });
    EXPECT_GT(Until([&] { return opened; }), 0.0f);
    EXPECT_FALSE(manager.LoaderCovers()) << "the back key would stay ignored";
    player->Ads.reset();
    player.reset();
}

TEST_F(LoaderCurtainTest, TheFadeHasSettledWhenItsCallerAsksForTheNextCloseOrOpenAtOnce)
{
    Control(R"({"loaderOverlayFade":true})");
    LoaderOverlayManager& manager = LoaderOverlayManager::Instance();

    // Opened again as soon as it covers the screen: it reads as opening until it is open.
    bool opened = false;
    // The open is requested from inside the close's own callback. The fade must have finished its
    // closing state before it calls back, or that late change would overwrite the new Opening.
    manager.CloseLoader(EClosePlace::Transition, [&] { manager.OpenLoader([&] { opened = true; }); });
    Until([&] { return manager.Loader()->CurrentState() != State::Closing; });
    EXPECT_EQ(manager.Loader()->CurrentState(), State::Opening);
    EXPECT_GT(Until([&] { return opened; }), 0.0f);
    EXPECT_FALSE(manager.Loader()->GetGameObject().ActiveSelf());

    // Closed again as soon as it is open: it covers the screen again.
    bool closed = false;
    // Close, open and close again, each asked for in the callback of the one before. If the open
    // hid the loader after calling back, it would hide a curtain that is already closing again.
    manager.CloseLoader(EClosePlace::Transition, [&] {
        manager.OpenLoader([&] { manager.CloseLoader(EClosePlace::Transition, [&] { closed = true; }); });
    });
    EXPECT_GT(Until([&] { return closed; }), 0.0f);
    EXPECT_TRUE(manager.Loader()->GetGameObject().ActiveSelf()) << "the next scene change would be seen";
    EXPECT_TRUE(manager.LoaderCovers());
}

} // namespace

} // namespace LoaderCurtainTests
