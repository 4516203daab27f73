/*
 * Asks the player to confirm a save choice by typing one of the server's accepted words, and
 * reports the answer once through a callback. Load finds the parts through Bind, stores the
 * callback and words, and fills in the texts and player numbers. Both buttons lead to Answer, but
 * confirm gets there only if IsInputAccepted finds a match. The part getters also call Bind, so
 * they work before Load.
 */
#include "Game/Windows/VersionAlertWindow.h"

#include "CommonCore/Utils/TextCase.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Ui/InputField.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {

// An entry past the end of the list reads as zero: with a single entry, index 1 gives "0".
std::string VersionAlertWindowCount(const PlayerData& data, std::size_t entry)
{
    const auto& counts = data.moneyData.currencyCounts;
    return std::to_string(entry < counts.size() ? counts[entry].count : 0);
}

} // namespace

VersionAlertWindow::~VersionAlertWindow() = default;

void VersionAlertWindow::Bind()
{
    // Load and the getters all come here, so the flag keeps the lookups and click subscriptions to
    // one run.
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _input = SystemWindowParts::Find<Engine::InputField>(root, INPUT);
    // The text component is looked up only if the field has none, so one that is already set is
    // kept.
    if (_input && !_input->TextComponent())
        _input->SetTextComponent(SystemWindowParts::Find<Engine::Text>(root, "input/text"));
    _cancelBtn = SystemWindowParts::Find<Engine::Button>(root, CANCEL_BUTTON);
    _confirmBtn = SystemWindowParts::Find<Engine::Button>(root, CONFIRM_BUTTON);
    SystemWindowParts::BindClick(_cancelSubscription, _cancelBtn, [this] { Answer(false); });
    SystemWindowParts::BindClick(_confirmSubscription, _confirmBtn, [this] {
        if (IsInputAccepted())
            Answer(true);
    });
}

void VersionAlertWindow::Load(const Server::InitConnectionResponse::InitControlData& responseControl,
                              const PlayerData& data, std::function<void(bool)> callback)
{
    Bind();
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    _callback = std::move(callback);
    // Words from an earlier Load must not stay valid. If the response has no versionAlert texts,
    // the list stays empty, no input is accepted and only cancel can answer.
    _words.clear();
    Engine::Transform& root = GetTransform();
    if (responseControl.window && responseControl.window->versionAlert) {
        const auto& texts = *responseControl.window->versionAlert;
        _words = texts.confirmationDictionary;
        SystemWindowParts::SetLabel(_cancelBtn, texts.cancelBtn);
        SystemWindowParts::SetLabel(_confirmBtn, texts.confirmBtn);
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "title"), texts.title);
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "confirmLabel"), texts.confirmLabel);
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "okLabel"), texts.okLabel);
    }
    SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "row/level"),
                               std::to_string(data.levels.currentLevelOrder));
    SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "row/soft"), VersionAlertWindowCount(data, 0));
    SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "row/hard"), VersionAlertWindowCount(data, 1));
    // A word typed before an earlier closing would otherwise still count as accepted.
    if (_input)
        _input->SetTextWithoutNotify("");
}

// The whole text must match after both sides are case-folded; nothing is trimmed. With "Yes" in
// the list, "YES" passes but "yes " with a trailing space does not.
bool VersionAlertWindow::IsInputAccepted() const
{
    if (!_input)
        return false;
    const std::string typed = Core::FoldCaseUnicode(_input->GetText());
    return std::any_of(_words.begin(), _words.end(),
                       [&typed](const std::string& word) { return Core::FoldCaseUnicode(word) == typed; });
}

void VersionAlertWindow::Answer(bool yes)
{
    // A second press while the window is closing gives no second answer.
    if (IsClosingOrClosed())
        return;
    // The member is emptied before the call, so the callback runs at most once and may itself set
    // up a new one. It runs before Close.
    std::function<void(bool)> callback = std::exchange(_callback, nullptr);
    if (callback)
        callback(yes);
    Close();
}

Engine::InputField* VersionAlertWindow::Input()
{
    Bind();
    return _input;
}

Engine::Button* VersionAlertWindow::CancelButton()
{
    Bind();
    return _cancelBtn;
}

Engine::Button* VersionAlertWindow::ConfirmButton()
{
    Bind();
    return _confirmBtn;
}

std::string VersionAlertWindow::PartText(const char* part)
{
    return SystemWindowParts::TextOf(SystemWindowParts::Find<Engine::Text>(GetTransform(), part));
}

} // namespace Norvellan::Game
