#include "Game/UI/Overlays/LevelWinOverlay.h"

#include "Tween/Tweens.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

void LevelWinOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    AddPicture("StarBurst", Content(), "ui-star-burst", {0.0f, 20.0f}, {BURST_SIZE, BURST_SIZE});
}

void LevelWinOverlay::Show()
{
    PlaceholderOverlay::Show();
    if (_autoHide)
        _autoHide->Kill();
    // Game time: a slowed or paused round keeps it up as long.
    _autoHide = Engine::Tweens::DelayedCall(SHOWN_SECONDS, [this] { Hide(); }, false);
}

void LevelWinOverlay::DetachListeners()
{
    if (_autoHide)
        std::exchange(_autoHide, nullptr)->Kill();
}

void LevelWinOverlay::PerformDispose()
{
    DetachListeners();
    PlaceholderOverlay::PerformDispose();
}

} // namespace Norvellan::Game
