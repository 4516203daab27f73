#include "ContentBuilder.h"

#include <iostream>

// content-builder TABLE.json OUT_FOLDER
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: content-builder TABLE.json OUT_FOLDER\n";
        return 64;
    }
    return Norvellan::Tools::ContentBuilder::Build(argv[1], argv[2], std::cerr);
}
