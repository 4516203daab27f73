#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Generator;

// The generator element's view.
class IGeneratorMechListener : public Match3Core::IMechListener {
public:
    virtual ~IGeneratorMechListener() = default;
    // The generator has just produced one of the items its icons show (or a
    // tile with a bubble while the bubble is one of them).
    virtual void OnGeneratorVisualItemGenerated(Generator& generator) = 0;
};

} // namespace Norvellan::Match3
