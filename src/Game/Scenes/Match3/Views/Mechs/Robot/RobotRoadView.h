#pragma once

#include <array>
#include <map>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class BoardCell;
class Robot;
class RobotMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class RobotMechGfx;

// The roads of a round's robots on the board's back layer: one resting piece
// per road cell after a robot's start, its picture, mirroring, quarter turn
// and offset chosen by the directions the road enters and leaves the cell;
// a robot stepping into a cell takes its piece off with an animation.
class RobotRoadView {
public:
    struct RoadElementVariantInfo {
        // 0 straight, 1 bend, 2 end; NO_PIECE for a pair of directions a
        // road cannot take.
        int spriteIndex = NO_PIECE;
        bool flipX = false;
        bool flipY = false;
        // Turned by +90 degrees about z.
        bool rot = false;
        // Cells to the right and upwards.
        float padX = 0.0f;
        float padY = 0.0f;
    };
    struct RoadElement {
        const RoadElementVariantInfo* variantInfo = nullptr;
        // Empty once the piece is removed.
        Engine::GameObject* staticView = nullptr;
    };

    static constexpr int NO_PIECE = -1;
    static constexpr int VARIANT_COUNT = 25;
    static constexpr float PAD = 0.12f;
    static constexpr const char* OFF_STATE = "off";

    RobotRoadView();
    ~RobotRoadView();
    RobotRoadView(const RobotRoadView&) = delete;
    RobotRoadView& operator=(const RobotRoadView&) = delete;

    void Load(const Match3::RobotMech& mech);
    void AddElement(const Match3::Robot& robot, int roadCellIndex);
    void ShowElementRemoving(const Match3::BoardCell& targetCell);
    void Clear();

    // Entry 5 x entering direction id + leaving direction id.
    const RoadElementVariantInfo& VariantInfo(int index) const
    {
        return _roadElementVariantInfos[static_cast<std::size_t>(index)];
    }
    const RoadElement* FindElement(const Match3::BoardCell& cell) const;
    std::size_t ElementCount() const { return _elementsByCell.size(); }

private:
    std::array<RoadElementVariantInfo, VARIANT_COUNT> _roadElementVariantInfos;
    const Match3::RobotMech* _mech = nullptr;
    std::map<const Match3::BoardCell*, RoadElement> _elementsByCell;
};

} // namespace Norvellan::Game
