/*
 * Shows one gift by playing animator states whose names are built from its level. SetLevel plays
 * the state of the level being lost and then settles on the idle of the current one, PlayDestroy
 * ends the last level, and a conveyor ride returns to the same idle.
 */
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftView.h"

#include "Engines/Match3/Models/Mechs/Gift/Gift.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
constexpr float GiftViewRibbonDelay = 0.25f;

int GiftViewLevel(int level)
{
    // Keeps the level within 1 to 4, so no state name is built from a level such as 0.
    return TileElementViews::ClampIndex(level, 1, GiftMechGfx::MAX_LEVEL, "gift level");
}
} // namespace

// The base class is built first, so the element is taken through the gfx parameter; _gfx is not
// set yet at that point.
GiftView::GiftView(GiftMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer, const Match3::Gift& gift)
    : SingleObjectBlockerView(*gfx.GetGiftElement(layer), pos), _gfx(gfx), _level(GiftViewLevel(gift.level))
{
    Element()->GotoAndStop(StateName(_level, "Idle"), 0.0f);
    ShowFlower(gift.hasFlower);
}

std::string GiftView::StateName(int level, const char* state)
{
    return "hp" + std::to_string(level) + state;
}

void GiftView::ShowFlower(bool shown)
{
    if (M3GfxAnimation* element = Element()) {
        Engine::GameObject& display = element->Display()->GetGameObject();
        // Set both ways, not only switched on, because a pooled element may keep the flower state
        // of its last use.
        if (display.ChildCount() > 0)
            display.GetChildAt(0)->SetActive(shown);
    }
}

void GiftView::SetLevel(int level)
{
    M3GfxAnimation* element = Element();
    if (!element)
        return;
    // The destroy state belongs to the level being left: going from 4 to 3 plays "hp4Destroy" and
    // then "hp3Idle".
    const int oldLevel = _level;
    if (oldLevel == GiftMechGfx::MAX_LEVEL) {
        M3GfxAnimation* ribbon = _gfx.GetRibbonFx(ElementViewKit::FxLayer());
        ribbon->Display()->SetLocalPosition(element->Display()->LocalPosition());
        ribbon->PlayOnceAndRelease(GiftViewRibbonDelay);
    }
    element->PlayOnce(StateName(oldLevel, "Destroy"), [this](M3GfxAnimation& anim) { GoToIdleDone(anim); });
    _level = GiftViewLevel(level);
}

void GiftView::GoToIdleDone(M3GfxAnimation& anim)
{
    // Reads the level when the animation ends, so if another level was lost meanwhile the idle is
    // that of the latest one.
    anim.GotoAndStop(StateName(_level, "Idle"), 0.0f);
}

void GiftView::PlayDestroy()
{
    ShowFlower(false);
    PlayLastOnTileLayer(StateName(_level, "Destroy"));
}

void GiftView::OnConveyorRide(M3GfxAnimation& element)
{
    // This state's name is in lower case, so level 3 plays "hp3conveyor".
    element.PlayOnce(StateName(_level, "conveyor"), [this](M3GfxAnimation& anim) { GoToIdleDone(anim); });
}

Engine::Vector3 GiftView::Position() const
{
    M3GfxAnimation* element = Element();
    return element ? element->Display()->Position() : Engine::Vector3{};
}

} // namespace Norvellan::Game
