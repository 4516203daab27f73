#include "ContentBuilder.h"

#include <iostream>
#include <string>

// content-builder TABLE.json OUT_FOLDER
// content-builder --shipped SHIPPED.json CONTENT_FOLDER
int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--shipped")
        return Norvellan::Tools::ContentBuilder::BuildShipped(argv[2], argv[3], std::cerr);
    if (argc != 3) {
        std::cerr << "usage: content-builder TABLE.json OUT_FOLDER\n"
                     "       content-builder --shipped SHIPPED.json CONTENT_FOLDER\n";
        return 64;
    }
    return Norvellan::Tools::ContentBuilder::Build(argv[1], argv[2], std::cerr);
}
