/*
 * Turns the command line into one ContentBuilder call, whose result becomes the exit code. Help is
 * looked for first, then the sound command, then the folder options are stripped from the front so
 * that what remains selects the mode by its count and first word. Anything that matches no mode
 * prints the usage to standard error and returns 64.
 */
#include "ContentBuilder.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* USAGE
    = "usage: content-builder [--art ART_FOLDER] TABLE.json OUT_FOLDER\n"
      "       content-builder [--art ART_FOLDER] [--audio AUDIO_FOLDER] --shipped SHIPPED.json CONTENT_FOLDER\n"
      "       content-builder [--art ART_FOLDER] [--audio AUDIO_FOLDER] --hosted HOSTED.json HOST_FOLDER\n"
      "       content-builder --render-sound RECIPE.json OUT.wav\n";

constexpr const char* HELP = R"(
  content-builder [--art ART_FOLDER] TABLE.json OUT_FOLDER
      Turns a table into a content package in OUT_FOLDER: a sprite (drawn
      from the row's SVG under ART_FOLDER, or a labelled placeholder), a
      prefab and an animator a row, the atlas pages, then the manifest.
  content-builder [--art ART_FOLDER] [--audio AUDIO_FOLDER] --shipped SHIPPED.json CONTENT_FOLDER
      Builds the packages shipped with the game, each into its bundles_
      folder of CONTENT_FOLDER, and the list BundlesCacheInfo.txt naming them.
      An audioClip asset is drawn from its sound recipe AUDIO_FOLDER/NAME.json
      (default: the folder "audio" beside ART_FOLDER) into a WAV.
  content-builder [--art ART_FOLDER] [--audio AUDIO_FOLDER] --hosted HOSTED.json HOST_FOLDER
      Builds the packages the static content host serves, each packed into
      the one file downloaded, at HOST_FOLDER/<fileName>, and the list
      HostedPackages.txt naming them with their sizes and CRC-32s.
  content-builder --render-sound RECIPE.json OUT.wav
      Draws one sound recipe (content/audio/SOUND.md) into a 16-bit mono WAV
      at 22050 Hz, to listen to while writing it.
  content-builder --help
      Prints this text.

Exit codes: 0 success, 1 a package or a recipe does not build, 64 the command line is wrong.
)";

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help wins wherever it stands, even in the place of an option's value.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE << HELP;
            return 0;
        }
    }
    // Tested before the folder options are stripped, so this command is matched only when it comes
    // first.
    if (args.size() == 3 && args[0] == "--render-sound")
        return Norvellan::Tools::ContentBuilder::DrawSound(args[1], args[2], std::cerr);
    std::string art;
    std::string audio;
    // The options may come in either order, and a repeated one keeps its last value. For example,
    // "--art a --shipped s.json out" shrinks from five arguments to three. An option without a
    // value stays in args, and being alone there it ends in the usage text.
    while (args.size() >= 2 && (args[0] == "--art" || args[0] == "--audio")) {
        (args[0] == "--art" ? art : audio) = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    // An option that was not given is passed on as an empty string.
    if (args.size() == 3 && args[0] == "--shipped")
        return Norvellan::Tools::ContentBuilder::BuildShipped(args[1], args[2], std::cerr, art, audio);
    if (args.size() == 3 && args[0] == "--hosted")
        return Norvellan::Tools::ContentBuilder::BuildHosted(args[1], args[2], std::cerr, art, audio);
    // A table has no sounds: an audio folder given for it is a mistaken command.
    if (args.size() != 2 || !audio.empty()) {
        std::cerr << USAGE;
        return 64;
    }
    return Norvellan::Tools::ContentBuilder::Build(args[0], args[1], std::cerr, art);
}
