#include "ContentBuilder.h"

#include <iostream>
#include <string>

namespace {

constexpr const char* USAGE = "usage: content-builder TABLE.json OUT_FOLDER\n"
                              "       content-builder --shipped SHIPPED.json CONTENT_FOLDER\n";

constexpr const char* HELP = R"(
  content-builder TABLE.json OUT_FOLDER
      Turns a placeholder table into a content package in OUT_FOLDER: a
      labelled sprite, a prefab and an animator a row, then the manifest.
  content-builder --shipped SHIPPED.json CONTENT_FOLDER
      Builds the packages shipped with the game, each into its bundles_
      folder of CONTENT_FOLDER, and the list BundlesCacheInfo.txt naming them.
  content-builder --help
      Prints this text.

Exit codes: 0 success, 1 a package does not build, 64 the command line is wrong.
)";

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE << HELP;
            return 0;
        }
    }
    if (argc == 4 && std::string(argv[1]) == "--shipped")
        return Norvellan::Tools::ContentBuilder::BuildShipped(argv[2], argv[3], std::cerr);
    if (argc != 3) {
        std::cerr << USAGE;
        return 64;
    }
    return Norvellan::Tools::ContentBuilder::Build(argv[1], argv[2], std::cerr);
}
