#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Norvellan::Game {

class PlaceholderWindow;
class WindowManager;

// The offer made when a level runs out of turns: continue with what the
// player takes (the ids of the boosts bought; more moves are id 7) or close
// and lose. The decision is given once: continuing passes the list, closing
// passes none; a window closed by the round passes nothing at all.
class OutOfTurnsWindow {
public:
    static constexpr const char* WINDOW = "OutOfTurnsWindow";
    static constexpr int MOVES_BOOST_ID = 7;
    using DecisionDone = std::function<void(std::optional<std::vector<int>>)>;

    OutOfTurnsWindow(int failCount, DecisionDone onDecisionDone);
    OutOfTurnsWindow(const OutOfTurnsWindow&) = delete;
    OutOfTurnsWindow& operator=(const OutOfTurnsWindow&) = delete;
    ~OutOfTurnsWindow();

    // The placeholder window that shows it, when the game has a windows layer.
    void Bind(PlaceholderWindow* window, WindowManager* manager);

    void Continue(std::vector<int> boughtBoostIds);
    void Close();
    // An open window closes at once, one still opening once it is open; a
    // closing or closed one is left alone. No decision is passed.
    void CloseAsSoonAsPossible();

    int FailCount() const { return _failCount; }
    bool Decided() const { return !_onDecisionDone; }
    bool CloseRequested() const { return _closeRequested; }
    PlaceholderWindow* Window() const { return _window; }

private:
    void Decide(std::optional<std::vector<int>> boostIds);
    void CloseShownWindow();

    int _failCount = 0;
    DecisionDone _onDecisionDone;
    PlaceholderWindow* _window = nullptr;
    WindowManager* _manager = nullptr;
    bool _closeRequested = false;
};

} // namespace Norvellan::Game
