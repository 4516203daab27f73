#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <cstdint>
#include <string>

namespace Engine {
class Button;
class RectTransform;
class Text;
class WebRequest;
} // namespace Engine

namespace Norvellan::Game {

class AssetsManager;

// The background download of content: files done of all, megabytes received
// of the total, a bar, and one button that starts, pauses or repeats; a
// completion panel with a play button once everything has arrived. The
// downloads belong to AssetsManager: the window watches it and flips its
// pause flag. Bindings belong to one opening.
class BundlesDownloadWindow : public Window {
public:
    static constexpr const char* PREFAB = "BundlesDownloadWindow";
    static constexpr const char* LOADING_PANEL = "loadingPanel";
    static constexpr const char* COMPLETE_PANEL = "completePanel";
    static constexpr const char* DOWNLOAD_BUTTON = "loadingPanel/downloadBtn";
    static constexpr const char* COMPLETE_BUTTON = "completePanel/completeBtn";
    // The download button's pictures, children of it: one shows at a time.
    static constexpr const char* ICON_START = "startIcon";
    static constexpr const char* ICON_PAUSE = "pauseIcon";
    static constexpr const char* ICON_REPEAT = "repeatIcon";
    static constexpr float MIN_PROGRESS = 0.05f;

    ~BundlesDownloadWindow() override;

    void Load();
    void Close() override;

    // bytes in megabytes with one decimal, computed in single precision.
    static std::string FormatMegabytes(std::uint32_t bytes);
    // "<done><unit> / <total><unit>".
    static std::string ProgressText(std::uint32_t downloadedBytes, const std::string& totalStr, const std::string& unit);
    // downloaded / total, at least floor; floor with nothing to download.
    static float Ratio(std::uint32_t downloadedBytes, std::uint32_t totalBytes, float floor);
    // The init reply's size unit; "mb" before one.
    static std::string SizeUnit();

    float Progress() const { return _progress; }
    bool LoadingPanelShown() const;
    bool CompletePanelShown() const;
    std::string DescriptionText() const;
    std::string ProgressbarText() const;
    std::string DownloadButtonText() const;
    // The name of the download button's picture shown; empty for none.
    std::string DownloadButtonIcon() const;
    Engine::Button* DownloadButton();
    Engine::Button* CompleteButton();

protected:
    void OnCompleteShowing() override;
    void Update() override;

private:
    void FindParts();
    void Bind();
    void Unbind();
    void SetLoadingState(const AssetsManager& assets);
    void SetButton(const std::string& label, const char* icon);
    void SetProgress(float value);
    void RefreshCount(const AssetsManager& assets);
    void OnDownloadClick();
    void OnAllAssetsLoaded(bool allCompleted);
    void OnStartDownload(Engine::WebRequest* request);
    void OnCompleteDownload();

    bool _partsFound = false;
    Engine::GameObject* _loadingPanel = nullptr;
    Engine::GameObject* _completePanel = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _loadingDescription = nullptr;
    Engine::Text* _progressbarText = nullptr;
    Engine::Text* _downloadBtnText = nullptr;
    Engine::Text* _completeDescription = nullptr;
    Engine::GameObject* _stateIcons[3] = {};
    Engine::RectTransform* _progressbarFill = nullptr;
    Engine::Button* _downloadBtn = nullptr;
    Engine::Button* _completeBtn = nullptr;
    Engine::WebRequest* _webRequest = nullptr;
    std::string _totalStr;
    float _progress = 0.0f;
    Engine::EventSubscription _downloadClick;
    Engine::EventSubscription _completeClick;
    Engine::EventSubscription _allLoaded;
    Engine::EventSubscription _started;
    Engine::EventSubscription _completed;
};

} // namespace Norvellan::Game
