#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace Norvellan::Tools {

// Turns a content table into a content package: for every row a sprite, a
// prefab showing it, and an animator when the row names states; then the
// manifest. A row naming an SVG is drawn from it into the package's atlas
// pages (atlases/N.png; its manifest entries carry the page and the "rect");
// any other row is a flat labelled placeholder of its own (sprites/NAME.png).
// Table:
//   {"package": NAME, "version": N, "pixelsPerUnit": P, "size": [w, h], "atlasSize": page side (2048),
//    "rows": [{"name",
//              "svg": file under the art folder, "frames": N (a sheet: groups "f0".."f{N-1}",
//              each drawn alone into sprite NAME-0..) or "group": ID (that element drawn alone: one
//              look of a picture holding several), "size" (default: the SVG's width and height;
//              a canvas of another shape shows the picture whole, centred),
//              or "shape", "color": [r, g, b, a], "label", "size" (default: the table's),
//              "pivot": [x, y] (0..1, default the centre), "pixelsPerUnit" (default: the table's),
//              "aliases": [older names of the same sprites (NAME-i of a sheet: alias-i), prefab, animator],
//              "sprite": false (no sprite of its own) or a sprite another row draws ("board-skin1-2",
//              shown by this row's prefab and renderer),
//              "type": "renderTarget" (a target name only),
//              "sortingLayer", "order", "flipX", "flipY" (the renderer mirrors the sprite),
//              "active": false (instances are made inactive: effects a pool switches on),
//              "particles": {the ParticleSystem fields of a prefab, "textureSheet": [sprite names]},
//              "type": "scene", "roots": [prefab node, ...] (a scene loaded by name, its root
//              objects written as they stand),
//              "type": "data", "document": {JSON} (a data asset, as the listed packages' ones),
//              "type": "prefab", "node": {prefab node} (a prefab written as it stands: rect,
//              components and children, which may place rows as {"prefab": ROW NAME}),
//              "ui": true (a UI element: a rect of the sprite's size with an Image),
//              "button": true (a UI element that is also a Button),
//              "border": [left, bottom, right, top] (pixels kept when the image is sliced),
//              "states": ["stay", {"name", "length", "loop", "speed", "tracks", ...}],
//              "parameters": [{"name", "type": "trigger"|"bool"|...}], "defaultState" (the animator's),
//              "children": [ROW NAME or {"prefab": ROW NAME, "name", "transform"}, ...] (nested prefabs)}]}
class ContentBuilder {
public:
    // 0 on success; otherwise 1 with the reason on err, and the folder as it
    // was. artRoot: the folder "svg" paths are relative to (default: "art"
    // beside the table's packages folder).
    static int Build(const std::filesystem::path& table, const std::filesystem::path& outFolder, std::ostream& err,
                     const std::filesystem::path& artRoot = {});

    // The packages shipped in the build, each into its "bundles_" folder of
    // the content folder, and the list "BundlesCacheInfo.txt" naming them:
    //   {"bundles": [{"id", "fileName" (the library record's file.binary),
    //                 "table": placeholder table (relative to the description)
    //                 | "package": NAME, "assets": [
    //                     {"name", "type": "font", "source": TTF file} |
    //                     {"name", "type": "data", "document": JSON} |
    //                     {"name", "type": "audioClip", "sound": NAME (the recipe NAME.json
    //                      of the audio folder, drawn into a WAV)}]}]}
    // 0 on success; otherwise 1 with the reason on err, and nothing of the
    // content folder changed. artRoot default: "art" beside the description's
    // folder; audioRoot default: "audio" beside the art folder.
    static int BuildShipped(const std::filesystem::path& description, const std::filesystem::path& contentFolder,
                            std::ostream& err, const std::filesystem::path& artRoot = {},
                            const std::filesystem::path& audioRoot = {});

    // The packages the static content host serves (not in the build): the
    // description as BuildShipped's; each package packed into the one file
    // the host answers, at HOST_FOLDER/<fileName>, and the list HOSTED_LIST
    // naming them: {"bundles": [{"id", "fileName", "size", "crc"}]} (the size
    // and CRC-32 of the file, as a library record checks them). The folder is
    // replaced whole, and only once every package is built.
    static constexpr const char* HOSTED_LIST = "HostedPackages.txt";
    static int BuildHosted(const std::filesystem::path& description, const std::filesystem::path& hostFolder,
                           std::ostream& err, const std::filesystem::path& artRoot = {},
                           const std::filesystem::path& audioRoot = {});

    // One sound recipe (content/audio/SOUND.md) drawn into a WAV file: 0, or
    // 1 with the reason (naming the recipe and the field) on err.
    static int DrawSound(const std::filesystem::path& recipe, const std::filesystem::path& wav, std::ostream& err);
};

} // namespace Norvellan::Tools
