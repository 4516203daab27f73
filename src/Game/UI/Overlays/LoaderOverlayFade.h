#pragma once

#include "Game/UI/Overlays/LoaderOverlayBase.h"
#include "Tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The plain curtain: an opaque picture fading in over the screen and out again.
class LoaderOverlayFade : public LoaderOverlayBase {
public:
    static constexpr const char* PREFAB = "LoaderOverlayFade";
    static constexpr float DEFAULT_DURATION = 0.5f;

    // Gives the curtain made from the prefab its picture ("back") and deactivates it.
    static LoaderOverlayFade* Attach(Engine::GameObject& root);
    // The same curtain made in code, a dark plain picture, for an interface
    // package without the curtain's templates.
    static LoaderOverlayFade* CreatePlain(Engine::Transform& layer);

    void OpenAll(Done onDone) override;
    void CloseAll(Done onDone, Done secondOnDone) override;
    float DurationFade() const { return _durationFade; }

protected:
    void OnDestroy() override;

private:
    void Fade(float alpha, Done onEnd);

    Engine::Image* _back = nullptr;
    Engine::TweenPtr _tween;
    float _durationFade = DEFAULT_DURATION;
};

} // namespace Norvellan::Game
