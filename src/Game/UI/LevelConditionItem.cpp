/*
 * Builds and runs one goal slot: a picture, a count and a tick, made hidden, filled by LoadGoal
 * and put away by LoadEmpty. The count lies on a layer apart from the picture, so it follows only
 * when UpdateCounterPosition copies the place of an anchor kept in the slot. ShowComplete starts a
 * timed wait, and the handler given to PerformOnCompletionAnimDone runs when that wait ends, or at
 * once if it already has. Loading or emptying the slot ends the wait and drops the handler without
 * running it.
 */
#include "Game/UI/LevelConditionItem.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Scene/GameObject.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr Engine::Vector2 ICON_OFFSET{0.0f, 14.0f};
constexpr Engine::Vector2 COUNTER_OFFSET{0.0f, -38.0f};
constexpr float TICK_SIZE = 44.0f;
constexpr int COUNTER_FONT_SIZE = 32;

// A Collect goal shows CurrentCount; the other modes show LeftCount().
int ShownCount(const Match3::Goal& goal)
{
    return goal.Mode == Match3::GoalMode::Collect ? goal.Progress.CurrentCount : goal.Progress.LeftCount();
}

} // namespace

Engine::RectTransform* LevelConditionItem::MakeRect(const char* name, Engine::Transform& parent, Engine::Vector2 position,
                                                   Engine::Vector2 size)
{
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto* rect = static_cast<Engine::RectTransform*>(&object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::Text* LevelConditionItem::MakeLabel(const char* name, Engine::Transform& parent, Engine::Vector2 position,
                                            Engine::Vector2 size, int fontSize, Engine::Color color)
{
    auto* text = MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(Engine::ETextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

void LevelConditionItem::KeepOnOneLine(Engine::Text& text)
{
    text.SetWrap(false);
    text.SetMinFontSize(COUNT_LEAST_FONT_SIZE);
}

LevelConditionItem::LevelConditionItem(int itemIndex, Engine::RectTransform& parent,
                                       Engine::RectTransform& countersTransform, const Art& art)
{
    // Checked before anything is made: 0 to 3 pass, while -1 and 4 throw and leave no objects
    // behind.
    if (itemIndex < 0 || itemIndex > MAX_ITEM_INDEX)
        throw std::invalid_argument("invalid item index!");
    const std::string name = "ConditionItem" + std::to_string(itemIndex);
    _root = MakeRect(name.c_str(), parent, {}, {ICON_SIZE + 24.0f, ICON_SIZE + 24.0f});
    _image = MakeRect("Icon", *_root, ICON_OFFSET, {ICON_SIZE, ICON_SIZE})->GetGameObject().AddComponent<Engine::Image>();
    _image->SetRaycastTarget(false);
    // A marker without size. It moves and scales with the slot, which the count on its own layer
    // does not.
    _counterAnchor = MakeRect("CounterAnchor", *_root, COUNTER_OFFSET, {});
    auto* tick = MakeRect("StatusIcon", *_root, COUNTER_OFFSET, {TICK_SIZE, TICK_SIZE})
                     ->GetGameObject()
                     .AddComponent<Engine::Image>();
    tick->SetSprite(art.tick);
    tick->SetRaycastTarget(false);
    _statusIcon = &tick->GetGameObject();
    _statusIcon->SetActive(false);
    _counterText = MakeLabel("Counter", countersTransform, {}, {ICON_SIZE + 24.0f, 40.0f}, COUNTER_FONT_SIZE, INK);
    // Comes last because it switches off objects that the lines above have made.
    LoadEmpty();
}

LevelConditionItem::~LevelConditionItem()
{
    // The waits call into this slot.
    if (_hitTween)
        _hitTween->Kill();
    if (_completionWait)
        _completionWait->Kill();
}

bool LevelConditionItem::IsShown() const
{
    return _root->GetGameObject().ActiveSelf();
}

void LevelConditionItem::ResetCompletion()
{
    // The flag and the handler go together with the wait, so a slot used again does not report the
    // completion of its former goal.
    if (_completionWait)
        _completionWait->Kill();
    _completionWait = nullptr;
    _completionAnimDone = false;
    _completionAnimDoneHandler = nullptr;
}

void LevelConditionItem::LoadEmpty()
{
    // The count is not a child of _root, so each has to be hidden by itself.
    _root->GetGameObject().SetActive(false);
    _counterText->GetGameObject().SetActive(false);
    ResetCompletion();
}

void LevelConditionItem::LoadGoal(const Match3::Goal& goal, std::shared_ptr<const Engine::Sprite> icon)
{
    ResetCompletion();
    _root->GetGameObject().SetActive(true);
    // ShowComplete may have hidden the count and shown the tick for the goal before; both are put
    // back here.
    _counterText->GetGameObject().SetActive(true);
    _counterText->SetText(std::to_string(ShownCount(goal)));
    _image->SetSprite(std::move(icon));
    _image->SetColor(Engine::Color::White());
    _image->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _statusIcon->SetActive(false);
}

void LevelConditionItem::UpdateCounterPosition()
{
    // The two have different parents, so the world position is copied and not the anchored one.
    _counterText->GetTransform().SetPosition(_counterAnchor->Position());
}

void LevelConditionItem::SetCount(int count, bool hideZero)
{
    // With hideZero a 0 gives an empty text and a 3 gives "3"; without it the 0 is written too.
    _counterText->SetText(count == 0 && hideZero ? std::string() : std::to_string(count));
}

Engine::Vector3 LevelConditionItem::GetConditionIconPosition() const
{
    return _image->GetTransform().Position();
}

void LevelConditionItem::PlayIconAnimation()
{
    ++_iconAnimationCount;
    if (_hitTween)
        _hitTween->Kill();
    Engine::Transform* icon = &_image->GetTransform();
    // A hit that cuts another short starts from the plain size, so quick hits do not add up.
    icon->SetLocalScale({1.0f, 1.0f, 1.0f});
    const Engine::SequencePtr hit = Engine::Tweens::NewSequence();
    const auto scaleTo = [icon](float scale, float duration) {
        return Engine::Tweens::To<Engine::Vector3>([icon] { return icon->LocalScale(); },
                                                   [icon](Engine::Vector3 v) { icon->SetLocalScale(v); },
                                                   {scale, scale, 1.0f}, duration);
    };
    // With HIT_DURATION at 0.25 the icon swells to 1.25 in 0.1 seconds and shrinks back in 0.15.
    hit->Append(scaleTo(HIT_SCALE, HIT_DURATION * 0.4f));
    hit->Append(scaleTo(1.0f, HIT_DURATION * 0.6f));
    _hitTween = hit;
}

void LevelConditionItem::ShowComplete(Match3::GoalMode goalMode)
{
    ++_completeCount;
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip(COMPLETE_CLIP, 1.0f, false, Core::AudioController::EType::Sound);
    // A Collect goal keeps its count in view and gets no tick.
    if (goalMode != Match3::GoalMode::Collect) {
        _statusIcon->SetActive(true);
        _counterText->GetGameObject().SetActive(false);
    }
    if (_completionWait)
        _completionWait->Kill();
    _completionWait = Engine::Tweens::DelayedCall(
        COMPLETION_ANIM_DURATION,
        [this] {
            // The wait is forgotten and the flag set before the handler runs, so a handler that
            // calls back into the slot finds the completion already over. The handler is also
            // taken out first and so runs once.
            _completionWait = nullptr;
            _completionAnimDone = true;
            if (auto handler = std::exchange(_completionAnimDoneHandler, nullptr))
                handler();
        },
        false);
}

void LevelConditionItem::PerformOnCompletionAnimDone(std::function<void()> handler)
{
    if (_completionAnimDone) {
        if (handler)
            handler();
        return;
    }
    // One handler is kept at a time: a later one takes the place of the one still waiting.
    _completionAnimDoneHandler = std::move(handler);
}

} // namespace Norvellan::Game
