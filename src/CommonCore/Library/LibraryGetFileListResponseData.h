#pragma once

#include "Json/Json.h"

#include <string>
#include <vector>

namespace Norvellan::Core {

// The shipped list of per-language library files.
struct LibraryGetFileListResponseData {
    struct FileData {
        // Lower-case language code.
        std::string locale;
        // The server address the language's shipped document was taken from.
        std::string fileName;
    };
    struct Response {
        std::vector<FileData> files;
        std::string localeDefault;
    };

    Response response;
};
QM_JSON_RECORD(LibraryGetFileListResponseData::FileData)
QM_JSON_RECORD(LibraryGetFileListResponseData::Response)
QM_JSON_RECORD(LibraryGetFileListResponseData)

} // namespace Norvellan::Core
