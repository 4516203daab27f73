#pragma once

#include "Game/UI/Overlays/PlaceholderOverlay.h"
#include "Tween/Sequence.h"

namespace Norvellan::Game {

// The won level's overlay: "Level complete" over a star burst. It hides by
// itself a few seconds of game time after it shows, or at a tap before.
class LevelWinOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "LevelWinOverlay";
    static constexpr const char* TITLE = "Level complete";
    static constexpr float SHOWN_SECONDS = 3.0f;
    static constexpr float BURST_SIZE = 250.0f;

    void Load(Done onDone) { SetDone(std::move(onDone)); }
    void Show() override;
    void Build(Core::IAssetFactory* ui) override;

protected:
    std::string Title() const override { return TITLE; }
    void DetachListeners() override;
    void PerformDispose() override;

private:
    Engine::SequencePtr _autoHide;
};

} // namespace Norvellan::Game
