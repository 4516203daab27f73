/*
 * Builds in code the object tree of a battle pass part for a win screen and wires it to its
 * transition component. Build asks the pass which part to show and calls one of two builders: a
 * template shared by the ticket and the big prize, or the gold ticket's own. A builder creates the
 * images and labels first, adds the transition last and hands it the animator and the pieces to
 * animate. Build then sets the pass as the part's controller.
 */
#include "Game/UI/Transitions/BattlePassTicketPartLayout.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Transitions/BattlePassTicketTransitions.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// White on the count's badge and on the bar.
constexpr Engine::Color BattlePassTicketPartWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Raycasts are turned off so that pictures do not take taps; the gold ticket's button turns them
// on again for its own image. Sliced is for sprites stretched to other proportions, the bars and
// the plate, whose borders must keep their shape.
Engine::Image* BattlePassTicketPartImage(Core::IAssetFactory& ui, const char* name, Engine::Transform& parent,
    const char* sprite, Engine::Vector2 position, Engine::Vector2 size, bool sliced = false)
{
    Engine::RectTransform* rect = LevelConditionItem::MakeRect(name, parent, position, size);
    auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(ui.GetSprite(sprite, true));
    image->SetRaycastTarget(false);
    if (sliced)
        image->SetType(Engine::Image::EType::Sliced);
    return image;
}

// Created inactive: the transition switches the burst on at its moment in the sequence. The object
// is returned so that a caller can also switch it on at once.
Engine::GameObject* BattlePassTicketPartSparkles(Core::IAssetFactory& ui, const char* name, Engine::Transform& parent,
    Engine::Vector2 position, float size)
{
    Engine::Image* image = BattlePassTicketPartImage(ui, name, parent, "ui-star-burst", position, {size, size});
    image->GetGameObject().SetActive(false);
    return &image->GetGameObject();
}

// The ticket with its count and the bar below it; the big prize's bar has
// the prize at its left and no stage or count on it.
template <typename T>
T* BattlePassTicketPartBuildTickets(Core::IAssetFactory& ui, Engine::Transform& parent, bool stage,
    const std::shared_ptr<const Engine::Sprite>& ticketSprite)
{
    // The stage flag must agree with the component type: true for the ticket, false for the big
    // prize. The big prize leaves the medal, the stage particles and the stage and progress labels
    // unset, and the transition tests for each of them before use.
    Engine::RectTransform* root = LevelConditionItem::MakeRect(stage ? "BattlePassTicket" : "BattlePassBigPrize", parent,
                                                               {0.0f, 0.0f}, {220.0f, 150.0f});
    Engine::GameObject& object = root->GetGameObject();
    auto* rootAnimator = object.AddComponent<Engine::Animator>();
    rootAnimator->SetController(ui.GetRuntimeAnimatorController("LevelWinPopAnimator", true));

    BattlePassTicketTransition::Parts parts;
    parts.canvasGroup = object.AddComponent<Engine::CanvasGroup>();
    parts.startParticles = BattlePassTicketPartSparkles(ui, "StartParticles", *root, {0.0f, 30.0f}, 120.0f);
    Engine::Image* ticket = BattlePassTicketPartImage(ui, "Tickets", *root, "ui-icon-ticket", {0.0f, 30.0f}, {84.0f, 84.0f});
    // The pass's own picture replaces the package's sprite set just above; without one that sprite
    // stays.
    if (ticketSprite)
        ticket->SetSprite(ticketSprite);
    // The cast holds because the image sits on an object made by MakeRect, whose transform is a
    // RectTransform. The same goes for the bar's two casts below.
    parts.ticketsRect = static_cast<Engine::RectTransform*>(&ticket->GetTransform());
    // A second animator beside the root's: Prepare switches this one off and the flight switches
    // it on, so the two can run at different times.
    parts.ticketScaleAnimator = ticket->GetGameObject().AddComponent<Engine::Animator>();
    parts.ticketScaleAnimator->SetController(ui.GetRuntimeAnimatorController("BattlePassTicketAnimator", true));
    parts.ticketsParticles = BattlePassTicketPartSparkles(ui, "TicketsParticles", *root, {0.0f, 30.0f}, 150.0f);
    // The count on a badge of its own: the part may stand over the dark board.
    Engine::Image* badge = BattlePassTicketPartImage(ui, "CountBadge", ticket->GetTransform(), "ui-badge-count",
        {30.0f, -28.0f}, {46.0f, 46.0f});
    parts.ticketsCountBadge = &badge->GetGameObject();
    parts.ticketsCount = LevelConditionItem::MakeLabel("Count", badge->GetTransform(), {0.0f, 1.0f}, {46.0f, 40.0f}, 28,
        BattlePassTicketPartWhite);
    // The medal and the count badge are children of the ticket, so they move and scale with it.
    if (stage)
        parts.medal = &BattlePassTicketPartImage(ui, "Medal", ticket->GetTransform(), "ui-icon-star", {-30.0f, 28.0f},
            {32.0f, 32.0f})->GetGameObject();

    // The stage's number (or the prize) at the bar's left, the tickets over the price on it.
    constexpr float W = BattlePassTicketPartLayout::BAR_WIDTH;
    // With BAR_WIDTH 180 the background and the fill are placed at x -90 + 20 = -70, while the
    // stage badge or the prize is centred at x -90, at the bar's left end.
    Engine::RectTransform* bar = LevelConditionItem::MakeRect("Bar", *root, {0.0f, -45.0f}, {W + 40.0f, 40.0f});
    parts.pbCanvasGroup = bar->GetGameObject().AddComponent<Engine::CanvasGroup>();
    Engine::Image* back = BattlePassTicketPartImage(ui, "Bg", *bar, "ui-progress-back", {-W / 2.0f + 20.0f, 0.0f},
        {W, 32.0f}, true);
    parts.pbBgRect = static_cast<Engine::RectTransform*>(&back->GetTransform());
    // The pivot on the left edge makes the bar grow to the right as its width is tweened up from
    // 0; a centred pivot would spread it both ways.
    parts.pbBgRect->SetPivot({0.0f, 0.5f});
    // Same place and size as the background, so a full fill covers it. Prepare takes the full
    // width from this rect on its first call, so the size set here is the one the tweens work
    // towards.
    Engine::Image* fill = BattlePassTicketPartImage(ui, "Fill", *bar, "ui-progress-fill", {-W / 2.0f + 20.0f, 0.0f},
        {W, 32.0f}, true);
    parts.pbFillRect = static_cast<Engine::RectTransform*>(&fill->GetTransform());
    parts.pbFillRect->SetPivot({0.0f, 0.5f});
    parts.pbFillParticles = BattlePassTicketPartSparkles(ui, "FillParticles", *bar, {40.0f, 0.0f}, 90.0f);
    if (stage) {
        parts.pbStageParticles = BattlePassTicketPartSparkles(ui, "StageParticles", *bar, {-W / 2.0f, 0.0f}, 90.0f);
        BattlePassTicketPartImage(ui, "StageBadge", *bar, "ui-icon-pass-stage", {-W / 2.0f, 0.0f}, {48.0f, 48.0f});
        parts.stageLabel = LevelConditionItem::MakeLabel("Stage", *bar, {-W / 2.0f, -2.0f}, {48.0f, 40.0f}, 22,
            BattlePassTicketPartWhite);
        parts.progreeBarLabel = LevelConditionItem::MakeLabel("Progress", *bar, {20.0f, 0.0f}, {W, 36.0f}, 24,
            BattlePassTicketPartWhite);
    } else {
        BattlePassTicketPartImage(ui, "Prize", *bar, "ui-icon-gift", {-W / 2.0f, 2.0f}, {56.0f, 56.0f});
    }

    // Added once the objects that parts points to exist.
    auto* part = object.AddComponent<T>();
    part->SetAnimator(rootAnimator);
    part->SetParts(parts);
    // The pop's clip moves no canvas group: the part's alpha comes up as it starts.
    part->OnEnterShowState.Add([group = parts.canvasGroup] { group->SetAlpha(1.0f); });
    return part;
}

// The gold ticket over its buy button, which shows the paid pass.
BattlePassGoldTicketTransition* BattlePassTicketPartBuildGold(Core::IAssetFactory& ui, Engine::Transform& parent)
{
    Engine::RectTransform* root = LevelConditionItem::MakeRect("BattlePassGoldTicket", parent, {0.0f, 0.0f}, {220.0f, 190.0f});
    Engine::GameObject& object = root->GetGameObject();
    auto* rootAnimator = object.AddComponent<Engine::Animator>();
    rootAnimator->SetController(ui.GetRuntimeAnimatorController("LevelWinPopAnimator", true));
    auto* group = object.AddComponent<Engine::CanvasGroup>();
    // The one burst that is on from the start; no sequence switches it.
    BattlePassTicketPartSparkles(ui, "Shine", *root, {0.0f, 30.0f}, 170.0f)->SetActive(true);
    BattlePassTicketPartImage(ui, "GoldTicket", *root, "ui-icon-gold-ticket", {0.0f, 30.0f}, {128.0f, 128.0f});
    BattlePassTicketPartImage(ui, "Plate", *root, "ui-button", {0.0f, -62.0f}, {150.0f, 68.0f}, true);
    Engine::Image* paid = BattlePassTicketPartImage(ui, BattlePassTicketPartLayout::GOLD_TICKET_BUTTON, *root,
        "ui-icon-pass", {0.0f, -60.0f}, {60.0f, 60.0f});
    // A button gets its clicks through its target graphic, and the helper turned raycasts off. The
    // button shares the object with this image, which lets Prepare swap the picture for the pass's
    // paid sprite.
    paid->SetRaycastTarget(true);
    auto* button = paid->GetGameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(paid);

    auto* part = object.AddComponent<BattlePassGoldTicketTransition>();
    part->SetAnimator(rootAnimator);
    part->SetParts(button, group);
    part->OnEnterShowState.Add([group] { group->SetAlpha(1.0f); });
    return part;
}

} // namespace

BattlePassWinTransition* BattlePassTicketPartLayout::Build(Core::IAssetFactory& ui, Engine::Transform& parent,
    BattlePass& pass, std::shared_ptr<const Engine::Sprite> ticket)
{
    // Checked before anything is created, so a null return leaves no stray objects under parent.
    // The package's sprite is required even when ticket is given.
    if (!ui.GetSprite("ui-icon-ticket", true))
        return nullptr;
    BattlePassWinTransition* part = nullptr;
    // Each choice needs a case that sets part, because it is used right after the switch.
    switch (pass.ChooseTicketPart()) {
    case BattlePassTicketPart::GoldTicket:
        part = BattlePassTicketPartBuildGold(ui, parent);
        break;
    case BattlePassTicketPart::BigPrize:
        part = BattlePassTicketPartBuildTickets<BattlePassBigPrizeTransition>(ui, parent, false, ticket);
        break;
    case BattlePassTicketPart::Ticket:
        part = BattlePassTicketPartBuildTickets<BattlePassTicketTransition>(ui, parent, true, ticket);
        break;
    }
    // The parts read the pass in IsValid, Prepare and their sequences, so it is set before the
    // part is returned.
    part->SetController(&pass);
    return part;
}

} // namespace Norvellan::Game
