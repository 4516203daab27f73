#pragma once

#include "Core/Color.h"
#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMode.h"
#include "Tween/Tween.h"

#include <functional>
#include <memory>

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Goal;
}

namespace Norvellan::Game {

// One goal slot of the level's goal panel: the goal's picture with its
// counter, and the tick that replaces the counter when the goal is done.
class LevelConditionItem {
public:
    static constexpr int MAX_ITEM_INDEX = 3;
    static constexpr const char* COMPLETE_CLIP = "condition_complete";
    // The completion's tick shows this long before waiting handlers run.
    static constexpr float COMPLETION_ANIM_DURATION = 1.25f;
    static constexpr float HIT_DURATION = 0.25f;
    static constexpr float HIT_SCALE = 1.25f;
    static constexpr float ICON_SIZE = 72.0f;
    // The brown ink of texts on the panels' and cards' cream.
    static constexpr Engine::Color INK{0.353f, 0.204f, 0.094f, 1.0f};
    // The least size a count kept on one line shrinks to in a small box.
    static constexpr int COUNT_LEAST_FONT_SIZE = 10;

    // A UI child of parent, anchored at position with the given size.
    static Engine::RectTransform* MakeRect(const char* name, Engine::Transform& parent, Engine::Vector2 position,
                                           Engine::Vector2 size);
    // A one-line text centred in such a child, which taps go through.
    static Engine::Text* MakeLabel(const char* name, Engine::Transform& parent, Engine::Vector2 position,
                                   Engine::Vector2 size, int fontSize, Engine::Color color = Engine::Color::White());
    // Keeps a count or a time on one line: too wide for its box, it is set
    // smaller, down to COUNT_LEAST_FONT_SIZE.
    static void KeepOnOneLine(Engine::Text& text);

    // The art a slot is made of; any may be none.
    struct Art {
        std::shared_ptr<const Engine::Sprite> tick;
    };

    // A slot under the panel's goal row, its counter on the counters layer.
    // Throws std::invalid_argument "invalid item index!" above 3.
    LevelConditionItem(int itemIndex, Engine::RectTransform& parent, Engine::RectTransform& countersTransform,
                       const Art& art);
    ~LevelConditionItem();
    LevelConditionItem(const LevelConditionItem&) = delete;
    LevelConditionItem& operator=(const LevelConditionItem&) = delete;

    void LoadEmpty();
    // The goal's count and the picture its element's view gives the panel.
    void LoadGoal(const Match3::Goal& goal, std::shared_ptr<const Engine::Sprite> icon);
    // Places the counter under the slot's icon.
    void UpdateCounterPosition();

    // Empty for a 0 when hideZero.
    void SetCount(int count, bool hideZero);
    // Where flying goal copies land: the icon's world position.
    Engine::Vector3 GetConditionIconPosition() const;
    // The icon's hit: a short swell.
    void PlayIconAnimation();
    // The sound, and but for Collect goals the tick in place of the counter.
    void ShowComplete(Match3::GoalMode goalMode);
    // At once when the completion has finished, else when it does.
    void PerformOnCompletionAnimDone(std::function<void()> handler);

    Engine::RectTransform& Root() const { return *_root; }
    Engine::Image& Icon() const { return *_image; }
    Engine::Text& CounterText() const { return *_counterText; }
    Engine::GameObject& StatusIcon() const { return *_statusIcon; }
    bool IsShown() const;
    bool CompletionAnimDone() const { return _completionAnimDone; }
    int IconAnimationCount() const { return _iconAnimationCount; }
    int CompleteCount() const { return _completeCount; }

private:
    void ResetCompletion();

    Engine::RectTransform* _root = nullptr;
    Engine::Image* _image = nullptr;
    Engine::GameObject* _statusIcon = nullptr;
    Engine::RectTransform* _counterAnchor = nullptr;
    Engine::Text* _counterText = nullptr;
    bool _completionAnimDone = false;
    std::function<void()> _completionAnimDoneHandler;
    Engine::TweenPtr _hitTween;
    Engine::TweenPtr _completionWait;
    int _iconAnimationCount = 0;
    int _completeCount = 0;
};

} // namespace Norvellan::Game
