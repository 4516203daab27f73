#pragma once

#include "Game/Library/Items/BoostLibItem.h"
#include "Game/UI/Buttons/BaseButton.h"
#include "Tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class LevelBoostPanel;
class UIGrayscaleShader;

// The button of one booster action (hammer, maul, glove) on the level's
// boost panel: the boost's icon and the player's count, greyed while the
// player's progress has not reached it, marked while in use, free at its
// tutorial level, and a "Recommend" animation the panel switches on. A click
// only runs the panel's handler: the button has no click of its own.
class ChooseLevelBoostButton : public BaseButton {
public:
    enum class State { normal = 0, chosen = 1, disabled = 2, needBuy = 3 };

    static constexpr float ANIM_DURATION = 0.1f;
    static constexpr float UNLOCK_DELAY = 0.5f;
    static constexpr int CHOSEN_SORTING = 5;
    static constexpr int CHOSEN_ICON_SORTING = 12;
    static constexpr float DISABLED_GRAYSCALE = 0.93f;
    static constexpr int FIRST_TUTORIAL_ID = 15;

    // The template's parts, set before Load.
    struct Parts {
        std::shared_ptr<const Engine::Sprite> normalBackground;
        std::shared_ptr<const Engine::Sprite> disabledBackground;
        Engine::Image* background = nullptr;
        Engine::Canvas* canvas = nullptr;
        Engine::Canvas* iconCanvas = nullptr;
        Engine::GameObject* particles = nullptr;
        Engine::Animator* recommendAnimation = nullptr;
        Engine::Image* boostIcon = nullptr;
        Engine::Image* countMark = nullptr;
        Engine::CanvasGroup* countCanvasGroup = nullptr;
        Engine::Text* countLabel = nullptr;
    };

    ~ChooseLevelBoostButton() override;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Throws std::out_of_range "invalid button index!" outside 0 to 2.
    void Load(std::int32_t boostId, int buttonIndex, LevelBoostPanel* panel);
    void PrepareForAnimation(float delay);
    // Forgets the panel and the boost and stops following their events.
    void Unbind();
    void ChangeState();
    void TryChangeState(int boostId);
    void OnBoostChosen(int boostId);
    void PlayRecommend();
    void HideRecommend();
    void SetNewBoostAddState(int count);
    void FakeBoostersAdd(int count, std::function<void()> onDone);

    bool IsBoostCanUse() const { return _state == State::normal; }
    bool IsBoostTryBuy() const { return _state == State::needBuy; }
    bool IsDisabled() const { return _state == State::disabled; }
    State GetState() const { return _state; }
    bool IsRecommendPlaying() const { return _isRecommendPlaying; }
    bool IsTutorForThisBoostLevel() const { return _isTutorForThisBoostLevel; }
    const std::optional<BoostLibItem>& Boost() const { return _boost; }
    // The icon's greyscale amount (0 in colour).
    float IconGrayscale() const;

protected:
    void AnimateShow() override;
    void AnimateHide() override;
    void OnDestroy() override;

private:
    void SetChosenLook();
    void SetTutorialLook();
    void SetNormalLook(bool debugMode);
    void SetNeedBuyLook();
    void SetDisabledLook();
    void SetCommonLook(bool particles);
    // The background, the icon's grey, the count (none hides it; the count
    // group is hidden on a grey icon) and the buy mark of one look.
    void SetCountLook(const std::shared_ptr<const Engine::Sprite>& background, float grayscale,
                      const std::optional<std::string>& count, bool buyMark);
    void SetRaisedSorting(bool raised);
    void SetIconGrayscale(float amount);
    void StopRecommend();
    void LockThenUnlock();
    void KillAnimations();

    Parts _parts;
    bool _isTutorForThisBoostLevel = false;
    Engine::SequencePtr _sequence;
    float _animDelay = 0.0f;
    bool _isRecommendPlaying = false;
    State _state = State::normal;
    LevelBoostPanel* _panel = nullptr;
    std::optional<BoostLibItem> _boost;
    Engine::SequencePtr _unlockTween;
    Engine::EventSubscription _countChanged;
    Engine::EventSubscription _boostChosen;
};

} // namespace Norvellan::Game
