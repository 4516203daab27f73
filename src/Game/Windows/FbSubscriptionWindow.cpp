/*
 * Runs the invitation from its slide-in to the social sign-in. FindParts looks the parts up once;
 * Load fills them, clears what an earlier showing left behind, attaches the button and starts the
 * character's slide and the stars. WaitForStar re-arms itself until the window closes. Close,
 * ClearOnDestroy and OnDestroy all go through Clear, so no tween or listener outlives the showing.
 */
#include "Game/Windows/FbSubscriptionWindow.h"

#include "Animation/Animator.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Core/Random.h"
#include "Game/Social/SocialSignInFlow.h"
#include "Game/Windows/FbSubscriptionSuccessWindow.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Tween/Sequence.h"
#include "Tween/Tweens.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

FbSubscriptionWindow::~FbSubscriptionWindow() = default;

void FbSubscriptionWindow::FindParts()
{
    // Load and AttachListeners both come here; the flag keeps the star list from being built again
    // on each call.
    if (_partsFound)
        return;
    _partsFound = true;
    Bind();
    Engine::Transform& root = GetTransform();
    _mark1 = SystemWindowParts::Find<Engine::Text>(root, "mark1");
    _mark2 = SystemWindowParts::Find<Engine::Text>(root, "mark2");
    _mark3 = SystemWindowParts::Find<Engine::Text>(root, "mark3");
    _okBtn = SystemWindowParts::Find<Engine::Button>(root, OK_BUTTON);
    _okBtnReward = SystemWindowParts::Find<Engine::Text>(root, "reward");
    _charTransform = dynamic_cast<Engine::RectTransform*>(root.Find("character"));
    _starsAnim.clear();
    if (Engine::Transform* stars = root.Find("stars"))
        for (int i = 0; i < stars->ChildCount(); ++i)
            if (auto* animator = stars->GetChild(i)->GetGameObject().GetComponent<Engine::Animator>())
                _starsAnim.push_back(animator);
}

void FbSubscriptionWindow::Load()
{
    FindParts();
    if (const Game::Locale::WindowsLocale* texts = Locale()) {
        const Game::Locale::FbSubscription& locale = texts->fbSubscription;
        SetTexts(locale.title, locale.description, nullptr);
        SystemWindowParts::SetText(_mark1, locale.mark1);
        SystemWindowParts::SetText(_mark2, locale.mark2);
        SystemWindowParts::SetText(_mark3, locale.mark3);
        SystemWindowParts::SetLabel(_okBtn, locale.btnLabel);
    }
    SystemWindowParts::SetText(_okBtnReward, std::to_string(FbSubscriptionSuccessWindow::FbRewardAmount()));
    // The object may be shown again, so the tweens and listeners of the last showing go first and
    // none is doubled.
    Clear();
    AttachListeners();
    if (_charTransform)
        _charTween = Core::DebugTweenShortcutExtensions::DOAnchorPosXDbg(_charTransform, "FbSubscriptionWindow::Load",
                                                                         CHARACTER_SHOWN_X, 0.6f);
    WaitForStar();
}

void FbSubscriptionWindow::WaitForStar()
{
    // A single delayed call that re-arms itself: with a delay of 3 s a star shines at 3, 6, 9 s
    // and so on. The handle is replaced at each step, so Clear kills the call now pending.
    _starsTween = Engine::Tweens::DelayedCall(
        STAR_DELAY,
        [self = Engine::Ref<FbSubscriptionWindow>(this)] {
            // The window may be gone before the delay ends, hence the reference. A closing window
            // ends the chain by not arming the next call.
            FbSubscriptionWindow* window = self.Get();
            if (!window || window->IsClosingOrClosed())
                return;
            if (!window->_starsAnim.empty()) {
                const int star = Engine::Random::Range(0, static_cast<int>(window->_starsAnim.size()));
                window->_starsAnim[static_cast<std::size_t>(star)]->Play(STAR_STATE);
            }
            window->WaitForStar();
        },
        true);
}

void FbSubscriptionWindow::ReloadContent()
{
    AttachListeners();
    NoticeWindow::ReloadContent();
}

void FbSubscriptionWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    FindParts();
    ListenClick(_okBtn, [this] { OnOk(); });
}

void FbSubscriptionWindow::Clear()
{
    DetachListeners();
    // The field is emptied together with the kill, so a later Clear finds nothing to kill.
    if (_charTween)
        std::exchange(_charTween, nullptr)->Kill();
    if (_starsTween)
        std::exchange(_starsTween, nullptr)->Kill();
}

void FbSubscriptionWindow::ClearOnDestroy(bool restart)
{
    Clear();
    NoticeWindow::ClearOnDestroy(restart);
}

void FbSubscriptionWindow::OnDestroy()
{
    Clear();
    NoticeWindow::OnDestroy();
}

void FbSubscriptionWindow::Close()
{
    if (IsClosingOrClosed())
        return;
    NoticeWindow::Close();
    // Clear comes before the slide-out: it kills a slide-in still running, which would pull the
    // character the other way, and it empties the field for the new tween.
    Clear();
    if (_charTransform)
        _charTween = Core::DebugTweenShortcutExtensions::DOAnchorPosXDbg(_charTransform, "FbSubscriptionWindow::Close",
                                                                         CHARACTER_HIDDEN_X, 0.3f);
}

void FbSubscriptionWindow::OnOk()
{
    ActAndClose([] {
        SocialSignInFlow::Options options;
        options.invitation = true;
        SocialSignInFlow::Start(std::move(options));
    });
}

std::string FbSubscriptionWindow::RewardText() const { return SystemWindowParts::TextOf(_okBtnReward); }

} // namespace Norvellan::Game
