#pragma once

#include "Game/Player/Data/SpecialOfferData.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Sequence;
}

namespace Norvellan::Game {

class GameWindowManager;

// Opens the special offer windows on its own: the window of one offer type
// when the offer wants to show, and the subscription offer's. Each window
// opens 0.25 s after it was asked for; a delay killed before its end (at
// Dispose) opens nothing. The game UI controller owns the one presenter.
class SpecialOffersPresenter {
public:
    using Done = std::function<void()>;
    // Asked when the delay ends: a caller gone meanwhile (its window chain
    // killed by a level starting) gets no window. None: always wanted.
    using StillWanted = std::function<bool()>;
    static constexpr float SHOW_DELAY = 0.25f;

    SpecialOffersPresenter() = default;
    ~SpecialOffersPresenter();
    SpecialOffersPresenter(const SpecialOffersPresenter&) = delete;
    SpecialOffersPresenter& operator=(const SpecialOffersPresenter&) = delete;

    // Makes the list of delays, killing any it holds.
    void ClearTweenSequences();
    // Kills every pending delay without completing it.
    void KillSequenceShowAutoSpecialOffer();
    void Dispose();

    // The subscription offer's window when the offer wants to show and has a
    // daily reward; onDone once it has closed, or at once.
    void TryShowSubscriptionWindow(Done onDone, StillWanted wanted = {});
    // The automatic window of the offer of that type; onDone once it has
    // closed, or at once when it does not open.
    void TryShowAutoSpecialOfferWindow(BankType offerType, Done onDone, StillWanted wanted = {});

    // Opens the window of an offer type; false (nothing opened, onClose
    // dropped) for a type without a window.
    static bool HasSpecialOfferWindow(BankType type);
    static bool OpenSpecialOfferWindow(GameWindowManager& windows, BankType type, bool useQueue, Done onClose);

    // The delays started and not yet ended.
    std::size_t PendingShowCount() const;

private:
    void OpenAfterDelay(std::function<void()> open, StillWanted wanted);

    std::optional<std::vector<std::shared_ptr<Engine::Sequence>>> _showAutoSpecialOfferTweenSequences;
};

} // namespace Norvellan::Game
