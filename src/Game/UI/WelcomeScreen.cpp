/*
 * Runs the start screen from the loading bar to the play button. Each frame Update reads the
 * active progress source into the progressbar, moves the shown fill toward it and draws the
 * result. ShowLoadingState resets for a load, SetLoadingProcess gives the bar its source,
 * OnLoadingProcessComplete pins it to full, and OnLoadingDone leads to the play button, by way of
 * the privacy window when that is still to be accepted. A special provider overrides the loading
 * source while its mode is on.
 */
#include "Game/UI/WelcomeScreen.h"

#include "App/Time.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Processes/Process.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

WelcomeScreen*& CurrentWelcomeScreen()
{
    static WelcomeScreen* instance = nullptr;
    return instance;
}

// The bar over the loading process; it names no step.
class LoadingProcessProgress final : public WelcomeScreen::IProgressProvider {
public:
    // Keeps a reference, so the process has to live until this provider is replaced or reset.
    explicit LoadingProcessProgress(Core::Process& process) : _process(process) {}
    float GetCurrentProgressForWelcomeScreen() override { return _process.GetProgress(); }
    std::optional<std::string> GetCurrentProgressTextForWelcomeScreen(float) override { return std::nullopt; }

private:
    Core::Process& _process;
};

} // namespace

// Sets the target and the label; the drawn fill moves later, in Advance.
void WelcomeScreen::Progressbar::Show(float progress, std::optional<std::string> text)
{
    _progress = std::clamp(progress, 0.0f, 1.0f);
    _text = std::move(text);
}

void WelcomeScreen::Progressbar::CompleteFillAnimation()
{
    _animating = false;
    // The list is emptied before the calls, so a callback that starts another fill and waits on it
    // adds to a fresh list, not to the one being walked.
    auto waiting = std::exchange(_waiting, {});
    for (auto& onDone : waiting)
        if (onDone)
            onDone();
}

void WelcomeScreen::Progressbar::WaitTillAnimationComplete(std::function<void()> onDone)
{
    if (!_animating) {
        if (onDone)
            onDone();
        return;
    }
    _waiting.push_back(std::move(onDone));
}

void WelcomeScreen::Progressbar::Advance(float deltaTime)
{
    // After this snap the fill equals the progress, so an animation still running completes in the
    // same call.
    if (_shownFill > _progress)
        _shownFill = _progress;
    if (_shownFill < _progress) {
        if (!_animating)
            BeginFillAnimation();
        // At 1.5 lengths a second, a 0.1 s frame takes 0.2 to 0.35. The min lands exactly on the
        // progress, which the completion test below relies on, and a negative delta counts as
        // zero.
        _shownFill = std::min(_progress, _shownFill + FILL_SPEED * std::max(deltaTime, 0.0f));
    }
    if (_animating && _shownFill >= _progress)
        CompleteFillAnimation();
}

WelcomeScreen::WelcomeScreen() { CurrentWelcomeScreen() = this; }

WelcomeScreen::~WelcomeScreen()
{
    // A newer screen may have registered since; destroying the older one must not clear it.
    if (CurrentWelcomeScreen() == this)
        CurrentWelcomeScreen() = nullptr;
}

WelcomeScreen* WelcomeScreen::Instance() { return CurrentWelcomeScreen(); }

WelcomeScreen* WelcomeScreen::Create(Core::IAssetFactory& ui, Engine::Transform* parent)
{
    if (!ui.AssetsPreloaded())
        return nullptr;
    Engine::GameObject* object = ui.InstantiateObject(PREFAB, parent, true);
    if (!object)
        return nullptr;
    object->SetName(PREFAB);
    // A component already on the prefab is used; one is added only when there is none.
    auto* screen = object->GetComponent<WelcomeScreen>();
    if (!screen)
        screen = object->AddComponent<WelcomeScreen>();
    screen->FindParts();
    return screen;
}

void WelcomeScreen::Awake() { FindParts(); }

// Can run more than once, from Awake and from Create. A part that is not found leaves its
// reference unset, and the methods that use it skip it.
void WelcomeScreen::FindParts()
{
    if (!HasGameObject())
        return;
    Engine::GameObject& root = GetGameObject();
    // The lookup is skipped once the button is known, so repeated runs do not subscribe to its
    // click again.
    if (!_playButton)
        if (Engine::GameObject* play = root.FindInChildren(PLAY_BUTTON, true)) {
            _playButton = play->GetComponent<Engine::Button>();
            if (_playButton)
                _playClick = _playButton->OnClick().Subscribe([this] { OnPlayClicked(); });
        }
    if (Engine::GameObject* bar = root.FindInChildren(PROGRESS_BAR, true)) {
        if (Engine::GameObject* fill = bar->FindInChildren(PROGRESS_FILL, true))
            _fill = dynamic_cast<Engine::RectTransform*>(&fill->GetTransform());
        if (Engine::GameObject* label = bar->FindInChildren(PROGRESS_LABEL, true))
            _label = label->GetComponent<Engine::Text>();
        if (Engine::GameObject* shadow = bar->FindInChildren(PROGRESS_LABEL_SHADOW, true))
            _labelShadow = shadow->GetComponent<Engine::Text>();
    }
    ApplyFill();
}

void WelcomeScreen::SetChildActive(const char* name, bool active) const
{
    if (!HasGameObject())
        return;
    if (Engine::GameObject* child = GetGameObject().FindInChildren(name, true))
        child->SetActive(active);
}

void WelcomeScreen::SetChildText(const char* name, const std::string& text) const
{
    if (!HasGameObject())
        return;
    if (Engine::GameObject* child = GetGameObject().FindInChildren(name, true))
        if (auto* label = child->GetComponent<Engine::Text>())
            label->SetText(text);
}

void WelcomeScreen::Show()
{
    if (HasGameObject())
        GetGameObject().SetActive(true);
}

void WelcomeScreen::Hide()
{
    _loadingProvider.reset();
    Core::AudioController::UnloadClip(this, true);
    if (HasGameObject())
        GetGameObject().SetActive(false);
}

void WelcomeScreen::LoadPrefabs()
{
    SetChildActive(USER_ID, true);
    SetChildActive(BUILD_VERSION, true);
}

void WelcomeScreen::ShowLoadingState()
{
    _loadingProvider.reset();
    // Left set, this flag would make UpdateProgressBar report 100% again on the next frame.
    _loadingComplete = false;
    _waitingForPlay = false;
    progressbar.Show(0.0f, PercentText(0.0f));
    // Show leaves the drawn fill alone, and ApplyFill below draws that, so it is emptied by hand.
    progressbar.ResetFill();
    SetChildActive(PROGRESS_BAR, true);
    SetChildActive(PLAY_BUTTON, false);
    ApplyFill();
}

// The completed flag is not touched here: for a second load ShowLoadingState has to come first, or
// the bar stays full whatever the new process reports.
void WelcomeScreen::SetLoadingProcess(Core::Process* process)
{
    _loadingProvider = process ? std::make_shared<LoadingProcessProgress>(*process) : nullptr;
    UpdateProgressBar();
}

void WelcomeScreen::OnLoadingProcessComplete()
{
    _loadingComplete = true;
    UpdateProgressBar();
    // The animation is marked as running now, not on the next Advance, so a
    // WaitTillAnimationComplete called right after this waits for the fill instead of returning at
    // once.
    if (progressbar.ShownFill() < progressbar.Progress())
        progressbar.BeginFillAnimation();
}

void WelcomeScreen::OnLoadingDone(bool restart, std::function<void()> onDone)
{
    if (restart) {
        if (onDone)
            onDone();
        return;
    }
    // A first start asks for the privacy policy until it is accepted; its
    // window's close (accept or cancel) goes on to Play.
    const Player* player = Player::Instance();
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    GameWindowManager* windows = GameWindowManager::Instance();
    // The window opens only when all of these hold; with no player data, client or window manager
    // the play button comes straight away.
    if (player && player->GetData() && !player->GetData()->privacyAccept && client && client->privacyPolicyEnabled
        && windows) {
        // The callback holds a Ref and asks it again on close, so a screen gone by then is
        // skipped.
        windows->OpenPrivacyPolicyWindow(true, nullptr,
                                         [screen = Engine::Ref<WelcomeScreen>(this)] {
                                             if (WelcomeScreen* shown = screen.Get())
                                                 shown->ShowPlayState();
                                         },
                                         {});
        return;
    }
    ShowPlayState();
}

void WelcomeScreen::ShowPlayState()
{
    _waitingForPlay = true;
    Core::AudioController::PlayClip(this, INTRO_SOUND, 1.0f, false, Core::AudioController::EType::Sound);
    SetChildActive(PROGRESS_BAR, false);
    SetChildActive(PLAY_BUTTON, true);
}

void WelcomeScreen::OnPlayClicked()
{
    // One press gets through for each ShowPlayState; further clicks find the flag cleared.
    if (!_waitingForPlay)
        return;
    _waitingForPlay = false;
    SetChildActive(PLAY_BUTTON, false);
    // The action is moved out before it runs, so it may set a new externalPlayAction, and its own
    // captures stay alive until it returns.
    if (auto action = std::exchange(externalPlayAction, nullptr))
        action();
}

void WelcomeScreen::SetUserId(const std::string& id)
{
    _userId = "id: " + id;
    SetChildText(USER_ID, _userId);
}

void WelcomeScreen::SetBuildVersion(const std::string& text)
{
    _buildVersion = "ver. " + text;
    SetChildText(BUILD_VERSION, _buildVersion);
}

// 0.5 gives "50%", and values outside the range are clamped: -0.2 gives "0%" and 1.3 gives "100%".
std::string WelcomeScreen::PercentText(float progress)
{
    // Full only when done: 0.999 still reads 99 %.
    const int percent = std::abs(progress - 1.0f) < 0.00001f
                            ? 100
                            : std::clamp(static_cast<int>(std::trunc(progress * 100.0f)), 0, 100);
    return std::to_string(percent) + "%";
}

void WelcomeScreen::EnableSpecialProgress(std::shared_ptr<IProgressProvider> provider)
{
    _specialProvider = std::move(provider);
    _specialProgressMode = true;
    UpdateProgressBar();
}

void WelcomeScreen::DisableSpecialProgress()
{
    _specialProvider.reset();
    _specialProgressMode = false;
    UpdateProgressBar();
}

WelcomeScreen::IProgressProvider* WelcomeScreen::ProgressProvider() const
{
    // A special mode with a null provider does not fall back to the loading one; the bar then
    // reads 0%.
    return _specialProgressMode ? _specialProvider.get() : _loadingProvider.get();
}

void WelcomeScreen::UpdateProgressBar()
{
    // Completion counts for the loading source alone: a special provider still drives the bar
    // after it, and ending the special mode brings back 100% without reading the process.
    if (!_specialProgressMode && _loadingComplete) {
        progressbar.Show(1.0f, PercentText(1.0f));
        return;
    }
    IProgressProvider* provider = ProgressProvider();
    if (!provider) {
        progressbar.Show(0.0f, PercentText(0.0f));
        return;
    }
    const float progress = provider->GetCurrentProgressForWelcomeScreen();
    // A special provider (a download's check) words its own step; the loading shows how far it is.
    progressbar.Show(progress, _specialProgressMode ? provider->GetCurrentProgressTextForWelcomeScreen(progress)
                                                    : PercentText(progress));
}

void WelcomeScreen::Update()
{
    // The order matters: the target is read first, the fill moves toward it, then the result is
    // drawn, all in one frame. Unscaled time keeps the bar independent of the game's time scale.
    UpdateProgressBar();
    progressbar.Advance(Engine::Time::UnscaledDeltaTime());
    ApplyFill();
}

void WelcomeScreen::ApplyFill()
{
    for (Engine::Text* label : {_label.Get(), _labelShadow.Get()})
        if (label)
            label->SetText(progressbar.Text().value_or(""));
    Engine::RectTransform* fill = _fill.Get();
    auto* bar = fill ? dynamic_cast<Engine::RectTransform*>(fill->GetTransform().Parent()) : nullptr;
    if (!bar)
        return;
    // The fill keeps its rounded ends: it never gets shorter than its height.
    const float width = bar->GetRect().width;
    const float height = bar->GetRect().height;
    // For a bar 400 wide and 20 high the fill is 20 long at progress 0, 210 at a half and 400 at
    // 1. The min keeps it inside a bar narrower than it is high.
    const float shortest = std::min(height, width);
    const float length = shortest + (width - shortest) * progressbar.ShownFill();
    fill->SetAnchorMin({0.0f, 0.0f});
    // The anchors pin the fill to the bar's left edge over its full height, so the size delta's x
    // is the length itself and its y of 0 adds nothing.
    fill->SetAnchorMax({0.0f, 1.0f});
    fill->SetPivot({0.0f, 0.5f});
    fill->SetAnchoredPosition({0.0f, 0.0f});
    fill->SetSizeDelta({length, 0.0f});
    // An empty bar hides the fill, since its shortest length would still show as a stub.
    fill->GetGameObject().SetActive(progressbar.ShownFill() > 0.0f);
}

} // namespace Norvellan::Game
