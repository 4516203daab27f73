#include "ContentBuilder.h"

#include <iostream>
#include <string>
#include <vector>

// content-builder [--art ART_FOLDER] TABLE.json OUT_FOLDER
// content-builder [--art ART_FOLDER] --shipped SHIPPED.json CONTENT_FOLDER
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string art;
    if (args.size() >= 2 && args[0] == "--art") {
        art = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() == 3 && args[0] == "--shipped")
        return Norvellan::Tools::ContentBuilder::BuildShipped(args[1], args[2], std::cerr, art);
    if (args.size() != 2) {
        std::cerr << "usage: content-builder [--art ART_FOLDER] TABLE.json OUT_FOLDER\n"
                     "       content-builder [--art ART_FOLDER] --shipped SHIPPED.json CONTENT_FOLDER\n";
        return 64;
    }
    return Norvellan::Tools::ContentBuilder::Build(args[0], args[1], std::cerr, art);
}
