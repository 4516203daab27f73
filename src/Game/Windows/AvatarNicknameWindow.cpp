#include "Game/Windows/AvatarNicknameWindow.h"

#include "Core/Random.h"
#include "Core/Utf8.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"
#include "Game/Windows/AvatarWindow.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Ui/Button.h"
#include "Ui/InputField.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

namespace {

bool NicknameKeeps(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')
        || (c >= U'\u0430' && c <= U'\u044F') || (c >= U'\u0410' && c <= U'\u042F');
}

} // namespace

AvatarNicknameWindow::~AvatarNicknameWindow() = default;

std::string AvatarNicknameWindow::FilterNickname(const std::string& text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        if (NicknameKeeps(Engine::DecodeUtf8(text, i, length)))
            kept.append(text, i, length);
        i += length;
    }
    return kept;
}

std::vector<std::string> AvatarNicknameWindow::NicknamePieces(const std::string& list)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = list.find(';'); at != std::string::npos; at = list.find(';', start)) {
        pieces.push_back(list.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(list.substr(start));
    return pieces;
}

void AvatarNicknameWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _inputField = SystemWindowParts::Find<Engine::InputField>(root, INPUT);
    if (_inputField && !_inputField->TextComponent())
        _inputField->SetTextComponent(SystemWindowParts::Find<Engine::Text>(root, "input/text"));
    _okBtn = SystemWindowParts::Find<Engine::Button>(root, OK_BUTTON);
    _closeBtn = SystemWindowParts::Find<Engine::Button>(root, CLOSE_BUTTON);
    _randomNickBtn = SystemWindowParts::Find<Engine::Button>(root, RANDOM_BUTTON);
    if (_okBtn) {
        _grayscaleShader = _okBtn->GetGameObject().GetComponent<UIGrayscaleShader>();
        if (!_grayscaleShader)
            _grayscaleShader = _okBtn->GetGameObject().AddComponent<UIGrayscaleShader>();
    }
}

void AvatarNicknameWindow::Load(BaseWindow* avatarWindow, std::function<void()> onClose)
{
    FindParts();
    SetClosedByHiderClick(false);
    _avatarWindow = avatarWindow;
    if (const Game::Locale::WindowsLocale* locale = Locale()) {
        SystemWindowParts::SetText(_title, locale->avatarNicknameWindow.title);
        SystemWindowParts::SetLabel(_okBtn, locale->avatarNicknameWindow.setButton);
    }
    const Player* player = Player::Instance();
    const std::string saved = player && player->GetData() ? player->GetData()->avatarData.nickname : std::string();
    if (_inputField)
        _inputField->SetTextWithoutNotify(saved);
    SetOkLocked(saved.empty());
    if (_closeBtn)
        _closeBtn->GetGameObject().SetActive(avatarWindow != nullptr);
    _onClose = std::move(onClose);
    Unbind();
    if (_inputField)
        _inputSubscription = _inputField->OnValueChanged().Subscribe([this](const std::string& text) { OnInputChanged(text); });
    SystemWindowParts::BindClick(_okSubscription, _okBtn, [this] { OnOk(); });
    SystemWindowParts::BindClick(_closeSubscription, _closeBtn, [this] { Close(); });
    SystemWindowParts::BindClick(_randomSubscription, _randomNickBtn, [this] { OnRandom(); });
    _closedSubscription = OnClosed.Subscribe([this](BaseWindow*) {
        Unbind();
        if (std::function<void()> onClose = std::exchange(_onClose, nullptr))
            onClose();
    });
}

void AvatarNicknameWindow::Unbind()
{
    _inputSubscription.Reset();
    _okSubscription.Reset();
    _closeSubscription.Reset();
    _randomSubscription.Reset();
    _closedSubscription.Reset();
}

void AvatarNicknameWindow::OnInputChanged(const std::string& text)
{
    const std::string filtered = FilterNickname(text);
    if (_inputField && filtered != text)
        _inputField->SetTextWithoutNotify(filtered);
    SetOkLocked(filtered.empty());
}

void AvatarNicknameWindow::SetOkLocked(bool locked)
{
    if (_okBtn)
        _okBtn->SetInteractable(!locked);
    if (_grayscaleShader)
        _grayscaleShader->SetAmount(locked ? 1.0f : 0.0f);
}

void AvatarNicknameWindow::OnRandom()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const std::vector<std::string> pieces = NicknamePieces(client ? client->avatarnicknames : std::string());
    const int picked = Engine::Random::Range(0, static_cast<int>(pieces.size()));
    // Through the input, so the name is filtered like a typed one.
    if (_inputField)
        _inputField->SetText(pieces[static_cast<std::size_t>(picked)]);
}

void AvatarNicknameWindow::OnOk()
{
    if (IsOkLocked())
        return;
    if (auto* avatar = dynamic_cast<AvatarWindow*>(_avatarWindow))
        avatar->SetNickname(InputText());
    else if (Player* player = Player::Instance())
        player->SetAvatarNickname(InputText());
    Close();
}

std::string AvatarNicknameWindow::InputText() const { return _inputField ? _inputField->GetText() : std::string(); }

bool AvatarNicknameWindow::IsOkLocked() const { return _okBtn && !_okBtn->Interactable(); }

} // namespace Norvellan::Game
