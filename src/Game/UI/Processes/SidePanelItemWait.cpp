#include "Game/UI/Processes/SidePanelItemWait.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Game/UI/Panels/MainSidePanel.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Norvellan::Game {

void WaitForSidePanelItemsShown(const std::vector<SidePanelItem*>& items, std::function<void()> then,
                                const std::string& tag)
{
    struct Wait {
        // The items whose show has not ended yet: each counts once, however
        // often it ends a show while the others still show.
        std::vector<SidePanelItem*> showing;
        std::function<void()> then;
        std::vector<Engine::EventSubscription> subscriptions;
    };
    auto wait = std::make_shared<Wait>();
    wait->then = std::move(then);
    for (SidePanelItem* item : items) {
        if (!item || item->State == SidePanelState::Shown)
            continue;
        if (item->State != SidePanelState::Showing) {
            // Kept in every build: a chain that would hang here is worth a line.
            Engine::Log::Warning(tag + ": a side panel item is hidden, its show is not waited for");
            continue;
        }
        wait->showing.push_back(item);
        // The item's event keeps the wait through this handler; the wait's
        // end drops its subscriptions, and with them the handlers.
        wait->subscriptions.push_back(item->ShowAnimationFinishedEvent.Subscribe([wait, item](SidePanelItem*) {
            const auto found = std::find(wait->showing.begin(), wait->showing.end(), item);
            if (found == wait->showing.end())
                return;
            wait->showing.erase(found);
            if (!wait->showing.empty())
                return;
            std::function<void()> done = std::exchange(wait->then, nullptr);
            auto subscriptions = std::exchange(wait->subscriptions, {});
            if (done)
                done();
        }));
    }
    if (wait->showing.empty())
        std::exchange(wait->then, nullptr)();
}

} // namespace Norvellan::Game
