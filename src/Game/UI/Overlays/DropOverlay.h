#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/UI/Overlays/PlaceholderOverlay.h"

#include <string>

namespace Norvellan::Game {

class QuestChapterLibItem;

// The reward of currencies, boosts and other drops: one icon a kind with
// its count. Loaded with transaction -1 it credits the drops itself when it
// shows them; with another it shows that transaction and credits nothing.
// Either way its first show records the drops under its place tag.
class DropOverlay : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "DropOverlay";
    static constexpr const char* CHAPTER_TITLE = "Chapter complete";
    static constexpr const char* CHAPTER_PLACE_TAG = "chapter_complete";
    static constexpr const char* HARDCORE_PLACE_TAG = "hardcore_event_complete";
    static constexpr float ICON_SIZE = 96.0f;
    static constexpr float ICON_PITCH = 120.0f;

    // Whose reward the overlay shows, which names its title.
    enum class ETitle { Reward, PassRewards, GrandPrize, Tournament, Chapter, Event };
    // The title in the player's language, English without one.
    static std::string TitleOf(ETitle kind);

    void Load(Drops drops, std::string placeTag, std::string logType, std::string status, int transactionId,
              Done onDone);
    void Load(std::string titleText, Drops drops, std::string placeTag, std::string logType, std::string status,
              int transactionId, Done onDone);
    // callbackDropReward runs once the drops are credited.
    void Load(std::string titleText, Drops drops, std::string placeTag, std::string logType, Done callbackDropReward,
              std::string status, int transactionId, Done onDone);
    void Load_HardcoreEventData(Drops drops, Done onDone);
    // The chapter's reward under the chapter's title; credited by this
    // overlay only when transactionId is -1.
    void Load_ChapterCompleteData(const QuestChapterLibItem& chapter, Done onDone, int transactionId = -1);

    void Show() override;

    const Drops& LoadedDrops() const { return _drops; }
    const std::string& PlaceTag() const { return _placeTag; }
    const std::string& LogType() const { return _logType; }
    const std::string& Status() const { return _status; }
    // The transaction the shown drops fly in under; -1 before a show credits them.
    int TransactionId() const { return _transactionId; }
    // The shown kinds' counts, in order ("x3").
    std::vector<std::string> ShownCounts() const;

protected:
    // The title it was loaded with.
    std::string Title() const override { return _titleText.empty() ? TitleOf(ETitle::Reward) : _titleText; }

private:
    void ShowDrops();

    std::string _titleText;
    Drops _drops;
    std::string _placeTag;
    std::string _logType;
    std::string _status;
    int _transactionId = -1;
    bool _recordPending = false;
    Done _callbackDropReward;
    Engine::GameObject* _list = nullptr;
};

} // namespace Norvellan::Game
