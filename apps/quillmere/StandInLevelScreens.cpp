#include "StandInLevelScreens.h"

#include "Game/Windows/GameWindowManager.h"

#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/EventSystem.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"
#include "Platform/Screen.h"

#include <utility>

namespace Norvellan::Quillmere {

namespace {

Engine::RectTransform* MakeRect(const char* name, Engine::Transform& parent, Engine::Vector2 position,
                                Engine::Vector2 size)
{
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto* rect = static_cast<Engine::RectTransform*>(&object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::Image* MakePanel(const char* name, Engine::Transform& parent, Engine::Vector2 position, Engine::Vector2 size,
                         Engine::Color color)
{
    auto* image = MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

void MakeLabel(Engine::Transform& parent, const std::string& text, Engine::Vector2 size, int fontSize)
{
    auto* label = MakeRect("label", parent, {}, size)->GetGameObject().AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::ETextAnchor::MiddleCenter);
}

Engine::Button& MakeButton(const char* name, Engine::Transform& parent, Engine::Vector2 position,
                           const std::string& text, Engine::Color color)
{
    constexpr Engine::Vector2 SIZE{200.0f, 72.0f};
    Engine::Image* image = MakePanel(name, parent, position, SIZE, color);
    auto* button = image->GetGameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    MakeLabel(image->GetTransform(), text, SIZE, 36);
    return *button;
}

} // namespace

StandInLevelScreens::StandInLevelScreens(Engine::Input& input, Engine::Vector2 screenSize, Core::IAssetFactory* ui)
{
    _root = Engine::GameObject::CreateWith<Engine::RectTransform>("LevelScreens");
    _canvas = _root->AddComponent<Engine::Canvas>();
    _canvas->SetSortingOrder(100);
    _root->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution(screenSize);
    _eventSystem = Engine::GameObject::Create("LevelScreensEvents", &_root->GetTransform())
                       ->AddComponent<Engine::EventSystem>(input);
    Engine::Transform& root = _root->GetTransform();

    // The banner sits above the board, the window over its middle.
    Engine::Image* banner = MakePanel("Banner", root, {0.0f, 250.0f}, {620.0f, 120.0f}, {0.10f, 0.45f, 0.20f, 0.92f});
    banner->GetGameObject().AddComponent<Engine::Button>()->OnClick().Add([this] { CloseBanner(); });
    MakeLabel(banner->GetTransform(), WIN_TEXT, {620.0f, 120.0f}, 60);
    _banner = &banner->GetGameObject();
    _banner->SetActive(false);

    _quitWindow = &MakeWindow("QuitWindow", QUIT_TEXT, "Play on", "Quit", [this](bool quit) { CloseQuitWindow(quit); });

    // The windows layer covers the screen, over the banner and the quit window.
    Engine::RectTransform* layer = MakeRect("WindowsLayer", root, {}, {});
    layer->SetAnchorMin({0.0f, 0.0f});
    layer->SetAnchorMax({1.0f, 1.0f});
    _windows = std::make_unique<Game::GameWindowManager>(layer, ui);
    _canvas->ApplyLayout(Engine::Screen::Size());
}

StandInLevelScreens::~StandInLevelScreens()
{
    _windows->Dispose();
}

Engine::GameObject& StandInLevelScreens::MakeWindow(const char* name, const char* titleText, const char* stayText,
                                                    const char* goText, const std::function<void(bool go)>& onClick)
{
    Engine::Image* window
        = MakePanel(name, _root->GetTransform(), {0.0f, 0.0f}, {560.0f, 320.0f}, {0.16f, 0.14f, 0.24f, 0.95f});
    Engine::Transform& w = window->GetTransform();
    auto* title = MakeRect("title", w, {0.0f, 80.0f}, {520.0f, 100.0f})->GetGameObject().AddComponent<Engine::Text>();
    title->SetText(titleText);
    title->SetFontSize(56);
    title->SetColor({1.0f, 0.85f, 0.45f, 1.0f});
    title->SetAlignment(Engine::ETextAnchor::MiddleCenter);
    // The way on stays on the left, green; the way out on the right, red.
    MakeButton(stayText, w, {-120.0f, -80.0f}, stayText, {0.20f, 0.62f, 0.30f, 1.0f}).OnClick().Add([onClick] {
        onClick(false);
    });
    MakeButton(goText, w, {120.0f, -80.0f}, goText, {0.62f, 0.24f, 0.22f, 1.0f}).OnClick().Add([onClick] {
        onClick(true);
    });
    window->GetGameObject().SetActive(false);
    return window->GetGameObject();
}

void StandInLevelScreens::Update(float deltaSeconds)
{
    // Laid out every frame, not only when drawn: clicks find the buttons headless too.
    _canvas->ApplyLayout(Engine::Screen::Size());
    if (!BannerShown())
        return;
    _bannerTime += deltaSeconds;
    if (_bannerTime >= BANNER_SECONDS)
        CloseBanner();
}

void StandInLevelScreens::HideAll()
{
    _bannerDone = nullptr;
    _restartClosed = nullptr;
    _quitClosed = nullptr;
    _banner->SetActive(false);
    _restartWindowOpen = false;
    _windows->CloseAllWindows(true, false);
    _quitWindow->SetActive(false);
}

bool StandInLevelScreens::BannerShown() const
{
    return _banner->ActiveSelf();
}

bool StandInLevelScreens::RestartWindowOpen() const
{
    return _restartWindowOpen;
}

bool StandInLevelScreens::QuitWindowOpen() const
{
    return _quitWindow->ActiveSelf();
}

void StandInLevelScreens::ToggleQuitWindow(QuitClosed onClose)
{
    if (QuitWindowOpen()) {
        CloseQuitWindow(false);
        return;
    }
    _quitClosed = std::move(onClose);
    _quitWindow->SetActive(true);
}

void StandInLevelScreens::OpenRestartLevelWindow(RestartClosed onClose, std::optional<Game::BoostLibItem>)
{
    _restartClosed = std::move(onClose);
    _restartWindowOpen = true;
    _windows->OpenRestartLevelWindow(
        LOSE_TEXT, [this] { CloseRestartWindow(true); }, [this] { CloseRestartWindow(false); }, false);
}

void StandInLevelScreens::ShowBanner(Done onDone)
{
    _bannerDone = std::move(onDone);
    _bannerTime = 0.0f;
    _banner->SetActive(true);
}

void StandInLevelScreens::CloseBanner()
{
    if (!BannerShown())
        return;
    _banner->SetActive(false);
    if (Done done = std::exchange(_bannerDone, nullptr))
        done();
}

void StandInLevelScreens::CloseRestartWindow(bool restart)
{
    if (!RestartWindowOpen())
        return;
    _restartWindowOpen = false;
    if (RestartClosed closed = std::exchange(_restartClosed, nullptr))
        closed(restart, {});
}

void StandInLevelScreens::CloseQuitWindow(bool quit)
{
    if (!QuitWindowOpen())
        return;
    _quitWindow->SetActive(false);
    if (QuitClosed closed = std::exchange(_quitClosed, nullptr))
        closed(quit);
}

} // namespace Norvellan::Quillmere
