/*
 * Decides whether the player may be asked to switch notifications on, and runs the window that
 * asks. CheckNotifications is the entry: it opens the window if IsAskDue agrees, or else runs the
 * caller's action directly. Load records the ask in the player's data, and the next IsAskDue reads
 * that count and time back, which is what limits repeated asks. From the window, OK passes the
 * caller's action on to the advanced settings, while later leaves it for the close.
 */
#include "Game/Windows/IDFA/EnableNotificationsWindow.h"

#include "CommonCore/Utils/TimeUtil.h"
#include "Core/DateTimeBinary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// The device's time now as the save keeps it: UTC ticks marked local.
std::int64_t EnableNotificationsNow()
{
    using namespace Engine::DateTimeBinary;
    return Make(TicksFromUnixMilliseconds(Core::TimeUtil::GetTimestampInMilliseconds()), Kind::Local);
}

} // namespace

EnableNotificationsWindow::~EnableNotificationsWindow() = default;

bool EnableNotificationsWindow::IsAskDue()
{
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    const SettingsController* settings = player ? player->Settings() : nullptr;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    // Without player data, settings or the control library's entry the limits cannot be checked,
    // so no ask is due.
    if (!data || !settings || !client || !client->enableNotesPermission)
        return false;
    if (settings->IsNotificationsEnabled())
        return false;
    // The count holds the asks already made. With a maximum of 3, counts 0, 1 and 2 pass and 3 is
    // refused.
    if (data->notesPermissionCount >= client->enableNotesPermission->maxPermissionsCount)
        return false;
    using namespace Engine::DateTimeBinary;
    // Make packs a kind together with the ticks, so Ticks takes the plain number out of both
    // values before they are subtracted.
    const std::int64_t elapsedTicks = Ticks(EnableNotificationsNow()) - Ticks(data->lastEnableNotesPermissionTime);
    // The cool-down is in seconds: 60 becomes 60,000 milliseconds and then ticks. Widening to 64
    // bits first keeps the multiplication from overflowing 32 bits.
    const std::int64_t coolDownTicks
        = std::int64_t{client->enableNotesPermission->newPermissionCoolDown} * 1000 * TICKS_PER_MILLISECOND;
    // Strictly greater, so an ask exactly at the end of the cool-down is still too early. If the
    // device's clock was set back to before the last ask, the elapsed time is negative and a
    // cool-down of zero or more blocks the ask.
    return elapsedTicks > coolDownTicks;
}

void EnableNotificationsWindow::CheckNotifications(NotesType type, std::function<void()> onDone)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!OperatingSystem::IsWebPlayer() && windows && IsAskDue()) {
        // onDone is moved only on this path, which returns at once; the call below therefore still
        // finds it intact.
        windows->OpenEnableNotificationsWindow(static_cast<std::int32_t>(type), true, nullptr, std::move(onDone));
        return;
    }
    if (onDone)
        onDone();
}

void EnableNotificationsWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Bind();
    Engine::Transform& root = GetTransform();
    _liveNotesEnable = SystemWindowParts::FindObject(root, LIVES_PICTURE);
    _boostNotesEnable = SystemWindowParts::FindObject(root, DAILY_BONUS_PICTURE);
    _okButton = SystemWindowParts::Find<Engine::Button>(root, OK_BUTTON);
    _laterButton = SystemWindowParts::Find<Engine::Button>(root, LATER_BUTTON);
}

void EnableNotificationsWindow::Load(NotesType notesType, std::function<void()> onClose)
{
    FindParts();
    SetClosedByHiderClick(true);
    if (Player* player = Player::Instance(); player && player->GetData()) {
        // The ask counts as soon as the window loads, whatever the player then chooses, so
        // dismissing it uses up one ask and restarts the cool-down too.
        ++player->GetData()->notesPermissionCount;
        player->GetData()->lastEnableNotesPermissionTime = EnableNotificationsNow();
        player->SaveData();
    }
    _onClose = std::move(onClose);
    _notesType = notesType;
    // The opener shows the window before loading it: this opening's texts,
    // picture and buttons are set here.
    Apply();
    AttachListeners();
}

void EnableNotificationsWindow::PrepareContent()
{
    // Apply and the listeners work on the found parts, so they are looked up before the base class
    // prepares the content.
    FindParts();
    NoticeWindow::PrepareContent();
}

void EnableNotificationsWindow::Apply()
{
    if (const Game::Locale::WindowsLocale* texts = Locale()) {
        SetTexts(texts->notesPermissionWindow.title, texts->notesPermissionWindow.description, nullptr);
        SystemWindowParts::SetLabel(_okButton, texts->notesPermissionWindow.okBtn);
        SystemWindowParts::SetLabel(_laterButton, texts->notesPermissionWindow.laterBtn);
    }
    // The type picks one picture: DailyBonus hides the lives picture and shows the other. A
    // picture absent from the prefab is skipped.
    if (_liveNotesEnable)
        _liveNotesEnable->SetActive(_notesType == NotesType::Lives);
    if (_boostNotesEnable)
        _boostNotesEnable->SetActive(_notesType == NotesType::DailyBonus);
}

void EnableNotificationsWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    FindParts();
    ListenClick(_okButton, [this] { OnOk(); });
    ListenClick(_laterButton, [this] { OnLater(); });
}

void EnableNotificationsWindow::ClearOnDestroy(bool restart)
{
    DetachListeners();
    NoticeWindow::ClearOnDestroy(restart);
}

void EnableNotificationsWindow::OnOk()
{
    // A click that lands while the window is already closing would open the settings again.
    if (IsClosingOrClosed())
        return;
    // The caller's action waits for the player to leave the advanced settings.
    std::function<void()> onClose = std::exchange(_onClose, nullptr);
    // With no window manager there are no settings to wait for, so the action runs right here.
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenAdvancedSettingsWindow(std::move(onClose), true, nullptr);
    else if (onClose)
        onClose();
    CloseWithoutInvoke();
}

void EnableNotificationsWindow::OnLater()
{
    // Unlike OnOk, this leaves _onClose in place, so the caller's action still runs with the
    // close.
    ActAndClose([this] { DetachListeners(); });
}

bool EnableNotificationsWindow::ShowsLivesPicture() const { return _liveNotesEnable && _liveNotesEnable->ActiveSelf(); }

bool EnableNotificationsWindow::ShowsDailyBonusPicture() const
{
    return _boostNotesEnable && _boostNotesEnable->ActiveSelf();
}

void EnableNotificationsWindow::CloseWithoutInvoke()
{
    // Emptied before Close, so that closing finds no caller's action to run.
    _onClose = nullptr;
    DetachListeners();
    Close();
}

} // namespace Norvellan::Game
