/*
 * Gives access to a settings record that the caller owns, sending nearly all changes through one
 * step that compares, stores and announces. Locale, id and mobile id then raise an event of their
 * own, which depends on that step reporting a real change. Construction fills in a missing
 * internal id, made from the device model and a random GUID. Dirty marks are counted apart from
 * the dirty flag, so repeated marks stay visible while the flag is already set.
 */
#include "Game/Settings/SettingsController.h"

#include "Crypto/Crypto.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/PlayerGameSettings.h"

#include <array>
#include <utility>

namespace Norvellan::Game {

namespace {

// A random (version 4) GUID in its hyphenated lower-case form.
std::string NewGuid()
{
    Engine::Crypto::Bytes bytes = Engine::Crypto::RandomBytes(16);
    // The high half of byte 6 carries the version: 0xAB becomes 0x4B, so the third group starts
    // with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 carry the variant: 0xFF becomes 0xBF, so the fourth group starts
    // with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = Engine::Crypto::ToHex(bytes);
    // The 16 bytes give 32 digits, cut into groups of 8, 4, 4, 4 and 12; with the four hyphens the
    // result has 36 characters.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-"
           + hex.substr(20);
}

} // namespace

SettingsController::SettingsController(PlayerGameSettings& record)
    : _record(record)
{
    // Takes effect only on a record without one.
    SetInternalId(GetInternalId());
}

std::string SettingsController::GetInternalId() const
{
    // The device model, never the host or user name: the id travels to the server.
    const std::string model = OperatingSystem::DeviceModel();
    // Devices of one model share the hash part, so the GUID is what keeps their ids apart. Two
    // calls give two different ids, and nothing is stored here.
    return INTERNAL_ID_PREFIX + Engine::Crypto::ToHex(Engine::Crypto::Md5(Engine::Crypto::ToBytes(model))) + "_"
           + NewGuid();
}

std::string SettingsController::GetSystemLanguage() { return LanguageCodeFor(OperatingSystem::SystemLanguage()); }

std::string SettingsController::LanguageCodeFor(std::string_view isoLanguage)
{
    // Matched exactly and with regard to case, so "RU" or "pt-BR" finds no entry and ends at the
    // English fallback.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> CODES{{
        {"ru", "ru"},
        {"be", "ru"},
        {"uk", "ru"},
        {"zh", "ch"},
        {"fr", "fr"},
        {"de", "de"},
        {"it", "it"},
        {"ja", "jp"},
        {"ko", "kr"},
        {"pt", "pt"},
        {"es", "es"},
        {"en", "en"},
    }};
    for (const auto& [iso, code] : CODES)
        if (iso == isoLanguage)
            return std::string(code);
    return "en";
}

// Compares before storing, and the result lets a setter raise its specific event only after a real
// change. The definition can stay in this file because the setters that use it are here too.
template <typename T, typename V>
bool SettingsController::Change(T& field, const V& value)
{
    if (field == value)
        return false;
    // Stored before the event is raised, so a handler that reads the record finds the new value.
    field = value;
    CallOnChanged();
    return true;
}

const std::string& SettingsController::Locale() const { return _record.locale; }
void SettingsController::SetLocale(const std::string& value)
{
    if (Change(_record.locale, value))
        _onLanguageChanged.Raise();
}

bool SettingsController::IsSoundsEnabled() const { return _record.isSoundsEnabled; }
void SettingsController::SetIsSoundsEnabled(bool value) { Change(_record.isSoundsEnabled, value); }
bool SettingsController::IsMusicEnabled() const { return _record.isMusicEnabled; }
void SettingsController::SetIsMusicEnabled(bool value) { Change(_record.isMusicEnabled, value); }
bool SettingsController::IsNotificationsEnabled() const { return _record.isNotificationsEnabled; }
void SettingsController::SetIsNotificationsEnabled(bool value) { Change(_record.isNotificationsEnabled, value); }
bool SettingsController::IsDirty() const { return _record.isDirty; }
void SettingsController::SetIsDirty(bool value)
{
    // Counted even when the flag is already set and Change does nothing. Setting true, true and
    // then false adds two marks, so an upload that compares counts notices a change made while it
    // was running.
    _dirtyMarks += value ? 1 : 0;
    Change(_record.isDirty, value);
}
void SettingsController::MarkDirtyUnwritten()
{
    // Counts like SetIsDirty(true), but assigns the flag directly, because Change would raise
    // OnChanged.
    ++_dirtyMarks;
    _record.isDirty = true;
}
const std::string& SettingsController::Hash() const { return _record.hash; }
void SettingsController::SetHash(const std::string& value) { Change(_record.hash, value); }
const std::string& SettingsController::SocialId() const { return _record.sid; }
void SettingsController::SetSocialId(const std::string& value) { Change(_record.sid, value); }
const std::string& SettingsController::MobileId() const { return _record.pid; }
void SettingsController::SetMobileId(const std::string& value)
{
    // The empty test comes first, so a known mobile id cannot be cleared through this setter, and
    // no event is raised for the attempt.
    if (!value.empty() && Change(_record.pid, value))
        _onMobileIdChanged.Raise(value);
}
const std::string& SettingsController::InternalId() const { return _record.iid; }
void SettingsController::SetInternalId(const std::string& value)
{
    // The first id wins: once the record has one, a different value is dropped without any event.
    if (_record.iid.empty() && !value.empty())
        Change(_record.iid, value);
}
std::uint32_t SettingsController::Id() const { return _record.id; }
void SettingsController::SetId(std::uint32_t value)
{
    if (Change(_record.id, value))
        _onIdChanged.Raise(value);
}
std::int32_t SettingsController::LibVersionCode() const { return _record.libVersionCode; }
void SettingsController::SetLibVersionCode(std::int32_t value) { Change(_record.libVersionCode, value); }

// With social id "s1" and mobile id "p1" this gives "s1", and "p1" after the social id is emptied.
// The result refers into the record, so copy it if it must outlast a change.
const std::string& SettingsController::PlayerId() const { return _record.sid.empty() ? _record.pid : _record.sid; }

} // namespace Norvellan::Game
