/*
 * Reads the configuration document from JSON, writes it back and finds a section by name. One
 * field list drives all three, so a section's key, its lookup name and its place in the written
 * text can't drift apart.
 */
#include "Game/Library/Core/LibrariesData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

namespace {

template <typename T>
void AppendMember(std::string& text, const char* key, const T& member)
{
    // A length of 1 means only the opening brace is there, so the first member gets no comma.
    if (text.size() > 1)
        text += ',';
    text += nlohmann::json(key).dump();
    text += ':';
    // The replace handler substitutes invalid UTF-8, where the default one would throw and abort
    // the whole write.
    text += nlohmann::json(member).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

QM_RECORD_DESCRIPTION(LibrarySections, advTargeting, bank, bankType, boost, bundle, control, currency, daily, decor,
                      decorSkins, decorType, dialog, event, eventLevel, fakeMail, ftue, hideBoxPath, level,
                      levelHardness, locale, location, lootBox, market, notificationMobile, npc, npcSkins,
                      platformAction, quest, questChapter, rateWindow, reward, room, tutorial, traffic, bots, avatars,
                      botNames, tournaments, battlepass, bpQuest)
QM_JSON_RECORD_FIELDS(LibrariesData, version, checksum, (LibrarySections), abId, overrideLibrary, abTrack)

std::any LibrariesData::FindSection(std::string_view name)
{
    std::any found;
    const auto find = [name, &found](const char* key, auto& section) {
        // The result holds a pointer to the section's exact type, so the caller's any_cast must
        // name that pointer type. An unknown name leaves it empty.
        if (!found.has_value() && name == key)
            found = &section;
    };
    VisitFields(find, Engine::Json::AsPart<LibrarySections>(*this));
    return found;
}

std::shared_ptr<LibrariesData> LibrariesData::FromJson(std::string_view text)
{
    auto document = std::make_shared<LibrariesData>();
    Engine::Json::Read(text, [&document](const nlohmann::json& tree) {
        from_json(tree, *document);
        VisitFields(
            [&tree, &document](const char* key, const auto&) {
                // Only a missing key counts as absent; one present with an empty list does not.
                if (!tree.contains(key))
                    document->absentSections.emplace_back(key);
            },
            Engine::Json::AsPart<LibrarySections>(*document));
    });
    return document;
}

std::string LibrariesData::ToJson() const
{
    // nlohmann's objects sort their keys; the document keeps its member order.
    std::string text = "{";
    VisitFields([&text](const char* key, const auto& member) { AppendMember(text, key, member); }, *this);
    text += '}';
    return text;
}

} // namespace Norvellan::Game
