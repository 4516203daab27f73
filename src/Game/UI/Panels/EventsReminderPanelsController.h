#pragma once

#include <cstddef>

namespace Norvellan::Game {

// The event reminders beside a win screen, until the event panels are made:
// how many there are and whether they are shown.
class EventsReminderPanelsController {
public:
    explicit EventsReminderPanelsController(std::size_t count = 0) : _count(count) {}

    std::size_t Count() const { return _count; }
    void SetCount(std::size_t count) { _count = count; }
    void Show()
    {
        _shown = true;
        ++_showCount;
    }
    void Hide()
    {
        _shown = false;
        ++_hideCount;
    }
    bool IsShown() const { return _shown; }
    int ShowCount() const { return _showCount; }
    int HideCount() const { return _hideCount; }

private:
    std::size_t _count = 0;
    bool _shown = false;
    int _showCount = 0;
    int _hideCount = 0;
};

} // namespace Norvellan::Game
