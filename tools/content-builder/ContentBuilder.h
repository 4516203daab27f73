#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace Norvellan::Tools {

// Turns a placeholder table into a content package: for every row a flat
// labelled sprite (PNG), a prefab showing it, and an animator when the row
// names states; then the manifest. Table:
//   {"package": NAME, "version": N, "pixelsPerUnit": P, "size": [w, h],
//    "rows": [{"name", "shape", "color": [r, g, b, a], "label",
//              "size": [w, h], "pixelsPerUnit", "sprite": false (no sprite of its own),
//              "type": "renderTarget" (a target name only),
//              "sortingLayer", "order",
//              "ui": true (a UI element: a rect of the sprite's size with an Image),
//              "button": true (a UI element that is also a Button),
//              "border": [left, bottom, right, top] (pixels kept when the image is sliced),
//              "states": ["stay", {"name", "length", "loop", "speed", "tracks", ...}],
//              "children": [ROW NAME, ...] (nested prefabs)}]}
class ContentBuilder {
public:
    // 0 on success; otherwise 1 with the reason on err (the folder may then
    // hold part of the package).
    static int Build(const std::filesystem::path& table, const std::filesystem::path& outFolder, std::ostream& err);

    // The packages shipped in the build, each into its "bundles_" folder of
    // the content folder, and the list "BundlesCacheInfo.txt" naming them:
    //   {"bundles": [{"id", "fileName" (the library record's file.binary),
    //                 "table": placeholder table (relative to the description)
    //                 | "package": NAME, "assets": [
    //                     {"name", "type": "font", "source": TTF file} |
    //                     {"name", "type": "data", "document": JSON}]}]}
    // 0 on success; otherwise 1 with the reason on err.
    static int BuildShipped(const std::filesystem::path& description, const std::filesystem::path& contentFolder,
                            std::ostream& err);
};

} // namespace Norvellan::Tools
