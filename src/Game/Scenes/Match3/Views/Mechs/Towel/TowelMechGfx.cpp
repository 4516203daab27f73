/*
 * Makes the pooled art of a towel and dresses it on request. PerformInit builds the pools and
 * colour sprite sets the getters draw on, so it has to run before them, and Populate then readies
 * some instances for the round. A getter takes an instance, resets its display and, where the art
 * is coloured, sets sprites or gradient for a colour and a roll direction. Four directions are
 * served by two pictures, plain and flipped, with a turn for the vertical ones.
 */
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"

#include <algorithm>
#include <array>

namespace Norvellan::Game {

namespace {
using TowelGfxKey = Engine::ColorGradient::ColorKey;

const std::array<TowelMechGfx::ColorKeys, 6> TowelRollFxNormalKeys = {{
    {{{0.906f, 0.122f, 0.106f, 1}, 0.0f}, {{1.0f, 0.514f, 0.553f, 1}, 0.315f}, {{0.906f, 0.145f, 0.141f, 1}, 0.6f}, {{0.737f, 0.086f, 0.122f, 1}, 0.868f}},
    {{{1.0f, 0.541f, 0.239f, 1}, 0.088f}, {{1.0f, 0.82f, 0.333f, 1}, 0.359f}, {{1.0f, 0.475f, 0.071f, 1}, 0.75f}, {{0.925f, 0.302f, 0.075f, 1}, 0.85f}},
    {{{0.925f, 0.702f, 0.0f, 1}, 0.076f}, {{1.0f, 0.984f, 0.427f, 1}, 0.309f}, {{1.0f, 0.733f, 0.0f, 1}, 0.65f}, {{0.831f, 0.392f, 0.0f, 1}, 0.85f}},
    {{{0.055f, 0.973f, 0.0f, 1}, 0.076f}, {{0.714f, 0.933f, 0.314f, 1}, 0.262f}, {{0.267f, 0.82f, 0.0f, 1}, 0.471f}, {{0.012f, 0.463f, 0.0f, 1}, 0.932f}},
    {{{0.145f, 0.569f, 0.98f, 1}, 0.032f}, {{0.525f, 0.78f, 1.0f, 1}, 0.309f}, {{0.227f, 0.612f, 0.992f, 1}, 0.529f}, {{0.078f, 0.545f, 1.0f, 1}, 0.653f}, {{0.004f, 0.302f, 0.624f, 1}, 0.953f}},
    {{{0.749f, 0.055f, 0.878f, 1}, 0.018f}, {{0.969f, 0.675f, 1.0f, 1}, 0.179f}, {{0.78f, 0.235f, 0.906f, 1}, 0.538f}, {{0.545f, 0.082f, 0.745f, 1}, 0.835f}},
}};

// The same colours as in the normal table with each row reversed, the darkest now first. The
// places are close to one minus the normal ones but not exactly, 0.6 in the first row giving
// 0.379, so this table can't be computed from the other.
const std::array<TowelMechGfx::ColorKeys, 6> TowelRollFxFlippedKeys = {{
    {{{0.737f, 0.086f, 0.122f, 1}, 0.115f}, {{0.906f, 0.145f, 0.141f, 1}, 0.379f}, {{1.0f, 0.514f, 0.553f, 1}, 0.726f}, {{0.906f, 0.122f, 0.106f, 1}, 1.0f}},
    {{{0.925f, 0.302f, 0.075f, 1}, 0.156f}, {{1.0f, 0.475f, 0.071f, 1}, 0.262f}, {{1.0f, 0.82f, 0.333f, 1}, 0.697f}, {{1.0f, 0.541f, 0.239f, 1}, 0.897f}},
    {{{0.831f, 0.392f, 0.0f, 1}, 0.156f}, {{1.0f, 0.733f, 0.0f, 1}, 0.344f}, {{1.0f, 0.984f, 0.427f, 1}, 0.653f}, {{0.925f, 0.702f, 0.0f, 1}, 0.909f}},
    {{{0.012f, 0.463f, 0.0f, 1}, 0.118f}, {{0.267f, 0.82f, 0.0f, 1}, 0.515f}, {{0.714f, 0.933f, 0.314f, 1}, 0.712f}, {{0.055f, 0.973f, 0.0f, 1}, 0.882f}},
    {{{0.004f, 0.302f, 0.624f, 1}, 0.015f}, {{0.078f, 0.545f, 1.0f, 1}, 0.353f}, {{0.227f, 0.612f, 0.992f, 1}, 0.518f}, {{0.525f, 0.78f, 1.0f, 1}, 0.697f}, {{0.145f, 0.569f, 0.98f, 1}, 0.976f}},
    {{{0.545f, 0.082f, 0.745f, 1}, 0.147f}, {{0.78f, 0.235f, 0.906f, 1}, 0.453f}, {{0.969f, 0.675f, 1.0f, 1}, 0.8f}, {{0.749f, 0.055f, 0.878f, 1}, 0.982f}},
}};

Engine::GameObject* TowelGfxChild(Engine::GameObject& object, std::size_t index)
{
    return index < object.ChildCount() ? object.GetChildAt(index) : nullptr;
}

// A SpriteRenderer is tried first and an Image only without one, so the same helper dresses board
// towels and UI copies. A null object, as TowelGfxChild gives for a missing node, is skipped.
void TowelGfxSetSprite(Engine::GameObject* object, const std::shared_ptr<const Engine::Sprite>& sprite)
{
    if (!object)
        return;
    if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(sprite);
    else if (auto* image = object->GetComponent<Engine::Image>())
        image->SetSprite(sprite);
}

// A pooled instance may come back with the transform of its last use, since the views move and
// reparent it. This runs before a getter applies its own orientation; run after, it would wipe the
// turn out.
void TowelGfxReset(Engine::Transform& display)
{
    display.SetLocalPosition({});
    display.SetLocalRotation(Engine::Quaternion::Identity());
    display.SetLocalScale({1.0f, 1.0f, 0.0f});
}

// Vertical towels are the horizontal picture turned and mirrored in y.
void TowelGfxOrient(Engine::Transform& transform, Match3Core::GridDir dir)
{
    // Turning by -90 degrees sends local +x to -y, so the strip of a DOWN towel, laid out towards
    // +x, runs down, and that of an UP towel, laid out towards -x, runs up. The y mirror leaves
    // that axis alone.
    const bool vertical = TowelMechGfx::IsVertical(dir);
    transform.SetLocalEulerAngles({0.0f, 0.0f, vertical ? -90.0f : 0.0f});
    transform.SetLocalScale({1.0f, vertical ? -1.0f : 1.0f, 1.0f});
}
} // namespace

bool TowelMechGfx::IsFlipped(Match3Core::GridDir dir)
{
    return dir == Match3Core::GridDir::LEFT || dir == Match3Core::GridDir::UP;
}

bool TowelMechGfx::IsVertical(Match3Core::GridDir dir)
{
    return dir == Match3Core::GridDir::DOWN || dir == Match3Core::GridDir::UP;
}

const TowelMechGfx::ColorKeys& TowelMechGfx::RollFxColorKeys(int colorId, Match3Core::GridDir dir)
{
    // The clamp comes before the shift to a zero-based row: colour 0 reads row 0 like colour 1,
    // and colour 9 reads row 5 like colour 6, so at() doesn't throw.
    const auto& table = IsFlipped(dir) ? TowelRollFxFlippedKeys : TowelRollFxNormalKeys;
    return table.at(static_cast<std::size_t>(std::clamp(colorId, 1, 6) - 1));
}

void TowelMechGfx::PerformInit()
{
    _towelPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Towel_Towel"), nullptr);
    _flippedTowelPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Towel_FlippedTowel"), nullptr);
    _rollFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Towel_RollFx"),
                                                                   ROLL_FX_DURATION, nullptr);
    _flippedRollFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Towel_FlippedRollFx"),
                                                                          ROLL_FX_DURATION, nullptr);
    _goalElementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Towel_GoalElement"), nullptr);
    _flippedGoalElementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Towel_FlippedGoalElement"), nullptr);
    _wrapperPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Towel_Wrapper"), nullptr);
    _rollColorSprites = GetColorSprites("towel-roll-");
    _flippedRollColorSprites = GetColorSprites("towel-flipped-roll-");
    _midColorSprites = GetColorSprites("towel-mid-");
    _tailColorSprites = GetColorSprites("towel-tail-");
    _shadowColorSprites = GetColorSprites("towel-shadow-");
}

void TowelMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int towels = TileElementViews::CountInRound<Match3::TowelMech>(
        levelRound, [](const Match3::TowelMech& mech) { return mech.Towels().size(); });
    if (towels <= 0)
        return;
    // A round with 3 towels readies 3 instances a pool, one with 12 readies POOL_CAP, 5.
    const int count = std::min(towels, POOL_CAP);
    _rollFxPool->Populate(count);
    _flippedRollFxPool->Populate(count);
    _goalElementPool->Populate(count);
    _flippedGoalElementPool->Populate(count);
    _wrapperPool->Populate(count);
}

// The child order is fixed by the prefab: under the body come roll, shadow and tail, and the
// middle strip is a child of the tail, so it moves with it. TowelView looks its nodes up by the
// same indices, so both must change together.
M3GfxAnimation* TowelMechGfx::GetTowel(int colorId, Match3Core::GridDir rollDir, Engine::Transform* parent)
{
    const bool flipped = IsFlipped(rollDir);
    M3GfxAnimation* towel = (flipped ? _flippedTowelPool : _towelPool)->GetInstance(parent);
    Engine::Transform& display = *towel->Display();
    TowelGfxReset(display);
    if (Engine::GameObject* body = TowelGfxChild(display.GetGameObject(), 0)) {
        TowelGfxSetSprite(TowelGfxChild(*body, 0), (flipped ? _flippedRollColorSprites : _rollColorSprites)[colorId]);
        TowelGfxSetSprite(TowelGfxChild(*body, 1), _shadowColorSprites[colorId]);
        if (Engine::GameObject* end = TowelGfxChild(*body, 2)) {
            TowelGfxSetSprite(end, _tailColorSprites[colorId]);
            TowelGfxSetSprite(TowelGfxChild(*end, 0), _midColorSprites[colorId]);
        }
    }
    TowelGfxOrient(display, rollDir);
    return towel;
}

M3GfxAnimation* TowelMechGfx::GetRollFx(int colorId, Match3Core::GridDir rollDir, Engine::Transform* parent)
{
    // Exactly one of flipped and vertical takes the flipped effect.
    const bool flippedPool = IsFlipped(rollDir) != IsVertical(rollDir);
    // RIGHT and UP use the plain pool, LEFT and DOWN the flipped one, while the colour keys below
    // follow IsFlipped alone, so UP pairs the plain effect with the flipped keys.
    M3GfxAnimation* fx = (flippedPool ? _flippedRollFxPool : _rollFxPool)->GetInstance(parent);
    Engine::Transform& display = *fx->Display();
    TowelGfxReset(display);
    display.SetLocalEulerAngles({0.0f, 0.0f, IsVertical(rollDir) ? 90.0f : 0.0f});
    auto* ps = display.GetGameObject().GetComponent<Engine::ParticleSystem>();
    if (ps) {
        // The gradient is read from the first effect's settings before they are overwritten.
        // Whichever pool serves that first call supplies the alpha keys for both pools from then
        // on.
        if (!_hasGradient) {
            _gradient = ps->Settings().colorOverLifetime;
            _gradientAlphaKeys = _gradient.alphaKeys;
            _hasGradient = true;
        }
        _gradient.colorKeys = RollFxColorKeys(colorId, rollDir);
        _gradient.alphaKeys = _gradientAlphaKeys;
        ps->Settings().colorOverLifetimeEnabled = true;
        ps->Settings().colorOverLifetime = _gradient;
    }
    return fx;
}

// Here the body's children come as tail, shadow and roll, another order than in GetTowel, and no
// middle strip is dressed. HandleFadeForGoalElement reaches the same three.
M3GfxImage* TowelMechGfx::GetGoalElement(int colorId, Match3Core::GridDir rollDir, Engine::Transform* parent)
{
    const bool flipped = IsFlipped(rollDir);
    M3GfxImage* element = (flipped ? _flippedGoalElementPool : _goalElementPool)->GetInstance(parent);
    Engine::Transform& display = *element->Display();
    TowelGfxReset(display);
    if (Engine::GameObject* body = TowelGfxChild(display.GetGameObject(), 0)) {
        TowelGfxSetSprite(TowelGfxChild(*body, 0), _tailColorSprites[colorId]);
        TowelGfxSetSprite(TowelGfxChild(*body, 1), _shadowColorSprites[colorId]);
        TowelGfxSetSprite(TowelGfxChild(*body, 2), (flipped ? _flippedRollColorSprites : _rollColorSprites)[colorId]);
        // The body is turned and not the display, so the root keeps its reset rotation. Rotation
        // and scale are both set anew, so a reused body keeps neither from its former direction.
        TowelGfxOrient(body->GetTransform(), rollDir);
    }
    return element;
}

M3GfxAnimation* TowelMechGfx::GetWrapper(Engine::Transform* parent)
{
    M3GfxAnimation* wrapper = _wrapperPool->GetInstance(parent);
    TowelGfxReset(*wrapper->Display());
    return wrapper;
}

} // namespace Norvellan::Game
