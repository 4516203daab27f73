/*
 * Moves and fades the parts of the live events' windows between their start and finish points,
 * through a few null-tolerant helpers that the window classes share. Where a class has a Prepare,
 * it must run before Show, because that Show only starts tweens from wherever the parts stand. The
 * classes without one, for the start-event window and the leaderboard, snap their parts to the
 * start point inside Show. Hide sends the parts back to the start points from their current
 * places. Only the start-event window keeps its tweens so that they can be killed.
 */
#include "Game/UI/Transitions/EventWindowTransitions.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Core/Quaternion.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/Transform.h"
#include "Tween/Ease.h"
#include "Ui/CanvasGroup.h"

#include <string>

namespace Norvellan::Game {

namespace {

using EventWindowTweens = Core::DebugTweenShortcutExtensions;

// Puts a part at a point; with the identity rotation it also straightens it.
void EventWindowPlace(Engine::Transform* part, const Engine::Transform* point, bool identityRotation)
{
    // Either one missing leaves the part untouched, so a layout may omit parts or points.
    if (!part || !point)
        return;
    part->SetPosition(point->Position());
    if (identityRotation)
        part->SetRotation(Engine::Quaternion::Identity());
}

// A move to the point where it stands now, with that ease (none: the default).
Engine::TweenerPtr<Engine::Vector3> EventWindowMove(Engine::Transform* part, const Engine::Transform* point,
                                                    const std::string& tag, const Engine::EEase* ease)
{
    // Returns null when there is nothing to move, so a caller that keeps the result must check it
    // before use. The starting position is not passed in: the part leaves from where it stands,
    // which is why a snap to the start has to come before this call.
    if (!part || !point)
        return nullptr;
    auto tween = EventWindowTweens::DOMoveDbg(part, tag, point->Position(), EventWindowTransition::MOVE_SECONDS);
    if (ease)
        tween->SetEase(*ease);
    return tween;
}

// Lets callers name an ease directly. Passing nullptr instead picks the overload above, since
// nullptr converts to a pointer but not to an enum, and the tween then keeps its default ease. The
// address of the parameter is enough, because the ease is read before the call returns.
Engine::TweenerPtr<Engine::Vector3> EventWindowMove(Engine::Transform* part, const Engine::Transform* point,
                                                    const std::string& tag, Engine::EEase ease)
{
    return EventWindowMove(part, point, tag, &ease);
}

// Gives only the target alpha, so a fade begins at the group's current one. From 0, as Prepare
// leaves it, to 1 takes FADE_SECONDS, the same 0.5 s as a move, so fades and moves started
// together end together.
void EventWindowFade(Engine::CanvasGroup* group, const std::string& tag, float alpha)
{
    if (group)
        EventWindowTweens::DOFadeDbg(group, tag, alpha, EventWindowTransition::FADE_SECONDS);
}

// Maps a state name to the matching call: "set" prepares, "on" shows, and every other name hides,
// so a misspelt state ends up as a hide. The name is also passed on as the clip to play.
void EventWindowHead(UiTransition* head, const char* state)
{
    if (!head)
        return;
    // Made a string so that the comparisons below test the text and not the pointers.
    const std::string name = state;
    if (name == "set")
        head->Prepare(name);
    else if (name == "on")
        head->Show(name);
    else
        head->Hide(name);
}

// The Out eases are for arriving: fast at first, slowing into the finish point. The In eases
// mirror them for leaving. The Back pair also overshoots: OutBack runs past the finish and settles
// back, and InBack draws back a little before it goes.
constexpr Engine::EEase EventWindowOutExpo = Engine::EEase::OutExpo;
constexpr Engine::EEase EventWindowInExpo = Engine::EEase::InExpo;
constexpr Engine::EEase EventWindowOutBack = Engine::EEase::OutBack;
constexpr Engine::EEase EventWindowInBack = Engine::EEase::InBack;

} // namespace

// Sets the whole starting picture without a tween. Show relies on it: without this call the parts
// would move from wherever the layout or the last hide left them, and the bubble would fade from
// its current alpha.
void MysteryCaseMainWindowTransition::Prepare()
{
    EventWindowHead(_parts.headTransition, "set");
    EventWindowPlace(_parts.doggy, _parts.doggyStart, true);
    if (_parts.bubble)
        _parts.bubble->SetAlpha(0.0f);
    EventWindowPlace(_parts.rewardsPanel, _parts.rewardsPanelStart, true);
    // Only the position is taken from the point; the progress panel keeps its own rotation, unlike
    // the two parts above.
    EventWindowPlace(_parts.progressPanel, _parts.progressPanelStart, false);
}

// Starts everything at once and returns without waiting. Characters arrive with OutExpo and panels
// with OutBack, a pairing the other windows here follow too, with In eases on the way out.
void MysteryCaseMainWindowTransition::Show()
{
    EventWindowHead(_parts.headTransition, "on");
    EventWindowMove(_parts.doggy, _parts.doggyFinish, "MysteryCaseMainWindowTransition::Show(1)", EventWindowOutExpo);
    EventWindowFade(_parts.bubble, "MysteryCaseMainWindowTransition::Show", 1.0f);
    EventWindowMove(_parts.rewardsPanel, _parts.rewardsPanelFinish, "MysteryCaseMainWindowTransition::Show(2)",
                    EventWindowOutBack);
    EventWindowMove(_parts.progressPanel, _parts.progressPanelFinish, "MysteryCaseMainWindowTransition::Show(3)",
                    EventWindowOutBack);
}

// Goes back to the same start points that Prepare uses, so a finished hide leaves the moved parts
// placed for another show.
void MysteryCaseMainWindowTransition::Hide()
{
    EventWindowHead(_parts.headTransition, "off");
    EventWindowMove(_parts.doggy, _parts.doggyStart, "MysteryCaseMainWindowTransition::Hide(1)", EventWindowInExpo);
    EventWindowFade(_parts.bubble, "MysteryCaseMainWindowTransition::Hide", 0.0f);
    EventWindowMove(_parts.rewardsPanel, _parts.rewardsPanelStart, "MysteryCaseMainWindowTransition::Hide(2)",
                    EventWindowInBack);
    EventWindowMove(_parts.progressPanel, _parts.progressPanelStart, "MysteryCaseMainWindowTransition::Hide(3)",
                    EventWindowInBack);
}

// The same scheme as the main window, with one character, one panel and no bubble to fade.
void MysteryCaseBillsWindowTransition::Prepare()
{
    EventWindowHead(_parts.headTransition, "set");
    EventWindowPlace(_parts.tolvin, _parts.tolvinStart, true);
    EventWindowPlace(_parts.progressPanel, _parts.progressPanelStart, false);
}

void MysteryCaseBillsWindowTransition::Show()
{
    EventWindowHead(_parts.headTransition, "on");
    EventWindowMove(_parts.tolvin, _parts.tolvinFinish, "MysteryCaseBillsWindowTransition::Show", EventWindowOutExpo);
    EventWindowMove(_parts.progressPanel, _parts.progressPanelFinish, "MysteryCaseBillsWindowTransition::Show",
                    EventWindowOutBack);
}

void MysteryCaseBillsWindowTransition::Hide()
{
    EventWindowHead(_parts.headTransition, "off");
    EventWindowMove(_parts.tolvin, _parts.tolvinStart, "MysteryCaseBillsWindowTransition::Hide", EventWindowInExpo);
    EventWindowMove(_parts.progressPanel, _parts.progressPanelStart, "MysteryCaseBillsWindowTransition::Hide",
                    EventWindowInBack);
}

// The smallest of the prepared windows: the head and one character, straightened and put at its
// start point.
void MysteryCaseQuitWindowTransition::Prepare()
{
    EventWindowHead(_parts.headTransition, "set");
    EventWindowPlace(_parts.doggy, _parts.doggyStart, true);
}

void MysteryCaseQuitWindowTransition::Show()
{
    EventWindowHead(_parts.headTransition, "on");
    EventWindowMove(_parts.doggy, _parts.doggyFinish, "MysteryCaseQuitWindowTransition::Show", EventWindowOutExpo);
}

void MysteryCaseQuitWindowTransition::Hide()
{
    EventWindowHead(_parts.headTransition, "off");
    EventWindowMove(_parts.doggy, _parts.doggyStart, "MysteryCaseQuitWindowTransition::Hide", EventWindowInExpo);
}

// Null is normal here: nothing has been shown yet, the last tween was already killed, or a part
// was missing and no move was made. Dropping the pointer afterwards makes a second call do nothing
// and TweenShow() return null.
void MysteryCaseStartEventWindowTransition::KillTweenShow()
{
    if (_tweenShow)
        _tweenShow->Kill();
    _tweenShow.reset();
}

void MysteryCaseStartEventWindowTransition::KillTweenHide()
{
    if (_tweenHide)
        _tweenHide->Kill();
    _tweenHide.reset();
}

// Stops both moves so that neither goes on writing to the character's transform once the window is
// being destroyed. It may be called more than once.
void MysteryCaseStartEventWindowTransition::Dispose()
{
    KillTweenShow();
    KillTweenHide();
}

void MysteryCaseStartEventWindowTransition::Show()
{
    // Has to come before the snap below: a show still running would go on writing its own
    // positions and pull the character away from the start point.
    KillTweenShow();
    EventWindowHead(_parts.headTransition, "on");
    // Takes the place of a Prepare, so each show walks in from the start point, even straight
    // after an earlier one.
    EventWindowPlace(_parts.doggy, _parts.doggyStart, true);
    _tweenShow = EventWindowMove(_parts.doggy, _parts.doggyFinish, "MysteryCaseStartEventWindowTransition::Show",
                                 EventWindowOutExpo);
}

// Does not snap first, so the character leaves from where it stands, even partway through its
// entrance.
void MysteryCaseStartEventWindowTransition::Hide()
{
    KillTweenHide();
    EventWindowHead(_parts.headTransition, "off");
    _tweenHide = EventWindowMove(_parts.doggy, _parts.doggyStart, "MysteryCaseStartEventWindowTransition::Hide",
                                 EventWindowInExpo);
}

// Hides both backgrounds by alpha and puts the three moving parts at their start points, so that
// Show has only tweens to start.
void WinstreakGardenWindowTransition::Prepare()
{
    EventWindowHead(_parts.headTransition, "set");
    if (_parts.quillmereBG)
        _parts.quillmereBG->SetAlpha(0.0f);
    if (_parts.clumbaBG)
        _parts.clumbaBG->SetAlpha(0.0f);
    EventWindowPlace(_parts.quenna, _parts.quennaStart, true);
    EventWindowPlace(_parts.leftPanel, _parts.leftPanelStart, true);
    EventWindowPlace(_parts.button, _parts.buttonStart, true);
}

void WinstreakGardenWindowTransition::Show()
{
    EventWindowHead(_parts.headTransition, "on");
    EventWindowFade(_parts.quillmereBG, "WinstreakGardenWindowTransition::Show(1)", 1.0f);
    EventWindowFade(_parts.clumbaBG, "WinstreakGardenWindowTransition::Show(2)", 1.0f);
    EventWindowMove(_parts.quenna, _parts.quennaFinish, "WinstreakGardenWindowTransition::Show(3)", EventWindowOutExpo);
    // The left panel is the one part here with no ease of its own: nullptr leaves the tween's
    // default, and Hide does the same.
    EventWindowMove(_parts.leftPanel, _parts.leftPanelFinish, "WinstreakGardenWindowTransition::Show(4)", nullptr);
    EventWindowMove(_parts.button, _parts.buttonFinish, "WinstreakGardenWindowTransition::Show(5)", EventWindowOutBack);
}

void WinstreakGardenWindowTransition::Hide()
{
    EventWindowHead(_parts.headTransition, "off");
    EventWindowFade(_parts.quillmereBG, "WinstreakGardenWindowTransition::Hide(1)", 0.0f);
    EventWindowFade(_parts.clumbaBG, "WinstreakGardenWindowTransition::Hide(2)", 0.0f);
    EventWindowMove(_parts.quenna, _parts.quennaStart, "WinstreakGardenWindowTransition::Hide(3)", EventWindowInExpo);
    EventWindowMove(_parts.leftPanel, _parts.leftPanelStart, "WinstreakGardenWindowTransition::Hide(4)", nullptr);
    EventWindowMove(_parts.button, _parts.buttonStart, "WinstreakGardenWindowTransition::Hide(5)", EventWindowInBack);
}

// Each character is snapped before its move is created, since the move starts from the current
// position. A missing character is skipped without affecting the other.
void HiverLeaderboardWindowTransition::Show()
{
    EventWindowPlace(_garvo.target, _garvo.startTransform, true);
    EventWindowMove(_garvo.target, _garvo.finishTransform, "HiverLeaderboardWindowTransition_garvo::Show",
                    EventWindowOutExpo);
    EventWindowPlace(_dog.target, _dog.startTransform, true);
    EventWindowMove(_dog.target, _dog.finishTransform, "HiverLeaderboardWindowTransition_dog::Show", EventWindowOutExpo);
}

// Only the moves back are needed, because the next Show snaps both characters to the start anyway.
void HiverLeaderboardWindowTransition::Hide()
{
    EventWindowMove(_garvo.target, _garvo.startTransform, "HiverLeaderboardWindowTransition_garvo::Hide",
                    EventWindowInExpo);
    EventWindowMove(_dog.target, _dog.startTransform, "HiverLeaderboardWindowTransition_dog::Hide", EventWindowInExpo);
}

} // namespace Norvellan::Game
