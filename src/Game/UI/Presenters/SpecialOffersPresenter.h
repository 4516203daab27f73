#pragma once

namespace Norvellan::Game {

// The automatic special offer windows and their reminders; no offer of this
// build shows on its own yet.
class SpecialOffersPresenter {
public:
    SpecialOffersPresenter() = default;
    SpecialOffersPresenter(const SpecialOffersPresenter&) = delete;
    SpecialOffersPresenter& operator=(const SpecialOffersPresenter&) = delete;

    // Stops the reminder sequences; none runs.
    void ClearTweenSequences() {}
    void Dispose() {}
};

} // namespace Norvellan::Game
