/*
 * Registers the fields of both list records with the JSON record macros.
 */
#include "CommonCore/Assets/BundlesCacheInfo.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Core {

QM_JSON_RECORD_FIELDS(BundlesCacheInfo::BundleInfo, id, fileName)
QM_JSON_RECORD_FIELDS(BundlesCacheInfo, bundles)

} // namespace Norvellan::Core
