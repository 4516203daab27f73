#pragma once

#include "Scene/Component.h"
#include "Tween/Sequence.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// One short message on the UI canvas at a time, hidden after 3 s of real
// time; a message asked for while one shows is dropped.
class UiMessageController : public Engine::Component {
public:
    static constexpr float DELAY_BEFORE_HIDE = 3.0f;
    static constexpr const char* NAME = "UiMessageController";
    static constexpr const char* PREFAB = "UiMessagePanel";
    // The plate's text child in the template.
    static constexpr const char* TEXT = "text";

    // The line under parent, its plate from the template and hidden; the
    // template is required.
    static UiMessageController* Create(Core::IAssetFactory& ui, Engine::Transform& parent);

    // The text, and the object that shows and hides with it (the text's own
    // when none: a panel behind the text is given here).
    void SetMessage(Engine::Text* message, Engine::GameObject* shown = nullptr)
    {
        _message = message;
        _shown = shown;
    }
    Engine::Text* Message() const { return _message; }
    bool IsShowingText() const { return _isShowingText; }

    void ShowMessage(const std::string& text);
    void HideMessage();

protected:
    void OnDestroy() override;

private:
    void KillHide();
    void SetShown(bool shown);

    Engine::Text* _message = nullptr;
    Engine::GameObject* _shown = nullptr;
    bool _isShowingText = false;
    Engine::SequencePtr _tween;
};

} // namespace Norvellan::Game
