#include "Game/UI/Overlays/EventLevelWinOverlay.h"

#include "Game/UI/Transitions/EventLevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

void EventLevelWinOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    if (ui && BuildScreen(*ui))
        Card().GetGameObject().SetActive(false);
}

bool EventLevelWinOverlay::BuildScreen(Core::IAssetFactory& ui)
{
    EventLevelWinTransition::Parts parts;
    Engine::Transform* root = InstantiateScreen(ui, SCREEN_PREFAB, parts);
    if (!root)
        return false;
    parts.wrennaTransition = Part(*root, "character/wrenna");
    parts.moneyTransition = Part(*root, "moneyPanel");
    _moneyPanel = parts.moneyTransition ? &parts.moneyTransition->GetTransform() : nullptr;
    _hardPanel = parts.hardTransition ? &parts.hardTransition->GetTransform() : nullptr;
    _winTransition = GetGameObject().AddComponent<EventLevelWinTransition>();
    _winTransition->SetParts(std::move(parts));
    BindScreen(_winTransition);
    return true;
}

void EventLevelWinOverlay::FlyWonCurrencies()
{
    const Engine::Vector2 half = HalfSize();
    // Coins to the counter at the top right, the event's points to the top left.
    Fly("ui-icon-coin", _hardPanel, {half.x - 90.0f, half.y - 50.0f});
    Fly("ui-icon-star", _moneyPanel, {-half.x + 90.0f, half.y - 50.0f});
}

} // namespace Norvellan::Game
