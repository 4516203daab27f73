#include "Game/Windows/LanguageSettingsWindow.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/LanguageButton.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <string>

namespace Norvellan::Game {

LanguageSettingsWindow::~LanguageSettingsWindow() = default;

void LanguageSettingsWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    _title = SystemWindowParts::Find<Engine::Text>(GetTransform(), "title");
    _gridLayoutGroup = dynamic_cast<Engine::RectTransform*>(GetTransform().Find(GRID));
    if (auto* close = SystemWindowParts::Find<Engine::Button>(GetTransform(), "closeButton"))
        SetCloseButton(close);
}

void LanguageSettingsWindow::Load()
{
    FindParts();
    const Game::Locale::WindowsLocale* locale = Locale();
    SystemWindowParts::SetText(_title, locale ? locale->languageSettings.title : std::string());
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const GameWindowManager* windows = GameWindowManager::Instance();
    Core::IAssetFactory* ui = windows ? windows->UiFactory() : nullptr;
    if (!client || !ui || !_gridLayoutGroup)
        return;
    for (const auto& entry : client->languages) {
        if (_buttons.count(entry.key))
            continue;
        Engine::GameObject* object = ui->InstantiateObject(BUTTON_PREFAB, _gridLayoutGroup, true);
        if (!object)
            return;
        object->SetName(std::string(BUTTON_PREFAB) + "_" + entry.key);
        // The grid's cells: two across, rows downwards from the top.
        const int index = static_cast<int>(_buttons.size());
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object->GetTransform())) {
            const Engine::Vector2 size = rect->SizeDelta();
            const float column = static_cast<float>(index % COLUMNS) - 0.5f * static_cast<float>(COLUMNS - 1);
            rect->SetAnchoredPosition({column * (size.x + 24.0f), -static_cast<float>(index / COLUMNS) * (size.y + 20.0f)});
        }
        auto* button = object->GetComponent<LanguageButton>();
        if (!button)
            button = object->AddComponent<LanguageButton>();
        button->Load(entry.key, [this] { Close(); });
        _buttons[entry.key] = button;
    }
}

LanguageButton* LanguageSettingsWindow::ButtonOf(const std::string& lang) const
{
    auto found = _buttons.find(lang);
    return found == _buttons.end() ? nullptr : found->second;
}

} // namespace Norvellan::Game
