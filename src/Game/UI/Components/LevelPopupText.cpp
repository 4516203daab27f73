/*
 * Builds and pops in the level's big outlined words. Each item is a rectangle holding nine
 * "Outline" labels and one "Label" on top, all with the same text. Init makes the items, and the
 * show methods need them. Showing goes through ShowItem, which first hides everything with
 * HideAll, so the two items never show together.
 */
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

// The word's outline, drawn first: ink copies round it and one lower as its shadow.
constexpr Engine::Vector2 LEVEL_POPUP_TEXT_OUTLINE[] = {{-4.0f, 0.0f}, {4.0f, 0.0f}, {0.0f, 4.0f}, {0.0f, -4.0f},
                                                         {-3.0f, 3.0f}, {3.0f, 3.0f}, {-3.0f, -3.0f}, {3.0f, -3.0f},
                                                         {3.0f, -7.0f}};

Engine::Text* LevelPopupTextMake(const char* name, Engine::Transform& parent, Engine::Vector2 offset, Engine::Color color)
{
    return LevelConditionItem::MakeLabel(name, parent, offset, LEVEL_POPUP_TEXT_SIZE, LevelPopupText::FONT_SIZE, color);
}

// Every text of the item: the outline's, then the word's.
void LevelPopupTextSet(Engine::GameObject* item, const std::string& value)
{
    const Engine::Transform& transform = item->GetTransform();
    // Walks direct children only, which is where MakeItem puts the labels, so outline and word
    // cannot differ in text.
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (auto* text = transform.GetChild(i)->GetGameObject().GetComponent<Engine::Text>())
            text->SetText(value);
}

Engine::Text* LevelPopupTextLabel(Engine::GameObject* item)
{
    Engine::Transform* label = item ? item->GetTransform().Find("Label") : nullptr;
    return label ? label->GetGameObject().GetComponent<Engine::Text>() : nullptr;
}

} // namespace

Engine::GameObject* LevelPopupText::MakeItem(const char* name)
{
    Engine::RectTransform* rect = LevelConditionItem::MakeRect(name, GetTransform(), {}, LEVEL_POPUP_TEXT_SIZE);
    // UI ink round the gold word, so it reads over any tile.
    for (const Engine::Vector2 offset : LEVEL_POPUP_TEXT_OUTLINE)
        LevelPopupTextMake("Outline", *rect, offset, {0.18f, 0.14f, 0.25f, 0.9f});
    // Made last so that it is drawn over the ink copies; LevelPopupTextLabel finds it by this
    // name.
    LevelPopupTextMake("Label", *rect, {}, {1.0f, 0.76f, 0.12f, 1.0f});
    rect->GetGameObject().SetActive(false);
    return &rect->GetGameObject();
}

void LevelPopupText::Init()
{
    // A second Init keeps the items already built and only deactivates the object again.
    if (!_noMoves) {
        _noMoves = MakeItem("NoMoves");
        _reshuffle = MakeItem("Reshuffle");
    }
    GetGameObject().SetActive(false);
}

void LevelPopupText::ShowItem(Engine::GameObject* item, const std::string& text)
{
    // Ends a pop still running on either item, so that an old tween cannot fight the new one over
    // the scale. It also deactivates this object, which is why the next line turns it on again.
    HideAll();
    GetGameObject().SetActive(true);
    LevelPopupTextSet(item, text);
    item->SetActive(true);
    Engine::Transform* transform = &item->GetTransform();
    // The pop starts at 0.4 of full size and grows to 1 in POP_SECONDS.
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
        // Finds the tween by the transform that ShowItem set as its target.
        Engine::Tweens::Kill(&item->GetTransform(), true);
        item->SetActive(false);
    }
    GetGameObject().SetActive(false);
}

std::string LevelPopupText::ShownText() const
{
    // Both the item and this object have to be active for a text to count as shown.
    for (Engine::GameObject* item : {_noMoves, _reshuffle})
        if (item && item->ActiveSelf() && GetGameObject().ActiveSelf())
            return LevelPopupTextLabel(item)->GetText();
    return {};
}

} // namespace Norvellan::Game
