#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/Object.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace Engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine
namespace Norvellan::Match3 {
class Goal;
class TurnMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

// The level's goal panel: up to four goal slots (each goal's picture and
// count), the moves left, and in the bonus phase after a win the coins in
// place of the goals. It keeps no counts of its own: it reads the round when
// it is shown and afterwards writes what the views hand it. The goal views
// fly their copies in its elements layer, in that layer's local space.
class LevelConditionPanel {
public:
    static constexpr int ITEM_COUNT = LevelConditionItem::MAX_ITEM_INDEX + 1;
    static constexpr float WIDTH = 188.0f;
    static constexpr float HEIGHT = 520.0f;

    struct Art {
        // The panel's 9-sliced frame.
        std::shared_ptr<const Engine::Sprite> frame;
        LevelConditionItem::Art item;
        std::shared_ptr<const Engine::Sprite> coin;
    };

    // Made hidden under a rectangle of a screen canvas, at position from the
    // parent's centre.
    LevelConditionPanel(Engine::RectTransform& parent, Engine::Vector2 position, const Art& art);
    ~LevelConditionPanel();
    LevelConditionPanel(const LevelConditionPanel&) = delete;
    LevelConditionPanel& operator=(const LevelConditionPanel&) = delete;

    // The shown panel, none while hidden.
    static LevelConditionPanel* ActiveInstance();

    // Reads the current round's goals and moves and shows them.
    void Show();
    void Hide();
    bool IsShown() const;
    // The slots and the moves again from the current match-3 round, in place
    // of the bonus phase's coins.
    void Reload();

    // Throws M3Exception "goal item not found in panel!" for a goal it does not show.
    LevelConditionItem& GetGoalItem(const Match3::Goal& goal) const;
    // None for a goal it does not show.
    LevelConditionItem* FindGoalItem(const Match3::Goal& goal) const;
    Engine::RectTransform& ElementsTransform() const { return *_elementsTransform; }
    Engine::RectTransform& ShadowsTransform() const { return *_shadowsTransform; }
    Engine::RectTransform& TurnsTransform() const { return *_turnsTransform; }
    Engine::GameObject& MagicTimeItem() const { return *_magicTimeItem; }
    Engine::Text& MagicTimeCoinsCount() const { return *_magicTimeCoinsCount; }
    Engine::RectTransform& CoinsTarget() const { return *_coinsTarget; }
    Engine::Text& TurnsLabel() const { return *_turnsLabel; }
    LevelConditionItem& Item(int index) const { return *_items.at(static_cast<std::size_t>(index)); }
    Engine::RectTransform& Root() const { return *_root; }

    // A screen point (pixels from the top left) in the elements layer's local
    // space: where a flight from the board starts.
    Engine::Vector3 ScreenPointToElementsLocal(Engine::Vector2 screenPoint) const;
    // The screen the panel's canvas was last laid out for.
    Engine::Vector2 ScreenSize() const;

    void SetTurnCount(int turnCount);
    // The moves the turn mech has left.
    void OnTurnCountChanged(const Match3::TurnMech& turnMech);
    // Runs when every goal slot has finished its completion; at once without goals.
    void PerformOnCompletionAnimsDone(std::function<void()> handler);

    // The bonus phase's coin counter in place of the goals.
    void ShowMagicTime(int coinCount);
    // One more coin, or that many; raises IncreasedCoins with the new count.
    void IncreaseCoins();
    void AddMagicTimeCoins(int coinCount);
    int MagicTimeCoins() const { return _magicTimeCoins; }
    Engine::Event<int>& IncreasedCoins() { return _increasedCoins; }

private:
    void LoadItems();

    Engine::RectTransform* _root = nullptr;
    // The panel's objects go with it: the HUD layer outlives a restart's panels.
    Engine::Ref<Engine::GameObject> _rootObject;
    Engine::RectTransform* _conditionsContent = nullptr;
    Engine::RectTransform* _countersTransform = nullptr;
    Engine::RectTransform* _shadowsTransform = nullptr;
    Engine::RectTransform* _elementsTransform = nullptr;
    Engine::RectTransform* _turnsTransform = nullptr;
    Engine::Text* _turnsLabel = nullptr;
    Engine::GameObject* _magicTimeItem = nullptr;
    Engine::Text* _magicTimeCoinsCount = nullptr;
    int _magicTimeCoins = 0;
    Engine::RectTransform* _coinsTarget = nullptr;
    std::array<std::unique_ptr<LevelConditionItem>, ITEM_COUNT> _items;
    std::map<const Match3::Goal*, LevelConditionItem*> _itemsByGoal;
    Engine::Event<int> _increasedCoins;
};

} // namespace Norvellan::Game
