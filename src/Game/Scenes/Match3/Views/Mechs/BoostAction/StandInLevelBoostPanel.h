#pragma once

#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostChoiceHider.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/ILevelBoostPanel.h"

#include "Core/Vector.h"

#include <vector>

namespace Engine {
class Button;
class Input;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// The level's boost panel and its level hider until the HUD's own exist:
// Choose stands for a tap on a boost's button, and Update, called once a
// frame by its host, does the hider's part: while it is shown, a frame in
// which a press went down after the choice hands the press to the
// boost-action view.
class StandInLevelBoostPanel final : public ILevelBoostPanel {
public:
    static constexpr float BUTTON_SIZE = 64.0f;
    static constexpr float BUTTON_SPACING = 72.0f;
    static constexpr int FIRST_BOOST_ID = 4;
    static constexpr int BOOST_COUNT = 3;

    // The hammer's, maul's and glove's buttons ("boost_04" to "boost_06" of
    // ui) in a row under the layer, the first at position from its centre;
    // a click chooses the button's boost.
    void BuildButtons(Engine::Transform& layer, Engine::Vector2 position, Core::IAssetFactory& ui);
    const std::vector<Engine::Button*>& Buttons() const { return _buttons; }

    Engine::Event<int>& OnBoostChosen() override { return _onBoostChosen; }
    void ClearState() override { _hider.Hide(); }
    Engine::Transform* GetBoostButtonTransform(int boostId) const override;

    void Choose(int boostId);
    void Update(const Engine::Input& input);
    bool HiderShown() const { return _hider.Shown(); }

private:
    Engine::Event<int> _onBoostChosen;
    std::vector<Engine::Button*> _buttons;
    BoostChoiceHider _hider;
};

} // namespace Norvellan::Game
