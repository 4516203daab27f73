/*
 * Loads the content packages the game needs to start and works out which others should be
 * downloaded. PerformCreateInitProcess wraps InitFactories, whose graph orders the preload steps;
 * a step looks in the factory cache, then among the shipped files, then on the network, and a
 * package it loads itself has its factory stored in a member that later steps read. Callbacks are
 * tied to the controller's life through _life, and a start that cannot go on ends in FailStartup,
 * which keeps the first error. Separately, GetAssetsForUpdate extends the download plan in
 * _assetsForDownload, and PreloadAssetsForQuest builds a process that fetches one quest's
 * packages.
 */
#include "Game/Assets/GameAssetsController.h"

#include "Assets/Assets.h"
#include "Audio/AudioClip.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Audio/AudioDatabase.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Processes/ConditionalProcess.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/App.h"
#include "Game/Assets/LocalBundlesHelper.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/NpcLibrary.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesDataUtil.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/ObjectsHideController.h"
#include "Game/Settings/SettingsController.h"
#include "Game/States/AppStateMachine.h"
#include "Game/Windows/GameWindowManager.h"
#include "Render/FontAsset.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

// Does not own the controller: the constructor sets it and the destructor clears it, so Instance()
// gives null outside that span.
GameAssetsController* g_assetsController = nullptr;

// Null while there is no bundle library, so callers must be ready for a missing record even when
// the id is a fixed constant.
Core::BundleLibItem* BundleOf(std::int32_t id)
{
    Core::BundleLibrary* library = Core::BundleLibrary::Instance();
    return library ? library->GetItem(id) : nullptr;
}

// For packages a start-up step cannot do without: a missing record becomes an exception here
// instead of a null reaching the step.
Core::BundleLibItem& RequiredBundle(std::int32_t id)
{
    Core::BundleLibItem* record = BundleOf(id);
    if (!record)
        throw std::invalid_argument("bundleLibItem is null");
    return *record;
}

// Zero stands for "no extra font needed", and callers test for it: "jp" gives FONTS_JP_BUNDLE_ID,
// while "en" falls through to 0. This holds as long as no font package has the id 0.
std::int32_t AsianFontBundleId(const std::string& locale)
{
    if (locale == "ch")
        return GameAssetsController::FONTS_CH_BUNDLE_ID;
    if (locale == "jp")
        return GameAssetsController::FONTS_JP_BUNDLE_ID;
    if (locale == "kr")
        return GameAssetsController::FONTS_KR_BUNDLE_ID;
    return 0;
}

} // namespace

GameAssetsController::GameAssetsController()
{
    // Checked before the pointer is assigned, so a failed second construction leaves the first
    // controller registered.
    if (g_assetsController)
        throw std::logic_error("GameAssetsController already exists");
    g_assetsController = this;
}

GameAssetsController::~GameAssetsController()
{
    // The controller must not keep the database past it; a restart's
    // Dispose may have let it go already.
    if (_sharedAudioDatabase && Core::AudioController::HasDatabase(_sharedAudioDatabase->Name()))
        Core::AudioController::RemoveDatabase(_sharedAudioDatabase->Name());
    if (g_assetsController == this)
        g_assetsController = nullptr;
}

GameAssetsController* GameAssetsController::Instance()
{
    return g_assetsController;
}

// Compares identity, not name: true when the factory is the very object one of the listed members
// holds. A new member meant to last for the run has to be added to the list as well.
bool GameAssetsController::HoldsForTheRun(const Core::IAssetFactory* factory) const
{
    // Members not loaded yet are null too, so without this test a null factory would match the
    // first of them.
    if (!factory)
        return false;
    for (const FactoryPtr* held : {&_mainUi, &_mainM3, &_audioShared, &_fontEu, &_fontCh, &_fontJp, &_fontKr,
                                   &_hideableBoxesQuestsConfig, &_artdesShared})
        if (held->get() == factory)
            return true;
    return false;
}

// These accessors look the record up on each call and keep nothing, so they follow the current
// library and give null when there is none.
Core::BundleLibItem* GameAssetsController::ARTDES_SHARED_BUNDLE() { return BundleOf(ARTDES_SHARED_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::HARDCORE_EVENT_SCENE_BUNDLE()
{
    return BundleOf(HARDCORE_EVENT_SCENE_BUNDLE_ID);
}
Core::BundleLibItem* GameAssetsController::HARDCORE_EVENT_UI_BUNDLE() { return BundleOf(HARDCORE_EVENT_UI_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::SHOWROOM_EVENT_SCENE_BUNDLE() { return BundleOf(SHOWROOM_SCENE_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::TEST_SCENE_BUNDLE() { return BundleOf(TEST_SCENE_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::SHOWROOM_EVENT_UI_BUNDLE() { return BundleOf(SHOWROOM_EVENT_UI_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::DECOR_ICON_BUNDLE() { return BundleOf(DECOR_ICON_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::WINSTREAK_EVENT_UI_BUNDLE()
{
    return BundleOf(WINSTREAK_EVENT_UI_BUNDLE_ID);
}
Core::BundleLibItem* GameAssetsController::JACKPOT_EVENT_UI_BUNDLE() { return BundleOf(JACKPOT_EVENT_UI_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::FONTS_EU_BUNDLE() { return BundleOf(FONTS_EU_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::FONTS_CH_BUNDLE() { return BundleOf(FONTS_CH_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::FONTS_JP_BUNDLE() { return BundleOf(FONTS_JP_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::FONTS_KR_BUNDLE() { return BundleOf(FONTS_KR_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::AUDIO_SHARED_BUNDLE() { return BundleOf(AUDIO_SHARED_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::MAIN_UI_BUNDLE() { return BundleOf(MAIN_UI_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::MAIN_M3_BUNDLE() { return BundleOf(MAIN_M3_BUNDLE_ID); }
Core::BundleLibItem* GameAssetsController::HIDEABLE_BOXES_CONFIG_BUNDLE()
{
    return BundleOf(HIDEABLE_BOXES_CONFIG_BUNDLE_ID);
}

Core::BundleLibItem* GameAssetsController::GetAnimatedOfferIconBundle(int varIndex)
{
    // at() throws std::out_of_range for a bad index. A negative one is caught as well, since -1
    // turns into the largest size_t.
    return BundleOf(ANIMATED_OFFER_ICON_VARS.at(static_cast<std::size_t>(varIndex)));
}

// Hands back a process with a single action that finishes when the whole InitFactories graph has
// finished. Execute is not called here; that is left to the caller.
std::unique_ptr<Core::Process> GameAssetsController::PerformCreateInitProcess()
{
    auto process = std::make_unique<Core::ParallelProcess>(true, "GameAssetsController.PerformCreateInitProcess");
    process->AddAsyncAction([this](DoneCallback onDone) { InitFactories(std::move(onDone)); })
        .SetDebugTag("InitFactories");
    return process;
}

// Wraps a callback so that it does nothing once the controller is gone. The wrapper holds _life
// weakly, which is what lets the wrapped action capture a plain this: the token expires with the
// controller, and a late load or click is dropped.
std::function<void()> GameAssetsController::Guarded(std::function<void()> action)
{
    return [life = std::weak_ptr<char>(_life), action = std::move(action)] {
        if (!life.expired())
            action();
    };
}

void GameAssetsController::FailStartup(const std::string& error)
{
    // The first error wins. Stopping the graph or a second failing package can lead back here, and
    // neither may replace the reported cause or raise the event again.
    if (!_startupError.empty())
        return;
    _startupError = error;
    Core::Debug::LogError(error);
    // Stopped before the event is raised, so listeners hear of the failure after the graph has
    // been told to end. The graph may still be unset if the failure comes from outside
    // InitFactories.
    if (_initFactories)
        _initFactories->KillIfIncomplete();
    _startupFailed.Raise(_startupError);
}

void GameAssetsController::OnShippedPackageFailed(const std::string& localBundleName)
{
    // No retry and no connection alert can mend it, and a start waiting for
    // it would wait for ever: the start ends on it. Once the game runs, what
    // does not need the package plays on, as before.
    App* app = App::Instance();
    // With no App or no state machine yet the game counts as still starting, so the failure is
    // reported in those cases too.
    if (app && app->HasStateMachine() && !app->StateMachine().IsStartingState())
        return;
    FailStartup("the content package \"" + localBundleName + "\" shipped with the game does not load");
}

// Wraps the callback of an asset request the start depends on: onLoaded sees only a non-null
// asset, and a null one ends the start with the factory's not-found message. The factory's name is
// copied when the wrapper is made, so building that message needs no live factory.
template <typename T>
std::function<void(T)> GameAssetsController::Required(const FactoryPtr& factory, const std::string& assetName,
                                                       std::function<void(T)> onLoaded)
{
    return [this, life = std::weak_ptr<char>(_life), name = factory->Name(), assetName,
            onLoaded = std::move(onLoaded)](T asset) {
        if (life.expired())
            return;
        if (!asset) {
            FailStartup(Core::AssetFactory::NotFoundError(name, assetName).what());
            return;
        }
        onLoaded(std::move(asset));
    };
}

// Builds the start-up graph. Fonts, audio and MainM3 have no requirements, the main UI waits for
// the fonts, and the atlas preload waits for fonts, main UI and audio because it reads _mainUi,
// which the main UI step sets.
void GameAssetsController::InitFactories(DoneCallback onDone)
{
    auto graph = std::make_unique<Core::ConditionalProcess>(true, "GameAssetsController.InitFactories");
    auto& fontItem = graph->AddAsyncAction([this](DoneCallback done) { PreloadEuFonts(std::move(done)); });
    fontItem.SetDebugTag("fontItem");
    auto& mainUiItem = graph->AddAsyncAction([this](DoneCallback done) { PreloadMainUi(std::move(done)); });
    mainUiItem.SetDebugTag("mainUiItem").AddRequirements(fontItem);
    auto& audioItem = graph->AddAsyncAction([this](DoneCallback done) { PreloadAudio(std::move(done)); });
    audioItem.SetDebugTag("audioItem");
    graph->AddAsyncAction([this](DoneCallback done) { PreloadAllMainUiAtlases(std::move(done)); })
        .SetDebugTag("mainUiPreloadAllItem")
        .AddRequirements(fontItem, mainUiItem, audioItem);
    graph->AddAsyncAction([this](DoneCallback done) { PreloadMainM3(std::move(done)); })
        .SetDebugTag("PreloadMainM3");
    // Kept: the graph must outlive its items' callbacks.
    _initFactories = std::move(graph);
    // Run from the member, after the assignment: a step can fail inside Execute, for instance when
    // the MainM3 record is missing, and FailStartup then needs _initFactories to stop the graph.
    _initFactories->Execute(std::move(onDone));
}

// This and the next two steps differ in package id, in what is done with the factory, and in the
// restart, which is the step itself. A retry therefore begins again at the cache test.
void GameAssetsController::PreloadEuFonts(DoneCallback onDone)
{
    PreloadFixedPackage(FONTS_EU_BUNDLE_ID, &GameAssetsController::PreloadFonts,
                        &GameAssetsController::PreloadEuFonts, std::move(onDone));
}

void GameAssetsController::PreloadMainUi(DoneCallback onDone)
{
    PreloadFixedPackage(MAIN_UI_BUNDLE_ID, &GameAssetsController::PreloadMainUiAssets,
                        &GameAssetsController::PreloadMainUi, std::move(onDone));
}

void GameAssetsController::PreloadAudio(DoneCallback onDone)
{
    PreloadFixedPackage(AUDIO_SHARED_BUNDLE_ID, &GameAssetsController::PreloadAudioAssets,
                        &GameAssetsController::PreloadAudio, std::move(onDone));
}

// Finds a factory for a package with a fixed id and passes it to assetsStep. The order is: cached
// factory, shipped file, download, then another shipped copy if the download fails, and last a
// retry after asking the player. onDone is passed along and is called by whichever branch
// completes.
void GameAssetsController::PreloadFixedPackage(std::int32_t id, AssetsStep assetsStep, Step restart,
                                               DoneCallback onDone)
{
    // Throws when the library has no such record, before anything is requested.
    Core::BundleLibItem& record = RequiredBundle(id);
    // A cached factory was requested by someone else, so the step ends at once and leaves its
    // member unset. Later steps must allow for that, as PreloadAllMainUiAtlases does.
    if (TryGetFactoryInCache(&record)) {
        onDone();
        return;
    }
    if (Core::AssetsHelper::CheckUrlInStreamingAssets(record.file.binary)) {
        (this->*assetsStep)(GetLocalAssetFactory(record.file.binary, true), std::move(onDone));
        return;
    }
    // Handlers are attached to this factory, and assetsStep adds further ones to it once it is
    // ready. That relies on a handler added to a ready factory still being called.
    FactoryPtr web = GetWebAssetFactory(record, true);
    // The factory keeps its handlers: they hold it weakly.
    std::weak_ptr<Core::IAssetFactory> weak = web;
    // The controller's retry may still succeed once the shipped copy has
    // served the step: the step is run once.
    auto taken = std::make_shared<bool>(false);
    web->HandleOnBundleReady(Guarded([this, weak, assetsStep, onDone, taken] {
        FactoryPtr ready = weak.lock();
        if (!ready || *taken)
            return;
        *taken = true;
        (this->*assetsStep)(ready, onDone);
    }));
    web->HandleOnBundleError(Guarded([this, weak, id, assetsStep, restart, onDone, taken] {
        // Once the step has been served, a later failure of the same download must neither fall
        // back nor alert the player.
        if (*taken)
            return;
        std::string shipped;
        // Looked up by id, not by file name: the record's own file was found not to be shipped
        // above, but a copy under another name may be.
        if (Core::AssetsHelper::TryGetUrlInStreamingAssets(id, shipped)) {
            *taken = true;
            (this->*assetsStep)(GetLocalAssetFactory(shipped, true), onDone);
            return;
        }
        // Nothing shipped to fall back on: once the controller's own retry has
        // failed too, the player is asked to check the connection and the step
        // starts again, rather than start-up waiting for ever.
        if (FactoryPtr failed = weak.lock())
            RetryAfterAlert(failed, [this, restart, onDone] { (this->*restart)(onDone); });
    }));
}

// Common second half of a preload step: stores the factory, runs whenReady when the package is
// ready, and restarts the whole step if it fails. whenReady receives onDone and has to call it, or
// the graph item stays open.
void GameAssetsController::RunAssetsStep(FactoryPtr factory, FactoryPtr& property, Step restart,
                                         std::function<void(DoneCallback)> whenReady, DoneCallback onDone)
{
    // This member keeps the factory alive while it loads; handlers that need it back hold it
    // weakly.
    property = factory;
    factory->HandleOnBundleReady(Guarded([whenReady, onDone] { whenReady(onDone); }));
    OnFailureRetry(factory, [this, restart, onDone] { (this->*restart)(onDone); });
}

void GameAssetsController::OnFailureRetry(const FactoryPtr& factory, std::function<void()> retry)
{
    // The handler is stored in the factory itself, so a strong pointer here would form a cycle and
    // the factory would never be freed.
    factory->HandleOnBundleError(Guarded([this, weak = std::weak_ptr<Core::IAssetFactory>(factory), retry] {
        if (FactoryPtr failed = weak.lock())
            RetryAfterAlert(failed, retry);
    }));
}

void GameAssetsController::RetryAfterAlert(const FactoryPtr& factory, std::function<void()> retry)
{
    // A download's first failure is retried by the controller; asking the
    // player only after that keeps one load going at a time, so a late
    // success and the player's retry cannot both complete the step.
    HandleOnDownloadGivenUp(factory, Guarded([this, retry = std::move(retry)] { OpenInternetAlert(retry); }));
}

// Decides when a failed package counts as unavailable. A downloaded one does so after its retry
// has failed too; with a shipped file, no factory or no live controller there is no retry to wait
// for, and the handler runs at once.
void GameAssetsController::HandleOnBundleUnavailable(const std::string& bundleFile, const FactoryPtr& failed,
                                                     std::function<void()> handler)
{
    GameAssetsController* live = Instance();
    if (live && failed && !Core::AssetsHelper::CheckUrlInStreamingAssets(bundleFile))
        live->HandleOnDownloadGivenUp(failed, std::move(handler));
    else
        handler();
}

void GameAssetsController::OpenInternetAlert(std::function<void()> retry)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows)
        throw std::logic_error("a content package failed to load and no window can offer a retry");
    // The alert can outlast the controller, so the retry is guarded: a late answer from the player
    // does nothing.
    windows->OpenInternetAlertWindow(Guarded(std::move(retry)), false);
}

void GameAssetsController::PreloadFonts(FactoryPtr factory, DoneCallback onDone)
{
    RunAssetsStep(std::move(factory), _fontEu, &GameAssetsController::PreloadEuFonts,
                  [this](DoneCallback done) { ActualizeFontFallbacks(std::move(done)); }, std::move(onDone));
}

// Ready as soon as the package is. Its atlases are left to the later graph item, which waits for
// fonts and audio as well.
void GameAssetsController::PreloadMainUiAssets(FactoryPtr factory, DoneCallback onDone)
{
    RunAssetsStep(std::move(factory), _mainUi, &GameAssetsController::PreloadMainUi,
                  [](DoneCallback done) { done(); }, std::move(onDone));
}

// The step counts as done when the shared audio database is registered, not merely when the
// package has loaded.
void GameAssetsController::PreloadAudioAssets(FactoryPtr factory, DoneCallback onDone)
{
    RunAssetsStep(std::move(factory), _audioShared, &GameAssetsController::PreloadAudio,
                  [this](DoneCallback done) { PreloadSharedAudiobase(std::move(done)); }, std::move(onDone));
}

void GameAssetsController::PreloadMainM3Assets(FactoryPtr factory, DoneCallback onDone)
{
    // Held weakly: the step is kept by the factory's own handlers.
    RunAssetsStep(factory, _mainM3, &GameAssetsController::PreloadMainM3,
                  [weak = std::weak_ptr<Core::IAssetFactory>(factory)](DoneCallback done) {
                      if (FactoryPtr ready = weak.lock())
                          ready->PreloadAllAtlases(std::move(done));
                  },
                  std::move(onDone));
}

// Loads the two base fonts one after the other, then the locale's Asian font if it has one. The
// nesting matters: the last callback writes to both base fonts, so both members must be set by
// then. Failure to load a font asset ends the start through Required.
void GameAssetsController::ActualizeFontFallbacks(DoneCallback onDone)
{
    using Font = Core::IAssetFactory::FontPtr;
    FactoryPtr fonts = _fontEu;
    fonts->GetFontAssetAsync(
        MYRIAD_PRO_FONT, Required<Font>(fonts, MYRIAD_PRO_FONT, [this, fonts, onDone](Font myriad) {
            _myriadProFont = std::move(myriad);
            fonts->GetFontAssetAsync(
                POETSEN_ONE_FONT, Required<Font>(fonts, POETSEN_ONE_FONT, [this, onDone](Font poetsen) {
                    _poetsenOneFont = std::move(poetsen);
                    Player* player = Player::Instance();
                    const std::string locale
                        = player && player->Settings() ? player->Settings()->Locale() : std::string();
                    // Without a player or settings the locale is empty, which also gives 0, so the
                    // step ends with the base fonts alone.
                    if (!AsianFontBundleId(locale)) {
                        onDone();
                        return;
                    }
                    InitAsianFontBundle(locale, [this, locale, onDone](FactoryPtr factory) {
                        (locale == "ch" ? _fontCh : locale == "jp" ? _fontJp : _fontKr) = factory;
                        // The font asset inside an Asian package is named by the locale code, so
                        // locale "kr" asks _fontKr for the asset "kr".
                        factory->GetFontAssetAsync(locale, Required<Font>(factory, locale, [this, onDone](Font font) {
                                                       // Both base fonts share the one locale font as a
                                                       // fallback. The step is reported done after both
                                                       // tables have it, so the main UI, which requires
                                                       // this step, starts loading with them complete.
                                                       _myriadProFont->FallbackFontTable().push_back(font);
                                                       _poetsenOneFont->FallbackFontTable().push_back(font);
                                                       onDone();
                                                   }),
                                                   true);
                    });
                }),
                true);
        }),
        true);
}

// Requests the locale's font package and passes on its factory when ready. A failure alerts the
// player and calls this method again with the same callback, so the callback must accept a new
// factory.
void GameAssetsController::InitAsianFontBundle(const std::string& currentLocale,
                                               std::function<void(FactoryPtr)> onDone)
{
    const std::int32_t id = AsianFontBundleId(currentLocale);
    if (!id)
        Core::Debug::LogError("Can't init bundle for locale : " + currentLocale);
    FactoryPtr factory = GetAssetFactory(id ? BundleOf(id) : nullptr, true);
    std::weak_ptr<Core::IAssetFactory> weak = factory;
    factory->HandleOnBundleReady(Guarded([weak, onDone] {
        if (FactoryPtr ready = weak.lock())
            onDone(ready);
    }));
    OnFailureRetry(factory, [this, currentLocale, onDone] { InitAsianFontBundle(currentLocale, onDone); });
}

void GameAssetsController::PreloadSharedAudiobase(DoneCallback onDone)
{
    using Data = Core::IAssetFactory::DataPtr;
    _audioShared->GetScriptableObject(
        SHARED_AUDIO_DATABASE, Required<Data>(_audioShared, SHARED_AUDIO_DATABASE, [this, onDone](Data data) {
            // The audio controller was given a plain pointer to the old database, so that one is
            // unregistered before the assignment below can release it.
            if (_sharedAudioDatabase)
                Core::AudioController::RemoveDatabase(_sharedAudioDatabase->Name());
            // The clips are the package's own; each reads its file when it first plays.
            Engine::Assets* package = Core::AssetFactory::PackageAssetsOf(_audioShared.get());
            // The lookup keeps a plain pointer to the package's assets, so _audioShared has to
            // stay loaded for as long as this database is in use.
            _sharedAudioDatabase = Core::AudioDatabase::FromDocument(
                SHARED_AUDIO_DATABASE, *data, [package](const std::string& clip) {
                    return package ? package->GetAudioClip(clip, true) : nullptr;
                });
            Core::AudioController::AddDatabase(_sharedAudioDatabase.get());
            onDone();
        }),
        true);
}

void GameAssetsController::PreloadAllMainUiAtlases(DoneCallback onDone)
{
    // Unset when the package was already requested before start-up: its
    // holder preloads it.
    if (!_mainUi) {
        onDone();
        return;
    }
    _mainUi->PreloadAllAtlases(std::move(onDone));
}

void GameAssetsController::PreloadAllMainUiAssets(DoneCallback onDone)
{
    _mainUi->PreloadAllAssets(std::move(onDone));
}

// Unlike the fixed packages above, a failed download does not bring up the alert: it goes straight
// on to ContinueMainM3, which tries a shipped copy and otherwise ends the start.
void GameAssetsController::PreloadMainM3(DoneCallback onDone)
{
    Core::BundleLibItem* record = MAIN_M3_BUNDLE();
    if (!record) {
        FailStartup("MainM3 bundle lib item not found!");
        return;
    }
    FactoryPtr factory = TryGetFactoryInCache(record);
    // False just for a cached factory, whose holder does the preloading. A factory created here,
    // local or downloaded, still needs its atlases.
    const bool needPreload = !factory;
    if (!factory && Core::AssetsHelper::CheckUrlInStreamingAssets(record->file.binary))
        factory = GetLocalAssetFactory(record->file.binary, true);
    if (factory) {
        ContinueMainM3(std::move(factory), needPreload, std::move(onDone));
        return;
    }
    FactoryPtr web = GetWebAssetFactory(*record, true);
    std::weak_ptr<Core::IAssetFactory> weak = web;
    // A failed download is forgotten: a later success of the controller's
    // retry does not go on a second time.
    auto wentOn = std::make_shared<bool>(false);
    web->HandleOnBundleReady(Guarded([this, weak, needPreload, onDone, wentOn] {
        FactoryPtr ready = weak.lock();
        if (!ready || *wentOn)
            return;
        *wentOn = true;
        ContinueMainM3(ready, needPreload, onDone);
    }));
    // Goes on with a null factory, which tells ContinueMainM3 to look for a shipped copy.
    // needPreload is true here, so that copy is preloaded like a downloaded one.
    web->HandleOnBundleError(Guarded([this, needPreload, onDone, wentOn] {
        if (*wentOn)
            return;
        *wentOn = true;
        ContinueMainM3(nullptr, needPreload, onDone);
    }));
}

void GameAssetsController::ContinueMainM3(FactoryPtr factory, bool needPreload, DoneCallback onDone)
{
    std::string shipped;
    // Tried when no factory was passed in, so a package that did download is not replaced by the
    // shipped one.
    if (!factory && Core::AssetsHelper::TryGetUrlInStreamingAssets(MAIN_M3_BUNDLE_ID, shipped))
        factory = GetLocalAssetFactory(shipped, true);
    if (!factory) {
        FailStartup("failed to get MainM3 asset factory!");
        return;
    }
    if (needPreload)
        PreloadMainM3Assets(std::move(factory), std::move(onDone));
    else
        onDone();
}

void GameAssetsController::InitArtdesSharedFactory(DoneCallback onDone)
{
    InitFactory(ARTDES_SHARED_BUNDLE_ID, _artdesShared, &GameAssetsController::InitArtdesSharedFactory,
                std::move(onDone));
}

// InitArtdesSharedFactory must have been called first, since it sets the factory used here.
// Calling too early throws instead of leaving the caller waiting.
void GameAssetsController::GetShaderAsync(const std::string& name,
                                          std::function<void(Core::IAssetFactory::ShaderPtr)> onDone)
{
    if (!_artdesShared)
        throw std::logic_error("ArtdesShared factory is not initialised!");
    _artdesShared->GetShaderAsync(name, std::move(onDone), false);
}

void GameAssetsController::InitHideableBoxesConfigBundle(DoneCallback onDone)
{
    InitFactory(HIDEABLE_BOXES_CONFIG_BUNDLE_ID, _hideableBoxesQuestsConfig,
                &GameAssetsController::InitHideableBoxesConfigBundle, std::move(onDone));
}

// Requests a package, stores its factory in the given member and reports when it is ready. A retry
// calls restart, which comes back here and puts a new factory in the member.
void GameAssetsController::InitFactory(std::int32_t id, FactoryPtr& property, Step restart, DoneCallback onDone)
{
    property = GetAssetFactory(BundleOf(id), true);
    // A handler that runs at once may reassign the member, so this copy keeps the factory alive
    // until both handlers are attached.
    FactoryPtr factory = property;
    factory->HandleOnBundleReady(Guarded(onDone));
    OnFailureRetry(factory, [this, restart, onDone] { (this->*restart)(onDone); });
}

// Needs InitHideableBoxesConfigBundle to have set the factory. The config goes to
// ObjectsHideController before onDone is called, so whatever waits on this step can rely on it.
void GameAssetsController::PreloadHideableBoxesConfig(DoneCallback onDone)
{
    using Data = Core::IAssetFactory::DataPtr;
    _hideableBoxesQuestsConfig->GetScriptableObject(
        HIDEABLE_BOX_QUESTS_CONFIG,
        Required<Data>(_hideableBoxesQuestsConfig, HIDEABLE_BOX_QUESTS_CONFIG, [onDone](Data data) {
            ObjectsHideController::InitializeQuestsConfig(std::move(data));
            onDone();
        }),
        true);
}

int GameAssetsController::GetDownloadedBundlesCount() const
{
    // Counts finished entries of the plan, not files in the cache: a plan with two DOWNLOADED
    // entries and one PENDING gives 2.
    return static_cast<int>(std::count_if(_assetsForDownload.begin(), _assetsForDownload.end(),
                                          [](const auto& entry) { return entry.second == DOWNLOADED; }));
}

namespace {

// A decor entry still in a default state ("State_1") chose no variant.
bool IsChosenVariant(const std::string& state)
{
    // Compared in lower case, so "State_1" and "state_2" both count as default, while a name such
    // as "blue" counts as chosen. The cast to unsigned char is needed because tolower is undefined
    // for negative values.
    std::string lower = state;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return !lower.empty() && lower.find("state") == std::string::npos;
}

// An absent library gives an empty list, so the loops below run zero times and need no null checks
// of their own.
template <typename TLibrary>
std::vector<typename TLibrary::Item*> ItemsOf()
{
    TLibrary* library = TLibrary::Instance();
    return library ? library->EnumerateItems() : std::vector<typename TLibrary::Item*>{};
}

} // namespace

// Gathers candidates from the bank, events, chosen decor, NPC skins, coming chapters and level
// backgrounds, then adds those that need an update to the plan as PENDING. Entries already there
// keep their place and state, so repeated calls extend the plan rather than restart it. The result
// is a reference to the member, so changes made through it alter the plan itself.
GameAssetsController::DownloadPlan& GameAssetsController::GetAssetsForUpdate(int chaptersCountForReloading)
{
    std::vector<Core::BundleLibItem*> candidates;
    // Skips nulls and repeats by id. The order of the calls matters, as a package keeps the place
    // of its first mention and the plan follows that order.
    const auto addUnique = [&candidates](Core::BundleLibItem* bundle) {
        if (bundle && std::none_of(candidates.begin(), candidates.end(),
                                   [bundle](const Core::BundleLibItem* known) { return known->id == bundle->id; }))
            candidates.push_back(bundle);
    };
    for (BankLibItem* item : ItemsOf<BankLibrary>())
        addUnique(item->Bundle());
    for (EventLibItem* event : ItemsOf<EventLibrary>()) {
        addUnique(BundleOf(event->artBundle));
        addUnique(BundleOf(event->uiBundle));
    }
    Player* player = Player::Instance();
    const PlayerData* save = player ? player->GetData() : nullptr;
    // Decor is looked at only when there is a save and both libraries exist. An entry with a
    // chosen variant adds the packages of all skins of that decor, not just the chosen one.
    if (save && DecorLibrary::Instance() && DecorSkinLibrary::Instance()) {
        for (const DecorData::DecorItem& entry : save->decorData.decorItems) {
            if (!IsChosenVariant(entry.state))
                continue;
            if (DecorLibItem* decor = DecorLibrary::Instance()->GetItemByScenePath(entry.decorPath))
                for (DecorSkinLibItem* skin : DecorSkinLibrary::Instance()->EnumerateItemsForDecor(decor->id))
                    addUnique(BundleOf(skin->bundleId));
        }
    }
    if (NpcSkinLibrary::Instance())
        for (NpcLibItem* npc : ItemsOf<NpcLibrary>())
            for (NpcSkinLibItem* skin : NpcSkinLibrary::Instance()->EnumerateItemsForNpc(npc->id))
                addUnique(skin->AssetBundle());
    // Appended without the id test, so a package may be listed twice here; the check against the
    // plan below drops the repeat when it is the same record.
    if (GameLibraryController* library = GameLibraryController::Instance(); library && library->CurrentData())
        for (Core::BundleLibItem* bundle :
             LibrariesDataUtil::GetBundlesForStartPlusNextChapters(*library->CurrentData(), chaptersCountForReloading))
            if (bundle)
                candidates.push_back(bundle);
    if (LevelLibrary* levels = LevelLibrary::Instance()) {
        const std::vector<LevelLibItem*>& byOrder = levels->LevelsByOrder();
        const auto levelCount = static_cast<std::int64_t>(byOrder.size());
        const std::int64_t current = player && player->Levels ? player->Levels->CurrentLevelOrder() : 0;
        const ControlClient* control = ControlLibrary::Instance() ? ControlLibrary::Instance()->Client() : nullptr;
        // A missing control record or a count of 0 means no limit, so backgrounds are considered
        // up to the last level.
        const std::int64_t preload
            = control && control->levelBgPreloadCount != 0 ? control->levelBgPreloadCount : levelCount;
        // Keeps the bound inside the list: at level 95 of 100 with a count of 10, the sum 105
        // becomes 100. The sum is done in 64 bits so that large counts do not overflow.
        const std::int64_t end = std::clamp<std::int64_t>(current + preload, 0, levelCount);
        for (std::int64_t i = 0; i < end; ++i) {
            const LevelLibItem* level = byOrder[static_cast<std::size_t>(i)];
            // The loop starts at index 0, so passed levels are dropped by their order. At level 10
            // with a count of 5 it visits indices 0 to 14; where order equals index, levels 10 to
            // 14 remain.
            if (level && level->order >= current)
                addUnique(level->BackgroundLibItem());
        }
    }
    for (Core::BundleLibItem* candidate : candidates) {
        if (candidate->file.binary.empty())
            continue;
        // Matched by record pointer. This covers entries from earlier calls as well as those added
        // a moment ago in this loop.
        const bool planned = std::any_of(_assetsForDownload.begin(), _assetsForDownload.end(),
                                         [candidate](const auto& entry) { return entry.first == candidate; });
        if (!planned && LocalBundlesHelper::CheckLocalBundleNeedUpdate(*candidate))
            _assetsForDownload.emplace_back(candidate, PENDING);
    }
    return _assetsForDownload;
}

// Builds a serial process that fetches, one after another, the quest's chapter package, its own
// package, its decor's default skin and the default skins of its NPCs. Throws when the quest
// belongs to no chapter, before any process exists.
std::unique_ptr<Core::Process> GameAssetsController::PreloadAssetsForQuest(
    const QuestLibItem& quest, std::function<void(Core::BundleLibItem*)> onError)
{
    std::vector<Core::BundleLibItem*> packages;
    const QuestChapterLibItem* chapter
        = QuestChapterLibrary::Instance() ? QuestChapterLibrary::Instance()->GetByQuest(&quest) : nullptr;
    if (!chapter)
        throw std::invalid_argument("quest " + std::to_string(quest.id) + " belongs to no chapter");
    packages.push_back(chapter->AssetBundle());
    packages.push_back(quest.BundleLibItem());
    // The default decor skin is needed only if the scene holds that decor, so nothing is added
    // when there is no scene controller.
    if (const DecorLibItem* decor = quest.DecorItem())
        if (SceneDecorController::Instance() && SceneDecorController::Instance()->FindDecor(decor))
            packages.push_back(DecorSkinLibrary::FindDefaultBundleById(decor->id));
    if (NpcLibrary::Instance() && NpcSkinLibrary::Instance())
        for (NpcLibItem* npc : NpcLibrary::Instance()->EnumerateItemsByQuest(quest.id))
            for (NpcSkinLibItem* skin : NpcSkinLibrary::Instance()->EnumerateDefaultItemsForNpc(npc->id))
                packages.push_back(skin->AssetBundle());
    auto process = std::make_unique<Core::SerialProcess>(false, "");
    // The sources above may give null for a package that does not exist; those are left out here,
    // so DownloadAsset can use its bundle without a test.
    for (Core::BundleLibItem* package : packages)
        if (package)
            process->AddAsyncAction([this, package, onError](DoneCallback done) {
                DownloadAsset(package, onError, std::move(done));
            });
    return process;
}

void GameAssetsController::DownloadAsset(Core::BundleLibItem* bundle,
                                         std::function<void(Core::BundleLibItem*)> onError, DoneCallback onDone)
{
    // A record without a file has nothing to fetch and counts as done, so the next package in the
    // series can start.
    if (bundle->file.binary.empty()) {
        onDone();
        return;
    }
    FactoryPtr factory = GetAssetFactory(bundle, false);
    factory->HandleOnBundleReady(Guarded(std::move(onDone)));
    // Failure goes to onError, which may be empty; onDone is tied to the ready handler alone.
    factory->HandleOnBundleError(Guarded([bundle, onError] {
        if (onError)
            onError(bundle);
    }));
}

void GameAssetsController::Dispose()
{
    CleanUp();
}

} // namespace Norvellan::Game
