#pragma once

#include "Game/Scenes/Match3/Utils/Pools/M3GoPool.h"

#include <memory>

namespace Norvellan::Game {

// Makes each new T with its display under the parent it is made for.
template <typename T>
class TileViewPool final : public M3GoPool<T> {
protected:
    std::unique_ptr<T> CreateNewInstance(Engine::Transform* parentTransform) override
    {
        auto view = std::make_unique<T>();
        view->InitDisplay(parentTransform);
        return view;
    }
};

} // namespace Norvellan::Game
