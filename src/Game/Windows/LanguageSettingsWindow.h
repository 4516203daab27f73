#pragma once

#include "Game/Windows/Window.h"

#include <map>
#include <string>

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class LanguageButton;

// A button for each language of the control library, in list order, laid
// out in a grid two across, each named "LanguageButton_" and its key. Buttons are made once per language and kept, so
// a language added to the list gets one at the next opening.
class LanguageSettingsWindow : public Window {
public:
    static constexpr const char* PREFAB = "LanguageSettingsWindow";
    static constexpr const char* BUTTON_PREFAB = "LanguageButton";
    static constexpr const char* GRID = "grid";
    static constexpr int COLUMNS = 2;

    ~LanguageSettingsWindow() override;

    void Load();
    // None for a language without a button.
    LanguageButton* ButtonOf(const std::string& lang) const;
    std::size_t ButtonCount() const { return _buttons.size(); }

private:
    void FindParts();

    bool _partsFound = false;
    Engine::Text* _title = nullptr;
    Engine::RectTransform* _gridLayoutGroup = nullptr;
    std::map<std::string, LanguageButton*> _buttons;
};

} // namespace Norvellan::Game
