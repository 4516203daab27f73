/*
 * Shows a captured still in place of the scene camera while windows are open. The first opening
 * window starts a capture, and the camera goes dark only in the capture's callback, so the live
 * picture stays until the still exists. When all windows have closed, the camera comes back and
 * the image is hidden. A flag and a generation number shared by these steps tell a current capture
 * from an outdated one.
 */
#include "Game/Rendering/GameSnapshotController.h"

#include "Game/Windows/BaseWindow.h"
#include "Game/Windows/WindowManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Ui/RawImage.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

GameSnapshotController* g_gameSnapshotController = nullptr;

} // namespace

GameSnapshotController::GameSnapshotController(Engine::SceneCamera* targetCam, Engine::RawImage* rawImage,
                                               float textureScale)
    : _rtSnapshot(std::make_unique<Core::RtSnapshot>(targetCam, rawImage, textureScale))
{
    g_gameSnapshotController = this;
    // Without a window manager at this moment nothing is subscribed, and no still is ever
    // captured.
    if (WindowManager* windows = WindowManager::Instance()) {
        _windowOpening = windows->OnWindowOpeningEvent.Subscribe([this](BaseWindow*) { OnWindowOpening(); });
        _allWindowsClosed = windows->OnAllWindowsClosedEvent.Subscribe([this] { OnAllWindowsClosed(); });
    }
}

GameSnapshotController::~GameSnapshotController()
{
    Dispose();
    // A newer controller may have registered itself since; destroying the older one must not clear
    // it.
    if (g_gameSnapshotController == this)
        g_gameSnapshotController = nullptr;
}

GameSnapshotController* GameSnapshotController::Instance() { return g_gameSnapshotController; }

void GameSnapshotController::OnWindowOpening()
{
    if (_isFrameCaptured || !_rtSnapshot)
        return;
    // Set before the capture finishes, so a second window opening meanwhile does not start another
    // capture.
    _isFrameCaptured = true;
    const int generation = ++_captureGeneration;
    _rtSnapshot->CaptureFrame([this, generation] {
        // The flag alone is not enough: open makes the generation 1, close 2, reopen 3. A late
        // answer for 1 finds the flag true again but the number changed, and is dropped.
        if (!_rtSnapshot || !_isFrameCaptured || generation != _captureGeneration)
            return;
        if (Engine::RawImage* image = _rtSnapshot->RawImage())
            image->SetEnabled(true);
        if (Engine::SceneCamera* camera = _rtSnapshot->TargetCam())
            camera->SetEnabled(false);
    });
}

void GameSnapshotController::OnAllWindowsClosed()
{
    if (!_rtSnapshot)
        return;
    if (Engine::SceneCamera* camera = _rtSnapshot->TargetCam())
        camera->SetEnabled(true);
    if (Engine::RawImage* image = _rtSnapshot->RawImage())
        image->SetEnabled(false);
    _isFrameCaptured = false;
    ++_captureGeneration;
}

void GameSnapshotController::Dispose()
{
    // The live picture back: a still that goes must not leave the scene dark.
    if (_isFrameCaptured && _rtSnapshot)
        if (Engine::SceneCamera* camera = _rtSnapshot->TargetCam())
            camera->SetEnabled(true);
    _isFrameCaptured = false;
    ++_captureGeneration;
    _windowOpening.Reset();
    _allWindowsClosed.Reset();
    if (_rtSnapshot)
        _rtSnapshot->Dispose();
    _rtSnapshot.reset();
}

} // namespace Norvellan::Game
