#pragma once

#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class FontAsset;
}

namespace Norvellan::Core {
class AudioDatabase;
}

namespace Norvellan::Game {

class QuestLibItem;

// The game's assets controller: the packages the game addresses by fixed id,
// and the start-up work that loads those every screen needs (fonts, main UI,
// shared sounds, match-3 art) before any screen shows. Its factories stay
// loaded for the whole run. One at a time (Instance).
class GameAssetsController final : public Core::AssetsController {
public:
    using DoneCallback = Core::Process::DoneCallback;
    using FactoryPtr = std::shared_ptr<Core::IAssetFactory>;

    static constexpr std::int32_t ARTDES_SHARED_BUNDLE_ID = 328;
    static constexpr std::int32_t HARDCORE_EVENT_SCENE_BUNDLE_ID = 330;
    static constexpr std::int32_t HARDCORE_EVENT_UI_BUNDLE_ID = 334;
    static constexpr std::int32_t SHOWROOM_SCENE_BUNDLE_ID = 408;
    static constexpr std::int32_t TEST_SCENE_BUNDLE_ID = 4911;
    static constexpr std::int32_t SHOWROOM_EVENT_UI_BUNDLE_ID = 346;
    static constexpr std::int32_t DECOR_ICON_BUNDLE_ID = 430;
    static constexpr std::int32_t WINSTREAK_EVENT_UI_BUNDLE_ID = 457;
    static constexpr std::int32_t JACKPOT_EVENT_UI_BUNDLE_ID = 4339;
    static constexpr std::int32_t FONTS_EU_BUNDLE_ID = 698;
    static constexpr std::int32_t FONTS_CH_BUNDLE_ID = 699;
    static constexpr std::int32_t FONTS_JP_BUNDLE_ID = 700;
    static constexpr std::int32_t FONTS_KR_BUNDLE_ID = 701;
    static constexpr std::int32_t AUDIO_SHARED_BUNDLE_ID = 702;
    static constexpr std::int32_t MAIN_UI_BUNDLE_ID = 703;
    static constexpr std::int32_t MAIN_M3_BUNDLE_ID = 1880;
    static constexpr std::int32_t HIDEABLE_BOXES_CONFIG_BUNDLE_ID = 603;
    // The packages every start loads before the welcome screen goes.
    static constexpr std::array<std::int32_t, 6> START_BUNDLE_IDS{
        ARTDES_SHARED_BUNDLE_ID, FONTS_EU_BUNDLE_ID,  AUDIO_SHARED_BUNDLE_ID,
        MAIN_UI_BUNDLE_ID,       MAIN_M3_BUNDLE_ID,   HIDEABLE_BOXES_CONFIG_BUNDLE_ID};
    static constexpr std::int32_t SIMPLE_SPECIAL_OFFER_BUNDLE_ID = 444;
    static constexpr std::array<std::int32_t, 4> ANIMATED_OFFER_ICON_VARS = {604, 605, 606, 607};

    // Asset names inside the fixed packages.
    static constexpr const char* MYRIAD_PRO_FONT = "MyriadPro-Regular SDF";
    static constexpr const char* POETSEN_ONE_FONT = "PoetsenOne-Regular SDF";
    static constexpr const char* SHARED_AUDIO_DATABASE = "SharedAudioDatabase";
    static constexpr const char* HIDEABLE_BOX_QUESTS_CONFIG = "HideableBoxQuestsConfig";

    // Throws std::logic_error while another lives.
    GameAssetsController();
    ~GameAssetsController() override;

    static GameAssetsController* Instance();

    // The current library's record of each fixed package; null when it lacks the id.
    static Core::BundleLibItem* ARTDES_SHARED_BUNDLE();
    static Core::BundleLibItem* HARDCORE_EVENT_SCENE_BUNDLE();
    static Core::BundleLibItem* HARDCORE_EVENT_UI_BUNDLE();
    static Core::BundleLibItem* SHOWROOM_EVENT_SCENE_BUNDLE();
    static Core::BundleLibItem* TEST_SCENE_BUNDLE();
    static Core::BundleLibItem* SHOWROOM_EVENT_UI_BUNDLE();
    static Core::BundleLibItem* DECOR_ICON_BUNDLE();
    static Core::BundleLibItem* WINSTREAK_EVENT_UI_BUNDLE();
    static Core::BundleLibItem* JACKPOT_EVENT_UI_BUNDLE();
    static Core::BundleLibItem* FONTS_EU_BUNDLE();
    static Core::BundleLibItem* FONTS_CH_BUNDLE();
    static Core::BundleLibItem* FONTS_JP_BUNDLE();
    static Core::BundleLibItem* FONTS_KR_BUNDLE();
    static Core::BundleLibItem* AUDIO_SHARED_BUNDLE();
    static Core::BundleLibItem* MAIN_UI_BUNDLE();
    static Core::BundleLibItem* MAIN_M3_BUNDLE();
    static Core::BundleLibItem* HIDEABLE_BOXES_CONFIG_BUNDLE();
    // varIndex 0 to 3.
    static Core::BundleLibItem* GetAnimatedOfferIconBundle(int varIndex);

    const FactoryPtr& MainUi() const { return _mainUi; }
    const FactoryPtr& MainM3() const { return _mainM3; }
    const FactoryPtr& AudioShared() const { return _audioShared; }
    const FactoryPtr& FontEu() const { return _fontEu; }
    const FactoryPtr& FontCh() const { return _fontCh; }
    const FactoryPtr& FontJp() const { return _fontJp; }
    const FactoryPtr& FontKr() const { return _fontKr; }
    const FactoryPtr& HideableBoxesQuestsConfig() const { return _hideableBoxesQuestsConfig; }
    const FactoryPtr& ArtdesShared() const { return _artdesShared; }
    // One of the packages above, which every screen draws on: only this
    // controller's own Dispose may let it go.
    bool HoldsForTheRun(const Core::IAssetFactory* factory) const;
    const std::shared_ptr<Engine::FontAsset>& MyriadProFont() const { return _myriadProFont; }
    const std::shared_ptr<Engine::FontAsset>& PoetsenOneFont() const { return _poetsenOneFont; }

    // The start-up graph: fonts, then the main UI; sounds; the main UI's
    // atlases after all three; the match-3 art beside them.
    void InitFactories(DoneCallback onDone);
    void PreloadEuFonts(DoneCallback onDone);
    void PreloadMainUi(DoneCallback onDone);
    void PreloadAudio(DoneCallback onDone);
    // Fails start-up with "MainM3 bundle lib item not found!" or "failed to
    // get MainM3 asset factory!".
    void PreloadMainM3(DoneCallback onDone);
    void PreloadAllMainUiAtlases(DoneCallback onDone);
    void PreloadAllMainUiAssets(DoneCallback onDone);

    // After player finalisation.
    void InitArtdesSharedFactory(DoneCallback onDone);
    void InitHideableBoxesConfigBundle(DoneCallback onDone);
    void PreloadHideableBoxesConfig(DoneCallback onDone);
    // A shader of the shared art package, which must be missing from it by
    // no means; before InitArtdesSharedFactory throws std::logic_error
    // "ArtdesShared factory is not initialised!".
    void GetShaderAsync(const std::string& name, std::function<void(Core::IAssetFactory::ShaderPtr)> onDone);

    // The font package of "ch", "jp" or "kr"; another code is logged and
    // throws std::invalid_argument "bundleLibItem is null".
    void InitAsianFontBundle(const std::string& currentLocale, std::function<void(FactoryPtr)> onDone);

    // The background-download plan, in the order its entries were added:
    // package record and state (0 pending, 1 downloaded, -1 failed). Entries
    // are only ever added, so planning again keeps the states.
    using DownloadPlan = std::vector<std::pair<Core::BundleLibItem*, std::int32_t>>;
    static constexpr std::int32_t PENDING = 0;
    static constexpr std::int32_t DOWNLOADED = 1;
    static constexpr std::int32_t FAILED = -1;
    DownloadPlan& AssetsForDownload() { return _assetsForDownload; }
    int GetDownloadedBundlesCount() const;
    // Adds what the player will soon meet (offers, events, chosen decor
    // variants, character skins, the chapters ahead, level backgrounds) that
    // is neither cached nor shipped; returns the plan.
    DownloadPlan& GetAssetsForUpdate(int chaptersCountForReloading);
    // Steps that load the quest's packages; a failed package is reported to
    // onError and its step never completes. Throws std::invalid_argument for
    // a quest outside every chapter.
    std::unique_ptr<Core::Process> PreloadAssetsForQuest(const QuestLibItem& quest,
                                                         std::function<void(Core::BundleLibItem*)> onError);
    void DownloadAsset(Core::BundleLibItem* bundle, std::function<void(Core::BundleLibItem*)> onError,
                       DoneCallback onDone);
    // handler runs once the package of a factory whose load failed cannot be
    // had: at once for a package shipped in the build (bundleFile, the
    // record's file) or with no controller or no factory left; for a download
    // once the controller has given up its own second attempt.
    static void HandleOnBundleUnavailable(const std::string& bundleFile, const FactoryPtr& failed,
                                          std::function<void()> handler);

    // Unloads every package with its objects (before a restart).
    void Dispose();

    // Set when start-up cannot go on (a fixed package lacks an asset it must
    // have, the match-3 art cannot be had, a package shipped with the game
    // does not load, or the start location's scene does not); the start-up
    // graph is then stopped and StartupFailed raised with the error's text.
    const std::string& StartupError() const { return _startupError; }
    // Stops start-up for good with the error; the first error stays.
    void FailStartup(const std::string& error);
    Engine::Event<const std::string&>& StartupFailed() { return _startupFailed; }

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override;
    // During start-up, fails it with the package's name.
    void OnShippedPackageFailed(const std::string& localBundleName) override;

private:
    using Step = void (GameAssetsController::*)(DoneCallback);
    using AssetsStep = void (GameAssetsController::*)(FactoryPtr, DoneCallback);

    // The shipped copy under the record's file, else a download falling back
    // to the copy shipped under the id; then the package's assets step.
    void PreloadFixedPackage(std::int32_t id, AssetsStep assetsStep, Step restart, DoneCallback onDone);
    // Assigns the property, then waits for the package; a failure asks the
    // player to check the connection and restarts the package's step.
    void RunAssetsStep(FactoryPtr factory, FactoryPtr& property, Step restart,
                       std::function<void(DoneCallback)> whenReady, DoneCallback onDone);
    // On the factory's failure, RetryAfterAlert.
    void OnFailureRetry(const FactoryPtr& factory, std::function<void()> retry);
    // Once the controller has given the download up: the internet alert, then retry.
    void RetryAfterAlert(const FactoryPtr& factory, std::function<void()> retry);
    void OpenInternetAlert(std::function<void()> retry);
    // The factory of a package needed after start-up, retried through the alert.
    void InitFactory(std::int32_t id, FactoryPtr& property, Step restart, DoneCallback onDone);
    // The asset's callback: a missing one fails start-up with the factory's
    // not-found error instead of leaving the step waiting.
    template <typename T>
    std::function<void(T)> Required(const FactoryPtr& factory, const std::string& assetName,
                                    std::function<void(T)> onLoaded);
    // A callback that runs only while this controller lives.
    std::function<void()> Guarded(std::function<void()> action);

    void PreloadFonts(FactoryPtr factory, DoneCallback onDone);
    void PreloadMainUiAssets(FactoryPtr factory, DoneCallback onDone);
    void PreloadAudioAssets(FactoryPtr factory, DoneCallback onDone);
    void PreloadMainM3Assets(FactoryPtr factory, DoneCallback onDone);
    void ActualizeFontFallbacks(DoneCallback onDone);
    void PreloadSharedAudiobase(DoneCallback onDone);
    void ContinueMainM3(FactoryPtr factory, bool needPreload, DoneCallback onDone);

    FactoryPtr _mainUi;
    FactoryPtr _mainM3;
    FactoryPtr _audioShared;
    FactoryPtr _fontEu;
    FactoryPtr _fontCh;
    FactoryPtr _fontJp;
    FactoryPtr _fontKr;
    FactoryPtr _hideableBoxesQuestsConfig;
    FactoryPtr _artdesShared;
    std::shared_ptr<Engine::FontAsset> _myriadProFont;
    std::shared_ptr<Engine::FontAsset> _poetsenOneFont;
    std::unique_ptr<Core::AudioDatabase> _sharedAudioDatabase;
    DownloadPlan _assetsForDownload;
    std::unique_ptr<Core::Process> _initFactories;
    std::string _startupError;
    Engine::Event<const std::string&> _startupFailed;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

} // namespace Norvellan::Game
