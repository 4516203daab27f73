#include "Game/UI/Components/LevelPopupText.h"

#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

namespace {

constexpr Engine::Vector2 LEVEL_POPUP_TEXT_SIZE{900.0f, 160.0f};

Engine::Text* LevelPopupTextLabel(Engine::GameObject* item)
{
    return item ? item->GetComponent<Engine::Text>() : nullptr;
}

} // namespace

Engine::GameObject* LevelPopupText::MakeItem(const char* name)
{
    Engine::RectTransform* rect = LevelConditionItem::MakeRect(name, GetTransform(), {}, LEVEL_POPUP_TEXT_SIZE);
    auto* text = rect->GetGameObject().AddComponent<Engine::Text>();
    text->SetFontSize(FONT_SIZE);
    text->SetAlignment(Engine::ETextAnchor::MiddleCenter);
    // Gold on the board, as the win's stars.
    text->SetColor({1.0f, 0.76f, 0.12f, 1.0f});
    text->SetRaycastTarget(false);
    rect->GetGameObject().SetActive(false);
    return &rect->GetGameObject();
}

void LevelPopupText::Init()
{
    if (!_noMoves) {
        _noMoves = MakeItem("NoMoves");
        _reshuffle = MakeItem("Reshuffle");
    }
    GetGameObject().SetActive(false);
}

void LevelPopupText::ShowItem(Engine::GameObject* item, const std::string& text)
{
    HideAll();
    GetGameObject().SetActive(true);
    LevelPopupTextLabel(item)->SetText(text);
    item->SetActive(true);
    Engine::Transform* transform = &item->GetTransform();
    transform->SetLocalScale({0.4f, 0.4f, 1.0f});
    Engine::Tweens::To<Engine::Vector3>([transform] { return transform->LocalScale(); },
                                        [transform](Engine::Vector3 scale) { transform->SetLocalScale(scale); },
                                        Engine::Vector3{1.0f, 1.0f, 1.0f}, POP_SECONDS)
        ->SetTarget(transform);
}

void LevelPopupText::ShowNoMoves(const std::string& text)
{
    ShowItem(_noMoves, text);
}

void LevelPopupText::ShowReshuffle(const std::string& text)
{
    ShowItem(_reshuffle, text);
}

void LevelPopupText::HideAll()
{
    for (Engine::GameObject* item : {_noMoves, _reshuffle}) {
        if (!item)
            continue;
        Engine::Tweens::Kill(&item->GetTransform(), true);
        item->SetActive(false);
    }
    GetGameObject().SetActive(false);
}

std::string LevelPopupText::ShownText() const
{
    for (Engine::GameObject* item : {_noMoves, _reshuffle})
        if (item && item->ActiveSelf() && GetGameObject().ActiveSelf())
            return LevelPopupTextLabel(item)->GetText();
    return {};
}

} // namespace Norvellan::Game
