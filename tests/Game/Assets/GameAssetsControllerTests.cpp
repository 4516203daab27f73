/*
 * Drives the asset controller, the download manager, the download window and the quest and scene
 * loads built on them against real package files and a loopback static host. Each fixture sets up
 * the player's world, copies the shipped packages and leaves the controller to Begin(), so that
 * records and package lists can be altered before it exists. Work moves on when frames are pumped:
 * a test sets a fault on a package's path, starts a load, pumps until a callback or a state
 * arrives, then reads factories, states, the log and the host's request list. That request list
 * tells a shipped package from a downloaded one, so many checks end on it. The library's records
 * are shared by everything here, and loading the library again replaces them, so pointers to
 * records must be fetched after the last load.
 */
#include "Game/Assets/GameAssetsController.h"

#include "Assets/AssetBundleCache.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"

#include "Assets/PackageArchive.h"
#include "Audio/AudioClip.h"
#include "Audio/AudioSource.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Storage/UniversalFile.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/ObjectsHideController.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Windows/BundlesDownloadWindow.h"
#include "Game/Windows/GameWindowManager.h"
#include "Render/FontAsset.h"
#include "Render/Shader.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Storage/DataPaths.h"
#include "Support/ContentHostFixture.h"
#include "Support/DecorRooms.h"
#include "Support/PackageFiles.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"
#include "Tween/TweenDriver.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameAssetsControllerTests {

namespace {

using namespace Norvellan;
using Game::GameAssetsController;
using Fault = QmTest::TestServer::EStaticFault;

// Answers that the internet is there whatever the machine's real connection is. The failures in
// these tests therefore come from the faults set on the loopback host, or from an explicit debug
// switch, and not from the network of the machine that runs them.
class Online final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// The player of the shipped library, the build's shipped packages in the
// content folder and the loopback server as the static host.
class GameAssetsControllerTest : public TestSupport::ContentHostFixtureOn<TestSupport::PlayerWorld> {
protected:
    // The base fixture goes first because the package copy, the windows and the library build on
    // what it prepares. The controller is deliberately not made here: a test may still need to
    // change the locale, a record or the shipped list, and calls Begin() when that is done.
    void SetUp() override
    {
        ContentHostFixtureOn::SetUp();
        TestSupport::CopyShippedPackages();
        Core::AudioController::ResetForTests();
        Game::ObjectsHideController::ResetForTests();
        // Each window request is answered with OK inside the same call, after onAlert has run. A
        // hook that brings the host back therefore takes effect before the code that opened the
        // window hears the answer and tries again.
        windows.SetResponder([this](const Game::GameWindowManager::WindowRequest&, auto answer) {
            if (onAlert)
                onAlert();
            answer(Game::GameWindowManager::CHOICE_OK);
        });
        Start();
    }
    void TearDown() override
    {
        // The controller goes before the static state is reset, since its own end still deals with
        // the shared audio database. Reversing the order would have it ask for a database that the
        // reset had already dropped.
        assets.reset();
        Core::AssetsHelper::ResetForTests();
        Core::AudioController::ResetForTests();
        ContentHostFixtureOn::TearDown();
    }

    // The shipped list without the given packages.
    void Unship(std::initializer_list<int> ids)
    {
        // Takes packages out of the list and leaves their folders on disk, which lets a test still
        // pack such a folder and put it on the host. It has to run before Begin(), whose
        // AssetsHelper::Init takes up the shipped packages.
        const auto path = Engine::DataPaths::ContentPath() / "BundlesCacheInfo.txt";
        // The reading stream is a temporary and is closed at the end of this statement, so the
        // file is free when the last line truncates and rewrites it. The whole list is in memory
        // by then.
        nlohmann::json list = nlohmann::json::parse(std::ifstream(path));
        auto& bundles = list.at("bundles");
        // An id that is not listed removes nothing, so unshipping the same package twice is
        // harmless. The scene test at the end relies on that when two of its cases in a row unship
        // the same id.
        for (int id : ids)
            bundles.erase(std::remove_if(bundles.begin(), bundles.end(),
                                         [id](const nlohmann::json& b) { return b.at("id") == id; }),
                          bundles.end());
        std::ofstream(path) << list.dump();
    }

    void Begin()
    {
        // Init answers through a callback, so the controller is made once the answer has come. The
        // method is void because ASSERT_TRUE needs a void function to return from; a failure there
        // ends this method and leaves the assets pointer as it was.
        bool ready = false;
        Core::AssetsHelper::Init([&ready] { ready = true; });
        ASSERT_TRUE(PumpFramesUntil([&ready] { return ready; }));
        assets = std::make_unique<GameAssetsController>();
    }

    // Runs the start-up's init process of the controller to its end.
    bool RunInit()
    {
        // The process is kept in a member so that a caller can still read its state after this
        // returns. That is how the failure tests check that a stopped start-up did not end up
        // Complete.
        initAssets = assets->CreateInitProcess();
        initAssets->Execute();
        // Waiting also ends on a start-up error, because a stopped start-up does not reach
        // Complete and the pump would otherwise run to its limit. The last condition then
        // separates the two endings: true means complete without an error, false means an error or
        // no end in time.
        return PumpFramesUntil([this] {
                   return initAssets->CurrentState() == Core::Process::State::Complete
                       || !assets->StartupError().empty();
               })
            && assets->StartupError().empty();
    }

    // A package of one font asset, as the content host serves it; the record
    // takes the package's checksum.
    void ServeFontPackage(int id, const std::string& fontName)
    {
        // The folder carries the font's name, so packages of different fonts do not mix. copy_file
        // without options throws when its target exists, so one test can serve a given font name
        // once.
        const std::filesystem::path folder = cacheDir / ("font-" + fontName);
        std::filesystem::create_directories(folder / "fonts");
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", folder / "fonts" / "f.ttf");
        // The stream is a temporary, closed and flushed at the end of this statement. Pack below
        // reads the folder from disk and would otherwise risk taking in an incomplete manifest.
        std::ofstream(folder / "manifest.json") << R"({"name": "fonts_)" << fontName << R"(", "assets": [
            {"name": ")" << fontName << R"(", "type": "font", "file": "fonts/f.ttf"}]})";
        const auto packed = Engine::PackageArchive::Pack(folder);
        const std::string bytes(packed.begin(), packed.end());
        // The record belongs to the library that is current now. A later library load brings new
        // records without this checksum and size, so a font package must be served after the last
        // load and before start-up asks for it.
        Core::BundleLibItem* record = Core::BundleLibrary::Instance()->GetItem(id);
        ASSERT_NE(record, nullptr);
        // Checksum and size are taken from the very bytes handed to the host. Setting them by hand
        // or from the unpacked folder would not describe what is downloaded.
        record->crc = TestSupport::CrcOf(bytes);
        record->file.size = static_cast<std::uint32_t>(bytes.size());
        PutFile(record->file.binary, bytes);
    }

    Online online;
    Game::GameWindowManager windows;
    // Empty unless a test sets it. SetUp's responder looks it up at the moment a window opens, so
    // it may be set or replaced after SetUp has run.
    std::function<void()> onAlert;
    std::unique_ptr<GameAssetsController> assets;
    // Tests that let go of both objects by hand drop this process first and the controller second,
    // because the process was created by that controller.
    std::unique_ptr<Core::Process> initAssets;
};

int Alerts(const Game::GameWindowManager& windows)
{
    // Counts over the whole list of opened windows, not since the last call. Each comparison adds
    // 0 or 1, so other kinds of window in the list leave the number alone.
    int count = 0;
    for (const auto& request : windows.Opened())
        count += request.window == Game::GameWindowManager::INTERNET_ALERT_WINDOW;
    return count;
}

TEST_F(GameAssetsControllerTest, WithEveryFixedPackageShippedStartUpNeedsNoNetworkAndLoadsNoAsianFont)
{
    Begin();
    ASSERT_TRUE(RunInit());
    EXPECT_TRUE(server->StaticRequests().empty());
    // Addresses of the controller's own factory pointers are listed, not copies, so the loop looks
    // at what the accessors hold now. The null check is an ASSERT because the next two lines go
    // through the pointer.
    for (const auto* factory : {&assets->MainUi(), &assets->MainM3(), &assets->AudioShared(), &assets->FontEu()}) {
        ASSERT_NE(*factory, nullptr);
        EXPECT_TRUE((*factory)->BundleIsReady());
        // rfind with position 0 can match at the start only, which makes it a prefix test. A
        // factory opened from a shipped folder bears the folder's name, such as bundles_fonts_eu,
        // while the hosted copy of the same package is called fonts_eu, so the prefix proves where
        // each one came from.
        EXPECT_EQ((*factory)->Name().rfind("bundles_", 0), 0u) << (*factory)->Name();
    }
    // Both sets of atlases are preloaded: sprites answer at once.
    EXPECT_NE(assets->MainM3()->GetSprite("simpleTile-red"), nullptr);
    EXPECT_NE(assets->MainUi()->GetSprite("ui-panel"), nullptr);
    ASSERT_NE(assets->MyriadProFont(), nullptr);
    ASSERT_NE(assets->PoetsenOneFont(), nullptr);
    EXPECT_NE(assets->MyriadProFont()->FontPath().find(".ttf"), std::string::npos);
    // With no Asian language chosen nothing is appended to the default fonts. The Japanese test
    // below is the counterpart and finds exactly one entry in the same table.
    EXPECT_TRUE(assets->MyriadProFont()->FallbackFontTable().empty());
    EXPECT_EQ(assets->FontCh(), nullptr);
    EXPECT_EQ(assets->FontJp(), nullptr);
    EXPECT_EQ(assets->FontKr(), nullptr);

    // The shared sounds joined the audio controller, each clip drawn by the
    // build from its recipe.
    EXPECT_FALSE(log.Mentions("has no audio clip"));
    // The clip is asked for by name through the audio controller and not through the package, so
    // it can be found only if start-up has registered the shared database there.
    auto* speaker = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
    Core::AudioController::PlayClip(speaker, "swap");
    ASSERT_NE(speaker->Clip(), nullptr);
    EXPECT_EQ(speaker->Clip()->Frequency(), 22050);
    EXPECT_EQ(speaker->Clip()->Channels(), 1);
    // The bounds allow for changes to the recipe while ruling out an empty or runaway clip: at
    // 22050 samples a second they stand for roughly 1100 to 11000 samples.
    EXPECT_GT(speaker->Clip()->Length(), 0.05f);
    EXPECT_LT(speaker->Clip()->Length(), 0.5f);
    EXPECT_TRUE(Core::AudioController::HasDatabase(GameAssetsController::SHARED_AUDIO_DATABASE));
    // Let go as a restart's Dispose does: the controller does not ask for it
    // again when it goes (below).
    Core::AudioController::RemoveDatabase(GameAssetsController::SHARED_AUDIO_DATABASE);

    // After player finalisation: the shared art, then the quests' configuration.
    EXPECT_THROW(assets->GetShaderAsync("UnlitTransparent", [](auto) {}), std::logic_error);
    // Asking for a shader before the shared art is there throws at once instead of queueing the
    // request. Callers must therefore wait for the callback of InitArtdesSharedFactory, as the
    // next lines do.
    bool artdes = false;
    assets->InitArtdesSharedFactory([&artdes] { artdes = true; });
    ASSERT_TRUE(PumpFramesUntil([&artdes] { return artdes; }));
    // Its shaders load one by one, on a later frame.
    std::vector<std::string> shaders;
    for (const char* name : {"UnlitTransparent", "UnlitDithered"})
        assets->GetShaderAsync(name, [&shaders](Core::IAssetFactory::ShaderPtr shader) {
            // A missing shader is recorded as a word of its own, so it shows up as a readable
            // difference in the comparison below and not as a null dereference. The vector also
            // records the order in which the answers came.
            shaders.push_back(shader ? shader->Name() : "none");
        });
    ASSERT_TRUE(PumpFramesUntil([&shaders] { return shaders.size() == 2; }));
    EXPECT_EQ(shaders, (std::vector<std::string>{"UnlitTransparent", "UnlitDithered"}));
    bool hideable = false;
    // The preload starts inside the callback of the init because the configuration is read from
    // the package that the init brings. Started side by side, the preload could run before there
    // is a package to read.
    assets->InitHideableBoxesConfigBundle([this, &hideable] {
        assets->PreloadHideableBoxesConfig([&hideable] { hideable = true; });
    });
    ASSERT_TRUE(PumpFramesUntil([&hideable] { return hideable; }));
    ASSERT_NE(Game::ObjectsHideController::QuestsConfig(), nullptr);
    EXPECT_TRUE(Game::ObjectsHideController::QuestsConfig()->contains("quests"));
    // Looked at again after the shared art and the configuration have loaded, so the absence of
    // requests covers those later steps as well as start-up.
    EXPECT_TRUE(server->StaticRequests().empty());
    EXPECT_EQ(Alerts(windows), 0);
    initAssets.reset();
    // The controller is dropped here and not in TearDown because the following check reads what
    // its end wrote to the log. The process made by it goes first.
    assets.reset();
    EXPECT_FALSE(log.Mentions("Can't find Audiobase"));
}

TEST_F(GameAssetsControllerTest, JapaneseLoadsItsFontPackageAndAppendsItsFontToBothDefaultFonts)
{
    // The locale is set and the font served before the controller is made, because start-up
    // chooses the font package by locale and asks for it straight away.
    player->Settings()->SetLocale("jp");
    ServeFontPackage(GameAssetsController::FONTS_JP_BUNDLE_ID, "jp");
    Begin();
    ASSERT_TRUE(RunInit());
    ASSERT_NE(assets->FontJp(), nullptr);
    EXPECT_EQ(assets->FontCh(), nullptr);
    EXPECT_EQ(assets->FontKr(), nullptr);
    // One entry in each table means that the font was appended to both defaults, and appended
    // once. The size check is an ASSERT since the next line reads element 0.
    for (const auto* font : {&assets->MyriadProFont(), &assets->PoetsenOneFont()}) {
        ASSERT_EQ((*font)->FallbackFontTable().size(), 1u);
        EXPECT_EQ((*font)->FallbackFontTable()[0]->Name(), "jp");
    }
    // Compares the font objects themselves and not their names: both defaults refer to one loaded
    // font, so the package's font is not loaded a second time for the second table.
    EXPECT_EQ(assets->MyriadProFont()->FallbackFontTable()[0], assets->PoetsenOneFont()->FallbackFontTable()[0]);
    // The single request is the Japanese package. The remaining start-up packages are shipped, so
    // a second request would mean that one of them had gone to the host.
    EXPECT_EQ(server->StaticRequests().size(), 1u);
}

#ifdef QM_HOSTED_PACKAGES_DIR
TEST_F(GameAssetsControllerTest, ThePassPackagesComeFromTheStaticHostWithTheirPictures)
{
    // The pass's two packages, the double keys event's, the tournaments' two, the offers' five and the location
    // promotions' three.
    ASSERT_EQ(server->PutHostedPackages(QM_HOSTED_PACKAGES_DIR, "quillmere"), 13u);
    // Start-up's init process is not run here. The factories are asked for directly, which keeps
    // the host's request list down to the packages of the table.
    Begin();
    // The list of prefabs defaults to empty, so the rows without prefabs can leave it out and skip
    // the second inner loop. The rows' order matters too, because the request list at the end is
    // compared in it.
    struct Case {
        int id;
        const char* title;
        std::vector<std::string> sprites;
        std::vector<std::string> prefabs = {};
    };
    const Case cases[] = {
        // The settings window frames a paid pass's avatar with its frame.
        {800,
         "ui_battlepass",
         {"ui-bp-icon", "ui-bp-ticket", "ui-bp-track-card", "ui-bp-prize-chest", "tournament_frame"}},
        // A won level's gold ticket shows the paid pass's picture.
        {801, "artdes_battlepass", {"bp_icon", "bp_ticket", "bp_track_card", "bp_prize_chest", "art_paid"}},
        {810, "ui_doublekeys", {"ui-dk-start", "ui-dk-badge-x2"}},
        {820, "ui_tournaments", {"ui-tournament-hive", "ui-tournament-race", "ui-tournament-leaderboard-row"}},
        {821,
         "artdes_tournaments",
         {"tournament_hive", "tournament_bee", "tournament_race_track", "tournament_race_flag", "tournament_bot_fox",
          "tournament_bot_owl", "tournament_bot_frog"}},
        {830, "ui_conversion", {"ui-offer-conversion-icon", "ui-offer-conversion-badge"}},
        {840, "ui_traffic", {"banner_setting", "ui-traffic-gift"}, {"TrafficWindow"}},
        {850, "ui_doggybank", {"ui-offer-doggybank-icon"}},
        {860, "ui_picturepair", {"ui-offer-picturepair-icon"}},
        {870, "ui_cascade", {"ui-offer-cascade-icon"}},
        {880, "ui_subscription", {"ui-offer-subscription-icon"}},
        {6396, "ui_packageprize", {"ui-package-prize-gift", "ui-package-prize-timer"}, {"ImmobilePackagePrizePanel"}},
        {6557, "ui_balloon", {"ui-balloon"}, {"BalloonItem"}},
    };
    // Every row waits for its package to be ready before the next one is asked for. The downloads
    // therefore cannot overtake each other, and the order of requests is fixed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Core::BundleLibItem* record = Core::BundleLibrary::Instance()->GetItem(c.id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->title, c.title);
        // A record marked as part of the build could be answered from the content folder, and then
        // the row would say nothing about the host.
        EXPECT_FALSE(record->inBuild);
        const auto factory = assets->GetAssetFactory(record);
        ASSERT_TRUE(PumpFramesUntil([&factory] { return factory->BundleIsReady(); }));
        bool preloaded = false;
        // Sprites are looked up with a call that answers immediately, so the atlases have to be in
        // memory first. Without this wait a null could mean merely that the atlas was not loaded
        // yet.
        factory->PreloadAllAtlases([&preloaded] { preloaded = true; });
        ASSERT_TRUE(PumpFramesUntil([&preloaded] { return preloaded; }));
        for (const std::string& sprite : c.sprites)
            EXPECT_NE(factory->GetSprite(sprite, true), nullptr) << sprite;
        for (const std::string& prefab : c.prefabs)
            EXPECT_NE(factory->GetPrefab(prefab, true), nullptr) << prefab;
    }
    // Thirteen rows give thirteen requests: each package was fetched once, in the order of the
    // table, and preloading atlases or reading sprites and prefabs caused no further traffic.
    EXPECT_EQ(server->StaticRequests(),
              (std::vector<std::string>{"quillmere/ui/battlepass-0800", "quillmere/artdes/battlepass-0801",
                                        "quillmere/ui/doublekeys-0810", "quillmere/ui/tournaments-0820",
                                        "quillmere/artdes/tournaments-0821", "quillmere/ui/conversion-0830",
                                        "quillmere/ui/traffic-0840", "quillmere/ui/doggybank-0850",
                                        "quillmere/ui/picturepair-0860", "quillmere/ui/cascade-0870",
                                        "quillmere/ui/subscription-0880", "quillmere/ui/packageprize-6396",
                                        "quillmere/ui/balloon-6557"}));
}
#endif

TEST_F(GameAssetsControllerTest, AnUnknownLanguageHasNoFontPackage)
{
    // The refusal is an exception from the call itself, and so a caller that passes a locale from
    // outside has to deal with it there. The log line names the locale, which the exception type
    // alone does not tell.
    Begin();
    EXPECT_THROW(assets->InitAsianFontBundle("de", [](auto) {}), std::invalid_argument);
    EXPECT_TRUE(log.Mentions("Can't init bundle for locale : de"));
}

TEST_F(GameAssetsControllerTest, ANewerMatch3PackageThatFailsFallsBackToTheCopyShippedUnderItsId)
{
    Core::BundleLibItem* record = GameAssetsController::MAIN_M3_BUNDLE();
    ASSERT_NE(record, nullptr);
    // The changed path makes the record differ from the shipped copy while the id stays the same.
    // This has to happen before start-up, which then goes to the host first and, after the
    // NotFound, looks for a shipped package by id.
    record->file.binary = "bundles/m3/main-7777";
    SetFault(record->file.binary, Fault::NotFound);
    Begin();
    ASSERT_TRUE(RunInit());
    ASSERT_NE(assets->MainM3(), nullptr);
    // The name is that of the shipped folder and shows which copy answered. The sprite check after
    // it shows that this copy is usable and not merely registered.
    EXPECT_EQ(assets->MainM3()->Name(), "bundles_m3_main");
    EXPECT_NE(assets->MainM3()->GetSprite("simpleTile-orange"), nullptr);
    // Without this check the test would also pass if start-up had gone straight to the shipped
    // copy and ignored the newer path.
    EXPECT_FALSE(server->StaticRequests().empty());
}

// A newer package whose first download fails is served by the copy shipped
// under its id; the controller's retry then succeeds too. The step is done
// once, with the copy it was done with.
TEST_F(GameAssetsControllerTest, AFixedPackageTakenFromItsShippedCopyIsNotTakenAgainWhenTheRetrySucceeds)
{
    using Step = void (GameAssetsController::*)(GameAssetsController::DoneCallback);
    using Property = const GameAssetsController::FactoryPtr& (GameAssetsController::*)() const;
    // Each row pairs a start-up step with the accessor of the factory that the step sets, both as
    // member pointers, so the same scenario runs for the two packages without being written twice.
    const struct {
        std::int32_t id;
        const char* shippedFolder;
        Step step;
        Property property;
    } cases[] = {
        {GameAssetsController::MAIN_UI_BUNDLE_ID, "bundles_ui_main", &GameAssetsController::PreloadMainUi,
         &GameAssetsController::MainUi},
        {GameAssetsController::MAIN_M3_BUNDLE_ID, "bundles_m3_main", &GameAssetsController::PreloadMainM3,
         &GameAssetsController::MainM3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shippedFolder);
        // The controller and the helper both keep state from the previous row. Begin() below sets
        // them up anew, after this row's record and host file have been prepared.
        assets.reset();
        Core::AssetsHelper::ResetForTests();
        Core::BundleLibItem* record = Core::BundleLibrary::Instance()->GetItem(c.id);
        ASSERT_NE(record, nullptr);
        record->file.binary = std::string("bundles/newer/") + c.shippedFolder + "-7777";
        // The hosted package is packed from the shipped folder, so its content is valid and the
        // second attempt can really succeed. What differs is the path in the record, which makes
        // it count as newer.
        const auto packed = Engine::PackageArchive::Pack(Engine::DataPaths::ContentPath() / c.shippedFolder);
        const std::string bytes(packed.begin(), packed.end());
        record->crc = TestSupport::CrcOf(bytes);
        record->file.size = static_cast<std::uint32_t>(bytes.size());
        PutFile(record->file.binary, bytes);
        SetFault(record->file.binary, Fault::NotFound);
        // The host is back for the controller's second attempt.
        const std::string firstFailure = "Download error: uri=" + record->file.binary;
        // The log message is the signal that the first attempt has failed. Lifting the fault at
        // that moment, and not after a number of frames, makes exactly the first attempt fail. It
        // depends on the wording of the download error, so a change of that text must be made here
        // too.
        const auto handle = Engine::Log::MessageReceived().Add(
            [this, record, firstFailure](const std::string& message, const std::string&, Engine::LogType) {
                if (message.find(firstFailure) != std::string::npos)
                    SetFault(record->file.binary, Fault::None);
            });
        Begin();
        int done = 0;
        GameAssetsController::FactoryPtr doneWith;
        ((*assets).*c.step)([&] {
            // Counted and not merely flagged, since a flag could not show a second call. The
            // factory is noted inside the callback as well, to record what the step was finished
            // with at that instant.
            ++done;
            doneWith = ((*assets).*c.property)();
        });
        // The step is done as soon as the shipped copy serves it, which is earlier than the
        // retried download. Waiting for the web factory too is what brings about the situation
        // under test: the retry has succeeded while the step is already finished.
        ASSERT_TRUE(PumpFramesUntil([&] {
            const auto web = assets->TryGetFactoryInCache(record);
            return done > 0 && web && web->BundleIsReady();
        }));
        // Gives a second completion the frames in which it could turn up. Without them a count of
        // one might only mean that the check came too early.
        app->StepFrames(5, 0.0f);
        Engine::Log::MessageReceived().Remove(handle);
        EXPECT_EQ(done, 1);
        ASSERT_NE(doneWith, nullptr);
        // The accessor still returns the factory of the callback, so the later download did not
        // replace it. Anything that took sprites from that factory in between keeps working with
        // the same one.
        EXPECT_EQ(((*assets).*c.property)(), doneWith);
        EXPECT_EQ(doneWith->Name(), c.shippedFolder) << "the shipped copy served the step";
    }
}

TEST_F(GameAssetsControllerTest, AMainUiAlreadyRequestedCompletesItsStepAtOnceAndStaysUnset)
{
    Begin();
    // Requests the package before the start-up step does. The factory is held in a local variable
    // for the rest of the test, so the package stays requested while the step runs.
    auto early = assets->GetAssetFactory(GameAssetsController::MAIN_UI_BUNDLE());
    bool done = false;
    assets->PreloadMainUi([&done] { done = true; });
    // Checked without pumping a frame: the callback has run inside PreloadMainUi. A caller must be
    // ready for that, for example by setting up its own state before the call.
    EXPECT_TRUE(done);
    EXPECT_EQ(assets->MainUi(), nullptr);
    // The rest of start-up still completes: there is no main UI of its own to preload.
    ASSERT_TRUE(RunInit());
    // The accessor remains null through the whole of start-up in this case. Code that uses
    // MainUi() cannot take a completed start-up as proof that it is set.
    EXPECT_EQ(assets->MainUi(), nullptr);
    EXPECT_NE(assets->MainM3(), nullptr);
}

TEST_F(GameAssetsControllerTest, FixedPackageRecordsAndOfferIconVariants)
{
    Begin();
    EXPECT_EQ(GameAssetsController::FONTS_EU_BUNDLE()->id, 698);
    EXPECT_EQ(GameAssetsController::HIDEABLE_BOXES_CONFIG_BUNDLE()->id, 603);
    ASSERT_NE(GameAssetsController::TEST_SCENE_BUNDLE(), nullptr);
    EXPECT_EQ(GameAssetsController::TEST_SCENE_BUNDLE()->id, 4911);
    // The shipped library has no offer icons: a document that has them.
    nlohmann::json document
        = nlohmann::json::parse(std::ifstream(std::filesystem::path(QM_SOURCE_DIR) / "content/library/src/Library_en.json"));
    for (int id = 604; id <= 607; ++id)
        document["bundle"].push_back({{"id", id}, {"title", "offer_icon_" + std::to_string(id)},
                                      {"file", {{"binary", "bundles/offers/icon-" + std::to_string(id)}}}});
    // Loading the document replaces the library's records, so the icon packages are looked up
    // after this line. The records checked above belong to the library before it.
    library->SetData(Game::LibrariesData::FromJson(document.dump()), false, "", Game::LibrarySource::Server, true);
    ASSERT_NE(GameAssetsController::GetAnimatedOfferIconBundle(2), nullptr);
    // The variant is an offset from the first icon package: variant 2 is 604 + 2 = 606 and variant
    // 0 is 604 itself.
    EXPECT_EQ(GameAssetsController::GetAnimatedOfferIconBundle(2)->id, 606);
    EXPECT_EQ(GameAssetsController::GetAnimatedOfferIconBundle(0)->id, 604);
}

TEST_F(GameAssetsControllerTest, AFixedPackageFailingTwiceWithNoShippedCopyAsksForTheNetworkAndRetries)
{
    // With the package gone from the shipped list there is nothing to fall back on, which is what
    // leads to the alert and not to the silent fallback of the tests above.
    Unship({GameAssetsController::FONTS_EU_BUNDLE_ID});
    Core::BundleLibItem* record = GameAssetsController::FONTS_EU_BUNDLE();
    record->file.binary = "bundles/fonts/eu-1";
    const std::filesystem::path shipped
        = Engine::DataPaths::ContentPath() / "bundles_fonts_eu";
    const auto packed = Engine::PackageArchive::Pack(shipped);
    const std::string bytes(packed.begin(), packed.end());
    record->crc = TestSupport::CrcOf(bytes);
    record->file.size = static_cast<std::uint32_t>(bytes.size());
    PutFile(record->file.binary, bytes);
    // The fault stays until the alert is opened, so both attempts of the first round fail. A fault
    // lifted after the first failure would let the retry succeed and no alert would appear.
    SetFault(record->file.binary, Fault::Http500);
    // The player closes the alert once the host is back.
    onAlert = [this, record] { SetFault(record->file.binary, Fault::None); };
    Begin();
    ASSERT_TRUE(RunInit());
    // The sequence is two failed attempts, one alert whose hook repairs the host, the OK, then a
    // successful round. More alerts or a second error line would mean that the round after the
    // answer had failed as well.
    EXPECT_EQ(Alerts(windows), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "2 attempts were used to download bundle id=698"), 1);
    ASSERT_NE(assets->FontEu(), nullptr);
    // This is the name in the package's own manifest, without the prefix of the shipped folder, so
    // the font package was downloaded.
    EXPECT_EQ(assets->FontEu()->Name(), "fonts_eu");
    EXPECT_NE(assets->MyriadProFont(), nullptr);
}

TEST_F(GameAssetsControllerTest, AnAssetMissingFromAStartUpPackageStopsStartUpWithTheNotFoundError)
{
    struct Case {
        const char* package;
        const char* manifest;
        const char* error;
    };
    const std::string prefix = "bundles_";
    const Case cases[] = {
        {"audio_shared", R"({"name": "audio_shared", "assets": []})", "asset 'SharedAudioDatabase' not found"},
        {"fonts_eu", R"({"name": "fonts_eu", "assets": [{"name": "MyriadPro-Regular SDF", "type": "font",
            "file": "fonts/0.ttf"}]})",
         "asset 'PoetsenOne-Regular SDF' not found"},
    };
    // The shipped list is read once for both rows, and the controllers are made by hand instead of
    // through Begin(). That leaves room to damage a manifest and to subscribe to StartupFailed
    // before the init process starts.
    bool listed = false;
    Core::AssetsHelper::Init([&listed] { listed = true; });
    ASSERT_TRUE(PumpFramesUntil([&listed] { return listed; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const std::filesystem::path folder = Engine::DataPaths::ContentPath() / (prefix + c.package);
        // Read inside a lambda so that the input stream is closed before the same file is opened
        // for writing. The text is kept in memory for putting the manifest back at the end of the
        // row.
        const std::string kept = [&] {
            std::ifstream in(folder / "manifest.json");
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        // The damaged manifest is valid JSON and the package itself loads; what is missing is an
        // asset. In the second row one of the two default fonts is still listed, so the error has
        // to name the other one.
        std::ofstream(folder / "manifest.json") << c.manifest;
        assets = std::make_unique<GameAssetsController>();
        std::string raised;
        // The handler writes to a local string through a reference. The controller that holds the
        // handler is dropped at the end of the row, before the string goes out of scope.
        assets->StartupFailed().Add([&raised](const std::string& error) { raised = error; });
        EXPECT_FALSE(RunInit());
        // The first row expects: AssetFactory 'bundles_audio_shared': asset 'SharedAudioDatabase'
        // not found. The message carries both the package and the asset, and the event must pass
        // on the same text.
        EXPECT_EQ(assets->StartupError(), "AssetFactory '" + prefix + c.package + "': " + c.error);
        EXPECT_EQ(raised, assets->StartupError());
        EXPECT_NE(initAssets->CurrentState(), Core::Process::State::Complete);
        EXPECT_GE(log.Count(Engine::LogType::Error, c.error), 1);
        initAssets.reset();
        assets.reset();
        // Restored before the next row, which needs it: start-up with the audio package still
        // damaged would stop there and not reach the missing font.
        std::ofstream(folder / "manifest.json") << kept;
    }
}

// A package of the build's content that does not load (its manifest gone:
// a damaged install) stops start-up with its name instead of leaving it
// waiting for ever: a fixed one the controller loads itself, and any other
// shipped one asked for while the game starts.
TEST_F(GameAssetsControllerTest, AShippedPackageThatDoesNotLoadStopsStartUpNamingIt)
{
    bool listed = false;
    Core::AssetsHelper::Init([&listed] { listed = true; });
    ASSERT_TRUE(PumpFramesUntil([&listed] { return listed; }));
    const std::filesystem::path manifest = Engine::DataPaths::ContentPath() / "bundles_audio_shared" / "manifest.json";
    // The file is moved after the list was read, so the package still counts as shipped and fails
    // only when it is opened. A package missing from the list would take a different path, through
    // the host.
    std::filesystem::rename(manifest, manifest.string() + ".gone");
    assets = std::make_unique<GameAssetsController>();
    std::string raised;
    assets->StartupFailed().Add([&raised](const std::string& error) { raised = error; });
    EXPECT_FALSE(RunInit());
    // Put back before any check, so the folder is whole again for the second half, whose start-up
    // has to succeed.
    std::filesystem::rename(manifest.string() + ".gone", manifest);
    // Only the beginning and the end of the message are compared, because the package's path
    // carries a version suffix that changes with the content.
    EXPECT_TRUE(assets->StartupError().starts_with("the content package \"audio/shared-")) << assets->StartupError();
    EXPECT_TRUE(assets->StartupError().ends_with("\" shipped with the game does not load")) << assets->StartupError();
    EXPECT_EQ(raised, assets->StartupError());
    EXPECT_NE(initAssets->CurrentState(), Core::Process::State::Complete);
    initAssets.reset();
    assets.reset();

    assets = std::make_unique<GameAssetsController>();
    ASSERT_TRUE(RunInit());
    // This package is asked for after the init process has completed, and its failure is still
    // reported as the start-up error. The controller thus covers packages beyond the fixed ones
    // that it loads itself.
    auto missing = assets->GetLocalAssetFactory("rooms/nowhere-1");
    ASSERT_TRUE(PumpFramesUntil([&missing] { return missing->BundleIsError(); }));
    EXPECT_EQ(assets->StartupError(), "the content package \"rooms/nowhere-1\" shipped with the game does not load");
}

using Game::GameAssetsController;

// The shipped library with 500 levels, each with a background package of its
// own that is neither shipped nor cached (the one of order 125 has no file),
// and the first decor's (the current quest's) three skins made downloadable:
// the default one, "Var_1" and "Var_2".
class DownloadPlanTest : public GameAssetsControllerTest {
protected:
    static constexpr int LEVELS = 500;
    // Base of the background ids: the level of order n uses package 3000 + n, so ids 3000 to 3499
    // belong to backgrounds. The skins' ids 2001 to 2003 lie outside that range, which lets
    // Backgrounds() tell them apart.
    static constexpr int BACKGROUNDS = 3000;
    static constexpr const char* DECOR_PATH = "Rooms/Lobby/Decor/Decor_3";

    // Builds the document and makes the controller, but does not load the document. A test has to
    // call Use() first, or the plan is made from the library that the base fixture loaded.
    void SetUp() override
    {
        GameAssetsControllerTest::SetUp();
        document = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(QM_SOURCE_DIR) / "content/library/src/Library_en.json"));
        auto& bundles = document["bundle"];
        // Replaces the library's own levels, so that the orders run from 0 to 499 without gaps and
        // the expected lists can be computed by counting.
        auto& levels = document["level"] = nlohmann::json::array();
        for (int order = 0; order < LEVELS; ++order) {
            levels.push_back({{"id", 1000 + order}, {"title", "level"}, {"order", order},
                              {"file", "reference-9x9.json"}, {"hardness", 1}, {"background", BACKGROUNDS + order}});
            bundles.push_back(Package(BACKGROUNDS + order, order == 125 ? "" : "bundles/bg/level-" + std::to_string(order)));
        }
        bundles.push_back(Package(2001, "bundles/decor/hall-1-var-1"));
        bundles.push_back(Package(2002, "bundles/decor/hall-1-var-2"));
        bundles.push_back(Package(2003, "bundles/decor/hall-1-var-3"));
        // Ties the decor's skins to the three packages: the default State_1 gets 2001, Var_1 gets
        // 2002 and the remaining one 2003. The planning test checks for these ids.
        for (auto& skin : document["decorSkins"])
            if (skin["decorId"] == 1)
                skin["bundleId"] = skin["systemId"] == "State_1" ? 2001 : skin["systemId"] == "Var_1" ? 2002 : 2003;
        Begin();
    }

    static nlohmann::json Package(int id, const std::string& binary)
    {
        return {{"id", id}, {"title", "package-" + std::to_string(id)},
                {"file", {{"version", 1}, {"binary", binary}, {"size", 1000}}}};
    }

    void Use(int levelBgPreloadCount, std::uint32_t currentLevel, const std::string& decorState)
    {
        // The count is part of the document, so it has to be written before the document is turned
        // into a library. The player's level and decor are set afterwards, directly on the
        // player's data.
        document["control"]["client"]["levelBgPreloadCount"] = levelBgPreloadCount;
        library->SetData(Game::LibrariesData::FromJson(document.dump()), false, "", Game::LibrarySource::Server, true);
        player->GetData()->levels.currentLevelOrder = currentLevel;
        player->GetData()->decorData.decorItems = {{DECOR_PATH, decorState}};
    }

    // The planned package ids in plan order.
    std::vector<int> Planned(int chapters = 1)
    {
        // Each call also extends the controller's plan, which is kept between calls. A test that
        // wants a plan from nothing needs a new controller.
        std::vector<int> ids;
        for (const auto& [bundle, state] : assets->GetAssetsForUpdate(chapters))
            ids.push_back(bundle->id);
        return ids;
    }
    // Keeps the ids of the background range and turns them back into level orders: 3120 becomes
    // 120, while 2001 is dropped. The order of the plan is preserved, so the comparison also
    // checks the sequence.
    static std::vector<int> Backgrounds(const std::vector<int>& ids)
    {
        std::vector<int> orders;
        for (int id : ids)
            if (id >= BACKGROUNDS && id < BACKGROUNDS + LEVELS)
                orders.push_back(id - BACKGROUNDS);
        return orders;
    }
    static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

    nlohmann::json document;
};

TEST_F(DownloadPlanTest, LevelBackgroundsFromTheCurrentLevelWithinThePreloadCount)
{
    struct Case {
        int preloadCount;
        int firstOrder;
        int endOrder;
    };
    for (const Case c : {Case{10, 120, 130}, Case{0, 120, LEVELS}}) {
        SCOPED_TRACE(c.preloadCount);
        // A new controller for each row, because the earlier plan would still be there: the second
        // row's list would otherwise begin with the entries of the first.
        assets.reset();
        assets = std::make_unique<GameAssetsController>();
        Use(c.preloadCount, 120, "State_1");
        std::vector<int> expected;
        // From level 120 a count of 10 covers the orders 120 to 129, and 125 drops out, leaving
        // nine. The gap is not filled with order 130. A count of 0 means no limit, so the second
        // row runs to the last level, 499.
        for (int order = c.firstOrder; order < c.endOrder; ++order)
            if (order != 125) // no file: never planned
                expected.push_back(order);
        EXPECT_EQ(Backgrounds(Planned()), expected);
    }
}

TEST_F(DownloadPlanTest, OnlyAChosenDecorVariantPlansTheDecorsSkins)
{
    // The default skin comes with the current quest whatever the state.
    Use(10, 120, "State_2");
    // The absence of the two variants is what matters for an unchosen state. Package 2001 is left
    // out of the check because it may be planned for another reason.
    const auto unchosen = Planned();
    EXPECT_FALSE(Has(unchosen, 2002));
    EXPECT_FALSE(Has(unchosen, 2003));

    // Changes the player's choice alone and keeps the controller and the library. The second plan
    // therefore also shows that planning again picks up a choice made in between.
    player->GetData()->decorData.decorItems = {{DECOR_PATH, "Var_1"}};
    const auto chosen = Planned();
    for (int id : {2001, 2002, 2003})
        EXPECT_TRUE(Has(chosen, id)) << id;
}

TEST_F(DownloadPlanTest, PlanningAgainAddsNoSecondEntryAndKeepsTheStates)
{
    Use(10, 120, "Var_1");
    // A reference to the controller's own list, so the states written below are changed in the
    // plan itself. The size check protects the indexes 0 to 2 used further down.
    auto& plan = assets->GetAssetsForUpdate(1);
    ASSERT_GE(plan.size(), 3u);
    // Kept as a number because the second call may return the very list that this reference names.
    // Comparing the two sizes afterwards would then compare a list with itself.
    const std::size_t size = plan.size();
    plan[0].second = GameAssetsController::DOWNLOADED;
    plan[1].second = GameAssetsController::FAILED;
    const auto& again = assets->GetAssetsForUpdate(1);
    EXPECT_EQ(again.size(), size);
    EXPECT_EQ(again[0].second, GameAssetsController::DOWNLOADED);
    EXPECT_EQ(again[1].second, GameAssetsController::FAILED);
    EXPECT_EQ(again[2].second, GameAssetsController::PENDING);
    // The failed entry does not count as downloaded: with one DOWNLOADED, one FAILED and the rest
    // PENDING the result is 1.
    EXPECT_EQ(assets->GetDownloadedBundlesCount(), 1);
    // Shipped packages are never planned.
    for (const auto& [bundle, state] : again)
        EXPECT_FALSE(Core::AssetsHelper::CheckUrlInStreamingAssets(bundle->file.binary)) << bundle->id;
}

// Quest 1 of the shipped library: its chapter's, its own and its characters'
// packages are the shared art, shipped in the build; its decor is decor 1.
TEST_F(GameAssetsControllerTest, AQuestPreloadHasADecorStepOnlyWhenTheSceneHasTheDecor)
{
    Begin();
    const Game::QuestLibItem* quest = Game::QuestLibrary::Instance()->GetItem(1);
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(quest->DecorItem(), nullptr);
    std::vector<int> failed;
    const auto onError = [&failed](Core::BundleLibItem* bundle) { failed.push_back(bundle->id); };

    // Built before any scene exists, as the reference for the step count. Created after the
    // scene's controller it would contain the decor step as well and the difference would vanish.
    auto withoutScene = assets->PreloadAssetsForQuest(*quest, onError);
    Game::SceneDecorController scene;
    // The decor stands in the location before the current one.
    scene.CreateInitProcess(TestSupport::DecorRooms({"rooms/lobby/DECOR/decor_3"}), 1);
    // Location 2 becomes the current one and holds no decor, so the decor can be found only by
    // looking at the location before it. Its path above is written in a different letter case than
    // in the other tests, so the match must not depend on case.
    scene.CreateInitProcess(TestSupport::DecorRooms({}, "Rooms"), 2);
    auto withScene = assets->PreloadAssetsForQuest(*quest, onError);
    const auto steps = [](Core::Process& process) {
        // The cast is unchecked and holds as long as PreloadAssetsForQuest returns a composite of
        // process items. If it ever returns another kind of process, this helper has to change
        // with it.
        return static_cast<Core::CompositeProcess<Core::ProcessItem>&>(process).ItemCount();
    };
    EXPECT_EQ(steps(*withScene), steps(*withoutScene) + 1);

    // Every package is shipped: the steps complete without the network.
    withScene->Execute();
    ASSERT_TRUE(PumpFramesUntil([&] { return withScene->CurrentState() == Core::Process::State::Complete; }));
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(server->StaticRequests().empty());

    // A package that cannot be had is reported and its step waits.
    Core::BundleLibItem missing = TestSupport::PackageRecord(4444, "bundles/quest/missing-1");
    // The record is a local variable, not part of the library. The controller is given its
    // address, so it has to stay alive while the download runs, here until the end of the test.
    SetFault(missing.file.binary, Fault::NotFound);
    bool done = false;
    assets->DownloadAsset(&missing, onError, [&done] { done = true; });
    ASSERT_TRUE(PumpFramesUntil([&failed] { return !failed.empty(); }));
    EXPECT_EQ(failed, std::vector<int>{4444});
    // A failure goes to the error callback alone; the completion callback stays silent. A caller
    // that waits for completion must therefore listen to the errors too.
    EXPECT_FALSE(done);
    // A package without a file has nothing to load.
    Core::BundleLibItem noFile = TestSupport::PackageRecord(4445, "");
    assets->DownloadAsset(&noFile, onError, [&done] { done = true; });
    // No frame is pumped between the call and this check: with no file to fetch, completion is
    // reported inside DownloadAsset itself.
    EXPECT_TRUE(done);
}

using Game::AssetsManager;

// Three packages of the shipped library's shape served by the host, a chapter
// package for the first two chapters (the second is the last) and one for the
// first quest.
class AssetsManagerTest : public GameAssetsControllerTest {
protected:
    // Prepares the host and the document and leaves both the loading and the manager to Use(),
    // which allows a test to change the document further, as the chain test does with a quest's
    // package.
    void SetUp() override
    {
        GameAssetsControllerTest::SetUp();
        // The list of level files is static and would carry entries from an earlier test into this
        // one. TearDown resets it once more for whatever runs next.
        Game::LevelImporterFactory::ResetForTests();
        document = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(QM_SOURCE_DIR) / "content/library/src/Library_en.json"));
        for (int id : {4001, 4002, 4003, 5001, 5002, 5011}) {
            const std::string binary = "bundles/plan/package-" + std::to_string(id);
            const std::string bytes = PutPackage(binary, "p" + std::to_string(id));
            // Keeps a copy of each record, path and checksum included, outside the library. The
            // copies stay valid when the library is loaded again, which is why the tests use them
            // for faults, sizes and request counts.
            records[id] = TestSupport::PackageRecord(id, binary, bytes);
            document["bundle"].push_back({{"id", id}, {"title", "package-" + std::to_string(id)},
                                          {"file", {{"version", 1}, {"binary", binary},
                                                    {"size", bytes.size()}}}});
        }
        for (auto& chapter : document["questChapter"])
            if (chapter["id"] == 1 || chapter["id"] == 2)
                chapter["bundle"] = chapter["id"] == 1 ? 5001 : 5002;
        for (auto& quest : document["quest"])
            if (quest["id"] == 1)
                quest["bundle"] = 5011;
        Begin();
    }
    void TearDown() override
    {
        // The manager goes first, while the controller, the level list and the player that it
        // works with still exist. The base TearDown then takes the rest down.
        manager.reset();
        Game::LevelImporterFactory::ResetForTests();
        GameAssetsControllerTest::TearDown();
    }

    void Use(int chaptersCountForReloading, int lastChapter, int bundlesCacheExpiration)
    {
        auto& control = document["control"]["client"];
        control["chaptersCountForReloading"] = chaptersCountForReloading;
        control["lastChapter"] = lastChapter;
        control["bundlesCacheExpiration"] = bundlesCacheExpiration;
        // The library is loaded before the manager is made, because the manager already acts on
        // the control values when it starts: the expiry test sees old packages removed without any
        // further call.
        LoadDocument();
        manager = std::make_unique<AssetsManager>();
        // Level files are reported without a package record, so a null becomes 0 in these lists.
        // An errors list of {0} thus stands for one failed level file, while {4001} stands for a
        // failed package.
        manager->OnError_AssetDownload().Add([this](Core::BundleLibItem* b) { errors.push_back(b ? b->id : 0); });
        manager->OnComplete_AssetDownload().Add([this](Core::BundleLibItem* b) { completed.push_back(b ? b->id : 0); });
        manager->OnAllAssetsLoaded().Add([this](bool all) { allLoaded.push_back(all); });
    }

    // The shared art package, loaded as the start-up loads it.
    GameAssetsController::FactoryPtr ReadySharedArt()
    {
        // Gives null when the package does not arrive in time, so a caller can stop with its own
        // message instead of going on with a factory that is not ready.
        bool ready = false;
        assets->InitArtdesSharedFactory([&ready] { ready = true; });
        return PumpFramesUntil([&ready] { return ready; }) ? assets->ArtdesShared() : nullptr;
    }

    // The document made current: every record is a new one.
    void LoadDocument()
    {
        library->SetData(Game::LibrariesData::FromJson(document.dump()), false, "", Game::LibrarySource::Server, true);
        // The checksums of the served files.
        for (auto& [id, record] : records) {
            // The document's entries carry no checksum, so it is copied onto each new record after
            // every load. The records fetched before SetData are gone at this point, and so are
            // pointers to them in a plan or a level list.
            Core::BundleLibItem* item = Core::BundleLibrary::Instance()->GetItem(id);
            item->crc = record.crc;
        }
    }

    // The package plan made of the three packages, in order.
    void Plan()
    {
        // Fills the plan by hand and bypasses the planning rules, so the tests of the pass know
        // its content and order exactly. It has to come after Use() or LoadDocument(), since it
        // stores pointers to the current records.
        auto& plan = assets->AssetsForDownload();
        for (int id : {4001, 4002, 4003})
            plan.emplace_back(Core::BundleLibrary::Instance()->GetItem(id), GameAssetsController::PENDING);
    }
    std::vector<int> States() const
    {
        // States in the order of the plan. In the comparisons below -1 stands for failed, 0 for
        // pending and 1 for downloaded.
        std::vector<int> states;
        for (const auto& [bundle, state] : assets->AssetsForDownload())
            states.push_back(state);
        return states;
    }
    int Fetches(int id) const
    {
        // The list is taken once into a local variable, so that begin and end belong to the same
        // vector. The host records paths with the project folder in front, hence the prefix.
        const auto requests = server->StaticRequests();
        return static_cast<int>(std::count(requests.begin(), requests.end(),
                                           "quillmere/" + records.at(id).file.binary));
    }

    nlohmann::json document;
    // By package id. Changing a record here does not touch the library's record of the same id.
    std::map<int, Core::BundleLibItem> records;
    std::unique_ptr<AssetsManager> manager;
    std::vector<int> errors;
    std::vector<int> completed;
    std::vector<bool> allLoaded;
};

TEST_F(AssetsManagerTest, TheCoveredChapterRangeAndTheCacheExpiry)
{
    // A row gives three control values and the player's chapter, then the last chapter order
    // covered and the days that the cache is kept.
    struct Case {
        int reloading;
        int lastChapter;
        int currentChapter;
        int expiration;
        int lastLoadedChapter;
        int expiryDays;
    };
    // The limits of the saved order's type. Adding to the top one or subtracting from the bottom
    // one would overflow, which is what the last three rows guard against.
    constexpr int TOP = std::numeric_limits<std::int32_t>::max();
    constexpr int BOTTOM = std::numeric_limits<std::int32_t>::min();
    // A damaged save's chapter order at the int limits.
    for (const Case c :
         {Case{-1, 12, 3, 7, 11, 30}, Case{2, 12, 3, 45, 4, 45}, Case{20, 12, 10, 0, 11, 30},
          Case{1, 12, TOP, 0, 11, 30}, Case{-1, 12, TOP, 0, 11, 30}, Case{1, 12, BOTTOM, 0, BOTTOM, 30}}) {
        SCOPED_TRACE(c.reloading);
        manager.reset();
        Use(c.reloading, c.lastChapter, c.expiration);
        player->GetData()->quests.currentChapterOrder = c.currentChapter;
        manager->CheckAssetsForUpdate(false);
        // The row {2, 12, 3} covers the chapters 3 and 4, as 3 + 2 - 1 = 4. With 20 from chapter
        // 10 the sum of 29 is cut to 11, the last of twelve chapters counted from 0, and -1
        // reaches that same end. The bottom order with a count of 1 stays where it is.
        EXPECT_EQ(manager->LastLoadedChapter(), c.lastLoadedChapter);
        // The expiry has a floor of 30 days: settings of 7 and 0 give 30, while 45 is used as it
        // stands. The delay is in seconds, so 30 days are 2,592,000.
        EXPECT_EQ(Engine::AssetBundleCache::ExpirationDelay(), std::int64_t{c.expiryDays} * 86400);
        EXPECT_TRUE(manager->DownloadIsPaused());
    }
}

// A completed chapter compares the saved order with the covered range less
// the chapters before its end (1 here), which must not wrap at the bottom.
TEST_F(AssetsManagerTest, ACompletedChapterAtTheBottomOrderPlansNothingNew)
{
    Use(1, 12, 0);
    player->GetData()->quests.currentChapterOrder = std::numeric_limits<std::int32_t>::min();
    manager->CheckAssetsForUpdate(false);
    // An ASSERT, because the comparison after the chapter's end proves nothing unless the range
    // starts at the bottom. One less than this value cannot be held in 32 bits; wrapped round it
    // would look like the highest chapter of all.
    ASSERT_EQ(manager->LastLoadedChapter(), std::numeric_limits<std::int32_t>::min());
    manager->Quests_OnChapterComplete(*Game::QuestChapterLibrary::Instance()->GetItem(1));
    EXPECT_EQ(manager->LastLoadedChapter(), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(manager->DownloadIsPaused());
}

TEST_F(AssetsManagerTest, ItsStartRemovesTheCachedPackagesUnusedForLongerThanTheExpiry)
{
    manager.reset();
    const std::filesystem::path scratch = Engine::AssetBundleCache::Folder().parent_path() / "scratch";
    const std::string bytes = TestSupport::PackedPackage(scratch, "event");
    for (const char* name : {"old-event", "fresh-event"}) {
        // Packages enter the cache through its own Store, so that the folder layout is the real
        // one and the manager's clean-up recognises them. An empty string from Store means
        // success.
        const std::filesystem::path download = Engine::AssetBundleCache::NewTempFile(name);
        std::ofstream(download, std::ios::binary) << bytes;
        ASSERT_EQ(Engine::AssetBundleCache::Store(download, name, 1, 0, 0), "");
    }
    // Ageing the version's folder by 31 days stands in for a month without use. The other package
    // keeps its fresh time and shows that the clean-up goes by age and does not empty the cache.
    std::filesystem::last_write_time(Engine::AssetBundleCache::VersionFolder("old-event", 1),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 31));
    // An expiry setting of 0 falls back to 30 days, which puts 31 just beyond the limit. Making
    // the manager is what triggers the removal; no update is requested.
    Use(-1, 12, 0);
    EXPECT_FALSE(Engine::AssetBundleCache::HasAnyVersion("old-event")) << "31 days unused, 30 kept";
    EXPECT_TRUE(Engine::AssetBundleCache::HasAnyVersion("fresh-event"));
}

TEST_F(AssetsManagerTest, AFailedPackageIsSkippedForTheRestOfThePassAndRetriedByTheNextUpdate)
{
    Use(1, 2, 0);
    Plan();
    SetFault(records[4001].file.binary, Fault::NotFound);
    // The manager starts paused, so each pass needs the pause lifted before UpdateAssets().
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    ASSERT_TRUE(PumpFramesUntil([this] { return !allLoaded.empty(); }));
    EXPECT_EQ(States(), (std::vector<int>{-1, 1, 1}));
    EXPECT_EQ(errors, std::vector<int>{4001});
    EXPECT_EQ(completed, (std::vector<int>{4002, 4003}));
    EXPECT_EQ(allLoaded, std::vector<bool>{false});
    EXPECT_TRUE(manager->HasErrors());
    EXPECT_TRUE(manager->DownloadIsPaused());
    // One request for the failed package: within a pass it is passed over and the next entries go
    // on. The pass ends paused, with its failure flag set, and the caller decides when to try
    // again.
    EXPECT_EQ(Fetches(4001), 1);
    EXPECT_EQ(manager->TotalCount(), 3);
    // The failed package stays in the total but not in the updated count, and the bytes add up the
    // two packages that arrived.
    EXPECT_EQ(manager->UpdatedCount(), 2);
    EXPECT_EQ(manager->DownloadedBytes(), records[4002].file.size + records[4003].file.size);
    EXPECT_TRUE(log.Mentions("AssetManager. Error download: " + records[4001].file.binary));
    // Each finished download is one analytics row of the session.
    const auto& rows = player->Hooks().downloadsBundlesEvents;
    // A failed download gets its row as well, in the order of the attempts, so three entries give
    // three rows although two packages arrived.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].type, "in_session");
    EXPECT_EQ(rows[0].bundle_id, 4001);
    EXPECT_EQ(rows[0].status, "failed");
    EXPECT_EQ(rows[1].status, "complete");
    EXPECT_EQ(rows[1].bundle_size, records[4002].file.size);

    // The host is repaired and a second pass started over the same plan. The entries already at 1
    // stay as they are, and the success clears the error flag left by the first pass.
    SetFault(records[4001].file.binary, Fault::None);
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    ASSERT_TRUE(PumpFramesUntil([this] { return allLoaded.size() == 2; }));
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(allLoaded.back(), true);
    EXPECT_FALSE(manager->HasErrors());
}

TEST_F(AssetsManagerTest, ALevelFileThatDoesNotImportIsCountedAsFailedNotDownloaded)
{
    Use(1, 2, 0);
    // The pass waits a little between level files, which import with the engine.
    Engine::TweenDriver tweens(*app);
    Match3::M3 engine;
    TestSupport::FakeRequestController host;
    Game::LevelLibItem broken;
    broken.id = 9001;
    broken.file = "level/plan/broken.json";
    // The request for this file succeeds and its content is what cannot be imported. That
    // separates a failed import from a failed download, which the package tests cover.
    host.files["https://static.test/" + broken.file] = "{not a level";
    Game::LevelLibItem good;
    good.id = 9002;
    good.file = "level/plan/good.json";
    host.files["https://static.test/" + good.file]
        = Core::UniversalFile::LoadText(std::filesystem::path(QM_SOURCE_DIR) / "content/levels/small-7x7.json");
    auto& levels = Game::LevelImporterFactory::LevelsForDownload();
    // The list is keyed by the addresses of the records, so both local records must stay where
    // they are while the pass runs.
    levels[&broken] = Game::LevelImporterFactory::TO_DOWNLOAD;
    levels[&good] = Game::LevelImporterFactory::TO_DOWNLOAD;
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    // The pass waits between files in game time, so frames of 0.1 seconds are stepped. The limit
    // of ten keeps a pass that hangs from blocking the run; the ASSERT after the loop then fails.
    for (int frame = 0; frame < 10 && allLoaded.empty(); ++frame)
        app->StepFrame(0.1f);
    ASSERT_EQ(allLoaded, std::vector<bool>{false});
    EXPECT_EQ(levels[&broken], Game::LevelImporterFactory::DOWNLOAD_FAILED);
    EXPECT_EQ(levels[&good], Game::LevelImporterFactory::DOWNLOADED);
    // One error and one completion, both 0 as level files have no package record. The broken file
    // does not stop the good one after it.
    EXPECT_EQ(errors, std::vector<int>{0});
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(manager->UpdatedCount(), 1);
    EXPECT_TRUE(manager->HasErrors());
    EXPECT_TRUE(log.Mentions("AssetManager. Error download level id: 9001"));
    // The broken text must not be left on disk, where it could later be taken for a level that is
    // already downloaded. The good file is there under the same folder.
    EXPECT_FALSE(std::filesystem::exists(Engine::DataPaths::PersistentDataPath() / "Levels" / broken.file));
    EXPECT_TRUE(std::filesystem::exists(Engine::DataPaths::PersistentDataPath() / "Levels" / good.file));
}

// The download window pauses and resumes (a new pass) while the level pass is
// under way: the pass it replaces must not go on beside it.
TEST_F(AssetsManagerTest, ANewPassDuringTheLevelFilesReplacesTheOneUnderWay)
{
    Use(1, 2, 0);
    Engine::TweenDriver tweens(*app);
    Match3::M3 engine;
    TestSupport::FakeRequestController host;
    // Answers are held back until Flush(), which lets the test stop the pass at a chosen point:
    // with the first file in flight or just after its answer.
    host.deferred = true;
    const std::string level
        = Core::UniversalFile::LoadText(std::filesystem::path(QM_SOURCE_DIR) / "content/levels/small-7x7.json");
    Game::LevelLibItem first;
    first.id = 9101;
    first.file = "level/plan/first.json";
    Game::LevelLibItem second;
    second.id = 9102;
    second.file = "level/plan/second.json";
    for (const Game::LevelLibItem* item : {&first, &second})
        host.files["https://static.test/" + item->file] = level;
    const auto requestsOf = [&host](const Game::LevelLibItem& item) {
        return std::count(host.requests.begin(), host.requests.end(), "https://static.test/" + item.file);
    };
    // In the first row the pass is replaced before the answer to the first file, so the new pass
    // asks for it again: 2 requests. In the second row the flush has delivered that file and the
    // new pass goes straight to the other one: 1 request.
    const struct {
        const char* when;
        // Brings the first pass to where the new one starts.
        std::function<void()> reach;
        long firstRequests;
    } cases[] = {
        {"while a level file is in flight", [] {}, 2},
        {"while waiting between level files", [&host] { host.Flush(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The states and the recorded calls of the previous row are cleared, while the manager
        // stays the same. The second row therefore also starts from a manager that has already
        // replaced a pass once.
        Game::LevelImporterFactory::ResetForTests();
        host.requests.clear();
        completed.clear();
        allLoaded.clear();
        auto& levels = Game::LevelImporterFactory::LevelsForDownload();
        levels[&first] = Game::LevelImporterFactory::TO_DOWNLOAD;
        levels[&second] = Game::LevelImporterFactory::TO_DOWNLOAD;
        manager->SetDownloadIsPaused(false);
        manager->UpdateAssets();
        // The second file is not requested while the first is open, so the files go one at a time.
        // It also fixes the starting point for both rows.
        ASSERT_EQ(requestsOf(first), 1);
        c.reach();
        // Pause and resume.
        manager->SetDownloadIsPaused(true);
        manager->SetDownloadIsPaused(false);
        manager->UpdateAssets();
        for (int frame = 0; frame < 20 && allLoaded.empty(); ++frame) {
            host.Flush();
            app->StepFrame(0.1f);
        }
        // Anything the replaced pass would still do.
        for (int frame = 0; frame < 10; ++frame) {
            host.Flush();
            app->StepFrame(0.1f);
        }
        // Exactly one end of pass and one completion for each file, even in the row where the
        // first file was requested twice: the answer to the replaced pass is not counted.
        EXPECT_EQ(allLoaded, std::vector<bool>{true});
        EXPECT_EQ(completed, (std::vector<int>{0, 0}));
        EXPECT_EQ(requestsOf(first), c.firstRequests);
        EXPECT_EQ(requestsOf(second), 1);
        EXPECT_EQ(levels[&first], Game::LevelImporterFactory::DOWNLOADED);
        EXPECT_EQ(levels[&second], Game::LevelImporterFactory::DOWNLOADED);
        EXPECT_TRUE(manager->DownloadIsPaused());
    }
}

// The plan lists the player's next level first: the pass fetches the files in
// the plan's order, whatever the records' places in memory.
TEST_F(AssetsManagerTest, TheLevelPassFetchesTheFilesInThePlansOrder)
{
    Use(1, 2, 0);
    Engine::TweenDriver tweens(*app);
    Match3::M3 engine;
    TestSupport::FakeRequestController host;
    const std::string level
        = Core::UniversalFile::LoadText(std::filesystem::path(QM_SOURCE_DIR) / "content/levels/small-7x7.json");
    // One array, planned from its end: each record planned lies before the one
    // planned ahead of it.
    Game::LevelLibItem levelRecords[3];
    auto& levels = Game::LevelImporterFactory::LevelsForDownload();
    std::vector<std::string> planned;
    for (int index = 2; index >= 0; --index) {
        Game::LevelLibItem& record = levelRecords[index];
        record.id = 9201 + index;
        record.file = "level/order/" + std::to_string(index) + ".json";
        planned.push_back("https://static.test/" + record.file);
        // The text is registered under the same address that is noted as planned, so the request
        // list can be compared with the plan directly, string by string.
        host.files[planned.back()] = level;
        levels[&record] = Game::LevelImporterFactory::TO_DOWNLOAD;
    }
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    for (int frame = 0; frame < 10 && allLoaded.empty(); ++frame)
        app->StepFrame(0.1f);
    EXPECT_EQ(allLoaded, std::vector<bool>{true});
    EXPECT_EQ(host.requests, planned);
}

TEST_F(AssetsManagerTest, LosingTheNetworkPausesAndItsReturnGoesOnFromTheFirstUndoneEntry)
{
    Use(1, 2, 0);
    Plan();
    // The network goes while the first download is under way.
    manager->OnStart_AssetDownload().Add([this](Core::BundleLibItem* bundle, Engine::WebRequest*) {
        // The event also comes with a null record, for level files, hence the check before the id
        // is read. The loss is reported from within the start of the first download, when that
        // download is certainly under way.
        if (bundle && bundle->id == 4001)
            manager->OnChange_OnlineStatus(false);
    });
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    ASSERT_TRUE(PumpFramesUntil([this] { return !completed.empty(); }));
    // Extra frames for the second download to start in, if the pause did not hold.
    app->StepFrames(3, 0.0f);
    // The file already in flight is finished and counted; the pause stops the next one from
    // starting. No end of pass is reported, because the pass is interrupted and not over.
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(manager->DownloadIsPaused());
    EXPECT_TRUE(allLoaded.empty());

    // Going online again lifts the pause and continues by itself, without a call to
    // UpdateAssets(). The finished first package is not fetched again, as its single request
    // shows.
    manager->OnChange_OnlineStatus(true);
    EXPECT_FALSE(manager->DownloadIsPaused());
    ASSERT_TRUE(PumpFramesUntil([this] { return !allLoaded.empty(); }));
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(completed, (std::vector<int>{4001, 4002, 4003}));
    EXPECT_EQ(Fetches(4001), 1);
}

// A restart pauses the pass and loads the library again while a package is
// on its way: its answer is for a record the load freed, and the pass the
// started game makes over the new records counts each package once.
TEST_F(AssetsManagerTest, ADownloadUnderWayAcrossALibraryLoadLeavesTheNewPassItsRecords)
{
    Use(1, 2, 0);
    Plan();
    bool restarted = false;
    manager->OnStart_AssetDownload().Add([this, &restarted](Core::BundleLibItem* bundle, Engine::WebRequest*) {
        // The second pass starts the same package again, and without the flag the restart would be
        // repeated inside it.
        if (restarted || !bundle || bundle->id != 4001)
            return;
        restarted = true;
        // The order matters: the pause comes first so that no next entry starts, then the plan is
        // emptied because its entries point to records, and only then does the load replace those
        // records.
        manager->SetDownloadIsPaused(true);
        assets->AssetsForDownload().clear();
        LoadDocument();
    });
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    ASSERT_TRUE(restarted);
    // The first download had been started but its request may not have reached the host yet.
    // Waiting for it, and for a few frames more, lets its late answer arrive before the new pass
    // is set up.
    ASSERT_TRUE(PumpFramesUntil([this] { return Fetches(4001) == 1; }));
    app->StepFrames(3, 0.0f);

    // Made again from the new records; the entries of the first plan were cleared with the old
    // ones.
    Plan();
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    ASSERT_TRUE(PumpFramesUntil([this] { return !allLoaded.empty(); }));
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(completed, (std::vector<int>{4001, 4002, 4003}));
    EXPECT_EQ(allLoaded, std::vector<bool>{true});
    // Three rows for three packages: the answer that belonged to the replaced record adds no row,
    // no completion and no change of state to the new plan.
    EXPECT_EQ(player->Hooks().downloadsBundlesEvents.size(), 3u);
}

// The same for a level file: the restart empties the level list, and the
// failed answer names the level it was for.
TEST_F(AssetsManagerTest, ALevelFileFailingAfterALibraryLoadIsLoggedByItsLevelId)
{
    Use(1, 2, 0);
    TestSupport::FakeRequestController host;
    host.deferred = true;
    // Taken from the library and not a local record, since the test needs a record that goes away
    // when the library is loaded again.
    Game::LevelLibItem* level = Game::LevelLibrary::Instance()->LevelsByOrder()[1];
    ASSERT_NE(level, nullptr);
    // Copied while the record exists. After LoadDocument() the pointer must not be read, neither
    // here nor in the code that reports the failure.
    const std::int32_t levelId = level->id;
    auto& levels = Game::LevelImporterFactory::LevelsForDownload();
    levels[level] = Game::LevelImporterFactory::TO_DOWNLOAD;
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    ASSERT_EQ(host.requests.size(), 1u) << "the file is on its way";
    manager->SetDownloadIsPaused(true);
    levels.clear();
    LoadDocument();
    // The host has no file registered for this level, so the delayed answer is a failure. It
    // arrives after the list was emptied and the record replaced.
    host.Flush();
    EXPECT_EQ(errors, std::vector<int>{0});
    EXPECT_TRUE(log.Mentions("AssetManager. Error download level id: " + std::to_string(levelId)));
    // The late failure must not put the level back into the list, where it would be an entry for a
    // record that is gone.
    EXPECT_TRUE(levels.empty());
}

// The download window's parts as its template names them.
Game::BundlesDownloadWindow* MakeDownloadWindow()
{
    // Builds the object tree by hand, without a prefab. The names and the nesting have to match
    // what the window looks up, so a part renamed or moved in the window must be changed here as
    // well.
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("BundlesDownloadWindow");
    // The root stays inactive until every part is in place and the window component has been
    // added, and is activated as the last step. The component therefore does not become active
    // over a half-built tree.
    root->SetActive(false);
    root->AddComponent<Engine::CanvasGroup>();
    const auto part = [](const char* name, Engine::GameObject* parent) {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent->GetTransform());
    };
    part("title", root)->AddComponent<Engine::Text>();
    Engine::GameObject* loading = part("loadingPanel", root);
    part("description", loading)->AddComponent<Engine::Text>();
    part("progressText", loading)->AddComponent<Engine::Text>();
    part("fill", part("progressbar", loading));
    Engine::GameObject* download = part("downloadBtn", loading);
    download->AddComponent<Engine::Button>();
    part("label", download)->AddComponent<Engine::Text>();
    for (const char* icon : {Game::BundlesDownloadWindow::ICON_START, Game::BundlesDownloadWindow::ICON_PAUSE,
                             Game::BundlesDownloadWindow::ICON_REPEAT})
        part(icon, download);
    Engine::GameObject* complete = part("completePanel", root);
    // Starts hidden, in contrast to the loading panel, so the window has to switch the two itself
    // when everything has arrived.
    complete->SetActive(false);
    part("description", complete)->AddComponent<Engine::Text>();
    Engine::GameObject* completeBtn = part("completeBtn", complete);
    completeBtn->AddComponent<Engine::Button>();
    part("label", completeBtn)->AddComponent<Engine::Text>();
    auto* window = root->AddComponent<Game::BundlesDownloadWindow>();
    root->SetActive(true);
    return window;
}

// Clicks through the same entry point as a real pointer, so the window's own click handling runs.
// A null button fails the test at this place and ends the helper.
void Press(Engine::Button* button)
{
    ASSERT_NE(button, nullptr);
    Engine::PointerEventData data;
    button->OnPointerClick(data);
}

TEST(BundlesDownloadWindowTest, SizesInMegabytesAndTheBarWithItsFloor)
{
    using Game::BundlesDownloadWindow;
    // 12,582,912 bytes are 12 times 1,048,576 and 52,428,800 are 50 times that, which gives the
    // two numbers of the text. One decimal is always shown.
    EXPECT_EQ(BundlesDownloadWindow::ProgressText(12'582'912, BundlesDownloadWindow::FormatMegabytes(52'428'800), "mb"),
              "12.0mb / 50.0mb");
    // The bar is the ratio raised to the floor: 12 of 50 is 0.24 and stays, 1 of 50 is 0.02 and
    // becomes 0.05, while a floor of 0 leaves 0.02. A total of zero yields the floor and no
    // division by zero.
    const struct {
        std::uint32_t downloaded, total;
        float floor, bar;
    } bars[] = {
        {12'582'912, 52'428'800, 0.05f, 0.24f},
        {0, 52'428'800, 0.05f, 0.05f},
        {1'048'576, 52'428'800, 0.05f, 0.05f},
        // Right after a file: the plain ratio.
        {1'048'576, 52'428'800, 0.0f, 0.02f},
        {0, 0, 0.05f, 0.05f},
        {52'428'800, 52'428'800, 0.05f, 1.0f},
    };
    for (const auto& c : bars)
        EXPECT_FLOAT_EQ(BundlesDownloadWindow::Ratio(c.downloaded, c.total, c.floor), c.bar)
            << c.downloaded << " of " << c.total;
    // The last entry is the largest 32-bit size, just under 4096 megabytes, and is rounded up in
    // the text. 104,858 bytes are a tenth of a megabyte.
    const struct {
        std::uint32_t bytes;
        const char* text;
    } sizes[] = {{0, "0.0"}, {104'858, "0.1"}, {1'572'864, "1.5"}, {52'428'800, "50.0"}, {4'294'967'295u, "4096.0"}};
    for (const auto& c : sizes)
        EXPECT_EQ(BundlesDownloadWindow::FormatMegabytes(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(BundlesDownloadWindow::SizeUnit(), "mb") << "before an init reply";
}

TEST_F(AssetsManagerTest, TheDownloadWindowFlipsThePauseAndFollowsEachFile)
{
    Online online;
    Use(1, 2, 0);
    Plan();
    // The expected texts are read from the document that was loaded, so a change of wording in the
    // library does not break the checks.
    const auto& texts = document["locale"]["windows"]["assetsUpdate"];
    const std::string prefix = texts["description"];
    std::uint32_t total = 0;
    for (int id : {4001, 4002, 4003})
        total += records[id].file.size;
    // A slow file is held by the host until ReleaseDelayed(), which gives the test time to press
    // pause while the download is certainly in flight.
    SetFault(records[4001].file.binary, Fault::Slow);
    Game::BundlesDownloadWindow* window = MakeDownloadWindow();
    window->Load();
    EXPECT_EQ(window->DownloadButtonText(), texts["startBtn"]);
    EXPECT_EQ(window->DownloadButtonIcon(), Game::BundlesDownloadWindow::ICON_START);
    EXPECT_EQ(window->DescriptionText(), prefix + "0/3");
    EXPECT_EQ(window->ProgressbarText(), "0.0mb / " + Game::BundlesDownloadWindow::FormatMegabytes(total) + "mb");
    // Nothing has arrived yet, and the bar still shows its floor of 0.05 while the text beside it
    // says 0.0.
    EXPECT_FLOAT_EQ(window->Progress(), 0.05f);
    EXPECT_TRUE(window->LoadingPanelShown());

    // Resume: the first file starts and is held by the host.
    Press(window->DownloadButton());
    EXPECT_FALSE(manager->DownloadIsPaused());
    EXPECT_EQ(window->DownloadButtonText(), texts["pauseBtn"]);
    EXPECT_EQ(window->DownloadButtonIcon(), Game::BundlesDownloadWindow::ICON_PAUSE);
    // The host serves requests outside the frame loop, so the test waits until the request has
    // arrived before counting it or pressing pause.
    ASSERT_TRUE(server->WaitForStaticRequests(1));
    EXPECT_EQ(Fetches(4001), 1);
    // Pause: the file in flight ends, no other starts.
    Press(window->DownloadButton());
    EXPECT_TRUE(manager->DownloadIsPaused());
    EXPECT_EQ(window->DownloadButtonText(), texts["startBtn"]);
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpFramesUntil([this] { return !completed.empty(); }));
    app->StepFrames(5, 0.0f);
    EXPECT_EQ(completed, std::vector<int>{4001});
    EXPECT_EQ(Fetches(4002), 0) << "the pausing press starts nothing";
    EXPECT_EQ(window->DescriptionText(), prefix + "1/3");
    // Right after a finished file the bar shows the plain ratio, without the floor, so a small
    // first package could make it shorter than at the start.
    EXPECT_FLOAT_EQ(window->Progress(), static_cast<float>(records[4001].file.size) / static_cast<float>(total));
    EXPECT_EQ(window->ProgressbarText(), Game::BundlesDownloadWindow::FormatMegabytes(records[4001].file.size) + "mb / "
                                             + Game::BundlesDownloadWindow::FormatMegabytes(total) + "mb");

    // A failing file ends the pass with the repeat.
    SetFault(records[4002].file.binary, Fault::NotFound);
    Press(window->DownloadButton());
    // This pass goes over the two remaining packages: 4002 fails, the one after it is still
    // fetched, and the end of the pass is reported as false. The loading panel stays, since there
    // is something left to repeat.
    ASSERT_TRUE(PumpFramesUntil([this] { return !allLoaded.empty(); }));
    EXPECT_EQ(allLoaded, std::vector<bool>{false});
    EXPECT_EQ(window->DownloadButtonText(), texts["repeatBtn"]);
    EXPECT_EQ(window->DownloadButtonIcon(), Game::BundlesDownloadWindow::ICON_REPEAT);
    EXPECT_EQ(window->DescriptionText(), texts["errorDescription"]);
    EXPECT_TRUE(window->LoadingPanelShown());

    // Repeat: everything arrives and the completion panel shows.
    SetFault(records[4002].file.binary, Fault::None);
    Press(window->DownloadButton());
    // The list still holds the false of the previous pass, so the second entry is awaited. The
    // repeat has only the failed package left to fetch.
    ASSERT_TRUE(PumpFramesUntil([this] { return allLoaded.size() == 2; }));
    EXPECT_EQ(allLoaded.back(), true);
    EXPECT_FALSE(window->LoadingPanelShown());
    EXPECT_TRUE(window->CompletePanelShown());
    EXPECT_FLOAT_EQ(window->Progress(), 1.0f);
    // The window follows the manager's progress, so it is disposed of while the manager still
    // exists; the manager goes later, in TearDown.
    window->Dispose(true);
}

TEST_F(AssetsManagerTest, OfflineTheDownloadButtonOnlyOpensTheAlert)
{
    Use(1, 2, 0);
    Plan();
    int alerts = 0;
    onAlert = [&alerts] { ++alerts; };
    Game::BundlesDownloadWindow* window = MakeDownloadWindow();
    window->Load();
    // The switch belongs to the whole program and is turned back on directly after the press,
    // before the checks, so that no failing ASSERT can leave other tests offline.
    Core::InternetChecker::SetDebugInternetIsOn(false);
    Press(window->DownloadButton());
    Core::InternetChecker::SetDebugInternetIsOn(true);
    EXPECT_EQ(alerts, 1);
    ASSERT_FALSE(windows.Opened().empty());
    EXPECT_EQ(windows.Opened().back().window, Game::GameWindowManager::INTERNET_ALERT_WINDOW);
    EXPECT_TRUE(manager->DownloadIsPaused());
    // A download started by mistake would need some frames to reach the host. The empty request
    // list is meaningful only after them.
    app->StepFrames(3, 0.0f);
    EXPECT_TRUE(server->StaticRequests().empty());
    window->Dispose(true);
}

TEST_F(AssetsManagerTest, EmptyPlansEndAtOnceWithEverythingLoaded)
{
    Use(1, 2, 0);
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    // No frame is pumped: the end of the pass is reported inside UpdateAssets() when there is
    // nothing to do. A listener has to be attached before the call to hear it.
    EXPECT_EQ(allLoaded, std::vector<bool>{true});
    EXPECT_TRUE(manager->DownloadIsPaused());
    EXPECT_FALSE(manager->HasErrors());
    EXPECT_TRUE(server->StaticRequests().empty());
}

TEST_F(AssetsManagerTest, ACompletedChapterLeavesTheCacheExceptTheLastChapter)
{
    Use(1, 2, 0);
    auto& plan = assets->AssetsForDownload();
    // The two chapter packages and the one of quest 1. They are downloaded for real, as the test
    // is about removing them from the cache afterwards.
    for (int id : {5001, 5002, 5011})
        plan.emplace_back(Core::BundleLibrary::Instance()->GetItem(id), GameAssetsController::PENDING);
    manager->SetDownloadIsPaused(false);
    manager->UpdateAssets();
    ASSERT_TRUE(PumpFramesUntil([this] { return !allLoaded.empty(); }));
    ASSERT_EQ(allLoaded, std::vector<bool>{true});
    // Asks by the copies of the records, which hold the path that the cache is searched by. The
    // ASSERT below makes sure that the later absence is a removal and not a download that never
    // took place.
    const auto cached = [this](int id) { return assets->CheckBundleIsInCache(records[id]); };
    ASSERT_TRUE(cached(5001) && cached(5002) && cached(5011));

    // The second chapter is the last one (lastChapter 2).
    manager->Quests_OnChapterComplete(*Game::QuestChapterLibrary::Instance()->GetItem(2));
    // The last chapter's package remains although its chapter is complete, and the log tells why.
    // It has to survive the other chapter's end too, which is checked once more at the close.
    EXPECT_TRUE(cached(5002));
    EXPECT_TRUE(log.Mentions("Prevent delete last chapter bundle cache"));
    // The first holds quest 1.
    manager->Quests_OnChapterComplete(*Game::QuestChapterLibrary::Instance()->GetItem(1));
    EXPECT_FALSE(cached(5001));
    // The package of quest 1 goes together with the chapter that contains the quest, without being
    // named in the call.
    EXPECT_FALSE(cached(5011));
    EXPECT_TRUE(cached(5002));
}

// The shipped chapters draw on the shared art package, which the controller
// keeps for the whole run: a chapter's end does not let it go.
TEST_F(AssetsManagerTest, ACompletedChapterOfTheSharedArtKeepsThatPackageLoaded)
{
    Use(1, 2, 0);
    // Holding the factory here lets the test look at the object itself after the chapter's end,
    // even if the controller had given it up.
    const GameAssetsController::FactoryPtr shared = ReadySharedArt();
    ASSERT_NE(shared, nullptr) << "the shared art never loaded";
    const Game::QuestChapterLibItem& chapter = *Game::QuestChapterLibrary::Instance()->GetItem(3);
    ASSERT_NE(chapter.AssetBundle(), nullptr);
    // States what the test depends on: chapter 3 must use the shared art. If the library's content
    // changes, the test stops here instead of passing without having tried anything.
    ASSERT_EQ(chapter.AssetBundle()->id, GameAssetsController::ARTDES_SHARED_BUNDLE_ID);

    manager->Quests_OnChapterComplete(chapter);
    EXPECT_TRUE(shared->ReadyToDispose()) << "the shared art was disposed";
    // The same factory object must still be in the controller's cache. A package that was released
    // and loaded again would give a different one, and its earlier users would be left with a
    // disposed factory.
    EXPECT_EQ(assets->TryGetFactoryInCache(chapter.AssetBundle()), shared);
    std::vector<std::string> shaders;
    // A shader is loaded afterwards because the flags alone would not show that the package can
    // still deliver assets.
    assets->GetShaderAsync("UnlitTransparent", [&shaders](Core::IAssetFactory::ShaderPtr shader) {
        shaders.push_back(shader ? shader->Name() : "none");
    });
    ASSERT_TRUE(PumpFramesUntil([&shaders] { return !shaders.empty(); }));
    EXPECT_EQ(shaders, std::vector<std::string>{"UnlitTransparent"});
}

// An event's package set may name the shared art beside its own package: its
// release lets only its own package go.
TEST_F(AssetsManagerTest, AnEventPackageSetNamingTheSharedArtLeavesThatPackageLoadedOnRelease)
{
    Use(1, 2, 0);
    const GameAssetsController::FactoryPtr shared = ReadySharedArt();
    ASSERT_NE(shared, nullptr) << "the shared art never loaded";
    // A hosted package of its own, so that the set mixes one the controller keeps for the whole
    // run with one that belongs to the set alone.
    const Core::BundleLibItem* own = Core::BundleLibrary::Instance()->GetItem(5001);
    Game::AssetsLoadingHelper set({GameAssetsController::ARTDES_SHARED_BUNDLE(), own});
    std::vector<bool> loaded;
    set.LoadAssets([&loaded](bool success) { loaded.push_back(success); });
    ASSERT_TRUE(PumpFramesUntil([&loaded] { return !loaded.empty(); }));
    ASSERT_EQ(loaded, std::vector<bool>{true});
    // Fetched before Dispose(), because afterwards the set may no longer give it out and the test
    // wants to see what became of it.
    const GameAssetsController::FactoryPtr ownFactory = set.GetBundleFactory(own);
    ASSERT_NE(ownFactory, nullptr);

    set.Dispose();
    EXPECT_TRUE(shared->ReadyToDispose()) << "the shared art was disposed";
    EXPECT_EQ(assets->TryGetFactoryInCache(GameAssetsController::ARTDES_SHARED_BUNDLE()), shared);
    // In these checks ReadyToDispose() is true for a factory that is still in use and false for
    // one already disposed of. The pair of expectations shows that the release distinguishes
    // between the two packages of the set.
    EXPECT_FALSE(ownFactory->ReadyToDispose()) << "the event's own package was not disposed";
    EXPECT_EQ(assets->TryGetFactoryInCache(own), nullptr);
}

// The shipped first chapter: [10, 1, 2], then [4] after it. Quest 4's own
// package (5011 here) is one the host fails to serve.
TEST_F(AssetsManagerTest, AChainStartsItsQuestWhosePackagesLoadAndAFailedOneIsLoggedWhileTheQuestGoesOn)
{
    // The document is changed before Use() loads it; a change afterwards would not reach the
    // library's records.
    for (auto& quest : document["quest"])
        if (quest["id"] == 4)
            quest["bundle"] = 5011;
    Use(1, 2, 0);
    SetFault(records[5011].file.binary, Fault::NotFound);
    using State = Game::QuestData::QuestState;
    Game::QuestData& data = player->GetData()->quests;
    data.currentChapterOrder = 0;
    // Quest 2 is the last one open of the first group, with 10 and 1 already done, so that
    // completing it is what brings quest 4 into play.
    data.currentQuests = {{2, State::After}};
    data.completedQuests = {{10, State::After}, {1, State::After}};
    Game::QuestController& quests = *player->Quests;
    // The controller is emptied, given the prepared save and then initialised. It would otherwise
    // go on with the quests that it took from the player's data at SetUp.
    quests.Clear();
    quests.ReloadData(player->GetData());
    quests.Init();
    // Looked up after Use(), as the load made new records.
    const Game::QuestLibItem& fourth = *Game::QuestLibrary::Instance()->GetItem(4);

    quests.AddCompletedQuest(*Game::QuestLibrary::Instance()->GetItem(2));
    ASSERT_NE(quests.FindQuest(4).questDataItem, nullptr);
    // The failure becomes visible in the log only, since the quest itself is not held up by it.
    // Quest 4 has already been found in the controller before this wait.
    ASSERT_TRUE(PumpFramesUntil([this] {
        return log.Mentions("QuestController -> PreloadAssetsForQuest: quest id:4 bundle 5011 failed");
    }));
    // One request each: the chapter's package arrives and is cached, the failing one is not asked
    // for again while the quest goes on.
    EXPECT_EQ(Fetches(5001), 1) << "the chapter's package";
    EXPECT_EQ(Fetches(5011), 1);
    EXPECT_TRUE(assets->CheckBundleIsInCache(records[5001]));
    quests.SetQuestState(fourth, State::During);
    // The quest can be played on without its package: its state can be set and it asks for its
    // payment as usual.
    EXPECT_TRUE(quests.NeedPayForQuest(fourth));

    // Its completion ends the chapter, whose packages leave the cache.
    quests.AddCompletedQuest(fourth);
    EXPECT_FALSE(assets->CheckBundleIsInCache(records[5001]));
}

TEST_F(GameAssetsControllerTest, LocationOneLoadsFromTheMainUiPackageOnceStartUpHasIt)
{
    Begin();
    ASSERT_TRUE(RunInit());
    // Comes after the init process because the location is loaded from the main UI package, which
    // start-up brings.
    Game::SceneController::Initialize(nullptr, nullptr);
    auto load = Game::SceneController::GetLoadLocationSceneProcess(1);
    load->Execute();
    ASSERT_TRUE(PumpFramesUntil([&load] { return load->CurrentState() == Core::Process::State::Complete; }));
    EXPECT_NE(Game::SceneController::QuillmereScene(), nullptr);
    // The scene controller's state is static, so it is released here while the assets that the
    // scene was made from are still loaded.
    Game::SceneController::Dispose();
}

// The tester's scene comes from its own package: a package that cannot be had
// ends the scene's load with the slot empty, as a failed load, rather than
// leaving it waiting; a download's first failure is not yet the end of it.
TEST_F(GameAssetsControllerTest, ATestScenePackageThatCannotBeHadEndsItsSceneLoadWithTheSlotEmpty)
{
    const std::filesystem::path shippedManifest
        = Engine::DataPaths::ContentPath() / "bundles_scenes_test" / "manifest.json";
    // The last two columns differ in meaning: one says whether the host recovers after the first
    // failure, the other what the scene slot should hold at the end.
    const struct {
        const char* name;
        bool shipped;
        Fault fault;
        bool hostBackForTheRetry;
        bool loaded;
    } cases[] = {
        // First: the others take the package out of the shipped list.
        {"the shipped copy does not load", true, Fault::None, false, false},
        {"the download fails twice", false, Fault::Http500, false, false},
        {"the download fails once, its retry loads", false, Fault::Http500, true, true},
    };
    const std::string failure = "the content package of the scene TestScene could not be loaded";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scene, scene manager, controller and helper each keep something from the previous row,
        // and a scene left in the slot would make a failed load look like a successful one.
        Game::SceneController::ResetForTests();
        Engine::SceneManager::Reset();
        assets.reset();
        Core::AssetsHelper::ResetForTests();
        Core::BundleLibItem* record = GameAssetsController::TEST_SCENE_BUNDLE();
        ASSERT_NE(record, nullptr);
        // A listed package whose manifest is gone tests the shipped path. The other rows take the
        // package out of the list and use a new path, so that the load has to go to the host.
        if (c.shipped) {
            std::filesystem::rename(shippedManifest, shippedManifest.string() + ".gone");
        } else {
            Unship({GameAssetsController::TEST_SCENE_BUNDLE_ID});
            record->file.binary = "scenes/test-newer";
            // Packs the shipped folder, manifest included. That works because the first row has
            // put the manifest back before this one begins.
            const auto packed = Engine::PackageArchive::Pack(shippedManifest.parent_path());
            const std::string bytes(packed.begin(), packed.end());
            record->crc = TestSupport::CrcOf(bytes);
            record->file.size = static_cast<std::uint32_t>(bytes.size());
            PutFile(record->file.binary, bytes);
            SetFault(record->file.binary, c.fault);
        }
        const std::string firstFailure = "Download error: uri=" + record->file.binary;
        // The repair is triggered by the log line of the first failed attempt, and only in the row
        // that asks for it. The handler refers to variables of this row, so it is removed as soon
        // as the load has ended.
        const auto handle = Engine::Log::MessageReceived().Add(
            [this, &c, record, firstFailure](const std::string& message, const std::string&, Engine::LogType) {
                if (c.hostBackForTheRetry && message.find(firstFailure) != std::string::npos)
                    SetFault(record->file.binary, Fault::None);
            });
        // The log is not cleared between rows, so the failures are counted as a difference: one
        // more for a row that fails, none for a row that loads.
        const int failuresBefore = log.Count(Engine::LogType::Error, failure);
        Begin();
        auto load = Game::SceneController::GetLoadTestSceneProcess();
        load->Execute();
        // The result is stored and asserted later, so that the handler is removed and the manifest
        // restored even when the load does not end.
        const bool ended = PumpFramesUntil([&load] { return load->CurrentState() == Core::Process::State::Complete; });
        Engine::Log::MessageReceived().Remove(handle);
        if (c.shipped)
            std::filesystem::rename(shippedManifest.string() + ".gone", shippedManifest);
        ASSERT_TRUE(ended);
        if (!c.shipped) {
            EXPECT_GT(log.Count(Engine::LogType::Error, firstFailure), 0) << "the download's first attempt failed";
        }
        // The process reaches Complete in the failing rows as well. Whoever loads this scene has
        // to look at the slot to learn whether there is a scene.
        EXPECT_EQ(Game::SceneController::TestScene() != nullptr, c.loaded);
        EXPECT_EQ(log.Count(Engine::LogType::Error, failure) - failuresBefore, c.loaded ? 0 : 1);
    }
    // Clears the static scene state after the last row, so that the loaded scene of that row does
    // not reach the next test.
    Game::SceneController::ResetForTests();
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace GameAssetsControllerTests
