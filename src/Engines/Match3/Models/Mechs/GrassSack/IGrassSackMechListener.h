#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class GrassSack;

// The grass sack view.
class IGrassSackMechListener : public Match3Core::IMechListener {
public:
    virtual ~IGrassSackMechListener() = default;
    // A hit took a level and the sack stays.
    virtual void OnSackLevelChanged(GrassSack& sack) = 0;
    // The sack bursts; it still stands in its cell.
    virtual void OnSackDestroy(GrassSack& sack) = 0;
    // A conveyor has put the sack into its new cell.
    virtual void OnSackMoved(GrassSack& sack) = 0;
};

} // namespace Norvellan::Match3
