// Which configuration library the player runs on: the main one, an A/B
// test's, or one forced by hand (kept in the device's preferences).
#include "Game/Player/Player.h"

#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Storage/PrefsStore.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

Engine::PrefsStore& Prefs() { return Engine::PrefsStore::Default(); }

} // namespace

// ---------------------------------------------------------------- library mode

Engine::Event<>& Player::LibraryModeChangedEvent()
{
    // One event shared by all players, created on first use.
    static Engine::Event<> event;
    return event;
}

// A forced library outranks an A/B test, and a test id of 0 means no test. The key's presence
// alone selects Hack, whatever text it holds.
LibraryMode Player::GetCurrentLibraryMode() const
{
    if (Prefs().HasKey(HACKED_LIBVER_PLAYER_PREFS_KEY))
        return LibraryMode::Hack;
    if (_localData && _localData->adTestData.id != 0)
        return LibraryMode::Ab;
    return LibraryMode::Main;
}

std::string Player::GetCurrentLibver() const
{
    switch (GetCurrentLibraryMode()) {
    case LibraryMode::Hack:
        return Prefs().GetString(HACKED_LIBVER_PLAYER_PREFS_KEY, "");
    case LibraryMode::Ab:
        // _localData needs no check here: Ab is returned only when it exists.
        return _localData->adTestData.libver;
    default:
        return Core::ConfigurationData::Instance().Library().MainLibver();
    }
}

// Looks at its own forced key and then the main library; an A/B test has no say here.
std::string Player::GetInitLibver()
{
    if (std::optional<std::string> forced = Prefs().GetString(HACKED_INITLIBVER_PLAYER_PREFS_KEY))
        return *forced;
    return Core::ConfigurationData::Instance().Library().MainLibver();
}

void Player::SetMainLibraryMode()
{
    // The forced key has to go, or GetCurrentLibraryMode would keep answering Hack.
    Prefs().DeleteKey(HACKED_LIBVER_PLAYER_PREFS_KEY);
    Prefs().DeleteKey(HACKED_INITLIBVER_PLAYER_PREFS_KEY);
    // Saved only when SetMainMode returns true, but the event below is raised either way.
    if (_localData && _localData->adTestData.SetMainMode())
        SaveData();
    LibraryModeChangedEvent().Raise();
}

void Player::SetAbLibraryMode(std::int32_t abId, const std::string& abLibver, const std::string& abTrack,
                              const std::string& abName)
{
    Prefs().DeleteKey(HACKED_LIBVER_PLAYER_PREFS_KEY);
    Prefs().DeleteKey(HACKED_INITLIBVER_PLAYER_PREFS_KEY);
    if (_localData && _localData->adTestData.SetAbMode(abId, abLibver, abTrack, abName))
        SaveData();
    LibraryModeChangedEvent().Raise();
}

void Player::SetHackLibraryMode(const std::string& hackLibver)
{
    // Only the current library is forced; the initial library's key is left as it is.
    Prefs().SetString(HACKED_LIBVER_PLAYER_PREFS_KEY, hackLibver);
    if (_localData && _localData->adTestData.SetMainMode())
        SaveData();
    LibraryModeChangedEvent().Raise();
}

void Player::SetLibraryMode(LibraryMode mode, const std::string& libver, std::int32_t abId,
                            const std::string& abTrack, const std::string& abName)
{
    // Read before the switch, because the setters change what GetCurrentLibraryMode answers.
    const LibraryMode previous = GetCurrentLibraryMode();
    switch (mode) {
    case LibraryMode::Hack:
        SetHackLibraryMode(libver);
        break;
    case LibraryMode::Ab:
        SetAbLibraryMode(abId, libver, abTrack, abName);
        // Moving from one test to another logs nothing.
        if (previous != LibraryMode::Ab)
            LogSessionEvent("enter_ab");
        // Returns early so that staying in Ab does not log an exit below.
        return;
    case LibraryMode::Main:
        SetMainLibraryMode();
        break;
    default:
        // Thrown before any setting has changed.
        throw std::invalid_argument("invalid library mode");
    }
    // Ab to Hack or Main logs the exit; Main to Hack logs nothing.
    if (previous == LibraryMode::Ab)
        LogSessionEvent("exit_ab");
}

void Player::LogSessionEvent(const std::string& type)
{
    PlayerHooks::Record(_hooks.sessionEvents, type);
}

} // namespace Norvellan::Game
