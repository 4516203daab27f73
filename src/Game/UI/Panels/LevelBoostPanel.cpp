/*
 * Builds a column of three boost buttons on a level's HUD and decides what a click on one of them
 * does. Init makes a slot for each button, with the button's own object and its images inside, and
 * fills the list that the other methods walk, so before Init they find no buttons. A click passes
 * one gate, then the button's own state sends it to buying, choosing or the lock overlay. Choosing
 * puts up the hider and raises the chosen event; ClearState takes the hider down and has the
 * buttons recompute their looks.
 */
#include "Game/UI/Panels/LevelBoostPanel.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/UI/Buttons/ChooseLevelBoostButton.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/OverlayManager.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <iterator>
#include <string>

namespace Norvellan::Game {

namespace {

// A slow swell of the button while the hammer is recommended.
constexpr const char* LEVEL_BOOST_PANEL_RECOMMEND = R"({"defaultState": "Normal", "states": [
  {"name": "Normal", "length": 0.1, "loop": false,
   "tracks": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]},
  {"name": "Recommend", "length": 1.2, "loop": true,
   "tracks": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]},
     {"time": 0.6, "value": [1.12, 1.12, 1]}, {"time": 1.2, "value": [1, 1, 1]}]}]}]})";

// The text is parsed on the first call only; the static then keeps the controller, so the three
// buttons' animators share one.
std::shared_ptr<const Engine::AnimatorController> LevelBoostPanelRecommendController()
{
    static const auto controller =
        Engine::AnimatorController::Parse(LEVEL_BOOST_PANEL_RECOMMEND, "ChooseLevelBoostButtonRecommend");
    return controller;
}

// Without a factory the sprite is null, so the buttons can still be built with no art.
std::shared_ptr<const Engine::Sprite> LevelBoostPanelSprite(Core::IAssetFactory* ui, const std::string& name)
{
    return ui ? ui->GetSprite(name, true) : nullptr;
}

// Raycasts are turned off so that an image laid over the button doesn't take the press meant for
// its background.
Engine::Image* LevelBoostPanelImage(Engine::Transform& parent, const char* name, Engine::Vector2 position,
                                    Engine::Vector2 size, std::shared_ptr<const Engine::Sprite> sprite)
{
    auto* image = LevelConditionItem::MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// Stands in when Actions gives no canClick. Whatever is missing counts as no: without a scene, or
// with a round that has no input mech, a click is refused.
bool LevelBoostPanelCanClick()
{
    Match3Scene* scene = Match3Scene::Instance();
    if (!scene || !scene->M3RoundInteractionsAllowed() || scene->Replay())
        return false;
    // While the round holds its input (a shuffle, the start boosts landing)
    // a boost can be neither chosen nor bought.
    const Match3::InputMech* input = scene->LevelRound().FindMech<Match3::InputMech>();
    return input && input->IsInputEnabled();
}

} // namespace

LevelBoostPanel::LevelBoostPanel() = default;

LevelBoostPanel::~LevelBoostPanel()
{
    // The Refs, not _buttons, are walked here: a button whose object was destroyed before the
    // panel gives null and is skipped, where its plain pointer could no longer be used.
    for (const Engine::Ref<ChooseLevelBoostButton>& alive : _alive) {
        ChooseLevelBoostButton* button = alive.Get();
        if (!button)
            continue;
        // The button was given this panel in Load, so the tie is cut before the panel is gone.
        button->Unbind();
        // Init made the slot as the button's parent, with the tutorial element on it, so the slot
        // is what has to go, and the button's object goes with it.
        Engine::GameObject& slot = button->GetTransform().Parent()->GetGameObject();
        slot.SetActive(false);
        Engine::Object::Destroy(&slot);
    }
}

void LevelBoostPanel::Init(Engine::Transform& layer, Engine::Vector2 position, Core::IAssetFactory* ui, Actions actions)
{
    _ui = ui;
    _actions = std::move(actions);
    const auto normal = LevelBoostPanelSprite(ui, "ui-panel");
    const auto disabled = LevelBoostPanelSprite(ui, "ui-button-disabled");
    // The index sets the boost, the place and the delay together. For i = 2 that is id 6, a slot
    // 220 below the first, an object named "boost_06" and a delay of 0.32.
    for (int i = 0; i < 3; ++i) {
        const std::int32_t boostId = BOOST_IDS[i];
        const Engine::Vector2 size{BUTTON_SIZE, BUTTON_SIZE};
        Engine::RectTransform* slot = LevelConditionItem::MakeRect(
            ("boostSlot" + std::to_string(i)).c_str(), layer,
            {position.x + BUTTON_STEP.x * static_cast<float>(i), position.y + BUTTON_STEP.y * static_cast<float>(i)}, size);
        auto* element = slot->GetGameObject().AddComponent<TutorialUiElement>();
        element->pointerType = TutorialPointerType::FingerTap;
        const std::string name = "boost_0" + std::to_string(boostId);
        Engine::RectTransform* root = LevelConditionItem::MakeRect(name.c_str(), *slot, {0.0f, 0.0f}, size);
        Engine::GameObject& object = root->GetGameObject();
        auto* canvas = object.AddComponent<Engine::Canvas>();
        auto* background = LevelBoostPanelImage(*root, "background", {0.0f, 0.0f}, size, normal);
        // The helper has just turned raycasts off, but this image is the button's target graphic
        // and has to receive the press.
        background->SetRaycastTarget(true);
        // At 1.3 times the button the image is 114.4 wide, so it stands out 13.2 past each side of
        // the background.
        auto* particles = LevelBoostPanelImage(*root, "particles", {0.0f, 0.0f}, {BUTTON_SIZE * 1.3f, BUTTON_SIZE * 1.3f},
                                               LevelBoostPanelSprite(ui, "ui-icon-star"));
        auto* iconImage = LevelBoostPanelImage(*root, "icon", {0.0f, 4.0f}, {64.0f, 64.0f}, nullptr);
        auto* iconCanvas = iconImage->GetGameObject().AddComponent<Engine::Canvas>();
        Engine::RectTransform* count = LevelConditionItem::MakeRect("count", *root, {30.0f, -30.0f}, {40.0f, 40.0f});
        auto* countGroup = count->GetGameObject().AddComponent<Engine::CanvasGroup>();
        // In ink: the button's panel is cream. The number sits inside the
        // panel's rim, drawn in the same ink; the shop mark keeps the corner.
        // Its box ends short of the rim: three digits and more are set
        // smaller on the one line, not broken down over the rim.
        auto* label = LevelConditionItem::MakeLabel("label", *count, {-9.0f, 5.0f}, {32.0f, 40.0f}, 22,
                                                    LevelConditionItem::INK);
        LevelConditionItem::KeepOnOneLine(*label);
        auto* mark = LevelBoostPanelImage(*count, "mark", {0.0f, 0.0f}, {36.0f, 36.0f}, LevelBoostPanelSprite(ui, "ui-icon-shop"));
        auto* animator = object.AddComponent<Engine::Animator>();
        animator->SetController(LevelBoostPanelRecommendController());
        auto* toolkitButton = object.AddComponent<Engine::Button>();
        toolkitButton->SetTargetGraphic(background);
        auto* button = object.AddComponent<ChooseLevelBoostButton>();
        button->SetButton(toolkitButton);
        element->SetButton(button);
        ChooseLevelBoostButton::Parts parts;
        parts.normalBackground = normal;
        parts.disabledBackground = disabled;
        parts.background = background;
        parts.canvas = canvas;
        parts.iconCanvas = iconCanvas;
        parts.particles = &particles->GetGameObject();
        parts.recommendAnimation = animator;
        parts.boostIcon = iconImage;
        parts.countMark = mark;
        parts.countCanvasGroup = countGroup;
        parts.countLabel = label;
        button->SetParts(parts);
        button->Load(boostId, i, this);
        // The listener holds the panel and the button as plain pointers, so it must not be called
        // once either is gone.
        button->AddListener([this, button](BaseButton*) { OnButtonClick(*button); });
        button->PrepareForAnimation(static_cast<float>(i) * BUTTON_DELAY);
        // Both lists are filled in the order of BOOST_IDS; lookups by index and by id depend on
        // that.
        _buttons.push_back(button);
        _alive.emplace_back(button);
    }
}

// An index below zero or past the end gives null, and so does any index before Init.
ChooseLevelBoostButton* LevelBoostPanel::GetBoostButton(int index) const
{
    return index >= 0 && index < static_cast<int>(_buttons.size()) ? _buttons[index] : nullptr;
}

// Pairs the ids with the buttons by index, so id 5 gives the second button. An id that is not in
// BOOST_IDS gives null. The transform is the button's own, not its slot's.
Engine::Transform* LevelBoostPanel::GetBoostButtonTransform(int boostId) const
{
    for (std::size_t i = 0; i < _buttons.size() && i < std::size(BOOST_IDS); ++i)
        if (BOOST_IDS[i] == boostId)
            return &_buttons[i]->GetTransform();
    return nullptr;
}

void LevelBoostPanel::Refresh()
{
    for (ChooseLevelBoostButton* button : _buttons)
        button->ChangeState();
}

void LevelBoostPanel::SetButtonsInteractable(bool interactable)
{
    for (ChooseLevelBoostButton* button : _buttons) {
        if (interactable)
            button->Unlock();
        else
            button->Lock();
    }
}

void LevelBoostPanel::Show()
{
    // The looks are recomputed before the buttons come up, so they don't appear with a state left
    // from their last showing.
    Refresh();
    for (ChooseLevelBoostButton* button : _buttons) {
        // The slot above the button has to be active as well for the button to be seen.
        button->GetTransform().Parent()->GetGameObject().SetActive(true);
        button->Show();
    }
}

void LevelBoostPanel::Hide()
{
    // A boost chosen and not used goes back to its look by count.
    ClearState();
    // Only the buttons are told to hide here; their slots are left as they are.
    for (ChooseLevelBoostButton* button : _buttons)
        button->Hide();
}

void LevelBoostPanel::ClearState()
{
    _hider.Hide();
    Refresh();
}

void LevelBoostPanel::ShowHammerRecommend()
{
    // Index 0 is the hammer, the button made for id 4.
    if (ChooseLevelBoostButton* hammer = GetBoostButton(0))
        hammer->PlayRecommend();
}

void LevelBoostPanel::HideHammerRecommend()
{
    if (ChooseLevelBoostButton* hammer = GetBoostButton(0))
        hammer->HideRecommend();
}

void LevelBoostPanel::OnButtonClick(ChooseLevelBoostButton& button)
{
    // A canClick given in Actions replaces the scene's test and is not added to it.
    const bool canClick = _actions.canClick ? _actions.canClick() : LevelBoostPanelCanClick();
    // The button's boost is read on the next line, so a button without one has to stop here.
    if (!canClick || clicksLockedByButton || !button.Boost())
        return;
    const std::int32_t boostId = button.Boost()->id;
    // The first state that matches wins, and a button in none of the three does nothing. A
    // callback in Actions takes the place of the game's own window; with neither at hand the click
    // has no effect.
    if (button.IsBoostTryBuy()) {
        if (_actions.openBuyWindow)
            _actions.openBuyWindow(boostId);
        else if (GameWindowManager* windows = GameWindowManager::Instance())
            windows->OpenBoostsBuyWindow(boostId, BUY_PLACE, nullptr);
    } else if (button.IsBoostCanUse()) {
        // The hider goes up before the event is raised, so a listener that answers with ClearState
        // finds it up and takes it down. The other way round the board would stay covered after
        // such a call.
        _hider.Show();
        _onBoostChosen.Raise(boostId);
    } else if (button.IsDisabled()) {
        if (_actions.showLockOverlay)
            _actions.showLockOverlay();
        else if (GameUIController* ui = GameUIController::Instance(); ui && ui->HasOverlayManager())
            ui->OverlayManager().ShowBoostLockOverlay();
    }
}

void LevelBoostPanel::Update(const Engine::Input& input)
{
    // The hider gets its input only from here, so the panel's owner has to call this every frame
    // while a choice may be pending.
    _hider.Update(input);
}

} // namespace Norvellan::Game
