#pragma once

#include "Scene/Component.h"

namespace Norvellan::Game {

// The balloon that floats over the location; its own look comes with its
// content package.
class BalloonItem : public Engine::Component {
public:
    void Init() {}
    // Hidden, on one of three vertical paths.
    void Load();
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    void Dispose();

    int Path() const { return _path; }

private:
    int _path = 0;
};

} // namespace Norvellan::Game
