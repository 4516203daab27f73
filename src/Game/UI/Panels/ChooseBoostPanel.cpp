/*
 * Lays out a centred row of up to three boost buttons and routes their clicks to a buy window.
 * Load unbinds and hides the old buttons, then binds one per boost, calling MakeButton only when
 * the row is too short. The first _active entries of _buttons are the row in use; the rest stay
 * inactive for a later load, and Buttons and GetBoostButton leave them out. A click goes from the
 * button's listener to OnClick, which uses openBuyWindow if it is set and the window manager
 * otherwise.
 */
#include "Game/UI/Panels/ChooseBoostPanel.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/UI/Buttons/ChooseBoostButton.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// Images made here ignore taps, so the icon and marks laid over a button do not take the tap from
// its background.
Engine::Image* ChooseBoostPanelImage(Engine::Transform& parent, const char* name, Engine::Vector2 position,
                                     Engine::Vector2 size, std::shared_ptr<const Engine::Sprite> sprite)
{
    auto* image = LevelConditionItem::MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

Engine::Text* ChooseBoostPanelText(Engine::Transform& parent, const char* name, Engine::Vector2 position,
                                   Engine::Vector2 size, int fontSize)
{
    return LevelConditionItem::MakeLabel(name, parent, position, size, fontSize, {1.0f, 0.976f, 0.89f, 1.0f});
}

} // namespace

ChooseBoostPanel::ChooseBoostPanel(Engine::Transform& root, Core::IAssetFactory* ui) : _root(root), _ui(ui) {}

ChooseBoostPanel::~ChooseBoostPanel() = default;

ChooseBoostButton* ChooseBoostPanel::MakeButton(int index)
{
    // Without an asset factory each sprite is null and the button is still built.
    const auto sprite = [this](const char* name) { return _ui ? _ui->GetSprite(name, true) : nullptr; };
    const std::string name = "boostBtn" + std::to_string(index);
    const Engine::Vector2 size{BUTTON_SIZE, BUTTON_SIZE};
    Engine::RectTransform* root = LevelConditionItem::MakeRect(name.c_str(), _root, {}, size);
    Engine::GameObject& object = root->GetGameObject();
    ChooseBoostButton::Parts parts;
    parts.normalBackground = sprite("ui-panel");
    parts.chosenBackground = sprite("ui-button");
    parts.disabledBackground = sprite("ui-button-disabled");
    parts.chosenMark = sprite("ui-icon-tick");
    parts.buyMark = sprite("ui-icon-shop");
    // Holds this panel, not a copy of the factory pointer, so the panel must outlive each call of
    // it.
    parts.iconOf = [this](const BoostLibItem& boost) {
        return _ui ? _ui->GetSprite(BoostLibItem::SpriteName(boost.id), true) : nullptr;
    };
    parts.background = ChooseBoostPanelImage(*root, "background", {}, size, parts.normalBackground);
    // Turned back on after the helper turned it off: this is the one image of the button that
    // takes the tap.
    parts.background->SetRaycastTarget(true);
    parts.boostIcon = ChooseBoostPanelImage(*root, "icon", {0.0f, 6.0f}, {68.0f, 68.0f}, nullptr);
    Engine::RectTransform* count = LevelConditionItem::MakeRect("count", *root, {34.0f, -34.0f}, {44.0f, 44.0f});
    parts.countCanvasGroup = count->GetGameObject().AddComponent<Engine::CanvasGroup>();
    parts.bottomImage = ChooseBoostPanelImage(*count, "bottom", {}, {44.0f, 44.0f}, sprite("ui-icon-coin"));
    parts.bottomImage->GetGameObject().SetActive(false);
    // Shown on the plain panel only (a chosen boost shows its tick): in ink, as the goals' counts.
    // The number sits inside the panel's rim, which is drawn in the same ink, and clear of the
    // boost's picture, two digits too; the marks keep the corner. Its box ends short of the rim:
    // three digits and more are set smaller on the one line.
    parts.countLabel
        = LevelConditionItem::MakeLabel("label", *count, {-10.0f, 5.0f}, {34.0f, 44.0f}, 22, LevelConditionItem::INK);
    LevelConditionItem::KeepOnOneLine(*parts.countLabel);
    parts.countMark = ChooseBoostPanelImage(*count, "mark", {}, {40.0f, 40.0f}, nullptr);
    Engine::RectTransform* unlimited = LevelConditionItem::MakeRect("unlimited", *root, {0.0f, -40.0f}, {96.0f, 28.0f});
    parts.unlimitedGroup = unlimited->GetGameObject().AddComponent<Engine::CanvasGroup>();
    // On the face, within the rims and clear of the rounded corners, on one line: "23h 59m 59s" is
    // set smaller instead of losing its seconds below the button.
    parts.timer = ChooseBoostPanelText(*unlimited, "timer", {0.0f, 4.0f}, {80.0f, 28.0f}, 20);
    LevelConditionItem::KeepOnOneLine(*parts.timer);
    parts.hint = ChooseBoostPanelImage(*root, "hint", {0.0f, 60.0f}, {8.0f, 8.0f}, nullptr);
    auto* toolkit = object.AddComponent<Engine::Button>();
    toolkit->SetTargetGraphic(parts.background);
    auto* element = object.AddComponent<TutorialUiElement>();
    element->pointerType = TutorialPointerType::FingerTap;
    auto* button = object.AddComponent<ChooseBoostButton>();
    button->SetButton(toolkit);
    element->SetButton(button);
    // Handed over once every part above is filled in; a part added later in this method belongs
    // before this call.
    button->SetParts(parts);
    // The listener keeps a pointer to this panel, so the panel must still exist when a click
    // arrives.
    button->AddListener([this, button](BaseButton*) { OnClick(*button); });
    return button;
}

void ChooseBoostPanel::Load(const std::vector<BoostLibItem>& boosts, IStartLevelWindow* startLevelWindow,
                            LevelType levelType, bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay)
{
    // Every button is released, not just the active ones, so a shorter row leaves no old boost
    // bound: going from three boosts to one leaves the second and third hidden.
    for (ChooseBoostButton* button : _buttons) {
        button->Unbind();
        button->GetGameObject().SetActive(false);
    }
    _active = 0;
    // Boosts past the third are left out; an empty list gives 0 and an empty row.
    const int shown = std::min<int>(static_cast<int>(boosts.size()), 3);
    // Centres the row on the root: three boosts start at -112 and stand at -112, 0 and 112, two
    // stand at -56 and 56, and one stands at 0.
    const float first = -BUTTON_SPACING * static_cast<float>(shown - 1) * 0.5f;
    for (int i = 0; i < shown; ++i) {
        // Buttons are made in index order and kept, so at most one is missing at each step and the
        // index below is in range.
        if (static_cast<int>(_buttons.size()) <= i)
            _buttons.push_back(MakeButton(i));
        ChooseBoostButton* button = _buttons[i];
        button->GetTransform().SetLocalPosition({first + BUTTON_SPACING * static_cast<float>(i), 0.0f, 0.0f});
        button->LoadBoost(startLevelWindow, i, boosts[i], debugMode, replay, levelType);
        button->GetGameObject().SetActive(true);
        // The delays grow along the row: 0, 0.05 and 0.1 for three boosts.
        button->PrepareForAnimation(static_cast<float>(i) * BUTTON_DELAY);
        ++_active;
    }
}

void ChooseBoostPanel::ChangeState(int boostId)
{
    for (ChooseBoostButton* button : Buttons())
        button->TryChangeState(boostId);
}

std::vector<ChooseBoostButton*> ChooseBoostPanel::Buttons() const
{
    // A copy of the active part, so a caller's loop is not disturbed if the row is loaded again
    // meanwhile. Load keeps _active within the size of _buttons, which this range relies on.
    return {_buttons.begin(), _buttons.begin() + _active};
}

ChooseBoostButton* ChooseBoostPanel::GetBoostButton(int index) const
{
    // A button kept from a longer row counts as out of range: with two active, index 2 gives null
    // even if a third was made.
    return index >= 0 && index < _active ? _buttons[index] : nullptr;
}

void ChooseBoostPanel::OnClick(ChooseBoostButton& button)
{
    // A click on a button that is not up for buying, or has no boost bound, opens nothing from
    // here.
    if (!button.IsBoostTryBuy() || !button.Boost())
        return;
    // The id is copied out before a window opens, so it holds even if the button is bound anew.
    const int boostId = button.Boost()->id;
    if (openBuyWindow)
        openBuyWindow(boostId);
    else if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenBoostsBuyWindow(boostId, BUY_PLACE, nullptr);
}

} // namespace Norvellan::Game
