#pragma once

#include "App/IAppListener.h"
#include "Input/InputEvent.h"

#include <vector>

namespace Engine {

class App;
class Input;

// Input for the headless host: events at given times (seconds of the app's
// unscaled time since start), fed at the start of the first frame that
// reaches them, in time order (ties in the order added). Add it to the App
// before the listeners that read the input.
class ScriptedInput final : public IAppListener {
public:
    ScriptedInput(App& app, Input& input) : _app(app), _input(input) {}

    void Add(double time, InputEvent event);
    // Down and up at one point.
    void Tap(double time, Vector2 position, int pointer = 0);
    // Down at from, moves in steps over seconds, up at to unless told to
    // keep the finger down. Fingers are pointers 0, 1, ...
    void Drag(double time, Vector2 from, Vector2 to, double seconds, int steps = 4, int pointer = 0,
        bool lift = true);
    // The mouse wheel turned by amount (positive: away from the player).
    void Scroll(double time, float amount);
    bool Finished() const { return _next == _events.size(); }

    void OnUpdate() override;

private:
    struct Timed {
        double time;
        InputEvent event;
    };
    App& _app;
    Input& _input;
    std::vector<Timed> _events;
    std::size_t _next = 0;
};

} // namespace Engine
