#pragma once

#include "Render/Renderer.h"
#include "Scene/Component.h"

#include <cstdint>
#include <string>

namespace Engine {

// Makes the renderers of its object's subtree sort as one unit, at its own
// layer and order; inside the group they sort among themselves as usual.
class SortingGroup : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::SORTING_GROUP;
    using ComponentKindClass = SortingGroup;
    SortingGroup() { MarkKind(COMPONENT_KIND); }

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::string _sortingLayerName = Renderer::DEFAULT_SORTING_LAYER;
    int _sortingOrder = 0;
};

} // namespace Engine
