#include "Game/Windows/BundlesDownloadWindow.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "Core/CompositeFormat.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Assets/SpecialProgressProvider.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>

namespace Norvellan::Game {

namespace Parts = SystemWindowParts;

BundlesDownloadWindow::~BundlesDownloadWindow() = default;

std::string BundlesDownloadWindow::FormatMegabytes(std::uint32_t bytes)
{
    const float megabytes = static_cast<float>(bytes) * (1.0f / 1024.0f) * (1.0f / 1024.0f);
    return Engine::CompositeFormat("{0:0.0}", {megabytes});
}

std::string BundlesDownloadWindow::ProgressText(std::uint32_t downloadedBytes, const std::string& totalStr,
                                                const std::string& unit)
{
    return FormatMegabytes(downloadedBytes) + unit + " / " + totalStr + unit;
}

float BundlesDownloadWindow::Ratio(std::uint32_t downloadedBytes, std::uint32_t totalBytes, float floor)
{
    const float ratio = totalBytes > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes) : 0.0f;
    return std::max(ratio, floor);
}

std::string BundlesDownloadWindow::SizeUnit() { return SpecialProgressProvider::DownloadSizeUnit(); }

void BundlesDownloadWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Engine::Transform& root = GetTransform();
    _loadingPanel = Parts::FindObject(root, LOADING_PANEL);
    _completePanel = Parts::FindObject(root, COMPLETE_PANEL);
    _title = Parts::Find<Engine::Text>(root, "title");
    _loadingDescription = Parts::Find<Engine::Text>(root, "loadingPanel/description");
    _progressbarText = Parts::Find<Engine::Text>(root, "loadingPanel/progressText");
    _completeDescription = Parts::Find<Engine::Text>(root, "completePanel/description");
    _progressbarFill = dynamic_cast<Engine::RectTransform*>(root.Find("loadingPanel/progressbar/fill"));
    _downloadBtn = Parts::Find<Engine::Button>(root, DOWNLOAD_BUTTON);
    _completeBtn = Parts::Find<Engine::Button>(root, COMPLETE_BUTTON);
    _downloadBtnText = Parts::LabelOf(_downloadBtn);
    // Closing while downloading leaves the download running.
    if (auto* close = Parts::Find<Engine::Button>(root, "closeButton"))
        SetCloseButton(close);
    if (_downloadBtn) {
        const char* names[] = {ICON_START, ICON_PAUSE, ICON_REPEAT};
        for (int i = 0; i < 3; ++i)
            if (Engine::Transform* icon = _downloadBtn->GetTransform().Find(names[i]))
                _stateIcons[i] = &icon->GetGameObject();
    }
}

void BundlesDownloadWindow::Load()
{
    FindParts();
    const Game::Locale::WindowsLocale* locale = Locale();
    const Game::Locale::AssetsUpdate texts = locale ? locale->assetsUpdate : Game::Locale::AssetsUpdate{};
    Parts::SetText(_title, texts.title);
    if (_loadingPanel)
        _loadingPanel->SetActive(true);
    _webRequest = nullptr;
    if (const AssetsManager* assets = AssetsManager::Instance())
        SetLoadingState(*assets);
    Parts::SetText(_completeDescription, texts.completeDescription);
    Parts::SetLabel(_completeBtn, texts.playBtn);
    Bind();
}

void BundlesDownloadWindow::SetLoadingState(const AssetsManager& assets)
{
    const Game::Locale::WindowsLocale* locale = Locale();
    const Game::Locale::AssetsUpdate texts = locale ? locale->assetsUpdate : Game::Locale::AssetsUpdate{};
    if (assets.HasErrors()) {
        SetButton(texts.repeatBtn, ICON_REPEAT);
        Parts::SetText(_loadingDescription, texts.errorDescription);
    } else {
        if (assets.DownloadIsPaused())
            SetButton(texts.startBtn, ICON_START);
        else
            SetButton(texts.pauseBtn, ICON_PAUSE);
        RefreshCount(assets);
    }
    _totalStr = FormatMegabytes(assets.TotalBytes());
    Parts::SetText(_progressbarText, ProgressText(assets.DownloadedBytes(), _totalStr, SizeUnit()));
    SetProgress(Ratio(assets.DownloadedBytes(), assets.TotalBytes(), MIN_PROGRESS));
}

void BundlesDownloadWindow::RefreshCount(const AssetsManager& assets)
{
    const Game::Locale::WindowsLocale* locale = Locale();
    const std::string prefix = locale ? locale->assetsUpdate.description : std::string();
    Parts::SetText(_loadingDescription,
                   prefix + std::to_string(assets.UpdatedCount()) + "/" + std::to_string(assets.TotalCount()));
}

void BundlesDownloadWindow::SetButton(const std::string& label, const char* icon)
{
    Parts::SetText(_downloadBtnText, label);
    const char* names[] = {ICON_START, ICON_PAUSE, ICON_REPEAT};
    for (int i = 0; i < 3; ++i)
        if (_stateIcons[i])
            _stateIcons[i]->SetActive(std::string(names[i]) == icon);
}

std::string BundlesDownloadWindow::DownloadButtonIcon() const
{
    const char* names[] = {ICON_START, ICON_PAUSE, ICON_REPEAT};
    for (int i = 0; i < 3; ++i)
        if (_stateIcons[i] && _stateIcons[i]->ActiveSelf())
            return names[i];
    return {};
}

void BundlesDownloadWindow::SetProgress(float value)
{
    _progress = std::clamp(value, 0.0f, 1.0f);
    // The fill spans the bar's left part: its right anchor is the progress.
    if (_progressbarFill) {
        _progressbarFill->SetAnchorMin({0.0f, 0.0f});
        _progressbarFill->SetAnchorMax({_progress, 1.0f});
    }
}

void BundlesDownloadWindow::Bind()
{
    Unbind();
    Parts::BindClick(_downloadClick, _downloadBtn, [this] { OnDownloadClick(); });
    Parts::BindClick(_completeClick, _completeBtn, [this] { Close(); });
    if (AssetsManager* assets = AssetsManager::Instance()) {
        _allLoaded = assets->OnAllAssetsLoaded().Subscribe([this](bool all) { OnAllAssetsLoaded(all); });
        _started = assets->OnStart_AssetDownload().Subscribe(
            [this](Core::BundleLibItem*, Engine::WebRequest* request) { OnStartDownload(request); });
        _completed = assets->OnComplete_AssetDownload().Subscribe([this](Core::BundleLibItem*) { OnCompleteDownload(); });
    }
}

void BundlesDownloadWindow::Unbind()
{
    _downloadClick.Reset();
    _completeClick.Reset();
    _allLoaded.Reset();
    _started.Reset();
    _completed.Reset();
}

void BundlesDownloadWindow::Close()
{
    Unbind();
    _webRequest = nullptr;
    Window::Close();
}

void BundlesDownloadWindow::OnCompleteShowing()
{
    const AssetsManager* assets = AssetsManager::Instance();
    const bool unfinished = assets && assets->UpdatedCount() != assets->TotalCount();
    if (unfinished || LoadingPanelShown()) {
        if (_completePanel)
            _completePanel->SetActive(false);
        if (_loadingPanel)
            _loadingPanel->SetActive(true);
    } else if (_completePanel) {
        _completePanel->SetActive(true);
    }
    Window::OnCompleteShowing();
}

void BundlesDownloadWindow::OnStartDownload(Engine::WebRequest* request) { _webRequest = request; }

void BundlesDownloadWindow::OnCompleteDownload()
{
    const AssetsManager* assets = AssetsManager::Instance();
    if (!assets)
        return;
    RefreshCount(*assets);
    _webRequest = nullptr;
    Parts::SetText(_progressbarText, ProgressText(assets->DownloadedBytes(), _totalStr, SizeUnit()));
    // Right after a file the plain ratio, below the floor too.
    SetProgress(Ratio(assets->DownloadedBytes(), assets->TotalBytes(), 0.0f));
}

void BundlesDownloadWindow::Update()
{
    // The request reports no partial size, so a frame in flight only lifts
    // the bar back to its floor.
    if (!_webRequest || !Core::InternetChecker::IsConnectionAvailable())
        return;
    if (const AssetsManager* assets = AssetsManager::Instance())
        SetProgress(Ratio(assets->DownloadedBytes(), assets->TotalBytes(), MIN_PROGRESS));
}

void BundlesDownloadWindow::OnAllAssetsLoaded(bool allCompleted)
{
    const AssetsManager* assets = AssetsManager::Instance();
    if (!allCompleted) {
        const Game::Locale::WindowsLocale* locale = Locale();
        const Game::Locale::AssetsUpdate texts = locale ? locale->assetsUpdate : Game::Locale::AssetsUpdate{};
        if (_loadingPanel)
            _loadingPanel->SetActive(true);
        SetButton(texts.repeatBtn, ICON_REPEAT);
        Parts::SetText(_loadingDescription, texts.errorDescription);
        return;
    }
    if (assets)
        SetProgress(Ratio(assets->DownloadedBytes(), assets->TotalBytes(), MIN_PROGRESS));
    if (_loadingPanel)
        _loadingPanel->SetActive(false);
    if (_completePanel)
        _completePanel->SetActive(true);
}

void BundlesDownloadWindow::OnDownloadClick()
{
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        if (GameWindowManager* windows = GameWindowManager::Instance())
            windows->OpenInternetAlertWindow({}, false);
        return;
    }
    AssetsManager* assets = AssetsManager::Instance();
    if (!assets)
        return;
    const bool paused = !assets->DownloadIsPaused();
    assets->SetDownloadIsPaused(paused);
    const Game::Locale::WindowsLocale* locale = Locale();
    const Game::Locale::AssetsUpdate texts = locale ? locale->assetsUpdate : Game::Locale::AssetsUpdate{};
    if (paused)
        SetButton(texts.startBtn, ICON_START);
    else
        SetButton(texts.pauseBtn, ICON_PAUSE);
    RefreshCount(*assets);
    if (!paused)
        assets->UpdateAssets();
}

bool BundlesDownloadWindow::LoadingPanelShown() const { return _loadingPanel && _loadingPanel->ActiveSelf(); }

bool BundlesDownloadWindow::CompletePanelShown() const { return _completePanel && _completePanel->ActiveSelf(); }

std::string BundlesDownloadWindow::DescriptionText() const { return Parts::TextOf(_loadingDescription); }

std::string BundlesDownloadWindow::ProgressbarText() const { return Parts::TextOf(_progressbarText); }

std::string BundlesDownloadWindow::DownloadButtonText() const { return Parts::TextOf(_downloadBtnText); }

Engine::Button* BundlesDownloadWindow::DownloadButton()
{
    FindParts();
    return _downloadBtn;
}

Engine::Button* BundlesDownloadWindow::CompleteButton()
{
    FindParts();
    return _completeBtn;
}

} // namespace Norvellan::Game
