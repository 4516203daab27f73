#pragma once

#include "Core/Event.h"
#include "Scene/Object.h"
#include "Ui/Selectable.h"

#include <string>

namespace Engine {

class Graphic;
class Text;

// A single line of editable text. A press on it selects it (through the
// event system) and it then takes typed text; Backspace removes the last
// character, Return ends the edit. Line breaks typed or pasted are dropped.
// The text component shows the text, the placeholder shows while it is empty.
class InputField : public Selectable, public IKeyboardHandler {
public:
    const std::string& GetText() const { return _text; }
    // Raises OnValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // Characters (not bytes) at most; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return _focused; }

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& text) override;
    void OnKeyDown(const std::string& key) override;
    bool TakesText() const override { return _focused && IsInteractable(); }

protected:
    // Hidden or destroyed (its window closed) while editing: the edit ends there.
    void OnDisable() override;

private:
    void Show();
    void EndEdit();

    std::string _text;
    int _characterLimit = 0;
    // Weakly: either may be destroyed apart from the field.
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
};

} // namespace Engine
