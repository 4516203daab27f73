/*
 * Builds the pools and sprites for rulers once at init, then hands out pooled pictures and
 * animations that have been reset and dressed for the wanted skin. PerformInit must have run
 * before the getters, because they use the pools and the skin table it creates. Populate pre-warms
 * only the two leaving effects. The getters reach into the prefabs by child index, so the order of
 * children in the prefabs is part of the contract here and in RulerView.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechGfx.h"

#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <initializer_list>

namespace Norvellan::Game {

namespace {
// The object at the path of child indices; none where the path breaks.
Engine::GameObject* RulerGfxAt(Engine::GameObject& root, std::initializer_list<std::size_t> path)
{
    // An empty path yields the root itself. With {2, 0, 0} the walk goes to the third child, then
    // its first child, then that one's first child.
    Engine::GameObject* at = &root;
    for (const std::size_t index : path) {
        if (index >= at->ChildCount())
            return nullptr;
        at = at->GetChildAt(index);
    }
    return at;
}

// A null object or one without a SpriteRenderer is skipped silently, so a prefab with a different
// child layout keeps its own sprite instead of failing.
void RulerGfxSetSprite(Engine::GameObject* object, const std::shared_ptr<const Engine::Sprite>& sprite)
{
    if (auto* renderer = object ? object->GetComponent<Engine::SpriteRenderer>() : nullptr)
        renderer->SetSprite(sprite);
}

// Pooled objects come back as their last user left them, for instance moved and turned by the
// recoil of a leaving ruler, so the getters clear the pose before handing one out.
void RulerGfxReset(Engine::Transform& display)
{
    display.SetLocalPosition({});
    display.SetLocalRotation(Engine::Quaternion::Identity());
    display.SetLocalScale({1.0f, 1.0f, 0.0f});
}
} // namespace

RulerMechGfx::SkinHelper::SkinHelper(const RulerMechGfx& parent, const std::string& skinName)
    : partSprite(parent.GetSprite("ruler-part-" + skinName)), reelSprite(parent.GetSprite("ruler-reel-" + skinName))
{
}

void RulerMechGfx::PerformInit()
{
    _rulerPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Ruler_Ruler"), nullptr);
    _rulerTransAnimPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Ruler_TransAnim"), nullptr);
    _snapFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Ruler_SnapFx"),
                                                                   SNAP_FX_DURATION, nullptr);
    // Clearing first keeps a repeated init from growing the table. The order of the names is the
    // numbering Skin relies on: variation 1 is yellow, variation 2 is orange.
    _skinHelpers.clear();
    for (const char* skin : {"yellow", "orange"})
        _skinHelpers.emplace_back(*this, skin);
    _goalSprite = TileElementViews::MainUiSprite("ruler.png", nullptr);
}

void RulerMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // Counts the rulers over the whole round, which sizes the pools below.
    const int rulers = TileElementViews::CountInRound<Match3::RulerMech>(
        levelRound, [](const Match3::RulerMech& mech) { return mech.Rulers().size(); });
    if (rulers <= 0)
        return;
    // Rulers beyond the cap are not pre-warmed: five rulers give three of each effect, one ruler
    // gives one.
    const int count = std::min(rulers, POOL_CAP);
    _rulerTransAnimPool->Populate(count);
    _snapFxPool->Populate(count);
}

const RulerMechGfx::SkinHelper& RulerMechGfx::Skin(int variation) const
{
    // Variations count from 1 and the table from 0, hence the final minus one. With two skins, 2
    // reads entry 1, and 5 is clamped to 2 and reads the same entry.
    const int last = static_cast<int>(_skinHelpers.size());
    return _skinHelpers.at(static_cast<std::size_t>(TileElementViews::ClampIndex(variation, 1, last, "ruler variation") - 1));
}

M3GfxImage* RulerMechGfx::GetRuler(int variation, Engine::Transform* parent)
{
    M3GfxImage* ruler = _rulerPool->GetInstance(parent);
    RulerGfxReset(*ruler->Display());
    // The skin goes on before the ruler is handed out, because the RulerView constructor measures
    // the strip sprite and scales from that size.
    const SkinHelper& skin = Skin(variation);
    Engine::GameObject& root = ruler->Display()->GetGameObject();
    // Child 1 is the strip that RulerView stretches, and child 2 carries the reel it moves and
    // animates.
    RulerGfxSetSprite(RulerGfxAt(root, {1}), skin.partSprite);
    RulerGfxSetSprite(RulerGfxAt(root, {2, 0, 0}), skin.reelSprite);
    return ruler;
}

M3GfxAnimation* RulerMechGfx::GetRulerTransAnim(int variation, Engine::Transform* parent)
{
    M3GfxAnimation* anim = _rulerTransAnimPool->GetInstance(parent);
    RulerGfxReset(*anim->Display());
    Engine::GameObject& root = anim->Display()->GetGameObject();
    // Only the reel is dressed by skin here. The tip at {1, 0, 0} is the part RulerView fades, and
    // the point the goal flight starts from.
    RulerGfxSetSprite(RulerGfxAt(root, {1, 1, 0}), Skin(variation).reelSprite);
    // A leaving without a goal fades its tip out before it goes back to the pool.
    if (Engine::GameObject* tip = RulerGfxAt(root, {1, 0, 0}))
        if (auto* renderer = tip->GetComponent<Engine::SpriteRenderer>()) {
            Engine::Color color = renderer->GetColor();
            color.a = 1.0f;
            renderer->SetColor(color);
        }
    return anim;
}

M3GfxAnimation* RulerMechGfx::GetSnapFx(Engine::Transform* parent)
{
    M3GfxAnimation* fx = _snapFxPool->GetInstance(parent);
    RulerGfxReset(*fx->Display());
    return fx;
}

} // namespace Norvellan::Game
