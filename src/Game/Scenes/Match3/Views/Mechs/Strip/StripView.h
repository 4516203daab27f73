#pragma once

#include "Game/Scenes/Match3/IM3Updatable.h"

namespace Norvellan::Match3 {
class Strip;
}

namespace Norvellan::Game {

// The view of one rolling strip (towel, ruler): while the model rolls it,
// the juggler calls it every frame and it draws the model's continuous
// length at the round's time, truncated to whole milliseconds.
class StripView : public IM3Updatable {
public:
    explicit StripView(const Match3::Strip& strip) : _strip(&strip) {}
    ~StripView() override;
    StripView(const StripView&) = delete;
    StripView& operator=(const StripView&) = delete;

    // In cells, possibly fractional.
    virtual void SetLength(float length) = 0;
    void UpdateM3() final;
    bool IsRolling() const { return _inJuggler; }

protected:
    // Registers with the juggler once (nothing while it is inactive).
    void StartFollowingLength();
    void StopFollowingLength();

private:
    const Match3::Strip* _strip;
    bool _inJuggler = false;
};

} // namespace Norvellan::Game
