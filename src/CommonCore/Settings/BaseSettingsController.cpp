/*
 * Raises the change event, skipping the call while it is empty.
 */
#include "CommonCore/Settings/BaseSettingsController.h"

namespace Norvellan::Core {

void BaseSettingsController::CallOnChanged()
{
    if (!_onChanged.Empty())
        _onChanged.Raise();
}

} // namespace Norvellan::Core
