/*
 * Clicks on the built buttons go through Choose, which shows the hider and raises the boost id;
 * the hider then acts only as the host calls Update.
 */
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/StandInLevelBoostPanel.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <string>

namespace Norvellan::Game {

void StandInLevelBoostPanel::BuildButtons(Engine::Transform& layer, Engine::Vector2 position, Core::IAssetFactory& ui)
{
    for (int i = 0; i < BOOST_COUNT; ++i) {
        // For i = 2 the id is 6, the sprite "boost_06" and the x offset 144.
        const int boostId = FIRST_BOOST_ID + i;
        const std::string name = "boost_0" + std::to_string(boostId);
        Engine::RectTransform* rect = LevelConditionItem::MakeRect(
            name.c_str(), layer, {position.x + BUTTON_SPACING * static_cast<float>(i), position.y},
            {BUTTON_SIZE, BUTTON_SIZE});
        auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(ui.GetSprite(name, true));
        auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        // The handler keeps this, so the panel must outlive the buttons' clicks.
        button->OnClick().Add([this, boostId] { Choose(boostId); });
        _buttons.push_back(button);
    }
}

Engine::Transform* StandInLevelBoostPanel::GetBoostButtonTransform(int boostId) const
{
    const int index = boostId - FIRST_BOOST_ID;
    // Relies on buttons being stored in id order: 5 gives index 1, while 3 gives -1 and so null.
    return index >= 0 && index < static_cast<int>(_buttons.size()) ? &_buttons[index]->GetTransform() : nullptr;
}

void StandInLevelBoostPanel::Choose(int boostId)
{
    // Shown before the raise, so a listener that calls ClearState leaves it hidden.
    _hider.Show();
    _onBoostChosen.Raise(boostId);
}

void StandInLevelBoostPanel::Update(const Engine::Input& input)
{
    _hider.Update(input);
}

} // namespace Norvellan::Game
