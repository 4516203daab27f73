/*
 * Gives an item sole ownership of its process; the null check lets Process() dereference the
 * pointer without testing it.
 */
#include "CommonCore/Processes/ProcessItem.h"

#include "CommonCore/Processes/Process.h"

#include <stdexcept>

namespace Norvellan::Core {

ProcessItemBase::ProcessItemBase(std::unique_ptr<Core::Process> process, float weight)
    : Weight(weight), _process(std::move(process))
{
    if (!_process)
        throw std::invalid_argument("A process item needs a process");
}

// Defined here, where Process is a complete type, as the unique_ptr's deleter needs.
ProcessItemBase::~ProcessItemBase() = default;

} // namespace Norvellan::Core
