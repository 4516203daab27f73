#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMechListener.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Wallpaper;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// One wallpaper: paper over its rectangle, drawn corner by corner, with a
// medallion in its middle showing its inner goal's picture and progress. At
// removal the paper lifts off row by row from the top.
class WallpaperView {
public:
    static constexpr int LIFT_ROW_MILLISECONDS = 200;

    WallpaperView(Match3::Wallpaper& wallpaper, Engine::Transform* layer);
    ~WallpaperView();
    WallpaperView(const WallpaperView&) = delete;
    WallpaperView& operator=(const WallpaperView&) = delete;

    // The inner goal's picture, once the other views are loaded.
    void ShowGoalSprite(std::shared_ptr<const Engine::Sprite> sprite);
    void ShowGoalProgress(bool animate);
    void ShowLiftThenSelfDispose();
    void Dispose();

    // Seconds after the removal's start at which the pieces on the node row
    // (0 at the top) lift: the last row lifts before the model frees the
    // bottom cells.
    static float LiftDelay(int nodeLocalRow, int rowCount);
    // The bar's fill, 0..1.
    float ShownProgress() const { return _shownProgress; }
    bool IsLifting() const { return _liftingCount > 0; }
    bool IsDisposed() const { return _wallpaper == nullptr; }
    const CornerCarpet& Carpet() const { return _carpet; }
    M3GfxAnimation* Badge() const { return _badge; }

private:
    Match3::Wallpaper* _wallpaper;
    CornerCarpet _carpet;
    M3GfxAnimation* _badge = nullptr;
    float _shownProgress = 0.0f;
    int _liftingCount = 0;
};

// The wallpapers of the round, each lifting when its inner goal completes.
class WallpaperMechView final : public MechViewOf<Match3::WallpaperMech>,
                                public Match3::IWallpaperMechListener,
                                public IGoalAffectMechView {
public:
    ~WallpaperMechView() override;

    void OnWallpaperGoalProgressChanged(Match3::Wallpaper& targetWallpaper) override;
    void OnWallpaperRemovalStarted(Match3::Wallpaper& removedWallpaper) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    WallpaperView* FindWallpaperView(const Match3::Wallpaper& wallpaper) const;
    const std::vector<std::pair<const Match3::Wallpaper*, std::unique_ptr<WallpaperView>>>& WallpaperViews() const
    {
        return _wallpaperViewsByModel;
    }
    // Wallpapers lifting, out of the map; kept until the round's views clear.
    const std::vector<std::unique_ptr<WallpaperView>>& LiftingViews() const { return _liftingViews; }

protected:
    void PerformLoad() override;
    void PerformPostLoad() override;
    void PerformClear() override;

private:
    std::vector<std::pair<const Match3::Wallpaper*, std::unique_ptr<WallpaperView>>> _wallpaperViewsByModel;
    std::vector<std::unique_ptr<WallpaperView>> _liftingViews;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
