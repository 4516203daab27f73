#pragma once

#include <memory>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class LianaFlower;
}

namespace Norvellan::Game {

class LianaMechGfx;
class M3GfxAnimation;

// One flower of a liana on its cell: a swaying root holding the big and the
// little flower of the flower's level and a back leaf.
class LianaFlowerView {
public:
    static constexpr float IDLE_SPEED_RATIO = 1.15f;
    static constexpr float CROSSFADE = 0.2f;
    static constexpr float NEW_FLOWERS_ON_DELAY = 0.42f;
    static constexpr float FLOWERS_FX_DELAY = 0.4f;
    static constexpr float ROOT_RELEASE_DELAY = 0.6f;

    LianaFlowerView(LianaMechGfx& gfx, const Match3::LianaFlower& flower, Engine::Transform* layer);
    ~LianaFlowerView();
    LianaFlowerView(const LianaFlowerView&) = delete;
    LianaFlowerView& operator=(const LianaFlowerView&) = delete;

    // The model has lowered the level already.
    void ShowLevelChange();
    void PlayWave();
    // The flower withers and its root goes a moment later; the view is left
    // without its flower.
    void ShowDestroyAndDispose();
    void Dispose();

    const Match3::LianaFlower* Flower() const { return _flower; }
    M3GfxAnimation* Root() const { return _rootFlowerAnim; }
    M3GfxAnimation* BigFlower() const { return _bigFlowerAnim; }
    M3GfxAnimation* LittleFlower() const { return _littleFlowerAnim; }
    M3GfxAnimation* BackLeaf() const { return _backLeafAnim; }

private:
    Engine::Transform* RootChild(int index) const;
    void CreateFlowersFx(int level);

    LianaMechGfx* _gfx;
    const Match3::LianaFlower* _flower;
    int _variation;
    M3GfxAnimation* _rootFlowerAnim = nullptr;
    M3GfxAnimation* _bigFlowerAnim = nullptr;
    M3GfxAnimation* _littleFlowerAnim = nullptr;
    M3GfxAnimation* _backLeafAnim = nullptr;
    // Its delayed steps run only while it holds its flower.
    std::shared_ptr<const bool> _lifeToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
