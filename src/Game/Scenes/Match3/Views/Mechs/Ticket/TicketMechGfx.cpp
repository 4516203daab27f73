/*
 * Builds the pools and colour sprites of the ticket art and hands out objects ready for use.
 * PerformInit must run before anything is taken, because it creates the pools; Populate then fills
 * three of them to suit the round's model. Each getter resets the transform of what it takes,
 * since a pooled object may still carry the state of its last use. Scissors also get their colour
 * and their normal sorting order.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechGfx.h"

#include "Engines/Match3/Models/Mechs/Ticket/TicketMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
// Null for a missing object, child or renderer, so callers can pass on TicketGfxBody's result
// unchecked.
Engine::SpriteRenderer* TicketGfxRenderer(Engine::GameObject* object, std::size_t child)
{
    if (!object || child >= object->ChildCount())
        return nullptr;
    return object->GetChildAt(child)->GetComponent<Engine::SpriteRenderer>();
}

// The blades' holder: the scissors' one child.
Engine::GameObject* TicketGfxBody(M3GfxAnimation& anim)
{
    Engine::GameObject& root = anim.Display()->GetGameObject();
    return root.ChildCount() > 0 ? root.GetChildAt(0) : nullptr;
}

void TicketGfxReset(Engine::Transform& display)
{
    display.SetLocalPosition({});
    display.SetLocalRotation(Engine::Quaternion::Identity());
    display.SetLocalScale({1.0f, 1.0f, 0.0f});
}
} // namespace

void TicketMechGfx::PerformInit()
{
    _scissorsPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Ticket_Scissors"), nullptr);
    _ticketPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Ticket_Ticket"), nullptr);
    _ticketIdleFxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Ticket_TicketIdleFx"), nullptr);
    _goalElementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Ticket_GoalElement"), nullptr);
    _scissorsBackSprites = GetColorSprites("scissors-back-");
    _scissorsFrontSprites = GetColorSprites("scissors-front-");
    _scissorsImagePrefab = GetPrefabTemplate("Ticket_ScissorsImage");
}

// Makes objects ahead of play, in numbers taken from the round's model; a round without a ticket
// mech gets none.
void TicketMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::TicketMech* mech = levelRound.FindMech<Match3::TicketMech>();
    if (!mech)
        return;
    const int scissors = static_cast<int>(mech->ScissorsList().size());
    const int tapes = static_cast<int>(mech->TicketTapes().size());
    // The margin is added to the scissors on the board: 4 scissors give 9 animations.
    _scissorsPool->Populate(scissors + SCISSORS_MARGIN);
    // One and a half shines a tape, rounded up: 1 tape gives 2, 3 tapes give 5, and from 8 tapes
    // on the cap of 12 holds.
    _ticketIdleFxPool->Populate(std::min((3 * tapes + 1) / 2, IDLE_FX_CAP));
    _goalElementPool->Populate(std::min(tapes, GOAL_ELEMENT_CAP));
}

M3GfxAnimation* TicketMechGfx::GetScissors(int colorId, Engine::Transform* parent)
{
    M3GfxAnimation* anim = _scissorsPool->GetInstance(parent);
    TicketGfxReset(*anim->Display());
    SetScissorsColor(*anim, colorId);
    // Scissors that were used at a tape come back with raised orders, so the normal ones are set
    // again.
    SetScissorsSortingOrder(*anim, false);
    return anim;
}

// Changes only the two sprites, so it can recolour scissors in use without touching their clip.
// Child 0 of the body is the front blade and child 1 the back; a blade without a renderer is
// skipped.
void TicketMechGfx::SetScissorsColor(M3GfxAnimation& anim, int colorId)
{
    Engine::GameObject* body = TicketGfxBody(anim);
    if (auto* front = TicketGfxRenderer(body, 0))
        front->SetSprite(_scissorsFrontSprites[colorId]);
    if (auto* back = TicketGfxRenderer(body, 1))
        back->SetSprite(_scissorsBackSprites[colorId]);
}

// Sets absolute orders, so repeated calls don't add up: front and back are 15 and 5 on the board,
// 515 and 505 at a tape. The front blade stays above the back one in both modes.
void TicketMechGfx::SetScissorsSortingOrder(M3GfxAnimation& anim, bool ticketCutMode)
{
    const int shift = ticketCutMode ? TICKET_CUT_ORDER_SHIFT : 0;
    Engine::GameObject* body = TicketGfxBody(anim);
    if (auto* front = TicketGfxRenderer(body, 0))
        front->SetSortingOrder(FRONT_ORDER + shift);
    if (auto* back = TicketGfxRenderer(body, 1))
        back->SetSortingOrder(BACK_ORDER + shift);
}

M3GfxAnimation* TicketMechGfx::GetTicket(Engine::Transform* parent)
{
    M3GfxAnimation* anim = _ticketPool->GetInstance(parent);
    TicketGfxReset(*anim->Display());
    return anim;
}

M3GfxAnimation* TicketMechGfx::GetTicketIdleFx(Engine::Transform* parent)
{
    M3GfxAnimation* anim = _ticketIdleFxPool->GetInstance(parent);
    TicketGfxReset(*anim->Display());
    return anim;
}

M3GfxImage* TicketMechGfx::GetGoalElement(Engine::Transform* parent)
{
    M3GfxImage* image = _goalElementPool->GetInstance(parent);
    TicketGfxReset(*image->Display());
    return image;
}

// Makes the still picture of a scissors tile, with the variant's SubId as its colour. Returns null
// for another mech's variant, or before PerformInit has set the prefab, so the caller must expect
// no picture.
Engine::GameObject* TicketMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                             Engine::Transform* parentTransform)
{
    if (tileVariant.ParentMechId != Match3::MechId::TICKET || !_scissorsImagePrefab)
        return nullptr;
    // An unknown colour throws before the picture is put under the parent.
    const std::shared_ptr<const Engine::Sprite>& backSprite = _scissorsBackSprites[tileVariant.SubId];
    const std::shared_ptr<const Engine::Sprite>& frontSprite = _scissorsFrontSprites[tileVariant.SubId];
    Engine::GameObject* image = _scissorsImagePrefab(parentTransform);
    // In this prefab the blades sit directly under the root and in the opposite order to the
    // animated scissors: back first, then front.
    if (auto* back = TicketGfxRenderer(image, 0))
        back->SetSprite(backSprite);
    if (auto* front = TicketGfxRenderer(image, 1))
        front->SetSprite(frontSprite);
    return image;
}

} // namespace Norvellan::Game
