#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Engine {
class Button;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class RateUsWindowLibItem;

// The five stars of a stars ask ("stars/star1" to "star5"): each star's
// button, answering with its index, and its "full" picture, whose scale is
// the star's fill.
class RateUsStarRow {
public:
    static constexpr int STARS = 5;

    void Bind(Engine::Transform& root, const std::function<void(int)>& onClick);
    // None outside 0 to 4.
    Engine::Button* Star(int index) const { return index >= 0 && index < STARS ? _stars[index] : nullptr; }
    Engine::Transform* Fill(int index) const { return index >= 0 && index < STARS ? _full[index] : nullptr; }
    bool IsFilled(int index) const;
    const std::array<Engine::Button*, STARS>& Stars() const { return _stars; }
    const std::array<Engine::Transform*, STARS>& Fills() const { return _full; }

private:
    std::array<Engine::Button*, STARS> _stars{};
    std::array<Engine::Transform*, STARS> _full{};
    std::array<Engine::EventSubscription, STARS> _clicks;
};

// What every rating window shares: the ask's library item, the answer and
// what it leads to (store page, native prompt, support window, thanks,
// in-game review, feedback form), the cancel record, and the chain's done
// callback, run once.
class BaseRateUsWindow : public Window {
public:
    enum class EActionType { Good = 0, Bad = 1 };

    ~BaseRateUsWindow() override;

    // Takes the pending ask's item, or the last one when none is pending.
    virtual void Load(std::function<void()> onDone);
    BaseRateUsWindow& SetNeedToCallback(bool needCloseCallback)
    {
        _needCloseCallback = needCloseCallback;
        return *this;
    }
    // Unanswered and free to close: the ask is stamped as cancelled and the chain goes on.
    void OnCloseTriggered() override;

    bool Answered() const { return _onRateClicked; }
    std::int32_t CurrentRate() const { return _currentRate; }
    const RateUsWindowLibItem* LibItem() const { return _libItem; }

protected:
    void OnRateBtnClick(bool needClose, bool withCallback);
    // _onDone once, then the close.
    void CloseWithCallback();
    void RunDone();
    // The item's store page for the rating: its negative link below
    // goodRatingMinValue, else its positive one; only a store link opens.
    void OpenStoreLink() const;
    // The store's prompt while its limit allows, else the store page.
    bool RequestNative() const;
    void SendRateRecord() const;
    void SendOpenRecord() const;
    // The "open" row and the open-window record of a rating window's load.
    void LogOpened() const;
    // The step's callback goes to another window: this one no longer ends it.
    std::function<void()> HandOnDone();

    std::function<void()> _onDone;
    bool _onRateClicked = false;
    std::int32_t _currentRate = 0;
    const RateUsWindowLibItem* _libItem = nullptr;
    bool _needCloseCallback = true;

private:
    // The step's callback was handed to another window.
    bool _handedOn = false;
    Engine::EventSubscription _closedSubscription;
};

} // namespace Norvellan::Game
