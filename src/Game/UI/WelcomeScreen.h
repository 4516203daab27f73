#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Component.h"
#include "Scene/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class RectTransform;
class Text;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
class Process;
} // namespace Norvellan::Core

namespace Norvellan::Game {

// The start screen: its picture and title, a progress bar over the loading
// process (or, for a while, over another provider such as a download
// check), and on a first start the play button that ends it. The texts
// under it name the player and the build. While a screen exists it is
// Instance (the newest); none means the application is closing.
class WelcomeScreen : public Engine::Component {
public:
    static constexpr const char* PREFAB = "WelcomeScreen";
    static constexpr const char* PLAY_BUTTON = "playBtn";
    static constexpr const char* PROGRESS_BAR = "progressbar";
    static constexpr const char* PROGRESS_FILL = "fill";
    static constexpr const char* PROGRESS_LABEL = "label";
    // Under the label, so it reads over the fill and the empty bar alike.
    static constexpr const char* PROGRESS_LABEL_SHADOW = "labelShadow";
    static constexpr const char* USER_ID = "userId";
    static constexpr const char* BUILD_VERSION = "buildVersion";
    // Heard as the play button comes.
    static constexpr const char* INTRO_SOUND = "intro";
    // Bar lengths a second the fill catches up with the progress.
    static constexpr float FILL_SPEED = 1.5f;

    class IProgressProvider {
    public:
        virtual ~IProgressProvider() = default;
        // From 0 to 1.
        virtual float GetCurrentProgressForWelcomeScreen() = 0;
        // The label under the bar; none for no label.
        virtual std::optional<std::string> GetCurrentProgressTextForWelcomeScreen(float currentProgress) = 0;
    };

    // The bar's fill: the progress to show, the fill shown so far and its
    // fill animation.
    class Progressbar {
    public:
        float Progress() const { return _progress; }
        const std::optional<std::string>& Text() const { return _text; }
        bool IsAnimating() const { return _animating; }
        // What the bar draws: follows Progress at FILL_SPEED.
        float ShownFill() const { return _shownFill; }

        void Show(float progress, std::optional<std::string> text);
        void BeginFillAnimation() { _animating = true; }
        // Ends the fill and calls the waiting callbacks in the order they came.
        void CompleteFillAnimation();
        // At once when no fill is running, else when it completes.
        void WaitTillAnimationComplete(std::function<void()> onDone);
        // One frame of the fill: a fill behind the progress animates up to
        // it, and a progress that went back is shown at once.
        void Advance(float deltaTime);
        void ResetFill() { _shownFill = 0.0f; }

    private:
        float _progress = 0.0f;
        float _shownFill = 0.0f;
        std::optional<std::string> _text;
        bool _animating = false;
        std::vector<std::function<void()>> _waiting;
    };

    WelcomeScreen();
    ~WelcomeScreen() override;
    WelcomeScreen(const WelcomeScreen&) = delete;
    WelcomeScreen& operator=(const WelcomeScreen&) = delete;

    static WelcomeScreen* Instance();
    // The screen of the UI package's prefab under parent, named
    // "WelcomeScreen"; null when the package has none or is still being
    // preloaded (a restart asked for while the previous one loads it).
    static WelcomeScreen* Create(Core::IAssetFactory& ui, Engine::Transform* parent);

    void Show();
    // Also forgets the loading process, and lets go of its sound's clip and
    // source.
    void Hide();
    // The user id and build version texts come into view.
    void LoadPrefabs();
    // Back to the loading look: an empty bar and no play button.
    void ShowLoadingState();
    // The bar follows the process (not owned) until Hide, ShowLoadingState
    // or another process; null for none.
    void SetLoadingProcess(Core::Process* process);
    // The bar fills to the end; the fill animation runs until it is shown.
    void OnLoadingProcessComplete();
    // A first start shows the play button, with the intro sound, whose press
    // runs externalPlayAction once; a restart calls onDone at once.
    void OnLoadingDone(bool restart, std::function<void()> onDone);
    // Shown as "id: {id}".
    void SetUserId(const std::string& id);
    void SetBuildVersion(const std::string& text);
    // "{0}%" of a progress of 0..1, truncated; 100 only when it is done.
    static std::string PercentText(float progress);

    std::function<void()> externalPlayAction;

    // The bar shows the provider until DisableSpecialProgress; updated at once.
    void EnableSpecialProgress(std::shared_ptr<IProgressProvider> provider);
    // Back to the loading process.
    void DisableSpecialProgress();
    // Reads the provider into the bar.
    void UpdateProgressBar();

    // Where the bar reads its progress now; null when nothing drives it.
    IProgressProvider* ProgressProvider() const;
    bool SpecialProgressMode() const { return _specialProgressMode; }
    bool IsWaitingForPlay() const { return _waitingForPlay; }
    // Null for a screen without its prefab.
    Engine::Button* PlayButton() const { return _playButton.Get(); }
    const std::string& UserIdText() const { return _userId; }
    const std::string& BuildVersionText() const { return _buildVersion; }

    Progressbar progressbar;

protected:
    void Awake() override;
    void Update() override;

private:
    void FindParts();
    void SetChildActive(const char* name, bool active) const;
    void SetChildText(const char* name, const std::string& text) const;
    void ApplyFill();
    void OnPlayClicked();
    void ShowPlayState();

    std::shared_ptr<IProgressProvider> _specialProvider;
    std::shared_ptr<IProgressProvider> _loadingProvider;
    bool _specialProgressMode = false;
    bool _loadingComplete = false;
    bool _waitingForPlay = false;
    std::string _userId;
    std::string _buildVersion;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::RectTransform> _fill;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Text> _labelShadow;
    Engine::EventSubscription _playClick;
};

} // namespace Norvellan::Game
