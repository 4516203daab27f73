#pragma once

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class BalloonItem;

// When the location's balloon may fly: while the location HUD process runs
// and no overlay shows.
class BalloonItemPresenter {
public:
    explicit BalloonItemPresenter(Engine::Transform* parentTransform) : _parentTransform(parentTransform) {}
    BalloonItemPresenter(const BalloonItemPresenter&) = delete;
    BalloonItemPresenter& operator=(const BalloonItemPresenter&) = delete;

    // The balloon from the balloon controller's package, once it has loaded;
    // nothing without a package. A balloon made before is handed over again.
    void Init();
    // Makes the balloon and hands it to the controller.
    void CreateItem() { Init(); }
    void Show();
    void Hide();
    void Dispose();

    BalloonItem* Item() const { return _balloonItem; }

private:
    Engine::Transform* _parentTransform = nullptr;
    BalloonItem* _balloonItem = nullptr;
};

} // namespace Norvellan::Game
