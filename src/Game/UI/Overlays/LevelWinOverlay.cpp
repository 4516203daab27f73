#include "Game/UI/Overlays/LevelWinOverlay.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <algorithm>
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

UiTransition* LevelWinOverlay::Part(Engine::Transform& screen, const char* path) const
{
    Engine::Transform* part = screen.Find(path);
    if (!part)
        return nullptr;
    auto* animator = part->GetGameObject().GetComponent<Engine::Animator>();
    auto* transition = part->GetGameObject().AddComponent<UiTransition>();
    if (animator)
        transition->SetAnimator(animator);
    return transition;
}

bool LevelWinOverlay::BuildScreen(Core::IAssetFactory& ui)
{
    Engine::GameObject* screen = ui.InstantiateObject(SCREEN_PREFAB, &GetTransform(), true);
    if (!screen)
        return false;
    Engine::Transform& root = screen->GetTransform();
    LevelWinTransition::Parts parts;
    parts.charTransition = Part(root, "character");
    parts.softTransition = Part(root, "softPanel");
    parts.hardTransition = Part(root, "hardPanel");
    parts.keyTransition = Part(root, "softPanel/key");
    parts.rewardTransition = Part(root, "reward");
    parts.rewardShineTransition = Part(root, "rewardShine");
    parts.descriptionTransition = Part(root, "description");
    parts.title = Part(root, "title");
    parts.tapDescription = Part(root, "tapDescription");
    if (parts.charTransition)
        if (Engine::Transform* art = root.Find("character/art"))
            parts.charTransition->SetCharArt(&art->GetGameObject());
    // The character's hide ends the overlay's: without it the overlay would never hide.
    if (!parts.charTransition || !parts.charTransition->Animator()) {
        Engine::Object::Destroy(screen);
        return false;
    }
    _softPanel = parts.softTransition ? &parts.softTransition->GetTransform() : nullptr;
    _hardPanel = parts.hardTransition ? &parts.hardTransition->GetTransform() : nullptr;
    parts.moneyPanelEffect = [this](Engine::Transform& parent) -> Engine::GameObject* {
        Engine::Image* shine = AddPicture("MoneyPanelShine", parent, "ui-star-burst", {}, {140.0f, 140.0f});
        return shine ? &shine->GetGameObject() : nullptr;
    };
    // The overlay's object is inactive here, so the transition wakes with its parts bound.
    _winTransition = GetGameObject().AddComponent<LevelWinTransition>();
    _winTransition->SetParts(std::move(parts));
    SetTransition(_winTransition);
    return true;
}

void LevelWinOverlay::Show()
{
    if (_winTransition)
        _winTransition->OnStartHide = [this] {
            _winTransition->OnStartHide = nullptr;
            StartFlights();
        };
    PlaceholderOverlay::Show();
}

void LevelWinOverlay::StartFlights()
{
    for (const Engine::SequencePtr& tween : std::exchange(_flightTweens, {}))
        if (tween)
            tween->Kill();
    const Engine::Rect rect = static_cast<Engine::RectTransform&>(GetTransform()).GetRect();
    const Engine::Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    // Coins to the counter at the top right, the key to the top left.
    Fly("ui-icon-coin", _hardPanel, {half.x - 90.0f, half.y - 50.0f});
    Fly("ui-icon-key", _softPanel, {-half.x + 90.0f, half.y - 50.0f});
    _flightTweens.push_back(Engine::Tweens::DelayedCall(COIN_EFFECT_DELAY, [this] {
        if (_winTransition)
            _winTransition->AddCoinAddEffect();
    }));
    if (_fliers.empty() && _winTransition)
        _winTransition->HidePanels();
}

void LevelWinOverlay::Fly(const char* sprite, Engine::Transform* from, Engine::Vector2 to)
{
    if (!from)
        return;
    const Engine::Vector3 start = from->LocalPosition();
    Engine::Image* image = AddPicture("Flier", GetTransform(), sprite, {start.x, start.y}, {FLIER_SIZE, FLIER_SIZE});
    Engine::GameObject* flier = image ? &image->GetGameObject()
                                      : &LevelConditionItem::MakeRect("Flier", GetTransform(), {start.x, start.y},
                                                                      {FLIER_SIZE, FLIER_SIZE})
                                             ->GetGameObject();
    _fliers.push_back(flier);
    Engine::Transform* transform = &flier->GetTransform();
    auto move = Engine::Tweens::To<Engine::Vector3>([transform] { return transform->LocalPosition(); },
                                                    [transform](Engine::Vector3 v) { transform->SetLocalPosition(v); },
                                                    Engine::Vector3{to.x, to.y, 0.0f}, FLIGHT_SECONDS);
    move->SetEase(Engine::EEase::InSine);
    move->OnComplete([this, flier] { OnFlightArrived(flier); });
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(move);
    _flightTweens.push_back(sequence);
}

void LevelWinOverlay::OnFlightArrived(Engine::GameObject* flier)
{
    _fliers.erase(std::remove(_fliers.begin(), _fliers.end(), flier), _fliers.end());
    Engine::Object::Destroy(flier);
    if (!_winTransition)
        return;
    if (_fliers.empty())
        _winTransition->HidePanels();
    else
        _winTransition->HideTitles();
}

void LevelWinOverlay::PerformDispose()
{
    for (const Engine::SequencePtr& tween : std::exchange(_flightTweens, {}))
        if (tween)
            tween->Kill();
    _fliers.clear();
    PlaceholderOverlay::PerformDispose();
}

} // namespace Norvellan::Game
