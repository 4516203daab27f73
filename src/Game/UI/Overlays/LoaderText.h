#pragma once

#include "App/RoutineHandle.h"
#include "Scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvellan::Game {

// The curtain's "Loading..." text: the locale's title followed by 0 to 3
// dots, one more every half second.
class LoaderText : public Engine::Component {
public:
    static constexpr float DOT_SECONDS = 0.5f;

    void SetText(Engine::Text* text) { _loaderText = text; }
    void StartLoading();
    void StopLoading();
    int LoadingDotCount() const { return _loadingDotCount; }
    // The locale's overlays.loader.title; empty while the locale is not loaded.
    static std::string Title();

protected:
    void OnDestroy() override;

private:
    void Show();

    Engine::Text* _loaderText = nullptr;
    int _loadingDotCount = 0;
    Engine::RoutineHandle _routine;
};

} // namespace Norvellan::Game
