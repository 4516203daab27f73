#include "Game/UI/Processes/SidePanelItemWait.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Game/UI/Panels/MainSidePanel.h"

#include <memory>
#include <utility>

namespace Norvellan::Game {

void WaitForSidePanelItemsShown(const std::vector<SidePanelItem*>& items, std::function<void()> then,
                                const std::string& tag)
{
    struct Wait {
        int left = 0;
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
        ++wait->left;
        // The item's event keeps the wait through this handler; the wait's
        // end drops its subscriptions, and with them the handlers.
        wait->subscriptions.push_back(item->ShowAnimationFinishedEvent.Subscribe([wait](SidePanelItem*) {
            if (wait->left <= 0 || --wait->left > 0)
                return;
            std::function<void()> done = std::exchange(wait->then, nullptr);
            auto subscriptions = std::exchange(wait->subscriptions, {});
            if (done)
                done();
        }));
    }
    if (wait->left == 0)
        std::exchange(wait->then, nullptr)();
}

} // namespace Norvellan::Game
