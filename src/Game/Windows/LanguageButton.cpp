#include "Game/Windows/LanguageButton.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Player.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Render/FontAsset.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

using FontPtr = std::shared_ptr<Engine::FontAsset>;
using FactoryPtr = std::shared_ptr<Core::IAssetFactory>;

void LanguageButtonRemove(const FontPtr& font, const FontPtr& fallback, const std::string& name)
{
    if (!font)
        return;
    auto& table = font->FallbackFontTable();
    // The package's asset is the one in the tables; a package that answers
    // none still names it.
    table.erase(std::remove_if(table.begin(), table.end(),
                               [&](const FontPtr& entry) {
                                   return entry && (fallback ? entry == fallback : entry->Name() == name);
                               }),
                table.end());
}

// The fallbacks still to remove, one after another.
struct LanguageButtonCleaning : std::enable_shared_from_this<LanguageButtonCleaning> {
    LanguageButton::Fonts fonts;
    std::vector<std::pair<std::string, FactoryPtr>> steps;
    std::size_t next = 0;
    std::function<void(bool)> onDone;

    void Step()
    {
        if (next >= steps.size()) {
            if (auto done = std::exchange(onDone, nullptr))
                done(true);
            return;
        }
        const std::string name = steps[next].first;
        const FactoryPtr factory = steps[next].second;
        ++next;
        Core::Debug::Log("Unload font : " + name);
        factory->GetFontAssetAsync(
            name,
            [self = shared_from_this(), name](FontPtr font) {
                LanguageButtonRemove(self->fonts.myriadPro, font, name);
                LanguageButtonRemove(self->fonts.poetsenOne, font, name);
                self->Step();
            },
            true);
    }
};

} // namespace

LanguageButton::Fonts LanguageButton::Fonts::OfGame()
{
    Fonts fonts;
    if (const GameAssetsController* assets = GameAssetsController::Instance()) {
        fonts.myriadPro = assets->MyriadProFont();
        fonts.poetsenOne = assets->PoetsenOneFont();
        fonts.ch = assets->FontCh();
        fonts.jp = assets->FontJp();
        fonts.kr = assets->FontKr();
    }
    return fonts;
}

void LanguageButton::CleanFonts(const Fonts& fonts, std::function<void(bool)> onDone)
{
    if (!fonts.myriadPro || fonts.myriadPro->FallbackFontTable().empty()) {
        onDone(true);
        return;
    }
    auto cleaning = std::make_shared<LanguageButtonCleaning>();
    cleaning->fonts = fonts;
    cleaning->onDone = std::move(onDone);
    // All checked before any goes: a refused change must leave both fonts whole.
    for (const FontPtr& fallback : fonts.myriadPro->FallbackFontTable()) {
        const std::string name = fallback ? fallback->Name() : std::string();
        if (name == CURRENCY_SIGN_FONT)
            continue;
        const FactoryPtr& factory = name == "ch" ? fonts.ch : name == "jp" ? fonts.jp : name == "kr" ? fonts.kr : nullptr;
        if (!factory) {
            Core::Debug::LogError("Can't unload font with locale :" + name);
            std::exchange(cleaning->onDone, nullptr)(false);
            return;
        }
        cleaning->steps.emplace_back(name, factory);
    }
    cleaning->Step();
}

std::string LanguageButton::LanguageName(const std::string& lang)
{
    const ControlLibrary* control = ControlLibrary::Instance();
    if (const ControlClient* client = control ? control->Client() : nullptr)
        for (const auto& entry : client->languages)
            if (entry.key == lang)
                return entry.value;
    Core::Debug::LogError("Settings 'client.language' with key '" + lang + "' not find.");
    return lang;
}

void LanguageButton::Load(const std::string& lang, std::function<void()> callback)
{
    if (!_button) {
        _button = GetGameObject().GetComponent<Engine::Button>();
        _language = SystemWindowParts::LabelOf(_button);
    }
    _lang = lang;
    _callback = std::move(callback);
    SystemWindowParts::SetText(_language, LanguageName(lang));
    if (_button)
        _click = _button->OnClick().Subscribe([this] { OnClick(); });
}

std::string LanguageButton::Label() const { return SystemWindowParts::TextOf(_language); }

void LanguageButton::OnClick()
{
    const Player* player = Player::Instance();
    const SettingsController* settings = player ? player->Settings() : nullptr;
    if (settings && settings->Locale() == _lang) {
        if (_callback)
            _callback();
        return;
    }
    Engine::Ref<LanguageButton> self(this);
    CleanFonts(Fonts::OfGame(), [self](bool cleaned) {
        if (LanguageButton* button = self.Get(); button && cleaned)
            button->SetLocale();
    });
}

void LanguageButton::SetLocale()
{
    if (_callback)
        _callback();
    Server::GameRequestController* requests = Server::GameRequestController::Instance();
    if (requests && requests->InitResponseControl() && requests->IsFrozenSoftLibraryUpdate()) {
        if (GameWindowManager* windows = GameWindowManager::Instance())
            windows->CloseAllWindows(false, false);
        requests->ShowLibraryNeedUpdateConfirmWindow({});
        return;
    }
    // One change at a time: the game restarts in the new language.
    _click.Reset();
    if (Player* owner = Player::Instance(); owner && owner->Settings())
        owner->Settings()->SetLocale(_lang);
}

} // namespace Norvellan::Game
