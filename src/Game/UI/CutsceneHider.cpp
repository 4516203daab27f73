/*
 * Drives a curtain's text, animator states and callbacks, then destroys its object after a delay.
 * Load stores the callbacks, so it has to come before Show and Hide for them to run.
 */
#include "Game/UI/CutsceneHider.h"

#include "Animation/Animator.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "Scene/GameObject.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

Engine::Text* CutsceneHider::Label() const
{
    Engine::GameObject* label = GetGameObject().FindInChildren("text", true);
    return label ? label->GetComponent<Engine::Text>() : nullptr;
}

void CutsceneHider::Load(const std::string& text, std::function<void()> onShow, std::function<void()> onHide)
{
    if (Engine::Text* label = Label())
        label->SetText(text);
    _onShow = std::move(onShow);
    _onHide = std::move(onHide);
}

void CutsceneHider::Show()
{
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->Play(SHOW_STATE);
    if (_onShow)
        _onShow();
}

void CutsceneHider::Hide()
{
    if (_hidden)
        return;
    // Raised before the callback, so an onHide that calls Hide again returns at once.
    _hidden = true;
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->Play(HIDE_STATE);
    if (_onHide)
        _onHide();
    // The delayed call holds the object and not this component.
    Engine::GameObject* object = &GetGameObject();
    _destroy = Core::DOVirtualDbg::DelayedCall2("CutsceneHider::Hide", DESTROY_DELAY,
                                                [object] { Engine::Object::Destroy(object); });
}

void CutsceneHider::OnDestroy()
{
    // If the object goes earlier by another way, the pending call must not destroy it a second
    // time.
    if (_destroy)
        _destroy->Kill();
    _destroy.reset();
}

} // namespace Norvellan::Game
