#include "Game/UI/Overlays/LevelWinOverlay.h"

#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

void LevelWinOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    if (ui && BuildScreen(*ui)) {
        Card().GetGameObject().SetActive(false);
        return;
    }
    AddPicture("StarBurst", Content(), "ui-star-burst", {0.0f, 20.0f}, {BURST_SIZE, BURST_SIZE});
}

bool LevelWinOverlay::BuildScreen(Core::IAssetFactory& ui)
{
    LevelWinTransition::Parts parts;
    Engine::Transform* root = InstantiateScreen(ui, SCREEN_PREFAB, parts);
    if (!root)
        return false;
    parts.softTransition = Part(*root, "softPanel");
    parts.keyTransition = Part(*root, "softPanel/key");
    _softPanel = parts.softTransition ? &parts.softTransition->GetTransform() : nullptr;
    _hardPanel = parts.hardTransition ? &parts.hardTransition->GetTransform() : nullptr;
    _winTransition = GetGameObject().AddComponent<LevelWinTransition>();
    _winTransition->SetParts(std::move(parts));
    BindScreen(_winTransition);
    return true;
}

void LevelWinOverlay::FlyWonCurrencies()
{
    const Engine::Vector2 half = HalfSize();
    // Coins to the counter at the top right, the key to the top left.
    Fly("ui-icon-coin", _hardPanel, {half.x - 90.0f, half.y - 50.0f});
    Fly("ui-icon-key", _softPanel, {-half.x + 90.0f, half.y - 50.0f});
}

} // namespace Norvellan::Game
