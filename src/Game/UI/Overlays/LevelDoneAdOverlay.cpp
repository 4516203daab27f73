/*
 * Builds the advert offer on the placeholder card and hands its motion to a transition. The box,
 * the gold, the advert button and the close button each get an animator and a UiTransition, and
 * LevelDoneAdTransition receives all four. The back key is tied to the state of the close button,
 * so it cannot leave the overlay earlier than that button could.
 */
#include "Game/UI/Overlays/LevelDoneAdOverlay.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Transitions/LevelDoneAdTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <vector>

namespace Norvellan::Game {

namespace {

// Turns a rect into an animated part. Without an asset factory the animator simply gets no
// controller, and the transition is still returned for Bind.
UiTransition* LevelDoneAdPart(Engine::RectTransform& rect, Core::IAssetFactory* ui, const char* controller)
{
    auto* animator = rect.GetGameObject().AddComponent<Engine::Animator>();
    if (ui)
        animator->SetController(ui->GetRuntimeAnimatorController(controller, true));
    auto* transition = rect.GetGameObject().AddComponent<UiTransition>();
    // Off screen until the show plays "on".
    transition->SetPrepareState("off");
    return transition;
}

} // namespace

std::string LevelDoneAdOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.levelDoneAd.description, "Watch and win more");
}

void LevelDoneAdOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    Engine::RectTransform& content = Content();

    Engine::RectTransform* box = LevelConditionItem::MakeRect("Box", content, {-100.0f, 10.0f}, {180.0f, 180.0f});
    std::vector<Engine::Image*> boxImages;
    // Only pictures that were really made are collected, so the transition gets no null entries.
    if (Engine::Image* image = AddPicture("BoxArt", *box, "ui-advert-box", {}, {180.0f, 180.0f}))
        boxImages.push_back(image);
    UiTransition* boxTransition = LevelDoneAdPart(*box, ui, PART_ANIMATOR);

    Engine::RectTransform* gold = LevelConditionItem::MakeRect("Gold", content, {90.0f, 30.0f}, {150.0f, 150.0f});
    AddPicture("GoldArt", *gold, "ui-advert-gold", {}, {150.0f, 150.0f});
    UiTransition* goldTransition = LevelDoneAdPart(*gold, ui, PART_ANIMATOR);

    Engine::RectTransform* adButton = LevelConditionItem::MakeRect("AdButton", content, {90.0f, -80.0f}, {180.0f, 72.0f});
    if (Engine::Image* back = AddPicture("Back", *adButton, "ui-button", {}, {180.0f, 72.0f})) {
        back->SetType(Engine::Image::EType::Sliced);
        // The back picture is what takes the taps for the button added below.
        back->SetRaycastTarget(true);
    }
    AddPicture("Play", *adButton, "ui-icon-play", {}, {56.0f, 56.0f});
    adButton->GetGameObject().AddComponent<Engine::Button>()->OnClick().Add([this] { Hide(); });
    _adButton = LevelDoneAdPart(*adButton, ui, BUTTON_ANIMATOR);

    // Placed on the card and not its content, around the top right corner. On a card of 600 by 400
    // the centre is (282, 182), so the 64 wide button reaches 14 past both edges.
    Engine::RectTransform* close = LevelConditionItem::MakeRect("CloseButton", Card(), {CARD_SIZE.x * 0.5f - 18.0f, CARD_SIZE.y * 0.5f - 18.0f}, {64.0f, 64.0f});
    if (Engine::Image* cross = AddPicture("Cross", *close, "ui-button-close", {}, {64.0f, 64.0f}))
        cross->SetRaycastTarget(true);
    close->GetGameObject().AddComponent<Engine::Button>()->OnClick().Add([this] { Hide(); });
    _closeButton = LevelDoneAdPart(*close, ui, BUTTON_ANIMATOR);

    _adTransition = Card().GetGameObject().AddComponent<LevelDoneAdTransition>();
    // Needs all four parts, so it comes after they are built; boxImages is moved away here.
    _adTransition->Bind(goldTransition, _adButton, boxTransition, _closeButton, std::move(boxImages));
    SetTransition(_adTransition);
}

void LevelDoneAdOverlay::HandleEscapeClick()
{
    // The button exists from Build on but may not be on screen yet, so its presence alone is not
    // enough.
    if (_closeButton && _closeButton->GetGameObject().ActiveInHierarchy() && _closeButton->Enabled())
        Hide();
}

} // namespace Norvellan::Game
