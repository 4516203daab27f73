/*
 * Builds the sculptures' animation pools and goal pictures once, warms the pools to suit the
 * round, then hands instances out to the views. PerformInit must have run before the other
 * methods, since they dereference the pools without a check. Populate counts the round's
 * sculptures by level and variation and turns the counts into pool sizes. The getters pick a pool
 * by level and, at level 1, by variation, and put the instance under the parent given.
 */
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechGfx.h"

#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {
// Variations count from 1 and the arrays from 0, so variation 3 is slot 2. The clamp comes before
// the subtraction: a variation of 0 would otherwise wrap to a huge unsigned index, and now it
// lands in slot 0, as 9 lands in slot 3.
std::size_t SculptVariationIndex(int variation)
{
    return static_cast<std::size_t>(
        TileElementViews::ClampIndex(variation, 1, SculptMechGfx::VARIATIONS, "sculpture variation") - 1);
}

// Sculptures still above a level add at most this many spare contents for it, as they seldom need
// them all at once.
constexpr int SculptContentMarginCap = 5;
constexpr int SculptTapFxCount = 2;
constexpr int SculptLevelFxCap = 5;
} // namespace

void SculptMechGfx::PerformInit()
{
    // Captures this for the template lookup, so it is for use inside this call only.
    const auto pool = [this](const std::string& name) {
        return std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(name), nullptr);
    };
    _rootPool = pool("Sculpt_Root");
    _bodyContent3Pool = pool("Sculpt_BodyContent3");
    _bodyContent2Pool = pool("Sculpt_BodyContent2");
    _headContent2Pool = pool("Sculpt_HeadContent2");
    // Only level 1 differs by variation, hence one body pool and one head pool for each; the
    // higher levels share theirs.
    for (int v = 1; v <= VARIATIONS; ++v) {
        _bodyContent1Pools[SculptVariationIndex(v)] = pool("Sculpt_BodyContent1v" + std::to_string(v));
        _headContent1Pools[SculptVariationIndex(v)] = pool("Sculpt_HeadContent1v" + std::to_string(v));
    }
    _tapFxPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Sculpt_TapFx"), TAP_FX_DURATION, nullptr);
    _switchFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Sculpt_SwitchFx"),
                                                                     SWITCH_FX_DURATION, nullptr);
    _offFxPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Sculpt_OffFx"), OFF_FX_DURATION, nullptr);
    for (int v = 1; v <= VARIATIONS; ++v)
        _goalSprites[SculptVariationIndex(v)] = GetSprite("sculpt-goal-pic-v" + std::to_string(v));
}

void SculptMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // A round without the mech leaves the pools as they are.
    const Match3::SculptMech* mech = levelRound.FindMech<Match3::SculptMech>();
    if (!mech)
        return;
    int n3 = 0;
    int n2 = 0;
    std::array<int, VARIATIONS> atLevel1{};
    std::array<int, VARIATIONS> above1{};
    for (const Match3::Sculpt* sculpt : mech->Sculpts()) {
        const std::size_t v = SculptVariationIndex(sculpt->Variation());
        n3 += sculpt->Level() == 3;
        n2 += sculpt->Level() == 2;
        // The conditional picks the array, then the sculpture's variation picks the counter: level
        // 3 of variation 2 raises above1[1], level 1 of it raises atLevel1[1].
        ++(sculpt->Level() > 1 ? above1 : atLevel1)[v];
    }
    // Sculptures at level 2 need their contents at once, those at level 3 only after a loss, so
    // the latter are capped: two at level 2 and eight at level 3 give 2 + 5 = 7.
    const int level2 = n2 + std::min(n3, SculptContentMarginCap);
    _bodyContent2Pool->Populate(level2);
    _headContent2Pool->Populate(level2);
    for (std::size_t v = 0; v < VARIATIONS; ++v) {
        // Counted per variation, because a level-1 content can't stand in for another variation's:
        // one at level 1 and three above give 1 + 3 = 4.
        const int level1 = atLevel1[v] + std::min(above1[v], SculptContentMarginCap);
        _bodyContent1Pools[v]->Populate(level1);
        _headContent1Pools[v]->Populate(level1);
    }
    _tapFxPool->Populate(SculptTapFxCount);
    // A switch effect needs a level to lose, so sculptures starting at level 1 don't count here.
    const int changing = std::min(n3 + n2, SculptLevelFxCap);
    _switchFxPool->Populate(changing);
    // With the goal open a destroyed sculpture flies instead of fading.
    if (!mech->MainGoal())
        _offFxPool->Populate(changing);
}

// Unlike GetBodyContent, a level other than 2 or 3 falls through to the variation's level-1 pool
// instead of giving nothing.
const ByAnimatorM3GfxAnimationPool& SculptMechGfx::BodyPool(int level, int variation) const
{
    if (level == 3)
        return *_bodyContent3Pool;
    return level == 2 ? *_bodyContent2Pool : *_bodyContent1Pools[SculptVariationIndex(variation)];
}

const ByAnimatorM3GfxAnimationPool& SculptMechGfx::HeadPool(int level, int variation) const
{
    return level == 2 ? *_headContent2Pool : *_headContent1Pools[SculptVariationIndex(variation)];
}

M3GfxAnimation* SculptMechGfx::GetSculptRoot(Engine::Transform* parent)
{
    return _rootPool->GetInstance(parent);
}

M3GfxAnimation* SculptMechGfx::GetBodyContent(int level, int variation, Engine::Transform* parent)
{
    switch (level) {
    case 1:
        return _bodyContent1Pools[SculptVariationIndex(variation)]->GetInstance(parent);
    case 2:
        return _bodyContent2Pool->GetInstance(parent);
    case 3:
        return _bodyContent3Pool->GetInstance(parent);
    default:
        return nullptr;
    }
}

M3GfxAnimation* SculptMechGfx::TryGetHeadContent(int level, int variation, Engine::Transform* parent)
{
    if (level == 1)
        return _headContent1Pools[SculptVariationIndex(variation)]->GetInstance(parent);
    return level == 2 ? _headContent2Pool->GetInstance(parent) : nullptr;
}

M3GfxAnimation* SculptMechGfx::GetTapFx(Engine::Transform* parent)
{
    return _tapFxPool->GetInstance(parent);
}

M3GfxAnimation* SculptMechGfx::GetSwitchFx(Engine::Transform* parent)
{
    return _switchFxPool->GetInstance(parent);
}

M3GfxAnimation* SculptMechGfx::GetOffFx(Engine::Transform* parent)
{
    return _offFxPool->GetInstance(parent);
}

const std::shared_ptr<const Engine::Sprite>& SculptMechGfx::GetGoalSprite(int variation) const
{
    return _goalSprites[SculptVariationIndex(variation)];
}

} // namespace Norvellan::Game
