#pragma once

#include "CommonCore/Settings/BaseSettingsController.h"
#include "Core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Norvellan::Game {

class PlayerGameSettings;

// The player's settings record behind properties: every change made through
// them raises OnChanged (the record is then written again), some a second,
// specific event after it. Setting a property to the value it has changes nothing.
class SettingsController : public Core::BaseSettingsController {
public:
    static constexpr const char* INTERNAL_ID_PREFIX = "_iid_";

    // A screen size in pixels.
    struct Resolution {
        int width = 0;
        int height = 0;
    };

    // Wraps the record, which the caller keeps alive. A record without an
    // internal id gets a new one (GetInternalId).
    explicit SettingsController(PlayerGameSettings& record);

    // The device language as the game's two-letter code.
    static std::string GetSystemLanguage();
    // The game's code for an ISO 639 language code: "uk" gives "ru", "zh" "ch", "xx" "en".
    static std::string LanguageCodeFor(std::string_view isoLanguage);

    const std::string& Locale() const;
    void SetLocale(const std::string& value);
    bool IsSoundsEnabled() const override;
    void SetIsSoundsEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsNotificationsEnabled() const;
    void SetIsNotificationsEnabled(bool value);
    bool IsDirty() const;
    void SetIsDirty(bool value);
    // How many times the save was marked changed since start: an upload
    // clears the mark only when none came while it was on its way.
    std::uint64_t DirtyMarks() const { return _dirtyMarks; }
    // Marks the save changed without raising OnChanged, so the settings are
    // not written for it (the save request's mark).
    void MarkDirtyUnwritten();
    const std::string& Hash() const;
    void SetHash(const std::string& value);
    const std::string& SocialId() const;
    void SetSocialId(const std::string& value);
    // Ignores an empty value.
    const std::string& MobileId() const;
    void SetMobileId(const std::string& value);
    const std::string& InternalId() const;
    // Taken only while the record has none and the value is not empty: an
    // internal id never changes once set.
    void SetInternalId(const std::string& value);
    // A new internal id: "_iid_", the MD5 of the device model (never the
    // user's or host's name) in lower-case hexadecimal, "_", a new GUID.
    std::string GetInternalId() const;
    std::uint32_t Id() const;
    void SetId(std::uint32_t value);
    std::int32_t LibVersionCode() const;
    void SetLibVersionCode(std::int32_t value);

    // The social id when there is one, else the mobile id.
    const std::string& PlayerId() const;

    // From the authorisation answer; not stored.
    std::string Country;
    std::int64_t RegisterStamp = 0;
    // The device's screen size at the first start: the windowed size that
    // leaving full-screen mode restores. Not stored.
    Resolution StartScreenResolution;

    Engine::Event<>& OnLanguageChanged() { return _onLanguageChanged; }
    Engine::Event<std::uint32_t>& OnIdChanged() { return _onIdChanged; }
    Engine::Event<const std::string&>& OnMobileIdChanged() { return _onMobileIdChanged; }

    PlayerGameSettings& Record() { return _record; }

private:
    // Stores a differing value and raises OnChanged; whether it changed.
    template <typename T, typename V>
    bool Change(T& field, const V& value);

    PlayerGameSettings& _record;
    std::uint64_t _dirtyMarks = 0;
    Engine::Event<> _onLanguageChanged;
    Engine::Event<std::uint32_t> _onIdChanged;
    Engine::Event<const std::string&> _onMobileIdChanged;
};

} // namespace Norvellan::Game
