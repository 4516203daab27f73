/*
 * Shows one safe as a root animation with a cap inside it and the keys inside the cap. Each hit
 * adds the key for the model's current level. Destruction plays the parts off in staggered steps:
 * cap and keys first, then the content with its gold, then the root, whose end starts the goal
 * flight and disposes the view. A null _rootAnim marks a view that is finished, and the entry
 * points check it.
 */
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeView.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Safe/Safe.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
constexpr float SafeViewGoldFxScale = 0.4f;
constexpr float SafeViewGoldFxRowShift = 0.2f;

// Parts are hung on the first child of an animation's display, or on the display itself if it has
// no children.
Engine::Transform* SafeViewFirstChild(const M3GfxAnimation& anim)
{
    Engine::GameObject& object = anim.Display()->GetGameObject();
    return object.ChildCount() > 0 ? &object.GetChildAt(0)->GetTransform() : anim.Display();
}
} // namespace

// Key slots from left to right, relative to the cap's holder. The index is the order in which keys
// are won.
const std::array<Engine::Vector3, 4> SafeView::KEY_POSITIONS = {
    Engine::Vector3{-0.63f, 0.23f, 0.0f},
    Engine::Vector3{-0.22f, 0.23f, 0.0f},
    Engine::Vector3{0.2f, 0.23f, 0.0f},
    Engine::Vector3{0.62f, 0.23f, 0.0f},
};

SafeView::SafeView(SafeMechGfx& gfx, const Match3::Safe& safe, Engine::Transform* layer, const Match3::SafeMech& mech)
    : _gfx(&gfx), _safe(&safe), _mech(&mech)
{
    _centre = BoardView::GetLocalPosition(safe.Rect.CenterPoint());
    _rootAnim = gfx.GetSafeRoot(layer);
    _rootAnim->Display()->SetLocalPosition(_centre);
    _rootAnim->GotoAndStop("stay", 0.0f);
    _capAnim = gfx.GetSafeCap(RootHolder());
    _capAnim->GotoAndStop("blink", 0.0f);
    _keyContainer = SafeViewFirstChild(*_capAnim);
    const int level = safe.Level;
    // Rebuilds the keys already won, one for each level below MAX_LEVEL and at most four. At
    // MAX_LEVEL the bound is -1 and none is added; one level lower, only slot 0 is filled.
    for (int index = 0; index <= std::min(MAX_LEVEL - 1 - level, static_cast<int>(KEY_POSITIONS.size()) - 1); ++index)
        AddKeyAnim(index)->GotoAndStop("stay-on", 0.0f);
    // OnDamaged starts the same loop on reaching level 1, so a safe loaded at that level looks
    // like one damaged down to it.
    if (level == 1)
        _capAnim->PlayLoop("blink", 1.0f, true);
    _goalMechView = GoalMechView::CurrentInstance();
}

SafeView::~SafeView()
{
    Dispose();
}

Engine::Transform* SafeView::RootHolder() const
{
    return SafeViewFirstChild(*_rootAnim);
}

M3GfxAnimation* SafeView::AddKeyAnim(int keyIndex)
{
    M3GfxAnimation* key = _gfx->GetSafeKey(_keyContainer);
    // The checked access throws for an index outside the four slots; both callers keep it in
    // range.
    key->Display()->SetLocalPosition(KEY_POSITIONS.at(static_cast<std::size_t>(keyIndex)));
    _keyAnims.push_back(key);
    return key;
}

void SafeView::ShowTap()
{
    if (_rootAnim)
        _rootAnim->PlayOnce("shake", nullptr, 1.0f, TAP_CROSSFADE);
}

void SafeView::OnDamaged()
{
    if (!_rootAnim)
        return;
    const int level = _safe->Level;
    // Relies on the model having lowered its level before the event: the first hit leaves
    // MAX_LEVEL - 1, which gives slot 0. An index out of range adds no key, but the safe still
    // shakes.
    const int keyIndex = MAX_LEVEL - 1 - level;
    if (keyIndex >= 0 && keyIndex < static_cast<int>(KEY_POSITIONS.size()))
        AddKeyAnim(keyIndex)->PlayOnce("on");
    _rootAnim->PlayOnce("shake");
    if (level == 1 && _capAnim)
        _capAnim->PlayLoop("blink");
}

void SafeView::ShowDestroyAndDispose()
{
    if (!_rootAnim)
        return;
    // The element is announced before the opening starts; its flight follows in OnRootOffAnimDone.
    if (const Match3::Goal* goal = _mech->MainGoal(); goal && _goalMechView)
        _goalMechView->PrepareToStartMoveSingleElement(*goal);
    _rootAnim->PlayOnce("shake");
    if (_capAnim) {
        _capAnim->PlayOnceAndRelease("off", 1.0f, 0.0f, CAP_OFF_DELAY);
        // The cap now returns to its pool by itself, so the pointer is dropped to keep Dispose
        // from releasing it a second time. The keys are forgotten below for the same reason.
        _capAnim = nullptr;
    }
    for (std::size_t i = 0; i < _keyAnims.size(); ++i)
        _keyAnims[i]->PlayOnceAndRelease("off", 1.0f, 0.0f, KeyOffDelay(static_cast<int>(i)));
    _keyAnims.clear();
    // Both steps carry the token that Dispose replaces.
    TileElementViews::ScheduleStep(CONTENT_DELAY, _stepsToken, [this] { ShowFinalContent(); });
    TileElementViews::ScheduleStep(ROOT_OFF_DELAY, _stepsToken, [this] { ShowRootOffAnim(); });
}

void SafeView::ShowFinalContent()
{
    if (!_rootAnim)
        return;
    _contentAnim = _gfx->GetSafeContent(RootHolder());
    // Holds the first frame, so the content is already visible during the delay before its clip
    // plays.
    _contentAnim->GotoAndStop("off", 0.0f);
    _contentAnim->PlayOnce("off", nullptr, 1.0f, 0.0f, CONTENT_OFF_DELAY);
    // Hung beside the root instead of inside it, so the sparkle does not go back to the pool along
    // with the root.
    M3GfxAnimation* gold = _gfx->GetGoldFx(_rootAnim->Display()->Parent());
    gold->Display()->SetLocalPosition(BoardView::GetLocalPosition(_safe->Rect.CenterPoint(), SafeViewGoldFxRowShift));
    gold->Display()->SetLocalScale({SafeViewGoldFxScale, SafeViewGoldFxScale, 1.0f});
    gold->PlayOnceAndRelease();
}

void SafeView::ShowRootOffAnim()
{
    if (_rootAnim)
        _rootAnim->PlayOnce("off", [this](M3GfxAnimation&) { OnRootOffAnimDone(); });
}

void SafeView::OnRootOffAnimDone()
{
    // The flight must start before Dispose, which clears the content it starts from and the goal
    // view it goes to.
    if (const Match3::Goal* goal = _mech->MainGoal(); goal && _goalMechView) {
        const Engine::Vector3 at =
            _contentAnim ? SafeViewFirstChild(*_contentAnim)->Position() : _rootAnim->Display()->Position();
        _goalMechView->StartPreparedMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(*_safe));
    }
    Dispose();
}

void SafeView::Dispose()
{
    // Steps still waiting hold to the old token, so a view disposed halfway through does not go on
    // with its opening.
    _stepsToken = std::make_shared<const bool>(true);
    // Inner parts go back before what they hang on: the keys sit in the cap, and the cap and the
    // content sit in the root. Every pointer is cleared, so a second call, such as the one from
    // the destructor, releases nothing.
    if (_contentAnim) {
        _contentAnim->Release();
        _contentAnim = nullptr;
    }
    for (M3GfxAnimation* key : _keyAnims)
        key->Release();
    _keyAnims.clear();
    if (_capAnim) {
        _capAnim->Release();
        _capAnim = nullptr;
    }
    if (_rootAnim) {
        M3GfxAnimation* root = _rootAnim;
        _rootAnim = nullptr;
        root->Release();
    }
    _keyContainer = nullptr;
    _goalMechView = nullptr;
}

} // namespace Norvellan::Game
