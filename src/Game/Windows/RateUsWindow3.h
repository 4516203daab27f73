/*
 * Declares a star rating window on top of BaseRateUsWindow, with separate routine handles for an
 * idle cycle and a fill. The per-star steps those routines use are public, each taking a star
 * index, and the timing constants sit beside them. Binding, idling and particles stay private
 * behind the load, reload and close overrides.
 */
#pragma once

#include "App/RoutineHandle.h"
#include "Game/Windows/BaseRateUsWindow.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The stars ask with the item's gift in view: five stars earn the gift,
// saved at once and handed out once the window has closed.
class RateUsWindow3 : public BaseRateUsWindow {
public:
    static constexpr const char* PREFAB = "RateUsWindow_3";
    // Taken from the star row itself, so the window and RateUsStarRow cannot disagree on how many
    // stars there are.
    static constexpr int STARS = RateUsStarRow::STARS;
    static constexpr float IDLE_WAIT = 0.5f;
    static constexpr float ON_STEP = 0.08f;
    static constexpr float UP_STEP = 0.09f;
    static constexpr float OFF_STEP = 0.15f;
    static constexpr float OFF_REST = 1.5f;
    static constexpr float HIGHLIGHT_STEP = 0.1f;
    static constexpr float HIGHLIGHT_PAUSE = 3.0f;
    static constexpr float DROP_FADE = 0.25f;

    ~RateUsWindow3() override;

    void Load(std::function<void()> onDone) override;
    void OnCloseTriggered() override;
    void ClearOnDestroy(bool restart) override;

    void OnStarClick(int index);
    Engine::Button* Star(int index);
    bool IsStarOn(int index);
    bool IdleAnimationPlaying() const { return _animationPlaying; }
    bool ParticlesOn() const;

    // The idle cycle's and the fill's steps.
    void SetStar(int index, bool on);
    void BounceStar(int index);
    void HighlightStar(int index);
    // Clears only the flag that IdleAnimationPlaying() reports; _idleRoutine is not touched here.
    void EndIdleAnimation() { _animationPlaying = false; }
    void AfterFill();

protected:
    void PrepareContent() override;
    void ReloadContent() override;
    void PerformClosed() override;

private:
    void Bind();
    void StartIdle();
    void StopRoutines();
    void SetParticles(bool on);

    bool _bound = false;
    bool _destroyed = false;
    bool _animationPlaying = false;
    bool _needSendClickCallbackOnClose = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _description = nullptr;
    Engine::GameObject* _backRays = nullptr;
    Engine::GameObject* _particles = nullptr;
    Engine::Image* _dropPicture = nullptr;
    // Held by value, so the row lives exactly as long as the window that uses it.
    RateUsStarRow _starRow;
    Engine::RoutineHandle _idleRoutine;
    Engine::RoutineHandle _fillRoutine;
};

} // namespace Norvellan::Game
