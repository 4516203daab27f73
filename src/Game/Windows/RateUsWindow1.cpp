/*
 * Runs a highlight along five stars, takes one tap as the rating and passes it on once the stars
 * have filled. Load empties the stars and starts the highlight coroutine, which goes on until the
 * window is answered or gone. OnStarClick locks the window, records the rating and builds the fill
 * sequence, whose completion lifts the locks and calls OnRateBtnClick. The coroutine and that
 * completion both check the window's life token before touching it.
 */
#include "Game/Windows/RateUsWindow1.h"

#include "App/Routine.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Tween/Tweens.h"
#include "Ui/Button.h"

#include <string>

namespace Norvellan::Game {

namespace {

// The star lit by the highlight grows a little and settles.
constexpr float RATE_US_HIGHLIGHT_SCALE = 1.18f;

// Sweeps the stars over and over. From the start, star 0 lights at 1.0 s and star 4 at 1.4 s;
// after the last step and the pause, the next sweep begins at 6.5 s.
Engine::Routine RateUsWindow1HighlightRoutine(std::weak_ptr<const Engine::ObjectLife> life, RateUsWindow1* window,
                                              const bool* destroyed)
{
    co_yield Engine::Wait::Seconds(RateUsWindow1::HIGHLIGHT_DELAY);
    while (true) {
        for (int star = 0; star < RateUsWindow1::STARS; ++star) {
            // The order of the tests matters: the flag pointer leads into the window, so it and
            // the window may be read only once the token has shown the object alive. Each wait can
            // outlast the window, hence the test on every step.
            const auto alive = life.lock();
            if (!alive || alive->destroyed || *destroyed || window->Answered())
                co_return;
            window->OnHighlight(star);
            co_yield Engine::Wait::Seconds(RateUsWindow1::HIGHLIGHT_STEP);
        }
        co_yield Engine::Wait::Seconds(RateUsWindow1::HIGHLIGHT_PAUSE);
        const auto alive = life.lock();
        if (!alive || alive->destroyed || *destroyed || window->Answered())
            co_return;
    }
}

} // namespace

RateUsWindow1::~RateUsWindow1()
{
    _destroyed = true;
    if (_highlightRoutine)
        Core::Juggler::StopCoroutine(_highlightRoutine);
    if (_fill)
        _fill->Kill();
}

void RateUsWindow1::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _description = SystemWindowParts::Find<Engine::Text>(root, "description");
    _starRow.Bind(root, [this](int index) { OnStarClick(index); });
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
}

Engine::Button* RateUsWindow1::Star(int index)
{
    Bind();
    return _starRow.Star(index);
}

bool RateUsWindow1::IsStarFilled(int index)
{
    Bind();
    return _starRow.IsFilled(index);
}

void RateUsWindow1::Load(std::function<void()> onDone)
{
    Bind();
    BaseRateUsWindow::Load(std::move(onDone));
    _destroyed = false;
    _highlighted = -1;
    _highlightCount = 0;
    // A fill left from an earlier load would go on scaling the stars that are emptied below.
    if (_fill) {
        _fill->Kill();
        _fill.reset();
    }
    const Locale::WindowsLocale* texts = Locale();
    SystemWindowParts::SetText(_title, texts ? texts->rate.title : std::string("Rate us"));
    SystemWindowParts::SetText(_description, texts ? texts->rate.description : std::string());
    // An empty star is a fill at zero scale; its object stays active.
    for (Engine::Transform* full : _starRow.Fills())
        if (full)
            full->SetLocalScale({0.0f, 0.0f, 1.0f});
    // A highlight cut short can leave a star larger than its normal size.
    for (Engine::Button* star : _starRow.Stars())
        if (star)
            star->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    StartHighlight();
    LogOpened();
}

void RateUsWindow1::StartHighlight()
{
    // Two routines at once would light the stars out of step and count each sweep twice.
    if (_highlightRoutine)
        Core::Juggler::StopCoroutine(_highlightRoutine);
    _highlightRoutine = Core::Juggler::StartCoroutine(RateUsWindow1HighlightRoutine(LifeToken(), this, &_destroyed));
}

void RateUsWindow1::OnHighlight(int index)
{
    _highlighted = index;
    ++_highlightCount;
    if (Engine::Button* star = _starRow.Star(index)) {
        auto grow = Core::DebugTweenShortcutExtensions::DOScaleDbg(&star->GetTransform(), "RateUsWindow1.highlight",
                                                                   RATE_US_HIGHLIGHT_SCALE, HIGHLIGHT_STEP);
        // Two yoyo loops take the star up in 0.1 s and back in another 0.1 s, so it settles while
        // the next one grows.
        grow->SetLoops(2, Engine::ELoopType::Yoyo);
    }
}

void RateUsWindow1::OnStarClick(int index)
{
    if (_onRateClicked || index < 0 || index >= STARS)
        return;
    LockInteraction();
    LockHiderClick();
    _onRateClicked = true;
    // Stars count from 0 and rates from 1: a tap on the third star, index 2, is a rate of 3.
    _currentRate = index + 1;
    SendRateRecord();
    _fill = Engine::Tweens::NewSequence();
    for (Engine::Transform* full : _starRow.Fills())
        if (full)
            _fill->Insert(0.0f, Core::DebugTweenShortcutExtensions::DOScaleDbg(full, "RateUsWindow1.empty", 0.0f,
                                                                               EMPTY_DURATION));
    // The starts are staggered: a tap on the fourth star, index 3, starts fills at 0, 0.05, 0.10
    // and 0.15 s, and the last ends at 0.65 s.
    for (int i = 0; i <= index; ++i)
        if (Engine::Transform* full = _starRow.Fill(i))
            _fill->Insert(FILL_STEP * static_cast<float>(i), Core::DebugTweenShortcutExtensions::DOScaleDbg(
                                                                 full, "RateUsWindow1.fill", 1.0f, FILL_DURATION));
    _fill->OnComplete([this, life = LifeToken()] {
        const auto alive = life.lock();
        if (!alive || alive->destroyed)
            return;
        _fill.reset();
        AllowInteraction();
        AllowHiderClick();
        // Five stars pass true as the second argument; a lower rate does so only when
        // _needCloseCallback is set.
        OnRateBtnClick(true, _currentRate > 4 || _needCloseCallback);
    });
}

void RateUsWindow1::ClearOnDestroy(bool restart)
{
    _destroyed = true;
    if (_highlightRoutine)
        Core::Juggler::StopCoroutine(_highlightRoutine);
    if (_fill) {
        _fill->Kill();
        _fill.reset();
    }
    BaseRateUsWindow::ClearOnDestroy(restart);
}

} // namespace Norvellan::Game
