/*
 * Keeps the parcel's countdown text in step with the prize controller and passes taps on to it.
 * Init runs the base set-up and then Bind, which finds the texts, subscribes to the tick and the
 * button, and shows the current time. Each tick goes through OnTimerUpdate, which switches to the
 * take-it text once the time has run out.
 */
#include "Game/UI/ImmobilePackagePrizePanel.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"

namespace Norvellan::Game {

namespace {

// Looked up at each use instead of being stored, so a missing player or controller reads as null.
PackagePrizeController* ImmobilePackagePrizePanelController()
{
    Player* player = Player::Instance();
    return player ? player->PackagePrize.get() : nullptr;
}

const Locale::Package* ImmobilePackagePrizePanelTexts()
{
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library && library->Locale() ? &library->Locale()->windows.packagePrize : nullptr;
}

} // namespace

void ImmobilePackagePrizePanel::Init(Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera,
                                     float verticalOffset)
{
    ReminderIco::Init(uiCamera, mainCamera);
    _verticalOffset = verticalOffset;
    Bind();
}

void ImmobilePackagePrizePanel::Bind()
{
    Engine::Transform& root = GetTransform();
    _timer = SystemWindowParts::Find<Engine::Text>(root, "timer");
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    // Set before the first update below, which may replace this title with the take-it text.
    if (const Locale::Package* texts = ImmobilePackagePrizePanelTexts())
        SystemWindowParts::SetText(_title, texts->timerTitle);
    PackagePrizeController* prize = ImmobilePackagePrizePanelController();
    // Old subscriptions go first, so binding again does not handle a tick or a tap twice, and
    // without a controller none remain.
    _update = {};
    _click = {};
    if (!prize)
        return;
    _update = prize->OnUpdate().Subscribe([this](std::int32_t secondsLeft) { OnTimerUpdate(secondsLeft); });
    if (auto* button = GetGameObject().GetComponentInChildren<Engine::Button>(true))
        _click = button->OnClick().Subscribe([] {
            if (PackagePrizeController* controller = ImmobilePackagePrizePanelController())
                controller->OnPackageClick({}, PackagePrizeController::LogStatus::TapIcon);
        });
    // Fills the timer now instead of leaving it until the next tick.
    OnTimerUpdate(prize->GetTimeToPickUpPrize());
}

void ImmobilePackagePrizePanel::OnTimerUpdate(std::int32_t secondsLeft)
{
    const Locale::Package* texts = ImmobilePackagePrizePanelTexts();
    // Zero still shows as a countdown; only a negative value, such as -1, means that the time has
    // run out.
    if (secondsLeft >= 0) {
        SystemWindowParts::SetText(_timer, TimeUtil::CountdownText(secondsLeft));
        return;
    }
    SystemWindowParts::SetText(_title, texts ? texts->bubbleTake : std::string());
    SystemWindowParts::SetText(_timer, "");
    // TimerDone is called only while the controller is ticking, so binding to a countdown that has
    // already stopped changes the texts alone.
    if (PackagePrizeController* prize = ImmobilePackagePrizePanelController(); prize && prize->IsTicking())
        prize->TimerDone();
}

std::string ImmobilePackagePrizePanel::TimerText() const { return SystemWindowParts::TextOf(_timer); }

bool ImmobilePackagePrizePanel::CanShow() const
{
    const Player* player = Player::Instance();
    const LocationScene* location = SceneController::CurrentLocation();
    return player && player->PackagePrize && location && location->LocationId() == 1;
}

} // namespace Norvellan::Game
