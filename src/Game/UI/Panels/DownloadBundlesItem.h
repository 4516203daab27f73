#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Component.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Norvellan::Game {

// The HUD's way to the content download window: its button shows once the
// background downloader has packages still to fetch, and goes when all of
// them have arrived; a badge marks a pass that ended with errors. It asks the
// downloader for a plan as soon as there is one to ask.
class DownloadBundlesItem : public Engine::Component {
public:
    static constexpr const char* BUTTON = "downloadBtn";

    // The button (hidden until needed) and its badge, which may be none.
    void Init(Engine::Button* button, Engine::GameObject* badge);
    bool Visible() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetVisible(bool visible);
    void OnAllAssetsLoaded(bool allCompleted);

    Engine::Button* _btn = nullptr;
    Engine::GameObject* _badge = nullptr;
    bool _planned = false;
    Engine::EventSubscription _click;
    Engine::EventSubscription _allLoaded;
};

} // namespace Norvellan::Game
