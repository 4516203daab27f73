/*
 * Lists the fields that the JSON record code handles for the bundle list and its entries.
 */
#include "Helpers/BundlesCacheInfo.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Helpers {

QM_JSON_RECORD_FIELDS(BundlesCacheInfo::BundleInfo, id, fileName)
QM_JSON_RECORD_FIELDS(BundlesCacheInfo, bundles)

} // namespace Norvellan::Helpers
