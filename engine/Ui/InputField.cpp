/*
 * Holds the typed text and keeps the text component and placeholder in step with it. Typing and
 * Backspace build a new string and hand it to SetText, which filters and cuts it, refreshes both
 * graphics and raises the change event only when the stored text differs. Focus begins in
 * OnSelect; Return, deselection and disabling finish it through EndEdit.
 */
#include "Ui/InputField.h"

#include "Ui/Text.h"

namespace Engine {

namespace {
bool IsContinuation(char c)
{
    // UTF-8 continuation bytes look like 10xxxxxx. For the bytes C3 A9 only A9 matches, so the
    // pair counts as one character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CountCharacters(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += !IsContinuation(c);
    return count;
}
} // namespace

void InputField::SetTextWithoutNotify(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    if (_characterLimit > 0) {
        // Cut at a character boundary, never inside a UTF-8 sequence.
        std::size_t count = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!IsContinuation(text[i]) && ++count > static_cast<std::size_t>(_characterLimit)) {
                text.resize(i);
                break;
            }
    }
    _text = std::move(text);
    Show();
}

void InputField::SetText(std::string text)
{
    // Compared after filtering and cutting, so adding only a line break raises nothing.
    const std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    if (_text != before)
        _onValueChanged.Raise(_text);
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = text;
    if (text)
        text->SetRichText(false); // what is typed shows as typed
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = placeholder;
    Show();
}

void InputField::Show()
{
    if (Text* shown = _textComponent.Get())
        shown->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_text.empty());
}

void InputField::OnSelect()
{
    _focused = IsInteractable();
}

void InputField::OnDeselect()
{
    if (_focused)
        EndEdit();
}

void InputField::OnDisable()
{
    if (_focused)
        EndEdit();
}

void InputField::EndEdit()
{
    // Cleared before the event, so a handler that disables the field does not end the edit twice.
    _focused = false;
    _onEndEdit.Raise(_text);
}

void InputField::OnTextInput(const std::string& text)
{
    if (!TakesText())
        return;
    if (_characterLimit > 0 && CountCharacters(_text) >= static_cast<std::size_t>(_characterLimit))
        return;
    // An overlong paste is cut, not refused: with limit 5, "abc" plus "defg" becomes "abcde".
    SetText(_text + text);
}

void InputField::OnKeyDown(const std::string& key)
{
    if (!TakesText())
        return;
    if (key == "Backspace" && !_text.empty()) {
        std::string text = _text;
        // Drops the trailing continuation bytes, then the lead byte, so no broken sequence stays
        // behind.
        while (!text.empty() && IsContinuation(text.back()))
            text.pop_back();
        if (!text.empty())
            text.pop_back();
        SetText(std::move(text));
    } else if (key == "Return" || key == "Keypad Enter") {
        EndEdit();
    }
}

} // namespace Engine
