#pragma once

#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Data/BoostData.h"
#include "Game/UI/Buttons/BaseButton.h"
#include "Tween/Sequence.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Engine
namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class IStartLevelWindow;

// The button of one start boost in the start-level window: the boost's icon
// and the player's count; a click picks the boost for the coming level or
// drops it again, keeping the window's chosen list in step. It shows a boost
// locked by progress, one to buy, one unlimited for a while (a countdown),
// one doubled by a live event, one free for its tutorial, and in a replay
// whether the replay used it.
class ChooseBoostButton : public BaseButton {
public:
    enum class State { normal = 0, chosen = 1, disabled = 2, needBuy = 3, unlimited = 4 };

    static constexpr float ANIM_DURATION = 0.1f;
    static constexpr int FIRST_TUTORIAL_ID = 12;
    static constexpr int DOUBLE_JET_BOOST_ID = 2;

    // The template's parts, set before LoadBoost.
    struct Parts {
        std::shared_ptr<const Engine::Sprite> normalBackground, chosenBackground, disabledBackground;
        std::shared_ptr<const Engine::Sprite> disabledIcon;
        std::shared_ptr<const Engine::Sprite> chosenBottomBg, normalBottomBg;
        std::shared_ptr<const Engine::Sprite> chosenMark, buyMark;
        // Sprites of the boosts' icons by image path; none keeps the icon.
        std::function<std::shared_ptr<const Engine::Sprite>(const BoostLibItem&)> iconOf;
        Engine::Image* background = nullptr;
        Engine::Image* boostIcon = nullptr;
        Engine::Image* bottomImage = nullptr;
        Engine::Image* countMark = nullptr;
        Engine::CanvasGroup* countCanvasGroup = nullptr;
        Engine::Text* countLabel = nullptr;
        Engine::CanvasGroup* unlimitedGroup = nullptr;
        Engine::Text* timer = nullptr;
        Engine::Image* hint = nullptr;
    };

    // Whether a live event that is ready to show gives a doubled jet (the
    // paints and win-streak garden events); none: no event does.
    static std::function<bool()>& DoubleJetSource();

    ~ChooseBoostButton() override;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Throws std::out_of_range "invalid button index!" outside 0 to 2.
    void LoadBoost(IStartLevelWindow* startLevelWindow, int buttonIndex, const BoostLibItem& boost, bool debugMode,
                   std::shared_ptr<const Match3Core::BaseReplay> replay, LevelType levelType);
    void PrepareForAnimation(float delay);
    void ChangeState();
    void TryChangeState(int boostId);
    void UpdateTimer();
    void UnlimitedDisable();
    void SetDisabledState();
    // Stops following the player's boosts and forgets the boost.
    void Unbind();

    bool IsBoostChosen() const { return _state == State::chosen; }
    bool IsBoostTryBuy() const { return _state == State::needBuy; }
    State GetState() const { return _state; }
    bool WinStreakHasDoubleJet() const { return _winStreakHasDoubleJet; }
    const std::optional<BoostLibItem>& Boost() const { return _boost; }
    bool IsTutorForThisBoostLevel() const { return _isTutorForThisBoostLevel; }

protected:
    void AnimateShow() override;
    void AnimateHide() override;
    void PerformOnClick() override;
    void OnDestroy() override;

private:
    void SetNormalState();
    void SetChosenState();
    void SetUnlimitedState();
    void SetNeedBuyState();
    void SetLockedState();
    void SetReplayState(bool used);
    void SetTutorialState();
    // mark: the sprite of the mark to show; none hides it.
    void SetCount(float alpha, bool label, const std::shared_ptr<const Engine::Sprite>* mark);
    void SetUnlimitedShown(bool shown);
    void RefreshUnlimitedRecord();
    void AddToChosen();
    void RemoveFromChosen();
    int Count() const;

    Parts _parts;
    Engine::SequencePtr _sequence;
    float _animDelay = 0.0f;
    State _state = State::normal;
    IStartLevelWindow* _startLevelWindow = nullptr;
    bool _winStreakHasDoubleJet = false;
    std::optional<BoostLibItem> _boost;
    bool _isTutorForThisBoostLevel = false;
    bool _debugMode = false;
    bool _replayMode = false;
    bool _isSelectedForReplay = false;
    std::optional<BoostData::BoostItem> _unlBoost;
    LevelType _levelType = LevelType::Usual;
    Engine::EventSubscription _countChanged;
    Engine::EventSubscription _tick;
    Engine::EventSubscription _unlimitedDisable;
};

} // namespace Norvellan::Game
