#include "Game/Library/Core/LibrariesData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

namespace {

template <typename T>
void AppendMember(std::string& text, const char* key, const T& member)
{
    if (text.size() > 1)
        text += ',';
    text += nlohmann::json(key).dump();
    text += ':';
    text += nlohmann::json(member).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::any LibrariesData::FindSection(std::string_view name)
{
#define QM_FIND(section)     \
    if (name == #section)    \
        return std::any(&section);
    QM_LIBRARY_SECTIONS(QM_FIND)
#undef QM_FIND
    return {};
}

void to_json(nlohmann::json& json, const LibrariesData& record) { json = nlohmann::json::parse(record.ToJson()); }

void from_json(const nlohmann::json& json, LibrariesData& record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for LibrariesData, got ")
                                          + json.type_name());
    Engine::Json::ReadField(json, "version", record.version);
    Engine::Json::ReadField(json, "checksum", record.checksum);
#define QM_READ(section) Engine::Json::ReadField(json, #section, record.section);
    QM_LIBRARY_SECTIONS(QM_READ)
#undef QM_READ
    Engine::Json::ReadField(json, "abId", record.abId);
    Engine::Json::ReadField(json, "overrideLibrary", record.overrideLibrary);
    Engine::Json::ReadField(json, "abTrack", record.abTrack);
}

std::shared_ptr<LibrariesData> LibrariesData::FromJson(std::string_view text)
{
    auto document = std::make_shared<LibrariesData>();
    Engine::Json::Read(text, [&document](const nlohmann::json& tree) { from_json(tree, *document); });
    return document;
}

std::string LibrariesData::ToJson() const
{
    // nlohmann's objects sort their keys; the document keeps its member order.
    std::string text = "{";
    AppendMember(text, "version", version);
    AppendMember(text, "checksum", checksum);
#define QM_WRITE(section) AppendMember(text, #section, section);
    QM_LIBRARY_SECTIONS(QM_WRITE)
#undef QM_WRITE
    AppendMember(text, "abId", abId);
    AppendMember(text, "overrideLibrary", overrideLibrary);
    AppendMember(text, "abTrack", abTrack);
    text += '}';
    return text;
}

} // namespace Norvellan::Game
