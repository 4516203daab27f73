/*
 * Reads the JSON of an envelope block into one record shared by the four versions, checks it, and
 * derives the goal that older versions declare in the block itself. ReadFields has to run first,
 * since Check and LegacyGoals work on what it stored.
 */
#include "Engines/Match3/Models/Mechs/Envelope/Levels/Importers/Json/EnvelopeMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void EnvelopeBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "boxes", boxes, [](const nlohmann::json& element, EnvelopeBoxData& box) {
        Json::Read(element, "p", box.p);
        Json::Read(element, "clrs", box.clrs);
    });
    // A field the version does not have is left unread even when the text holds it, so it stays at
    // its default 0: altMode in a version 55 block has no effect.
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
    if (fields.hasAltMode)
        Json::Read(object, "altMode", altMode);
}

void EnvelopeBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const EnvelopeBoxData& box : boxes) {
        Match3Core::CheckBlockCellIndex(importerName, "Envelope box", box.p, boardArea);
        // A box with nothing to hold would have no top tile to stand for it.
        if (box.clrs.empty())
            throw Match3Core::M3Exception(importerName, "Envelope box " + std::to_string(box.p) + " has no envelopes!",
                                          {}, 2);
        for (const int colorId : box.clrs) {
            // Below 0 is no colour to other blocks; here 0 already means none given.
            if (colorId < 0)
                throw Match3Core::M3Exception(importerName,
                                              "Envelope colour " + std::to_string(colorId) + " is below 0!", {}, 2);
            CheckBlockColorId(importerName, "Envelope", colorId);
        }
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnvelopeBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // Counts envelopes, not boxes: two boxes with 3 and 2 colours give a goal of 5. An entry of 0
    // counts as well, as it is still an envelope.
    int envelopes = 0;
    for (const EnvelopeBoxData& box : boxes)
        envelopes += static_cast<int>(box.clrs.size());
    return {{envelopes, 0, true}};
}

} // namespace Norvellan::Match3
