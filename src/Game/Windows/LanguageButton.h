#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class FontAsset;
class Text;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// One language of the language window: its name, and a click that switches
// the game to it (the game then restarts in it). The language in use only
// closes the window.
class LanguageButton : public Engine::Component {
public:
    // The game's two text fonts and the packages of their Asian fallbacks.
    struct Fonts {
        std::shared_ptr<Engine::FontAsset> myriadPro;
        std::shared_ptr<Engine::FontAsset> poetsenOne;
        std::shared_ptr<Core::IAssetFactory> ch;
        std::shared_ptr<Core::IAssetFactory> jp;
        std::shared_ptr<Core::IAssetFactory> kr;

        // The game assets controller's.
        static Fonts OfGame();
    };
    static constexpr const char* CURRENCY_SIGN_FONT = "CurrencySign";

    // The language's fallbacks leave both fonts, one after another, each
    // fetched from its package ("ch", "jp", "kr"); "CurrencySign" stays.
    // Every fallback's package is checked before any is removed, so a refused
    // change leaves both fonts whole: onDone(false), else onDone(true).
    static void CleanFonts(const Fonts& fonts, std::function<void(bool)> onDone);

    // The shown name of the control library's languages entry of lang; the
    // key itself (logged) when it has none.
    static std::string LanguageName(const std::string& lang);

    void Load(const std::string& lang, std::function<void()> callback);
    const std::string& Lang() const { return _lang; }
    Engine::Button* GetButton() const { return _button; }
    std::string Label() const;

private:
    void OnClick();
    void SetLocale();

    Engine::Text* _language = nullptr;
    Engine::Button* _button = nullptr;
    std::string _lang;
    std::function<void()> _callback;
    Engine::EventSubscription _click;
};

} // namespace Norvellan::Game
