/*
 * Fades one full-screen image between alpha 0 and 1 to cover and reveal the screen. Attach or
 * CreatePlain prepares the object, transparent and inactive; CloseAll activates it and fades in,
 * OpenAll fades out and deactivates it. Both go through Fade, which holds the single tween, so a
 * new fade replaces one still running. The state is Closing or Opening during a fade and None
 * after it, so it does not tell a covered screen from an open one.
 */
#include "Game/UI/Overlays/LoaderOverlayFade.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/UI/Overlays/ArchOverlay.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweener.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

LoaderOverlayFade* LoaderOverlayFade::Attach(Engine::GameObject& root)
{
    auto* curtain = root.AddComponent<LoaderOverlayFade>();
    if (Engine::Transform* back = root.GetTransform().Find("back"))
        curtain->_back = back->GetGameObject().GetComponent<Engine::Image>();
    if (curtain->_back) {
        Engine::Color color = curtain->_back->GetColor();
        color.a = 0.0f;
        curtain->_back->SetColor(color);
    }
    root.SetActive(false);
    return curtain;
}

LoaderOverlayFade* LoaderOverlayFade::CreatePlain(Engine::Transform& layer)
{
    auto stretched = [](Engine::GameObject& object) {
        auto* rect = object.GetComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    };
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>(PREFAB, &layer);
    stretched(*root);
    // Attach looks the picture up by this name, so the two must match.
    Engine::GameObject* back = Engine::GameObject::CreateWith<Engine::RectTransform>("back", &root->GetTransform());
    stretched(*back);
    // Only the tint lasts: Attach then takes the alpha from 1 to 0, so that the first fade starts
    // transparent.
    back->AddComponent<Engine::Image>()->SetColor({0.16f, 0.06f, 0.22f, 1.0f});
    return Attach(*root);
}

void LoaderOverlayFade::Fade(float alpha, Done onEnd)
{
    if (_tween)
        _tween->Kill();
    // Without a picture the end comes at once, inside CloseAll or OpenAll itself, so their callers
    // are not left waiting.
    if (!_back) {
        onEnd();
        return;
    }
    auto tween = Core::DebugTweenShortcutExtensions::DOFadeDbg(_back, "LoaderOverlayFade::Fade", alpha, _durationFade);
    tween->SetUpdate(true).OnComplete(std::move(onEnd));
    _tween = tween;
}

void LoaderOverlayFade::CloseAll(Done onDone, Done secondOnDone)
{
    _currentState = State::Closing;
    // Active before the fade, since Attach and OpenAll leave the object inactive.
    GetGameObject().SetActive(true);
    Fade(1.0f, [this, onDone = std::move(onDone), secondOnDone = std::move(secondOnDone)] {
        // A closed arch is opened when the screen is covered.
        if (_archOverlay && !_archOverlay->Controllers().empty() && _archOverlay->IsAllInCurrentState(State::Closed))
            _archOverlay->OpenArchWithDelay(nullptr, false, 0.0f);
        // Settled before the callers hear it: they may open the curtain at once.
        _currentState = State::None;
        if (onDone)
            onDone();
        if (secondOnDone)
            secondOnDone();
    });
}

void LoaderOverlayFade::OpenAll(Done onDone)
{
    _currentState = State::Opening;
    Fade(0.0f, [this, onDone = std::move(onDone)] {
        // Put away before the caller hears it: it may close the curtain at once.
        _currentState = State::None;
        GetGameObject().SetActive(false);
        if (onDone)
            onDone();
    });
}

void LoaderOverlayFade::OnDestroy()
{
    if (_tween)
        _tween->Kill();
}

} // namespace Norvellan::Game
