/*
 * Runs the star rating with an opening animation and, for five stars, a reward that is applied
 * before the window closes and given after. PrepareContent and ReloadContent start the idle
 * routine; a tap replaces it with the fill routine, which ends in AfterFill. A rate under five
 * goes straight on to OnRateBtnClick, while five stars with drops close the window and leave the
 * rest to PerformClosed, through _needSendClickCallbackOnClose. Both routines check the life token
 * after their waits, before they touch the window again.
 */
#include "Game/Windows/RateUsWindow3.h"

#include "App/Routine.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Player.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Tween/Tweens.h"
#include "Ui/Button.h"

namespace Norvellan::Game {

namespace {

constexpr float RATE_US_WINDOW3_BOUNCE = 1.15f;

// The token is tested first, because the window pointer may be followed only while the object
// lives. An answer counts as gone too, which ends the idle routine for either reason.
bool RateUsWindow3Gone(const std::weak_ptr<const Engine::ObjectLife>& life, const RateUsWindow3* window)
{
    const auto alive = life.lock();
    return !alive || alive->destroyed || window->Answered();
}

// Stars on, stars up, stars off from the last, then the lighting that runs
// until the player answers.
Engine::Routine RateUsWindow3IdleRoutine(std::weak_ptr<const Engine::ObjectLife> life, RateUsWindow3* window)
{
    co_yield Engine::Wait::Seconds(RateUsWindow3::IDLE_WAIT);
    for (int star = 0; star < RateUsWindow3::STARS; ++star) {
        if (RateUsWindow3Gone(life, window))
            co_return;
        window->SetStar(star, true);
        co_yield Engine::Wait::Seconds(RateUsWindow3::ON_STEP);
    }
    co_yield Engine::Wait::Seconds(RateUsWindow3::IDLE_WAIT);
    for (int star = 0; star < RateUsWindow3::STARS; ++star) {
        if (RateUsWindow3Gone(life, window))
            co_return;
        window->BounceStar(star);
        co_yield Engine::Wait::Seconds(RateUsWindow3::UP_STEP);
    }
    co_yield Engine::Wait::Seconds(RateUsWindow3::IDLE_WAIT);
    for (int star = RateUsWindow3::STARS - 1; star >= 0; --star) {
        if (RateUsWindow3Gone(life, window))
            co_return;
        window->SetStar(star, false);
        co_yield Engine::Wait::Seconds(RateUsWindow3::OFF_STEP);
    }
    // The loop tests before each star and then waits, so the wait after the last star needs a test
    // of its own.
    if (RateUsWindow3Gone(life, window))
        co_return;
    window->EndIdleAnimation();
    co_yield Engine::Wait::Seconds(RateUsWindow3::OFF_REST);
    while (true) {
        for (int star = 0; star < RateUsWindow3::STARS; ++star) {
            if (RateUsWindow3Gone(life, window))
                co_return;
            window->HighlightStar(star);
            co_yield Engine::Wait::Seconds(RateUsWindow3::HIGHLIGHT_STEP);
        }
        co_yield Engine::Wait::Seconds(RateUsWindow3::HIGHLIGHT_PAUSE);
    }
}

// Lights the first stars one ON_STEP apart, then calls AfterFill: a rating of 3 turns on stars 0,
// 1 and 2. It tests the life alone and not RateUsWindow3Gone, which would also stop it on an
// answer, the very thing it is here to carry through.
Engine::Routine RateUsWindow3FillRoutine(std::weak_ptr<const Engine::ObjectLife> life, RateUsWindow3* window,
                                         int rating)
{
    // The idle animation can be caught with stars on beyond the chosen rate, so all go off before
    // the fill begins.
    if (window->IdleAnimationPlaying())
        for (int star = 0; star < RateUsWindow3::STARS; ++star)
            window->SetStar(star, false);
    for (int star = 0; star < rating; ++star) {
        const auto alive = life.lock();
        if (!alive || alive->destroyed)
            co_return;
        window->SetStar(star, true);
        co_yield Engine::Wait::Seconds(RateUsWindow3::ON_STEP);
    }
    const auto alive = life.lock();
    if (alive && !alive->destroyed)
        window->AfterFill();
}

// Null without a player, and also when the player has no such controller, so the callers test the
// result.
RateUsController* RateUsWindow3Controller()
{
    Player* player = Player::Instance();
    return player ? player->RateUs.get() : nullptr;
}

} // namespace

RateUsWindow3::~RateUsWindow3()
{
    _destroyed = true;
    StopRoutines();
    if (_dropPicture)
        Engine::Tweens::Kill(_dropPicture);
}

void RateUsWindow3::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _description = SystemWindowParts::Find<Engine::Text>(root, "description");
    _backRays = SystemWindowParts::FindObject(root, "backRays");
    _particles = SystemWindowParts::FindObject(root, "particles");
    _dropPicture = SystemWindowParts::Find<Engine::Image>(root, "dropPicture");
    _starRow.Bind(root, [this](int index) { OnStarClick(index); });
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
}

Engine::Button* RateUsWindow3::Star(int index)
{
    Bind();
    return _starRow.Star(index);
}

bool RateUsWindow3::IsStarOn(int index)
{
    Bind();
    return _starRow.IsFilled(index);
}

bool RateUsWindow3::ParticlesOn() const { return _particles && _particles->ActiveSelf(); }

// The prefab may lack either part. ParticlesOn looks at the particles alone.
void RateUsWindow3::SetParticles(bool on)
{
    if (_particles)
        _particles->SetActive(on);
    if (_backRays)
        _backRays->SetActive(on);
}

void RateUsWindow3::Load(std::function<void()> onDone)
{
    Bind();
    BaseRateUsWindow::Load(std::move(onDone));
    _destroyed = false;
    // Left set from an earlier opening, it would make the next close give a reward nobody rated
    // for.
    _needSendClickCallbackOnClose = false;
    SetParticles(true);
    if (_dropPicture) {
        // Killed first, or a fade still running would pull the alpha down again from the 1 set
        // here.
        Engine::Tweens::Kill(_dropPicture);
        Engine::Color color = _dropPicture->GetColor();
        color.a = 1.0f;
        _dropPicture->SetColor(color);
    }
    if (const Locale::WindowsLocale* texts = Locale()) {
        SystemWindowParts::SetText(_title, texts->rate.title);
        SystemWindowParts::SetText(_description, texts->rateWithDrop.description);
    }
    _animationPlaying = true;
    LogOpened();
}

void RateUsWindow3::PrepareContent()
{
    BaseRateUsWindow::PrepareContent();
    StartIdle();
}

void RateUsWindow3::ReloadContent()
{
    BaseRateUsWindow::ReloadContent();
    StartIdle();
}

// Starts over from empty stars and replaces a routine that is already there, so a prepare followed
// by a reload leaves one animation running and not two.
void RateUsWindow3::StartIdle()
{
    for (Engine::Transform* full : _starRow.Fills())
        if (full) {
            // A tween still running would write over the zero scale set next.
            Engine::Tweens::Kill(full);
            full->SetLocalScale({0.0f, 0.0f, 1.0f});
        }
    if (_idleRoutine)
        Core::Juggler::StopCoroutine(_idleRoutine);
    _idleRoutine = Core::Juggler::StartCoroutine(RateUsWindow3IdleRoutine(LifeToken(), this));
}

void RateUsWindow3::StopRoutines()
{
    if (_idleRoutine)
        Core::Juggler::StopCoroutine(_idleRoutine);
    if (_fillRoutine)
        Core::Juggler::StopCoroutine(_fillRoutine);
    // Emptied handles make a second call harmless: ClearOnDestroy and the destructor both come
    // through here.
    _idleRoutine = {};
    _fillRoutine = {};
}

void RateUsWindow3::SetStar(int index, bool on)
{
    Engine::Transform* full = _starRow.Fill(index);
    if (!full)
        return;
    // The new tween replaces the old one; a star told to go on and then off would otherwise have
    // two tweens pulling at the same scale.
    Engine::Tweens::Kill(full);
    Core::DebugTweenShortcutExtensions::DOScaleDbg(full, on ? "RateUsWindow3.on" : "RateUsWindow3.off",
                                                   on ? 1.0f : 0.0f, on ? ON_STEP : OFF_STEP);
}

void RateUsWindow3::BounceStar(int index)
{
    // Scales the star's button, while SetStar scales its fill, so killing a fill's tweens does not
    // name the bounce as a target. Two yoyo loops take the button to 1.15 and back to the scale it
    // started from.
    if (Engine::Button* star = _starRow.Star(index)) {
        auto up = Core::DebugTweenShortcutExtensions::DOScaleDbg(&star->GetTransform(), "RateUsWindow3.up",
                                                                 RATE_US_WINDOW3_BOUNCE, UP_STEP);
        up->SetLoops(2, Engine::ELoopType::Yoyo);
    }
}

void RateUsWindow3::HighlightStar(int index) { BounceStar(index); }

void RateUsWindow3::OnStarClick(int index)
{
    if (_onRateClicked || index < 0 || index >= STARS)
        return;
    // Both locks are lifted in AfterFill, which the fill routine reaches only if the window
    // outlives the fill.
    LockInteraction();
    LockHiderClick();
    _onRateClicked = true;
    _currentRate = index + 1;
    SendRateRecord();
    // Stopped before the fill starts, or both routines would be setting the same stars.
    if (_idleRoutine)
        Core::Juggler::StopCoroutine(_idleRoutine);
    _idleRoutine = {};
    _fillRoutine = Core::Juggler::StartCoroutine(RateUsWindow3FillRoutine(LifeToken(), this, _currentRate));
}

void RateUsWindow3::AfterFill()
{
    // The fill routine is on its last step and is the caller here. With the handle dropped, a
    // StopRoutines reached through the calls below does not try to stop the routine that is
    // running them.
    _fillRoutine = {};
    AllowInteraction();
    AllowHiderClick();
    // Rates 1 to 4 carry no reward and go on at once, without waiting for the close.
    if (_currentRate < 5) {
        OnRateBtnClick(true, true);
        return;
    }
    if (_libItem && !_libItem->GetDrops().IsEmpty()) {
        // Saved now, handed out after the close: a kill in between loses nothing.
        if (RateUsController* rateUs = RateUsWindow3Controller())
            rateUs->ApplyReward(_libItem->id);
        if (_dropPicture)
            Core::DebugTweenShortcutExtensions::DOFadeDbg(_dropPicture, "RateUsWindow3.drop", 0.0f, DROP_FADE);
        SetParticles(false);
        // Set before Close, so PerformClosed finds it even if the close finishes within the call.
        _needSendClickCallbackOnClose = true;
        Close();
        return;
    }
    // Five stars with no library item, or with empty drops, leave nothing to give: no reward is
    // applied and PerformClosed has nothing to add.
    Core::Debug::LogError("RateUsWindow3 OnRateBtnClick error: libItem or drop is null");
    CloseWithCallback();
    OnRateBtnClick(false, false);
}

void RateUsWindow3::PerformClosed()
{
    BaseRateUsWindow::PerformClosed();
    if (!_needSendClickCallbackOnClose)
        return;
    // Cleared before the calls below, so a close they lead to cannot give the reward a second
    // time.
    _needSendClickCallbackOnClose = false;
    OnRateBtnClick(false, false);
    // The callback goes one way only: to the controller along with the reward, or, without a
    // controller, straight to a call here, so the opener still hears that the window is done.
    std::function<void()> onDone = HandOnDone();
    if (RateUsController* rateUs = RateUsWindow3Controller())
        rateUs->GiveReward(std::move(onDone));
    else if (onDone)
        onDone();
}

void RateUsWindow3::OnCloseTriggered()
{
    // A trigger the window cannot take yet (or any more) leaves its effects be.
    if (ClosedByTriggered() && !IsClosingOrClosed())
        SetParticles(false);
    // Reached on every trigger; the test above decides about the effects alone.
    BaseRateUsWindow::OnCloseTriggered();
}

void RateUsWindow3::ClearOnDestroy(bool restart)
{
    _destroyed = true;
    StopRoutines();
    // These tweens belong to the fill transforms, so stopping the routines does not end them.
    for (Engine::Transform* full : _starRow.Fills())
        if (full)
            Engine::Tweens::Kill(full);
    if (_dropPicture)
        Engine::Tweens::Kill(_dropPicture);
    BaseRateUsWindow::ClearOnDestroy(restart);
}

} // namespace Norvellan::Game
