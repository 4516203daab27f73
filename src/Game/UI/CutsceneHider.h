#pragma once

#include "Scene/Component.h"
#include "Tween/Sequence.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace Norvellan::Game {

// The curtain over the scene while a cutscene, a transition or a reward
// hides it: a drape with a text, shown and hidden by its animator's "Show"
// and "Hide" states. Hidden, it destroys its object 0.5 s of real time later.
class CutsceneHider : public Engine::Component {
public:
    static constexpr const char* PREFAB = "CutsceneHider";
    static constexpr const char* SHOW_STATE = "Show";
    static constexpr const char* HIDE_STATE = "Hide";
    static constexpr float DESTROY_DELAY = 0.5f;

    void Load(const std::string& text, std::function<void()> onShow, std::function<void()> onHide);
    void Show();
    // Again once hidden does nothing.
    void Hide();
    bool IsHidden() const { return _hidden; }
    // The label of the child "text"; null without one.
    Engine::Text* Label() const;

protected:
    void OnDestroy() override;

private:
    std::function<void()> _onShow;
    std::function<void()> _onHide;
    bool _hidden = false;
    Engine::SequencePtr _destroy;
};

} // namespace Norvellan::Game
