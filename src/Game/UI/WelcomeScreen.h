#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The start screen's progress bar as the content code sees it: the bar shows
// the progress of a provider, which a download check may replace for a while
// with its own. The screen's looks are not built yet; while a screen exists it
// is Instance, and none means the application is closing.
class WelcomeScreen {
public:
    class IProgressProvider {
    public:
        virtual ~IProgressProvider() = default;
        // From 0 to 1.
        virtual float GetCurrentProgressForWelcomeScreen() = 0;
        // The label under the bar; none for no label.
        virtual std::optional<std::string> GetCurrentProgressTextForWelcomeScreen(float currentProgress) = 0;
    };

    // The bar's fill: shown values and its fill animation.
    class Progressbar {
    public:
        float Progress() const { return _progress; }
        const std::optional<std::string>& Text() const { return _text; }
        bool IsAnimating() const { return _animating; }

        void Show(float progress, std::optional<std::string> text);
        void BeginFillAnimation() { _animating = true; }
        // Ends the fill and calls the waiting callbacks in the order they came.
        void CompleteFillAnimation();
        // At once when no fill is running, else when it completes.
        void WaitTillAnimationComplete(std::function<void()> onDone);

    private:
        float _progress = 0.0f;
        std::optional<std::string> _text;
        bool _animating = false;
        std::vector<std::function<void()>> _waiting;
    };

    WelcomeScreen();
    ~WelcomeScreen();
    WelcomeScreen(const WelcomeScreen&) = delete;
    WelcomeScreen& operator=(const WelcomeScreen&) = delete;

    static WelcomeScreen* Instance();

    // The bar shows the provider until DisableSpecialProgress; updated at once.
    void EnableSpecialProgress(std::shared_ptr<IProgressProvider> provider);
    // Back to the loading process, of which none runs here: no provider.
    void DisableSpecialProgress();
    // Reads the provider into the bar.
    void UpdateProgressBar();

    // Where the bar reads its progress now; null when nothing drives it.
    IProgressProvider* ProgressProvider() const { return _progressProvider.get(); }
    bool SpecialProgressMode() const { return _specialProgressMode; }

    Progressbar progressbar;

private:
    std::shared_ptr<IProgressProvider> _progressProvider;
    bool _specialProgressMode = false;
};

} // namespace Norvellan::Game
