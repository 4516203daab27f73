#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class DoubleColorBombComboProcess;

// The double colour bomb combo's view.
class IDoubleColorBombComboListener : public Match3Core::IMechListener {
public:
    virtual ~IDoubleColorBombComboListener() = default;
    virtual void OnBlowProcessStarted(DoubleColorBombComboProcess& proc) = 0;
    // Just before the cell hit of the to-cell and of each ring cell.
    virtual void OnCellHint(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
