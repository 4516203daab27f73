/*
 * Builds level files as JSON text by joining strings, without checking that ids, versions or block
 * data make sense. WithBoard puts the blocks in file order, and the short Level overload hands
 * over to the four-argument one, which writes the header and then the blocks. A block's data is
 * JSON itself but goes in as an escaped string, so a reader has to parse twice. Fixture takes no
 * part in this and reads a stored file.
 */
#include "Engines/Match3/Models/Levels/LevelTexts.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Norvellan::Match3::LevelTexts {

Block Board()
{
    return {"board", 3, R"({"rowCount":9,"colCount":11,"cells":[0,12]})"};
}

std::vector<Block> RequiredBlocks()
{
    return {
        {"generator", 50, R"({"colors":[1,2,3,4,5]})"},
        {"turn", 20, R"({"count":25})"},
        {"progression", 31, R"({"single":1,"pages":[{"row":0,"col":0}]})"},
    };
}

std::vector<Block> WithBoard(std::vector<Block> extra)
{
    std::vector<Block> blocks{Board()};
    for (Block& block : RequiredBlocks())
        blocks.push_back(std::move(block));
    // An extra block with the id of an earlier one is appended all the same, so duplicates reach
    // the level text.
    for (Block& block : extra)
        blocks.push_back(std::move(block));
    return blocks;
}

std::string Level(const std::vector<Block>& blocks, int buildCoreVer)
{
    return Level("quillmere", 84, buildCoreVer, blocks);
}

namespace {

// A JSON string literal of the text, byte for byte: bytes that are not valid
// UTF-8 stay as they are, so the importer sees them.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Plain char may be signed: a byte such as 0xC3 would then be negative, pass the control
        // character test and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            const char* hex = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

std::string Level(const std::string& project, int buildVer, int buildCoreVer, const std::vector<Block>& blocks)
{
    std::string text = "{";
    if (!project.empty())
        text += "\"project\":" + Quoted(project) + ",";
    text += "\"buildVer\":" + std::to_string(buildVer) + ",\"buildMinorVer\":7,\"buildCoreVer\":"
            + std::to_string(buildCoreVer) + ",\"blocks\":[";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i > 0)
            text += ",";
        text += "{\"id\":" + Quoted(blocks[i].id) + ",\"reqVer\":" + std::to_string(blocks[i].reqVer)
                + ",\"data\":" + Quoted(blocks[i].data) + "}";
    }
    return text + "]}";
}

std::string Fixture(const std::string& fileName)
{
    const std::string path = std::string(QM_FIXTURES_DIR) + "/levels/" + fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("missing fixture " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace Norvellan::Match3::LevelTexts
