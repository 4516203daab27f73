/*
 * Implements the interfaces a level talks to, so that a test can run a level's preparation and end
 * without the real game behind them. Most classes hold a reference to one CallLog that the test
 * owns and must keep alive longer than they live, and they append a short text for each action.
 * Queries are answered from public fields that the test sets and are not logged. Callbacks either
 * run at once or are kept until the test fires them, which lets a test stop the flow halfway.
 */
#pragma once

#include "Game/Scenes/Match3/IAfterLevelPlayer.h"
#include "Game/Scenes/Match3/ILevelOverlays.h"
#include "Game/Scenes/Match3/ILevelWindows.h"
#include "Game/Scenes/Match3/IMatch3Analytics.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/IMatch3Shell.h"
#include "Game/Scenes/Match3/IMatch3Ui.h"
#include "Game/Scenes/Match3/ISkipperWidget.h"
#include "Game/Scenes/Match3/ISyncManager.h"
#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/IHammerRecommendPanel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

// Recording stand-ins for what a level's preparation and end reach: each
// call goes into one shared log, in order, so a test reads the whole story.
using CallLog = std::vector<std::string>;

// The library's boost item of that id, as the level's windows and player hand it on.
inline Norvellan::Game::BoostLibItem LevelEndBoostItem(int id)
{
    // Only the id is filled in; the rest stays as default construction leaves it. That is enough
    // for the windows below, which log nothing but the id.
    Norvellan::Game::BoostLibItem item;
    item.id = id;
    return item;
}

// Arguments that would not read well as text are kept in public fields instead, and each call
// overwrites them. The log tells how often a call came, the fields what the last one carried.
class RecordingShell final : public Norvellan::Game::IMatch3Shell {
public:
    explicit RecordingShell(CallLog& log) : _log(log) {}
    void SetTimeScale(float scale, bool isMatch3) override
    {
        // std::to_string writes six decimals and the cut keeps three characters: 0.5 becomes
        // "0.500000" and then "0.5". A scale of 0.25 reads "0.2", so scales that differ only from
        // the second decimal on log alike.
        _log.push_back("SetTimeScale " + std::to_string(scale).substr(0, 3) + (isMatch3 ? " m3" : ""));
    }
    void ChangeOrthographicSizeUICamera(bool isChange) override
    {
        _log.push_back(std::string("UICamera ") + (isChange ? "level" : "restored"));
    }
    void OnMatch3ScreenDone() override { _log.push_back("ScreenDone"); }
    void TryStartLevel(Norvellan::Game::LevelLibItem* level,
                       std::vector<Norvellan::Game::StartLevelBoostInfo> startBoosts) override
    {
        // The level is kept as a bare pointer and not copied, so it must still exist when a test
        // looks through it.
        startedLevel = level;
        this->startBoosts = std::move(startBoosts);
        _log.push_back("TryStartLevel");
    }
    void OnMatch3PreparationFailed(const std::string& message) override
    {
        // The log line leaves the message out, so a test interested in the text has to read
        // failure.
        failure = message;
        _log.push_back("PreparationFailed");
    }
    void PlayAppClip(const std::string& clipName, float volume, bool loop,
                     Norvellan::Core::AudioController::EType type) override
    {
        // A looping music clip named "win" at full volume reads "PlayAppClip win 1.0 loop music".
        // Every type other than Music is written as "sound".
        _log.push_back("PlayAppClip " + clipName + " " + std::to_string(volume).substr(0, 3) + (loop ? " loop" : "")
                       + (type == Norvellan::Core::AudioController::EType::Music ? " music" : " sound"));
    }

    Norvellan::Game::LevelLibItem* startedLevel = nullptr;
    std::vector<Norvellan::Game::StartLevelBoostInfo> startBoosts;
    std::string failure;

private:
    CallLog& _log;
};

// The level's boost panel: how often the hammer prompt came and went.
class CountingHammerPanel final : public Norvellan::Game::IHammerRecommendPanel {
public:
    void ShowHammerRecommend() override { ++shows; }
    void HideHammerRecommend() override { ++hides; }
    // Kept as plain counts because the panel has no log; the order of prompts relative to other
    // calls cannot be read from them.
    int shows = 0;
    int hides = 0;
};

class RecordingUi final : public Norvellan::Game::IMatch3Ui {
public:
    explicit RecordingUi(CallLog& log) : _log(log) {}
    void SwitchToLevel(bool debugMode) override { _log.push_back(debugMode ? "SwitchToLevel debug" : "SwitchToLevel"); }
    void SwitchToEmpty() override { _log.push_back("SwitchToEmpty"); }
    // Each flag adds its own word: both set give "CloseAllWindows immediate destroy", neither
    // gives the bare name. The order of the words is fixed.
    void CloseAllWindows(bool immediate, bool destroyObj) override
    {
        _log.push_back(std::string("CloseAllWindows") + (immediate ? " immediate" : "") + (destroyObj ? " destroy" : ""));
    }
    void CloseLevelQuitWindow() override { _log.push_back("CloseLevelQuitWindow"); }
    void ReloadLevelConditionPanel() override { _log.push_back("ReloadLevelConditionPanel"); }
    Norvellan::Game::IHammerRecommendPanel* LevelBoostPanel() override { return panel; }

    // Null until a test sets it, so by default the level finds no boost panel. The test owns the
    // panel it puts here.
    Norvellan::Game::IHammerRecommendPanel* panel = nullptr;

private:
    CallLog& _log;
};

// Every overlay is logged by name; it is done at once, or, with deferred
// set, when the test calls Finish.
class RecordingOverlays final : public Norvellan::Game::ILevelOverlays {
public:
    explicit RecordingOverlays(CallLog& log) : _log(log) {}
    void ShowDoggyBankLevelOverlay(const Norvellan::Game::LevelLibItem*, Done onDone) override
    {
        Show("DoggyBankOverlay", std::move(onDone));
    }
    void ShowStainedGlassCompleteOverlay(bool isLevelWin, Done onClose) override
    {
        Show(isLevelWin ? "StainedGlassOverlay win" : "StainedGlassOverlay", std::move(onClose));
    }
    void ShowThreePreciousBoxesOverlay(Done onClose) override { Show("ThreeBoxesOverlay", std::move(onClose)); }
    // The one overlay call without a callback, so deferred has no effect on it.
    void PayLevelWin(bool eventLevel) override { _log.push_back(eventLevel ? "PayEventLevelWin" : "PayLevelWin"); }
    void ShowLevelWinOverlay(Done onDone) override { Show("LevelWinOverlay", std::move(onDone)); }
    void ShowEventLevelWinOverlay(Done onDone) override { Show("EventLevelWinOverlay", std::move(onDone)); }
    void ShowJackpotOverlay(Done onDone) override { Show("JackpotOverlay", std::move(onDone)); }
    void ShowLevelDoneAdOverlay(Done onDone) override { Show("LevelDoneAdOverlay", std::move(onDone)); }
    // Finishes the overlay on show; false when none is.
    bool Finish()
    {
        // Nothing is logged here, so the false result is how a test learns that no overlay was
        // waiting.
        if (!_waiting)
            return false;
        // The callback is moved out and the slot emptied before the call, because the callback may
        // itself show the next overlay and fill the slot again. Clearing it afterwards would lose
        // that new callback. One Finish therefore completes just one overlay of a chain.
        Done done = std::move(_waiting);
        _waiting = nullptr;
        done();
        return true;
    }
    // Read each time an overlay is shown, so a test can change it midway; an overlay already
    // waiting still needs Finish.
    bool deferred = false;

private:
    void Show(const std::string& name, Done onDone)
    {
        // Logged before the callback runs, so whatever the callback triggers appears after the
        // overlay's name in the log. In deferred mode there is one slot, and a second overlay
        // shown before Finish takes the place of the first.
        _log.push_back(name);
        if (deferred)
            _waiting = std::move(onDone);
        else
            onDone();
    }
    CallLog& _log;
    Done _waiting;
};

// Windows stay open until the test closes them.
class RecordingWindows final : public Norvellan::Game::ILevelWindows {
public:
    explicit RecordingWindows(CallLog& log) : _log(log) {}
    // Opening returns with the level still waiting; the test goes on by calling boostUseClosed
    // with the answer it wants to give.
    void OpenBoostUseWindow(Norvellan::Game::BoostLibItem boost, std::function<void(bool)> onDone) override
    {
        _log.push_back("BoostUseWindow " + std::to_string(boost.id));
        boostUseClosed = std::move(onDone);
    }
    // The exception among the windows: it closes at once. The log has the number of boosts and not
    // their ids, so {3, 7} reads "NewBoostWindow 2".
    void OpenNewBoostWindow(const std::vector<int>& boostIds, std::function<void()> onDone) override
    {
        _log.push_back("NewBoostWindow " + std::to_string(boostIds.size()));
        onDone();
    }
    // An absent boost is written as "none", which keeps it apart from any id: a boost with id 5
    // reads "RestartWindow 5".
    void OpenRestartLevelWindow(RestartClosed onClose, std::optional<Norvellan::Game::BoostLibItem> boost) override
    {
        _log.push_back("RestartWindow " + (boost ? std::to_string(boost->id) : std::string("none")));
        restartClosed = std::move(onClose);
    }

    // Both callbacks are empty until their window has been opened. Calling one does not clear it,
    // so a filled callback shows that the window was opened, not that it is still open.
    std::function<void(bool)> boostUseClosed;
    RestartClosed restartClosed;

private:
    CallLog& _log;
};

class RecordingSkipper final : public Norvellan::Game::ISkipperWidget {
public:
    // The owner serves only as a key and is not looked into. A second handler from the same owner
    // replaces the first, and removing an unknown owner does nothing.
    void AddSkipHandler(const void* owner, std::function<void()> handler) override { handlers[owner] = handler; }
    void RemoveSkipHandler(const void* owner) override { handlers.erase(owner); }
    // Public so that a test can play the skip by calling a handler, or check that the map is empty
    // once the level has cleaned up after itself.
    std::map<const void*, std::function<void()>> handlers;
};

class RecordingSync final : public Norvellan::Game::ISyncManager {
public:
    explicit RecordingSync(CallLog& log) : _log(log) {}
    // The prefix keeps this entry apart from other objects' calls in the shared log.
    void Dispose() override { _log.push_back("Sync.Dispose"); }
    void Activate() override { _log.push_back("Sync.Activate"); }

private:
    CallLog& _log;
};

class RecordingAnalytics final : public Norvellan::Game::IMatch3Analytics {
public:
    explicit RecordingAnalytics(CallLog& log) : _log(log) {}
    void LogStartLevel() override { _log.push_back("StartLevelData"); }
    // The place is logged as the number behind the enum, so reordering EFtuePlace changes the
    // text.
    void TryLogFtueAction(EFtuePlace place) override
    {
        _log.push_back("Ftue " + std::to_string(static_cast<int>(place)));
    }

private:
    CallLog& _log;
};

// An event that is running and ready from the start; only the wish for the complete overlay
// varies. SetNeedShowCompleteOverlay writes the same field a test can preset, and leaves no trace
// in the log.
class FakeStainedGlass final : public Norvellan::Game::IStainedGlassEvent {
public:
    explicit FakeStainedGlass(CallLog& log) : _log(log) {}
    bool IsActive() const override { return true; }
    bool IsReadyToShow() const override { return true; }
    bool NeedShowStainedGlassCompleteOverlay() const override { return needShow; }
    void SetNeedShowCompleteOverlay(bool need) override { needShow = need; }
    void AddOpenedPart() override { _log.push_back("StainedGlass.AddOpenedPart"); }
    bool needShow = false;

private:
    CallLog& _log;
};

// One key is enough for a reward: keys starts at 0, and the first AddKey makes NeedToGiveReward
// true. Nothing here takes keys away again, so the reward stays due until the test resets the
// field.
class FakeThreeBoxes final : public Norvellan::Game::IThreeBoxesEvent {
public:
    explicit FakeThreeBoxes(CallLog& log) : _log(log) {}
    bool IsEventActive() const override { return true; }
    void AddKey() override
    {
        _log.push_back("ThreeBoxes.AddKey");
        ++keys;
    }
    bool NeedToGiveReward() const override { return keys > 0; }
    int keys = 0;

private:
    CallLog& _log;
};

// Has nothing to set and nothing to log. For a level without a jackpot, leave the player's jackpot
// pointer null.
class FakeJackpot final : public Norvellan::Game::IJackpotEvent {
public:
    bool IsReadyToShow() const override { return true; }
    bool EnoughWinsForSpin() const override { return true; }
};

class FakeShowroom final : public Norvellan::Game::IShowroomEvent {
public:
    explicit FakeShowroom(CallLog& log) : _log(log) {}
    bool IsActive() const override { return true; }
    void UnreserveLife(bool isWin) override { _log.push_back(isWin ? "Showroom.UnreserveLife win" : "Showroom.UnreserveLife"); }

private:
    CallLog& _log;
};

// Only the lives can be varied; the event is ready and its time has not run out. The log spells
// UnReserveLife with a capital R, as this interface does, unlike the showroom's entry.
class FakeHardcore final : public Norvellan::Game::IHardcoreEvent {
public:
    explicit FakeHardcore(CallLog& log) : _log(log) {}
    bool IsReadyToShow() const override { return true; }
    bool EnoughLives() const override { return enoughLives; }
    bool IsTimeExpired() const override { return false; }
    void UnReserveLife(bool isWin) override { _log.push_back(isWin ? "Hardcore.UnReserveLife win" : "Hardcore.UnReserveLife"); }
    bool enoughLives = true;

private:
    CallLog& _log;
};

// The name given at construction goes in front of each entry, since the player can hold a regular
// and a short pass at once. A pass named "Short" logs "Short.OnLevelWinUseMultiplier 3" for a
// multiplier of 3.
class FakeBattlePass final : public Norvellan::Game::IBattlePass {
public:
    FakeBattlePass(CallLog& log, std::string name) : _log(log), _name(std::move(name)) {}
    bool IsActive() const override { return true; }
    void OnLevelWin() override { _log.push_back(_name + ".OnLevelWin"); }
    void OnLevelWinUseMultiplier(int multiplier) override
    {
        _log.push_back(_name + ".OnLevelWinUseMultiplier " + std::to_string(multiplier));
    }

private:
    CallLog& _log;
    std::string _name;
};

// The player of a usual level with lives; events and passes are set by the test.
class RecordingAfterLevelPlayer final : public Norvellan::Game::IAfterLevelPlayer {
public:
    explicit RecordingAfterLevelPlayer(CallLog& log) : _log(log) {}

    int CurrentLevelId() const override { return currentLevelId; }
    Norvellan::Game::LevelType CurrentLevelType() const override { return levelType; }
    const Norvellan::Game::LevelLibItem* CurrentPlayedUsualLevel() const override { return playedUsualLevel; }
    const Norvellan::Game::LevelLibItem* CurrentUsualLevel() const override { return usualLevel; }
    // Knows a single level, the one in playedUsualLevel. Any other id, even that of usualLevel,
    // gives null, as does every id while playedUsualLevel is unset.
    const Norvellan::Game::LevelLibItem* GetLevelItem(int levelId) const override
    {
        return playedUsualLevel && playedUsualLevel->id == levelId ? playedUsualLevel : nullptr;
    }
    // Derived from failStreak, so the two answers cannot disagree: a streak of 0 means the last
    // level was not failed.
    bool IsLastLevelFailed() const override { return failStreak > 0; }
    unsigned FailStreak() const override { return failStreak; }
    // Records the result and changes nothing: failStreak and lives stay as the test set them, and
    // the level type is not logged.
    void FinishLevel(bool isWin, Norvellan::Game::LevelType) override
    {
        _log.push_back(isWin ? "FinishLevel win" : "FinishLevel loss");
    }
    // A win reached by hand reads "RoundFinishReason victory manual"; a loss that was not manual
    // leaves the bare name.
    void SetRoundFinishReason(bool isVictory, bool isManual) override
    {
        _log.push_back(std::string("RoundFinishReason") + (isVictory ? " victory" : "") + (isManual ? " manual" : ""));
    }
    // Both start checks share the same lives, so setting lives to 0 closes usual and showroom
    // levels together.
    bool CanStartLevel() const override { return lives > 0; }
    bool CanStartShowroomLevel() const override { return lives > 0; }
    void UnreserveLife(bool isWin) override { _log.push_back(isWin ? "UnreserveLife win" : "UnreserveLife"); }
    void AbortLevel() override { _log.push_back("AbortLevel"); }
    // Returns a copy each time and uses nothing up, so repeated questions get the same boost.
    std::optional<Norvellan::Game::BoostLibItem> GetHintBoost() override { return hintBoost; }
    void SetStartLevelBoost(int boostId) override { _log.push_back("SetStartLevelBoost " + std::to_string(boostId)); }
    // One switch answers both ad questions for every place, so a test cannot have ads in one place
    // and none in another.
    bool CanShowAds(Norvellan::Game::EAdsPlace, bool) override { return adsAvailable; }
    bool HasAdsDrops(Norvellan::Game::EAdsPlace) const override { return adsAvailable; }
    bool IsDoggyBankReadyToShow() const override { return doggyBankReady; }
    Norvellan::Game::IStainedGlassEvent* StainedGlass() override { return stainedGlass; }
    Norvellan::Game::IThreeBoxesEvent* ThreeBoxesEvent() override { return threeBoxes; }
    Norvellan::Game::IJackpotEvent* JackpotEvent() override { return jackpot; }
    Norvellan::Game::IShowroomEvent* ShowroomEvent() override { return showroom; }
    Norvellan::Game::IHardcoreEvent* HardcoreEvent() override { return hardcore; }
    Norvellan::Game::IBattlePass* RegularBattlePass() override { return regularPass; }
    Norvellan::Game::IBattlePass* ShortBattlePass() override { return shortPass; }

    int currentLevelId = 0;
    Norvellan::Game::LevelType levelType = Norvellan::Game::LevelType::Usual;
    const Norvellan::Game::LevelLibItem* playedUsualLevel = nullptr;
    const Norvellan::Game::LevelLibItem* usualLevel = nullptr;
    unsigned failStreak = 0;
    // Enough to start by default, so only tests about running out of lives need to touch it.
    int lives = 5;
    std::optional<Norvellan::Game::BoostLibItem> hintBoost;
    bool adsAvailable = false;
    bool doggyBankReady = false;
    // Null means that the player has no such event or pass, which is the starting state for all of
    // them. A test switches one on by pointing to a fake that it owns and keeps alive.
    Norvellan::Game::IStainedGlassEvent* stainedGlass = nullptr;
    Norvellan::Game::IThreeBoxesEvent* threeBoxes = nullptr;
    Norvellan::Game::IJackpotEvent* jackpot = nullptr;
    Norvellan::Game::IShowroomEvent* showroom = nullptr;
    Norvellan::Game::IHardcoreEvent* hardcore = nullptr;
    Norvellan::Game::IBattlePass* regularPass = nullptr;
    Norvellan::Game::IBattlePass* shortPass = nullptr;

private:
    CallLog& _log;
};

} // namespace TestSupport
