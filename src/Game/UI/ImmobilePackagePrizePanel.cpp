#include "Game/UI/ImmobilePackagePrizePanel.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"

#include <cstdio>

namespace Norvellan::Game {

namespace {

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
    if (const Locale::Package* texts = ImmobilePackagePrizePanelTexts())
        SystemWindowParts::SetText(_title, texts->timerTitle);
    PackagePrizeController* prize = ImmobilePackagePrizePanelController();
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
    OnTimerUpdate(prize->GetTimeToPickUpPrize());
}

std::string ImmobilePackagePrizePanel::FormatTime(std::int32_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ImmobilePackagePrizePanel::OnTimerUpdate(std::int32_t secondsLeft)
{
    const Locale::Package* texts = ImmobilePackagePrizePanelTexts();
    if (secondsLeft >= 0) {
        SystemWindowParts::SetText(_timer, FormatTime(secondsLeft));
        return;
    }
    SystemWindowParts::SetText(_title, texts ? texts->bubbleTake : std::string());
    SystemWindowParts::SetText(_timer, "");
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
