#pragma once

#include "Scene/Component.h"

#include <functional>

namespace Engine {
class CanvasGroup;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class LoaderText;

// The loading hint over a closed curtain: one of its hint pictures, picked
// at random, fading and growing in with the loading text.
class HintOverlay : public Engine::Component {
public:
    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float HIDE_SECONDS = 0.3f;
    static constexpr float HIDDEN_SCALE = 0.7f;

    // group fades; image scales; hintPlace holds the hint pictures, one shown at a time.
    void Setup(Engine::CanvasGroup* group, Engine::Transform* image, Engine::Transform* hintPlace);
    void ShowHint(LoaderText* loaderText, std::function<void()> onDone);
    void HideHint();

protected:
    void OnDestroy() override;

private:
    // Stops the fade and the scale that are running, if any.
    void StopTweens();

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Transform* _imageTransform = nullptr;
    Engine::Transform* _hintPlace = nullptr;
    LoaderText* _loaderText = nullptr;
};

} // namespace Norvellan::Game
