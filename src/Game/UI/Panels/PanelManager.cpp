/*
 * Builds the HUD on a canvas layer and runs it: the location's panels, the level's panels, the
 * counters' texts and the clicks. Init makes the objects, and RegisterListeners ties them to the
 * player's data and to the windows, skipping what is already tied. The location's HUD is shown
 * through a parallel process with an action for each panel, while a level's panels are shown
 * directly. Counter events lead to RefreshCounters, which rewrites the labels from the player's
 * data. Dispose drops the listeners first and the objects after them, and the initialized flag
 * keeps the counters untouched until the next Init.
 */
#include "Game/UI/Panels/PanelManager.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Core/Log.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Drops/DropItem.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/Panels/BattlePassSidePanelItemView.h"
#include "Game/UI/Panels/DownloadBundlesItem.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/Panels/LevelInfoBeePanel.h"
#include "Game/UI/Panels/SpecialOffersSidePanelView.h"
#include "Game/UI/Presenters/SpecialOffersPresenter.h"
#include "Game/UI/UiMessageController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Tween/Sequence.h"
#include "Tween/Tweens.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

// A currency with no entry counts as 0, so its counter shows "0".
std::int32_t PanelManagerCurrency(const MoneyData& money, std::int32_t currencyId)
{
    for (const auto& entry : money.currencyCounts)
        if (entry.currencyId == currencyId)
            return entry.count;
    return 0;
}

// What the tutorial's steps point at on the HUD.
void PanelManagerTutorialElement(Engine::GameObject& object, InterfaceElementId id)
{
    auto* element = object.AddComponent<TutorialUiElement>();
    element->pointerType = TutorialPointerType::FingerTap;
    element->SetId(static_cast<int>(id));
}

// Takes null for a panel that was not made. The null handed to Show means nobody waits for the
// panel to finish appearing.
void PanelManagerShow(HudPanel* panel)
{
    if (panel)
        panel->Show(nullptr);
}

void PanelManagerHide(HudPanel* panel)
{
    if (panel)
        panel->Hide(nullptr);
}

// Asked both when an offer's button appears and again later in the window chain, since the state
// can change while the chain waits.
bool PanelManagerIdleLocation(const GameUIController* ui)
{
    return ui && ui->IsActive() && ui->UIState() == GameUIController::EUIState::location
           && ui->HasSpecialOffersPresenter();
}

// One offer's automatic window; the presenter's marks keep it from showing
// twice in a session.
class PanelManagerOfferChain final : public Core::SerialProcess {
public:
    explicit PanelManagerOfferChain(BankType type)
    {
        // The chain is this one step, so every way out of it has to reach onDone, or the chains
        // queued behind would not run. The one exception is a chain that was killed.
        AddAsyncAction([this, type](DoneCallback onDone) {
            // A level or a restart may have come while the chain waited its turn.
            GameUIController* ui = GameUIController::Instance();
            if (!PanelManagerIdleLocation(ui)) {
                onDone();
                return;
            }
            // The last argument is the check made after the delay: true lets the window open,
            // false drops it.
            ui->SpecialOffersPresenter().TryShowAutoSpecialOfferWindow(
                type, onDone, [running = StillRunning(), onDone] {
                    // A killed chain has already ended, so it is left without a call to onDone.
                    if (!running())
                        return false;
                    if (PanelManagerIdleLocation(GameUIController::Instance()))
                        return true;
                    // Left during the delay without the chain killed: no
                    // window, and the chain ends so the next ones run.
                    onDone();
                    return false;
                });
        });
    }
};

} // namespace

PanelManager::PanelManager() = default;

PanelManager::~PanelManager() = default;

void PanelManager::Init(Engine::Transform* parentTransform, Core::IAssetFactory* ui)
{
    auto* layer = dynamic_cast<Engine::RectTransform*>(parentTransform);
    // The panels below are anchored to points of the layer's rectangle, which a plain transform
    // doesn't have.
    if (!layer)
        throw std::logic_error("PanelManager: the HUD layer must be a rectangle of a canvas");
    // With neither a factory passed in nor the game's own, the sprites are null. HudPanel then
    // makes no plate, label or button, and its text setters do nothing.
    if (!ui)
        if (const GameAssetsController* assets = GameAssetsController::Instance())
            ui = assets->MainUi().get();
    auto sprite = [ui](const char* name) { return ui ? ui->GetSprite(name, true) : nullptr; };
    const auto frame = sprite("ui-panel");
    // Panels made through here are listed for Dispose; one created another way would have to be
    // disposed of separately. The braces in the calls below fill Look by position: frame, icon,
    // button sprite, button name, size, position, anchor.
    auto make = [&](const char* name, HudPanel::Look look) {
        HudPanel* panel = HudPanel::Create(name, *layer, look);
        _panels.push_back(panel);
        return panel;
    };
    // The counters along the top, the way into the level at the bottom.
    const Engine::Vector2 counter{200.0f, 64.0f};
    // The anchor is the layer's top left corner. A 200 by 64 plate centred at 150 across and 56
    // down covers 50 to 250 across and 24 to 88 down; its icon stands out to the left as far as
    // 26.
    livesPanel = make("LivesPanel", {frame, sprite("ui-icon-life"), nullptr, {}, counter, {150.0f, -56.0f}, {0.0f, 1.0f}});
    // The soft currency is the keys, the hard one the coins.
    softCurrencyPanel
        = make("SoftCurrencyPanel", {frame, sprite("ui-icon-key"), nullptr, {}, counter, {-130.0f, -56.0f}, {0.5f, 1.0f}});
    // The two currency plates, centred 130 either side of the middle, leave 60 between them. The
    // coin icon stands 24 out of its plate, so 36 of that stays free.
    hardCurrencyPanel
        = make("HardCurrencyPanel", {frame, sprite("ui-icon-coin"), nullptr, {}, counter, {130.0f, -56.0f}, {0.5f, 1.0f}});
    levelStartPanel = make("LevelStartPanel", {nullptr, nullptr, sprite("ui-button"), PLAY_LEVEL_BUTTON,
                                               {320.0f, 96.0f}, {0.0f, 90.0f}, {0.5f, 0.0f}});
    levelStartPanel->SetText(LocaleLibrary::Or(LocaleLibrary::Texts().windows.startLevel.startButton, "Play"));
    // HudPanel makes a button only when it was given a button sprite, so there may be none to
    // point at.
    if (Engine::Button* play = levelStartPanel->Button())
        PanelManagerTutorialElement(play->GetGameObject(), InterfaceElementId::StartLevelButton);
    // The gear at the top right corner; the download button beside it while
    // content is still to come.
    settingsPanel = make("SettingsPanel", {nullptr, nullptr, sprite("ui-button"), SETTINGS_BUTTON, {88.0f, 88.0f},
                                           {-64.0f, -60.0f}, {1.0f, 1.0f}});
    if (Engine::Button* gear = settingsPanel->Button()) {
        // The gear is added here and not passed as the Look's icon, because that one is placed at
        // the plate's left end as a badge.
        auto* icon = LevelConditionItem::MakeRect("Icon", gear->GetTransform(), {0.0f, 3.0f}, {64.0f, 64.0f})
                         ->GetGameObject()
                         .AddComponent<Engine::Image>();
        icon->SetSprite(sprite("ui-settings-gear"));
        icon->SetRaycastTarget(false);
    }
    {
        // A child of the settings panel, so it comes and goes with it. Its centre is 104 to the
        // left and both buttons are 88 wide, which leaves a gap of 16.
        Engine::RectTransform* rect = LevelConditionItem::MakeRect(DownloadBundlesItem::BUTTON, settingsPanel->Rect(),
                                                                   {-104.0f, 0.0f}, {88.0f, 88.0f});
        auto* plate = rect->GetGameObject().AddComponent<Engine::Image>();
        plate->SetSprite(sprite("ui-button"));
        plate->SetType(Engine::Image::EType::Sliced);
        auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
        button->SetTargetGraphic(plate);
        auto* icon = LevelConditionItem::MakeRect("Icon", *rect, {0.0f, 3.0f}, {60.0f, 60.0f})
                         ->GetGameObject()
                         .AddComponent<Engine::Image>();
        icon->SetSprite(sprite("ui-download-start"));
        icon->SetRaycastTarget(false);
        auto* badge = LevelConditionItem::MakeRect("Badge", *rect, {32.0f, 32.0f}, {36.0f, 36.0f})
                          ->GetGameObject()
                          .AddComponent<Engine::Image>();
        badge->SetSprite(sprite("ui-badge-count"));
        badge->SetRaycastTarget(false);
        // The component sits on the settings panel's object and not on the button it controls, so
        // hiding the button doesn't switch off the code that has to show it again.
        settingsPanel->GetGameObject().AddComponent<DownloadBundlesItem>()->Init(button, &badge->GetGameObject());
    }
    // The side items stand down the screen's left edge.
    mainLeftSidePanel = make("MainLeftSidePanel", {nullptr, nullptr, nullptr, {}, {112.0f, 112.0f}, {86.0f, 40.0f}, {0.0f, 0.5f}});
    // The side panel itself draws nothing, having neither frame nor button; it is only the place
    // its items stand on.
    BattlePassSidePanelItemView::Create(mainLeftSidePanel->Rect(), ui);
    // The special offers' buttons stand down the right edge, the first highest.
    mainRightSidePanel
        = make("MainRightSidePanel", {nullptr, nullptr, nullptr, {}, {112.0f, 112.0f}, {-86.0f, 160.0f}, {1.0f, 0.5f}});
    _specialOffersView = SpecialOffersSidePanelView::Create(mainRightSidePanel->Rect(), ui);
    // An empty Look gives a panel with no plate, label or button that can still be shown, hidden
    // and built upon.
    questPanel = make("QuestPanel", {});
    levelBoostPanel = make("LevelBoostPanel", {});
    // Read only at this point of Init, so it has to be set before Init is called to have an
    // effect.
    if (makeLevelBoosts) {
        levelBoosts = std::make_unique<LevelBoostPanel>();
        // The boost panel has the default anchor and no offset, so its centre is the layer's
        // centre and the buttons' position counts from there. FitLevelPanels later moves the panel
        // and the buttons follow.
        levelBoosts->Init(levelBoostPanel->Rect(), BOOST_BUTTONS_POSITION, ui);
    }
    levelSettingsPanel = make("LevelSettingsPanel", {});
    levelIdPanel = make("LevelIdPanel", {});
    levelInfoPanel = make("LevelInfoPanel", {});
    if (const GameUIController* root = GameUIController::Instance(); ui && root && root->uiCanvas())
        _messagesPanel = UiMessageController::Create(*ui, *root->uiCanvas());

    LevelConditionPanel::Art art;
    art.frame = frame;
    art.item.tick = sprite("ui-icon-tick");
    art.coin = sprite("ui-icon-coin");
    // This position and the next one are meant for the layout's own width; FitLevelPanels corrects
    // both for the real canvas.
    levelConditionPanel = std::make_unique<LevelConditionPanel>(*layer, CONDITION_PANEL_POSITION, art);
    levelInfoBeePanel = std::make_unique<LevelInfoBeePanel>(*layer, INFO_BEE_PANEL_POSITION, frame, sprite("ui-icon-jet"));
    // Set before the receivers are registered, since RegisterHudReceivers returns at once while
    // the flag is down.
    _initialized = true;
    RegisterHudReceivers();
}

void PanelManager::RegisterHudReceivers() const
{
    // Called at the end of Init and again whenever the location's show process is made, so a drop
    // controller that didn't exist at Init still gets its receivers.
    GameHudDropController* drops = GameHudDropController::Instance();
    if (!drops || !_initialized)
        return;
    auto receiver = [](HudPanel* panel) -> Engine::Transform* {
        if (!panel)
            return nullptr;
        // "Icon" is the name HudPanel gives its icon object, and the two have to match. Without an
        // icon the drops fly to the panel itself.
        Engine::Transform* icon = panel->GetTransform().Find("Icon");
        return icon ? icon : &panel->GetTransform();
    };
    drops->RegisterReceiver(DropItem::LIVES_DROP, receiver(livesPanel));
    drops->RegisterMoneyReceiver(CurrencyLibrary::SOFT_ID, receiver(softCurrencyPanel));
    drops->RegisterMoneyReceiver(CurrencyLibrary::HARD_ID, receiver(hardCurrencyPanel));
}

void PanelManager::RegisterListeners()
{
    // The counters' subscriptions are made and dropped as one group: while the list holds any, a
    // further call adds none, until RemoveListeners empties it.
    if (Player* player = Player::Instance(); player && _counterSubscriptions.empty()) {
        auto refresh = [this] { RefreshCounters(); };
        if (player->Lives) {
            _counterSubscriptions.push_back(player->Lives->OnFakeChanged().Subscribe(refresh));
            _counterSubscriptions.push_back(player->Lives->OnTick().Subscribe(refresh));
            _counterSubscriptions.push_back(player->Lives->OnForceTimerUpdate().Subscribe(refresh));
        }
        if (player->Money)
            _counterSubscriptions.push_back(player->Money->OnFakeChanged().Subscribe(refresh));
    }
    if (settingsPanel && settingsPanel->Button() && !_settingsClick.IsSubscribed())
        _settingsClick = settingsPanel->Button()->OnClick().Subscribe([this] {
            if (GameWindowManager* windows = GameWindowManager::Instance())
                windows->OpenMainSettingsWindow(true, &settingsPanel->Button()->GetGameObject());
        });
    if (_specialOffersView && !_offerVisible.IsSubscribed())
        _offerVisible = _specialOffersView->OfferBecameVisibleEvent.Subscribe(
            [this](BankType type) { TryShowSpecialOfferWindowByPanelItem(type); });
    // A handle other than 0 means the click is already taken. A second Add would overwrite the
    // handle, and RemoveListeners could then take off only the later listener.
    if (_playClickHandle || !levelStartPanel || !levelStartPanel->Button())
        return;
    _playClickHandle = levelStartPanel->Button()->OnClick().Add([this] { OnPlayPressed(); });
}

void PanelManager::OnPlayPressed()
{
    // A double tap, or a tap again while the level downloads, would open
    // the start window twice.
    if (_playPressed)
        return;
    // The flag goes up before the event is raised, so a press that comes while the listeners are
    // still at work is dropped too. Presses count again after PLAY_DEBOUNCE_SECONDS.
    _playPressed = true;
    if (_playPressedReset)
        _playPressedReset->Kill();
    _playPressedReset = Engine::Tweens::DelayedCall(PLAY_DEBOUNCE_SECONDS, [this] {
        _playPressed = false;
        _playPressedReset = nullptr;
    });
    OnPlayLevelClicked.Raise();
}

void PanelManager::TryShowSpecialOfferWindowByPanelItem(BankType type)
{
    GameUIController* ui = GameUIController::Instance();
    // This process tells whether the HUD has come up: it exists while the panels are still
    // appearing, so its state has to be Complete as well.
    const Core::ParallelProcess* hud = ui ? ui->ShowQuillmereUIParallelProcess() : nullptr;
    WindowManager* windows = WindowManager::Instance();
    // The idle location only: its HUD fully up (not a level's, nor one
    // going down for a restart) and nothing in front of it.
    if (!hud || hud->CurrentState() != Core::Process::State::Complete || !PanelManagerIdleLocation(ui)
        || !mainRightSidePanel || mainRightSidePanel->State() != PanelState::Shown || !windows
        || windows->HasOpenedWindows())
        return;
    // The subscription's window comes with its daily reward: the automatic
    // step would only mark it shown for the session.
    if (!SpecialOffersPresenter::HasSpecialOfferWindow(type))
        return;
    // The checks above hold for this moment only. The chain may have to wait behind others, which
    // is why it tests the location again when its turn comes.
    windows->BeginWindowChainProcess(std::make_shared<PanelManagerOfferChain>(type), nullptr);
}

void PanelManager::RemoveListeners()
{
    // Undoes RegisterListeners and leaves its guards empty, so a later call there subscribes anew.
    _counterSubscriptions.clear();
    _settingsClick.Reset();
    _offerVisible.Reset();
    // The handle is given back to the button's own event, so this has to run while the start panel
    // still exists; Dispose therefore calls RemoveListeners before anything else.
    if (_playClickHandle && levelStartPanel && levelStartPanel->Button())
        levelStartPanel->Button()->OnClick().Remove(_playClickHandle);
    _playClickHandle = 0;
    // The delayed call holds this manager and must not fire after it is gone.
    if (_playPressedReset)
        _playPressedReset->Kill();
    _playPressedReset = nullptr;
    // The reset that would have lowered the flag has just been killed; left up, it would block
    // every later press.
    _playPressed = false;
}

void PanelManager::Dispose()
{
    RemoveListeners();
    // Its buttons stand on the boost HUD panel: they go first.
    levelBoosts.reset();
    for (HudPanel* panel : _panels)
        panel->Dispose();
    _panels.clear();
    // The view was made on the right side panel, so only the pointer is dropped here.
    _specialOffersView = nullptr;
    levelConditionPanel.reset();
    levelInfoBeePanel.reset();
    // Not a panel, but made on the same canvas again by the next Init.
    if (UiMessageController* line = _messagesPanel.Get())
        Engine::Object::Destroy(&line->GetGameObject());
    _messagesPanel = {};
    ActiveOverlayPanels.clear();
    // With the flag down RefreshCounters and RegisterHudReceivers return at once and don't reach
    // for panels that were just disposed of.
    _initialized = false;
}

std::vector<HudPanel*> PanelManager::LocationPanels() const
{
    // Both the show process and HideQuillmereUI go by this list, so a panel added here is shown
    // and hidden alike. An entry may be null, and the callers check for that.
    return {livesPanel,        hardCurrencyPanel, softCurrencyPanel, settingsPanel, mainLeftSidePanel,
            mainRightSidePanel, questPanel,        levelStartPanel};
}

std::vector<HudPanel*> PanelManager::LevelPanels() const
{
    // HideLevelUI goes through the whole list, even when ShowLevelUI left out the id or the info
    // panel.
    return {levelBoostPanel, levelSettingsPanel, levelIdPanel, levelInfoPanel};
}

void PanelManager::RefreshCounters()
{
    // Runs on every counter event and once before the location is shown. The lives and the money
    // are handled apart, so one is still refreshed when the other has no data.
    const Player* player = Player::Instance();
    if (!player || !_initialized)
        return;
    if (const LiveController* lives = player->Lives.get(); lives && lives->Slice()) {
        // The count comes from FakeData, in step with the OnFakeChanged event that brings the
        // refresh.
        const std::string count = std::to_string(lives->FakeData().count);
        // Infinite lives count down their own time; full lives say so.
        const std::int32_t left = lives->IsInfinite() ? lives->InfiniteLivesTimeLeft()
                                                      : lives->GetTimeToAutoIncrement(false);
        // A time of zero or less has nothing to count down, so the label falls back to the text
        // for full lives.
        const std::string next = left > 0 ? TimeUtil::CountdownText(left)
                                          : LocaleLibrary::Or(LocaleLibrary::Texts().panels.lives.full, FULL_LIVES);
        // Compared before the labels are set: afterwards they would match and no change would ever
        // be logged.
        const bool changed = count != livesPanel->GetText() || next != livesPanel->GetSubText();
        livesPanel->SetText(count);
        livesPanel->SetSubText(next);
        if (changed)
            LogLives();
    }
    if (player->Money && player->Money->Slice()) {
        const MoneyData& money = player->Money->FakeData();
        const std::string keys = std::to_string(PanelManagerCurrency(money, CurrencyLibrary::SOFT_ID));
        const std::string coins = std::to_string(PanelManagerCurrency(money, CurrencyLibrary::HARD_ID));
        // A change in either currency logs both in one line.
        const bool changed = keys != softCurrencyPanel->GetText() || coins != hardCurrencyPanel->GetText();
        softCurrencyPanel->SetText(keys);
        hardCurrencyPanel->SetText(coins);
        if (changed)
            Engine::Log::Info("the HUD shows " + keys + " keys and " + coins + " coins");
    }
}

void PanelManager::LogLives() const
{
    const Player* player = Player::Instance();
    const LiveController* lives = player ? player->Lives.get() : nullptr;
    // The texts are read back from the labels, so the log tells what is on screen and has to come
    // after they are set. Infinite lives are tested first, whatever the count; a player without a
    // lives controller falls through to "full". The lives panel must exist, which is why callers
    // check the initialized flag.
    const std::string state = lives && lives->IsInfinite() ? ", infinite for " + livesPanel->GetSubText()
                              : lives && !lives->IsFull()  ? ", the next in " + livesPanel->GetSubText()
                                                           : std::string(", full");
    Engine::Log::Info("the HUD shows " + livesPanel->GetText() + " lives" + state);
}

std::unique_ptr<Core::ParallelProcess> PanelManager::GetShowQuillmereUIProcess()
{
    auto process = std::make_unique<Core::ParallelProcess>();
    // The counters and the drop receivers are brought up to date before a panel appears, so none
    // comes up with old numbers.
    RefreshCounters();
    RegisterHudReceivers();
    if (_initialized)
        LogLives();
    // Each panel adds its own action and reports back through its own done callback, so they
    // appear side by side. The actions hold the panels as plain pointers, so the process must not
    // start them after Dispose.
    for (HudPanel* panel : LocationPanels())
        if (panel)
            process->AddAsyncAction([panel](Core::Process::DoneCallback done) { panel->Show(std::move(done)); });
    // The process is handed over not yet started; the caller owns it and runs it.
    return process;
}

void PanelManager::FinalizeShowQuillmereUiProcess(Engine::Event<int>& onDone, bool forced)
{
    // Raises the event once for each current quest, with the quest's id. With no quest data it
    // isn't raised at all, so a listener can't count on at least one call.
    const Player* player = Player::Instance();
    if (player && player->Quests && player->Quests->Slice())
        for (const QuestData::QuestItem& quest : player->Quests->Slice()->currentQuests)
            onDone.Raise(quest.id);
    // A forced finish skips only the tutorial step; the quests above and the lock below are
    // handled either way. Without level data the step is asked for with 0.
    if (!forced)
        if (TutorialController* tutorial = TutorialController::instance())
            tutorial->TryShowLastCompletedLevelStep(player && player->Levels ? player->Levels->CurrentLevelOrder() : 0);
    // The count is checked first, so a call with no lock held takes none off.
    if (settingsPanel && settingsPanel->InteractionLockCount() > 0)
        settingsPanel->RemoveInteractionLock("PanelManager::FinalizeShowQuillmereUiProcess");
}

void PanelManager::HideQuillmereUI()
{
    for (HudPanel* panel : LocationPanels())
        PanelManagerHide(panel);
}

void PanelManager::TryShowSkinSmallPanel(const Done& onDone)
{
    if (onDone)
        onDone();
}

void PanelManager::TryShowMapPanel(const Done& onDone)
{
    if (onDone)
        onDone();
}

// Keeps a panel as far from the canvas edge as it is from the layout's edge, without pushing it
// further out than its layout place. If the layout were 1000 wide, x = -400 would be 100 from the
// edge: a canvas of 800 gives -300, one of 1200 stays at -400, and one of 100 gives 0 instead of
// crossing the middle.
Engine::Vector2 PanelManager::LevelPanelPosition(Engine::Vector2 position, float canvasWidth)
{
    const float layoutHalf = static_cast<float>(Match3SceneTransitionAppState::LAYOUT_WIDTH) * 0.5f;
    const float fromCentre = std::abs(position.x);
    const float fromEdge = layoutHalf - fromCentre;
    // The upper bound is an absolute value and so never below 0, which std::clamp needs for its
    // bounds to be in order.
    const float fitted = std::clamp(canvasWidth * 0.5f - fromEdge, 0.0f, fromCentre);
    // The distance was worked out without its side; the sign of the original x puts the panel back
    // on the left or the right. The height isn't changed.
    return {std::copysign(fitted, position.x), position.y};
}

// The places are worked out from the constants and not from where the panels stand, so calling
// this again with the same width changes nothing. The boost panel gets only the difference: if its
// buttons' x of 400 were fitted to 300, the panel would move by -100.
void PanelManager::FitLevelPanels(float canvasWidth)
{
    if (levelConditionPanel)
        levelConditionPanel->Root().SetAnchoredPosition(LevelPanelPosition(CONDITION_PANEL_POSITION, canvasWidth));
    // The boost buttons stand on the boost panel, laid out from its centre.
    if (levelBoostPanel)
        levelBoostPanel->Rect().SetAnchoredPosition(
            {LevelPanelPosition(BOOST_BUTTONS_POSITION, canvasWidth).x - BOOST_BUTTONS_POSITION.x, 0.0f});
    if (levelInfoBeePanel)
        if (Engine::GameObject* root = levelInfoBeePanel->Root())
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&root->GetTransform()))
                rect->SetAnchoredPosition(LevelPanelPosition(INFO_BEE_PANEL_POSITION, canvasWidth));
}

void PanelManager::ShowLevelUI(bool idInfoPanel, bool isShowroom)
{
    if (levelConditionPanel)
        levelConditionPanel->Show();
    // The boost panel is shown before the buttons that stand on it. The bee panel is left out
    // here, as it has a call of its own.
    PanelManagerShow(levelBoostPanel);
    if (levelBoosts)
        levelBoosts->Show();
    PanelManagerShow(levelSettingsPanel);
    if (idInfoPanel)
        PanelManagerShow(levelIdPanel);
    if (!isShowroom)
        PanelManagerShow(levelInfoPanel);
}

void PanelManager::HideLevelUI()
{
    if (levelConditionPanel)
        levelConditionPanel->Hide();
    // Hiding the boosts also clears a pending choice, so the hider doesn't stay over the board
    // once the level's HUD is gone.
    if (levelBoosts)
        levelBoosts->Hide();
    for (HudPanel* panel : LevelPanels())
        PanelManagerHide(panel);
    // Hidden whether or not ShowLevelInfoBeePanel was called in this level.
    if (levelInfoBeePanel)
        levelInfoBeePanel->Hide();
}

void PanelManager::ShowLevelInfoBeePanel()
{
    if (levelInfoBeePanel)
        levelInfoBeePanel->Show();
}

std::unique_ptr<Core::ParallelProcess> PanelManager::GetShowroomProcess()
{
    auto process = std::make_unique<Core::ParallelProcess>();
    // The settings panel is the only one shown in the showroom, and the download button comes with
    // it as its child. With no panel the process is returned empty.
    if (HudPanel* panel = settingsPanel)
        process->AddAsyncAction([panel](Core::Process::DoneCallback done) { panel->Show(std::move(done)); });
    return process;
}

void PanelManager::HideShowroomUI()
{
    PanelManagerHide(settingsPanel);
}

void PanelManager::ShowHardcoreEventUI()
{
    // No hardcore event scene on this build.
}

void PanelManager::HideHardcorePanels() {}

} // namespace Norvellan::Game
