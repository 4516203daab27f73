// A level file from outside: it imports, or fails with a coded engine fault.
// Anything else (another exception, a sanitizer report) is a fault found.

#include "FuzzSupport.h"

#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <exception>

using namespace Norvellan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::EnsureEngine();
    try {
        const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(Fuzz::Text(data, size),
                                                                                          "fuzz.json", 0);
        Match3::Level level;
        level.Import(*importer);
    } catch (const Match3Core::M3Exception&) {
        // A coded refusal is the expected answer to a bad file.
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("uncoded import failure: ") + error.what());
    }
    return 0;
}
