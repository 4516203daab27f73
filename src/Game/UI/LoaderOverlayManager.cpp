#include "Game/UI/LoaderOverlayManager.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/Windows/WindowManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Tween/Tweener.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

namespace {

std::unique_ptr<LoaderOverlayManager>& LoaderOverlayManagerInstance()
{
    static std::unique_ptr<LoaderOverlayManager> instance;
    return instance;
}

WindowsHider* LoaderOverlayManagerHider()
{
    WindowManager* windows = WindowManager::Instance();
    return windows ? windows->Hider() : nullptr;
}

} // namespace

LoaderOverlayManager::LoaderOverlayManager(Engine::Transform* layer)
{
    if (!layer)
        return;
    Engine::RectTransform* rect = LevelConditionItem::MakeRect(LOADER_NAME, *layer, {}, {});
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
    if (const GameAssetsController* assets = GameAssetsController::Instance(); assets && assets->MainUi())
        image->SetSprite(assets->MainUi()->GetSprite("ui-curtain", true));
    image->SetType(Engine::Image::EType::Sliced);
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    rect->GetGameObject().SetActive(false);
    _loader = Engine::Ref<Engine::Image>(image);
}

LoaderOverlayManager& LoaderOverlayManager::Instance()
{
    auto& instance = LoaderOverlayManagerInstance();
    if (!instance) {
        GameUIController* ui = GameUIController::Instance();
        instance.reset(new LoaderOverlayManager(ui ? ui->uiUpperLayer() : nullptr));
    }
    return *instance;
}

bool LoaderOverlayManager::IsInitialized()
{
    return LoaderOverlayManagerInstance() != nullptr;
}

void LoaderOverlayManager::Dispose()
{
    auto& instance = LoaderOverlayManagerInstance();
    if (instance)
        if (Engine::Image* loader = instance->_loader.Get()) {
            Engine::Tweens::Kill(loader);
            Engine::Object::Destroy(&loader->GetGameObject());
        }
    instance.reset();
}

bool LoaderOverlayManager::LoaderCovers() const
{
    const Engine::Image* loader = _loader.Get();
    return loader && loader->IsActiveAndEnabled();
}

void LoaderOverlayManager::CloseLoader(EClosePlace place, Done onDone)
{
    _closePlace = place;
    if (WindowsHider* hider = LoaderOverlayManagerHider())
        hider->LockState();
    Engine::Image* loader = _loader.Get();
    if (!loader) {
        if (onDone)
            onDone();
        return;
    }
    Engine::Tweens::Kill(loader);
    loader->GetGameObject().SetActive(true);
    Core::DebugTweenShortcutExtensions::DOFadeDbg(loader, "LoaderOverlayManager::CloseLoader", 1.0f, FADE_SECONDS)
        ->OnComplete([onDone = std::move(onDone)] {
            if (onDone)
                onDone();
        });
}

void LoaderOverlayManager::OpenLoader(Done onDone)
{
    if (WindowsHider* hider = LoaderOverlayManagerHider(); hider && hider->IsLocked())
        hider->UnlockState();
    Engine::Image* loader = _loader.Get();
    if (!loader || !loader->GetGameObject().ActiveSelf()) {
        if (onDone)
            onDone();
        return;
    }
    Engine::Tweens::Kill(loader);
    Core::DebugTweenShortcutExtensions::DOFadeDbg(loader, "LoaderOverlayManager::OpenLoader", 0.0f, FADE_SECONDS)
        ->OnComplete([loader, onDone = std::move(onDone)] {
            loader->GetGameObject().SetActive(false);
            if (onDone)
                onDone();
        });
}

} // namespace Norvellan::Game
