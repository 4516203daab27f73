/*
 * Names the JSON fields of the file-list records, listing the nested types before the ones that
 * contain them.
 */
#include "CommonCore/Library/LibraryGetFileListResponseData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Core {

QM_JSON_RECORD_FIELDS(LibraryGetFileListResponseData::FileData, locale, fileName)
QM_JSON_RECORD_FIELDS(LibraryGetFileListResponseData::Response, files, localeDefault)
QM_JSON_RECORD_FIELDS(LibraryGetFileListResponseData, response)

} // namespace Norvellan::Core
