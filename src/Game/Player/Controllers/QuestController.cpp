/*
 * Moves the player through quests, chains and chapters, keeping the saved records in Slice() and
 * the working lists of ids and chain pointers in step. Init finds the saved chapter, fills gaps in
 * the save and has ProcessCurrentChapter build the lists. From then on SetQuestState advances a
 * quest and AddCompletedQuest retires it, opening the next one in its chain or, through
 * AddCompletedChain, the chains that waited for it. ProcessGetNewChapter is the separate step into
 * the following chapter. Event handlers may reload the player, so a pointer into the save must not
 * be kept across a raise.
 */
#include "Game/Player/Controllers/QuestController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "Core/CompositeFormat.h"
#include "Game/Analytics/AnalyticsServices.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Library/Items/QuestChainData.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/NpcsManager.h"
#include "Game/Scenes/Location/QuestsCutscenesController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {

using State = QuestData::QuestState;

// The callers use this as an exclusive bound: with lastChapter 5, order 4 is the last one
// GetNextChapter can open. Without control data it is 0, and no further chapter opens.
int QuestControllerLastChapter()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client ? client->lastChapter : 0;
}

QuestLibItem* QuestControllerQuest(std::int32_t id)
{
    QuestLibrary* library = QuestLibrary::Instance();
    return library ? library->GetItem(id) : nullptr;
}

QuestChapterLibItem* QuestControllerChapterAt(std::int32_t order)
{
    QuestChapterLibrary* library = QuestChapterLibrary::Instance();
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    return library && order >= 0 ? library->GetByOrder(static_cast<std::size_t>(order)) : nullptr;
}

bool QuestControllerHasRecord(const std::vector<QuestData::QuestItem>& list, std::int32_t id)
{
    return std::any_of(list.begin(), list.end(), [id](const QuestData::QuestItem& item) { return item.id == id; });
}

const char* QuestControllerStateName(State state)
{
    // There is no default case, so a compiler can warn about a state added without a name; a value
    // outside the enum falls through to "Unknown".
    switch (state) {
    case State::Before:
        return "Before";
    case State::During:
        return "During";
    case State::PreAfter:
        return "PreAfter";
    case State::SelectVariant:
        return "SelectVariant";
    case State::SetVariant:
        return "SetVariant";
    case State::After:
        return "After";
    }
    return "Unknown";
}

FtuePlace QuestControllerFtuePlace(std::int32_t questId)
{
    // The ids do not follow the order of the steps: 11, 12 and 13 are the second to fourth, 8 and
    // 9 the fifth and sixth. Other quests give None.
    switch (questId) {
    case 8:
        return FtuePlace::FifthQuestDone;
    case 9:
        return FtuePlace::SixthQuestDone;
    case 11:
        return FtuePlace::SecondQuestDone;
    case 12:
        return FtuePlace::ThirdQuestDone;
    case 13:
        return FtuePlace::FourthQuestDone;
    default:
        return FtuePlace::None;
    }
}

// Lets CompletedQuests return a reference even when there is no save to refer to.
const std::vector<QuestData::QuestItem> QuestControllerNoQuests;

} // namespace

void QuestController::ReloadData(PlayerData* newData) { SliceSubcontroller::ReloadData(newData); }

void QuestController::Clear()
{
    SliceSubcontroller::Clear();
    // The chain lists hold pointers into the chapters' own quests vectors, not copies, so they are
    // dropped together with the chapter they describe.
    _completedChains.clear();
    _currentQuests.clear();
    _currentChains.clear();
    _currentChapter = nullptr;
    _currentChapterOrder = -1;
    _currentChapterCompletedQuestCount = 0;
    _currentChapterTotalQuestCount = 0;
}

void QuestController::Init()
{
    SliceSubcontroller::Init();
    if (!Slice())
        return;
    FindCurrentChapter();
    // An order the library lacks leaves the save as it is: no quests are
    // marked done for chapters this library may not have.
    if (_currentChapterOrder >= 0 && !_currentChapter)
        return;
    AddMissedQuests();
    ProcessCurrentChapter();
    // Covers a save whose chapter was finished but not yet followed by the next. If no further
    // chapter can be opened, the second ProcessCurrentChapter works out the same counts and adds
    // no chain twice.
    if (_currentQuests.empty() && _currentChapterCompletedQuestCount == _currentChapterTotalQuestCount) {
        GetNextChapter();
        ProcessCurrentChapter();
    }
}

void QuestController::Dispose()
{
    Clear();
    SliceSubcontroller::Dispose();
}

void QuestController::FindCurrentChapter()
{
    _currentChapterOrder = Slice()->currentChapterOrder;
    if (_currentChapterOrder == -1) {
        GetNextChapter();
        return;
    }
    _currentChapter = QuestControllerChapterAt(_currentChapterOrder);
    if (!_currentChapter)
        Core::Debug::LogErrorFormat("QuestController -> FindCurrentChapter: chapter not found by order:{0}",
                                    _currentChapterOrder);
}

// Marks the quests of the chapters before the current one as done, so one that the save has no
// record of does not stay open behind the player. At order 3 it walks chapters 0, 1 and 2,
// stopping at the first one the library lacks. It raises no events.
void QuestController::AddMissedQuests()
{
    std::vector<QuestData::QuestItem>& completed = Slice()->completedQuests;
    for (std::int32_t order = 0; order < _currentChapterOrder; ++order) {
        const QuestChapterLibItem* chapter = QuestControllerChapterAt(order);
        if (!chapter)
            break;
        for (const QuestChainData& chain : chapter->quests)
            for (const ChainInfo& entry : chain.list)
                if (!QuestControllerHasRecord(completed, entry.questId))
                    completed.emplace_back(entry.questId, State::After);
    }
}

// Builds the working lists and the chapter's progress from the save. _currentQuests must be empty
// on entry: a quest already listed is skipped along with its share of the count. Progress is what
// precedes the current quests in their chains, plus the totals of the chains with an id below the
// lowest current one. With chains 0, 1 and 2 totalling 4, 3 and 5, and one current quest in chain
// 1 with 2 before it, that is 2 + 4 = 6 of 12.
void QuestController::ProcessCurrentChapter()
{
    if (!_currentChapter || !Slice())
        return;
    _currentChapterCompletedQuestCount = 0;
    _currentChapterTotalQuestCount = 0;
    // Starts one past the last chain's position. With no current quest it stays there, so the
    // chains below it count as finished and progress equals the total, which is what Init tests.
    std::int32_t firstCurrentChain = static_cast<std::int32_t>(_currentChapter->quests.size());
    // Has to run before the loop, because it can append to the very list the loop walks.
    FixUserSave();
    for (const QuestData::QuestItem& saved : Slice()->currentQuests) {
        // A quest saved twice counts once.
        if (IsCurrent(saved.id))
            continue;
        _currentQuests.push_back(saved.id);
        // A saved quest outside the chapter counts for no chain.
        if (const QuestChainData* chain = _currentChapter->GetChainByQuestId(saved.id)) {
            _currentChapterCompletedQuestCount += chain->GetPreviousQuestCount(saved.id);
            firstCurrentChain = std::min(firstCurrentChain, chain->id);
        }
    }
    // Just the first current quest is announced, and before the chains are sorted below: a handler
    // sees the chain lists as they were and a count that is still partial.
    if (!_currentQuests.empty())
        if (const QuestData::QuestItem* first = SavedCurrent(_currentQuests.front()))
            _onQuestStateChanged.Raise(first->id, first->state);
    const std::vector<QuestData::QuestItem>& completed = Slice()->completedQuests;
    for (const QuestChainData& chain : _currentChapter->quests) {
        // An entry-less chain passes all_of and is listed as completed.
        const bool done = std::all_of(chain.list.begin(), chain.list.end(), [&completed](const ChainInfo& entry) {
            return QuestControllerHasRecord(completed, entry.questId);
        });
        std::vector<const QuestChainData*>& list = done ? _completedChains : _currentChains;
        // Chains are compared by address, so a second run over the same chapter does not list one
        // twice.
        if (std::find(list.begin(), list.end(), &chain) == list.end())
            list.push_back(&chain);
        _currentChapterTotalQuestCount += chain.TotalQuestCount();
        if (chain.id < firstCurrentChain)
            _currentChapterCompletedQuestCount += chain.TotalQuestCount();
    }
}

// Repairs two particular gaps in the save. In chapter 12, with 102 and 103 done, 104 not done and
// nothing current, 104 is made current. From chapter 1 on, 120 is recorded as completed if it is
// not yet. Both conditions are false once the record is there, so running this at each
// ProcessCurrentChapter adds nothing twice.
void QuestController::FixUserSave()
{
    QuestData& data = *Slice();
    if (_currentChapterOrder == 12 && QuestControllerHasRecord(data.completedQuests, 102)
        && QuestControllerHasRecord(data.completedQuests, 103) && !QuestControllerHasRecord(data.completedQuests, 104)
        && data.currentQuests.empty())
        data.currentQuests.emplace_back(104, State::Before);
    if (_currentChapterOrder >= 1 && !QuestControllerHasRecord(data.completedQuests, 120))
        data.completedQuests.emplace_back(120, State::After);
}

// Steps the order and the save on to the following chapter. The working lists are left as they
// are, so ProcessCurrentChapter has to follow; both callers that need the lists do this.
void QuestController::GetNextChapter()
{
    if (!HasActiveQuestChapter()) {
        if (QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance())
            cutscenes->CreateDefaultDuringForLocation();
        return;
    }
    QuestChapterLibItem* next = QuestControllerChapterAt(_currentChapterOrder + 1);
    if (!next) {
        // The order stays the save's, so the controller and the save agree.
        _currentChapter = QuestControllerChapterAt(_currentChapterOrder);
        return;
    }
    ++_currentChapterOrder;
    _currentChapter = next;
    std::vector<std::int32_t> firstQuests;
    // Chains without needs start with the chapter. The others wait until AddCompletedChain finds
    // their needs met.
    for (const QuestChainData& chain : next->quests)
        if (chain.GetNeeds().IsEmptyNeeds() && !chain.list.empty()) {
            firstQuests.push_back(chain.FirstQuestId());
            _newQuestsForReminder.push_back(chain.FirstQuestId());
        }
    QuestData& data = *Slice();
    data.currentChapterOrder = _currentChapterOrder;
    // Saved current quests of the old chapter are dropped, not completed.
    data.currentQuests.clear();
    for (std::int32_t id : firstQuests)
        data.currentQuests.emplace_back(id, State::Before);
    DispatchInternalDataChanged();
}

void QuestController::ProcessGetNewChapter()
{
    if (!Slice())
        return;
    GetNextChapter();
    ProcessCurrentChapter();
    // Preloads what comes after the current quests, not the current quests themselves. The loop
    // runs over a copy, so a change to _currentQuests during a preload cannot invalidate it.
    for (const std::int32_t current : std::vector<std::int32_t>(_currentQuests))
        for (const QuestLibItem* next : GetNextQuests(current))
            PreloadQuestAssets(*next);
}

// The pointer leads into the save's vector: adding or erasing a current quest may invalidate it.
// If a quest is saved twice, the first record is the one returned.
QuestData::QuestItem* QuestController::SavedCurrent(std::int32_t questId) const
{
    if (!Slice())
        return nullptr;
    std::vector<QuestData::QuestItem>& current = Slice()->currentQuests;
    const auto found = std::find_if(current.begin(), current.end(),
                                    [questId](const QuestData::QuestItem& item) { return item.id == questId; });
    return found == current.end() ? nullptr : &*found;
}

bool QuestController::IsCurrent(std::int32_t questId) const
{
    return std::find(_currentQuests.begin(), _currentQuests.end(), questId) != _currentQuests.end();
}

// The two lists are checked separately, so one that already holds the quest is left alone and an
// existing record keeps its state. Call it only with a slice present: SavedCurrent also returns
// null without one, and the append then dereferences it.
void QuestController::AddCurrent(std::int32_t questId)
{
    if (!IsCurrent(questId))
        _currentQuests.push_back(questId);
    if (!SavedCurrent(questId))
        Slice()->currentQuests.emplace_back(questId, State::Before);
}

// A quest counts as found only when both the working list and the save hold it. Otherwise the pair
// is empty, which callers detect by a null questDataItem.
QuestController::QuestItemPair QuestController::FindQuest(std::int32_t questId) const
{
    if (!IsCurrent(questId))
        return {};
    QuestData::QuestItem* record = SavedCurrent(questId);
    return record ? QuestItemPair{questId, record} : QuestItemPair{};
}

QuestController::QuestItemPair QuestController::FindQuest(const QuestLibItem& quest) const
{
    return FindQuest(quest.id);
}

// The throwing form of FindQuest, for callers that cannot go on without a record. The id replaces
// {0} in the message, and the reference has the same short life as SavedCurrent's pointer.
QuestData::QuestItem& QuestController::RequireCurrent(const QuestLibItem& quest, const char* message) const
{
    const QuestItemPair pair = FindQuest(quest);
    if (!pair.questDataItem)
        throw std::logic_error(Engine::CompositeFormat(message, {std::to_string(quest.id)}));
    return *pair.questDataItem;
}

QuestData::QuestItem* QuestController::FindCompletedQuest(std::int32_t questId) const
{
    if (!Slice())
        return nullptr;
    std::vector<QuestData::QuestItem>& completed = Slice()->completedQuests;
    const auto found = std::find_if(completed.begin(), completed.end(),
                                    [questId](const QuestData::QuestItem& item) { return item.id == questId; });
    return found == completed.end() ? nullptr : &*found;
}

// Searches the unfinished chains alone, so a quest whose chain has moved to _completedChains gives
// null.
const QuestChainData* QuestController::GetCurrentChainByQuest(const QuestLibItem& quest) const
{
    for (const QuestChainData* chain : _currentChains)
        if (chain->CheckContainsQuest(quest.id))
            return chain;
    return nullptr;
}

// Writes the state to the record at once, then hands over to FinishQuestState for the callback and
// the announcement, either directly or after the characters are hidden. A quest that is not
// current throws, with the current ids in the text.
void QuestController::SetQuestState(const QuestLibItem& questLibItem, State newState, Done onDone)
{
    const QuestItemPair pair = FindQuest(questLibItem);
    if (!pair.questDataItem) {
        std::string ids;
        for (std::size_t i = 0; i < _currentQuests.size(); ++i)
            ids += (i ? ", " : "") + std::to_string(_currentQuests[i]);
        throw std::logic_error("QuestController -> SetQuestState: quest id:" + std::to_string(questLibItem.id)
                               + " not found in current!; new state: " + QuestControllerStateName(newState)
                               + "; currentQuests count = " + std::to_string(_currentQuests.size())
                               + "; CurrentQuestsId : " + ids + "; LastCompleatedQuestId = "
                               + std::to_string(LastCompletedQuestId()) + " ");
    }
    QuestData::QuestItem& record = *pair.questDataItem;
    // A step backwards is logged but still carried out.
    if (newState < record.state)
        Core::Debug::LogErrorFormat(
            "QuestController -> SetQuestState: can't decrease quest state! Quest id: {0} prev state: {1} new state: {2}",
            questLibItem.id, static_cast<int>(record.state), static_cast<int>(newState));
    record.state = newState;
    // The id is copied because the finishing step may run after this method has returned.
    const std::int32_t questId = questLibItem.id;
    // While HideAll has not yet called back, the record already holds SelectVariant, but onDone
    // and the state event are still to come.
    if (newState == State::SelectVariant && questLibItem.DecorItem()) {
        if (NpcsManager* npcs = NpcsManager::Instance()) {
            npcs->HideAll([this, questId, newState, onDone] { FinishQuestState(questId, newState, onDone); }, 0.2f);
            return;
        }
    }
    // With no preAfter content the quest moves straight on. From During, the record passes through
    // PreAfter, yet listeners hear of SelectVariant alone. The nested call cannot recurse again,
    // as its state is no longer PreAfter.
    if (newState == State::PreAfter && questLibItem.preAfter.empty()) {
        // The caller's callback goes with the state the quest ends in.
        SetQuestState(questLibItem, State::SelectVariant, std::move(onDone));
        return;
    }
    FinishQuestState(questId, newState, onDone);
}

void QuestController::FinishQuestState(std::int32_t questId, State state, const Done& onDone)
{
    // The callback runs before the dispatch, so what it changes in the save is covered by the same
    // notice. The event then carries the state passed in, not one read back, even if the callback
    // has moved the quest further.
    if (onDone)
        onDone();
    DispatchInternalDataChanged();
    _onQuestStateChanged.Raise(questId, state);
}

void QuestController::SetQuestSelectedVariant(const QuestLibItem& questLibItem, const std::string& newVariant)
{
    RequireCurrent(questLibItem, "QuestController -> SetQuestSelectedVariant: quest id:{0} not found in current!")
        .selectedVariantName
        = newVariant;
    DispatchInternalDataChanged();
}

void QuestController::SelectDefaultVariant(const QuestLibItem& questLibItem)
{
    const DecorLibItem* decor = questLibItem.DecorItem();
    const DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    const DecorSkinLibItem* variant = decor && skins ? skins->GetDefaultItem(decor->id) : nullptr;
    // Without a decor item, a skin library or a default skin, an empty name replaces whatever
    // variant was selected before.
    SetQuestSelectedVariant(questLibItem, variant ? variant->systemId : std::string());
}

// Payment is due in the During state and in no other. Asking about a quest that is not current
// throws, so check with FindQuest first when unsure.
bool QuestController::NeedPayForQuest(const QuestLibItem& questLibItem) const
{
    return RequireCurrent(questLibItem, "QuestController -> NeetPayForQuest: quest id:{0} not found in current!").state
        == State::During;
}

void QuestController::StartQuestCompletion(const QuestLibItem& quest)
{
    GameUIController* ui = GameUIController::Instance();
    if (!quest.changeSkin.empty() && ui && ui->HasOverlayManager()) {
        // The overlay's callback keeps a pointer to the quest item, which therefore has to outlive
        // the overlay.
        const QuestLibItem* started = &quest;
        ui->OverlayManager().ShowStartQuestRewardOverlay(quest, [this, started] {
            // The quest may have stopped being current while the overlay was up, and SetQuestState
            // would throw for it.
            if (FindQuest(*started).questDataItem)
                SetQuestState(*started, State::PreAfter);
        });
        return;
    }
    SetQuestState(quest, State::PreAfter);
}

// Raises the state the quest already has, leaving the save unchanged, so listeners can take it up
// where it stood.
void QuestController::ResumeQuest(const QuestLibItem& quest)
{
    const State state
        = RequireCurrent(quest, "QuestController -> ResumeQuest:  quest id:{0} not found in current quests!").state;
    _onQuestStateChanged.Raise(quest.id, state);
}

// Retires a current quest and opens what follows. Everything that can refuse the quest comes
// first, so a throw leaves the lists unchanged. Handlers hear of the next quest's Before state, or
// of the finished chain, before they hear that this quest is complete.
void QuestController::AddCompletedQuest(const QuestLibItem& quest)
{
    const QuestChainData* chain = GetCurrentChainByQuest(quest);
    // A copy, not a reference: the erase below removes the original. The completed record keeps
    // the state and the selected variant the quest had.
    QuestData::QuestItem record
        = RequireCurrent(quest, "QuestController -> AddCompletedQuest:  quest id:{0} not found in current quests!");
    QuestData& data = *Slice();
    data.completedQuests.push_back(record);
    // Every saved copy goes: one left behind would make the quest current again.
    std::erase_if(data.currentQuests, [&quest](const QuestData::QuestItem& item) { return item.id == quest.id; });
    // RequireCurrent has already established that the id is in the list, so find cannot return
    // end() here.
    _currentQuests.erase(std::find(_currentQuests.begin(), _currentQuests.end(), quest.id));
    // As at the load, a quest outside the chapter does not count towards it.
    if (_currentChapter && _currentChapter->GetChainByQuestId(quest.id))
        ++_currentChapterCompletedQuestCount;

    const std::int32_t nextId = chain ? chain->TryGetNextQuestID(quest.id) : -1;
    // A next id that the quest library does not know is treated as the end of the chain.
    const QuestLibItem* next = nextId >= 0 ? QuestControllerQuest(nextId) : nullptr;
    if (!next) {
        if (chain)
            AddCompletedChain(*chain);
    } else {
        // A merged quest is put on the reminder list under its own id instead of its successor's.
        // chain cannot be null here, since next was found through it.
        _newQuestsForReminder.push_back(chain->IsMergedQuest(quest.id) ? quest.id : next->id);
        AddCurrent(next->id);
        _onQuestStateChanged.Raise(next->id, State::Before);
    }
    // 0 stands for no next quest in this chain. Quests that AddCompletedChain opened in other
    // chains are not passed on here.
    _onQuestComplete.Raise(quest, next ? next->id : 0);
    if (FtueLogController* ftue = FtueLogController::Instance())
        ftue->TryLogFtueAction(QuestControllerFtuePlace(quest.id));
    // The player may have been reloaded by a handler: the record is looked up again.
    if (!Slice())
        return;
    // Set after the events, so a handler that asks for LastCompletedQuestId still gets the quest
    // before this one.
    Slice()->lastCompletedQuestId = quest.id;
    DispatchInternalDataChanged();
    const std::string value = std::to_string(quest.id);
    if (Player* player = Player::Instance()) {
        PlayerHooks::Record(player->Hooks().crashReporterMetadata, "lastCompletedQuestId", value);
        // The analytics copy is recorded only if SetUserMetadata returns true, while the crash
        // reporter's copy is recorded whenever there is a player.
        if (FirebaseAnalyticsService::SetUserMetadata("lastCompletedQuestId", value))
            PlayerHooks::Record(player->Hooks().analyticsUserMetadata, "lastCompletedQuestId", value);
    }
}

// Moves the chain to the completed list and then opens the chains whose needs are now met. A chain
// that needs 0 and 2 stays closed when 0 finishes and opens when 2 does. The quests opened here
// raise no state event of their own.
void QuestController::AddCompletedChain(const QuestChainData& chain)
{
    _currentChains.erase(std::remove(_currentChains.begin(), _currentChains.end(), &chain), _currentChains.end());
    if (std::find(_completedChains.begin(), _completedChains.end(), &chain) == _completedChains.end())
        _completedChains.push_back(&chain);
    const auto isCompletedChainStart = [this](std::int32_t questId) {
        return std::any_of(_completedChains.begin(), _completedChains.end(), [questId](const QuestChainData* done) {
            return !done->list.empty() && done->FirstQuestId() == questId;
        });
    };
    for (const QuestChainData* waiting : std::vector<const QuestChainData*>(_currentChains)) {
        if (waiting->list.empty())
            continue;
        const std::int32_t first = waiting->FirstQuestId();
        // A first quest that is current or completed means the chain has already been started.
        if (IsCurrent(first) || FindCompletedQuest(first))
            continue;
        bool needsMet = true;
        for (std::int32_t need : waiting->GetNeeds().questChainIDs) {
            // Needs are positions in the chapter's quests vector. One that is out of range or
            // leads to an empty chain blocks nothing, so it cannot hold a chain closed for good.
            const bool inChapter = _currentChapter && need >= 0
                && need < static_cast<std::int32_t>(_currentChapter->quests.size());
            const QuestChainData* needed = inChapter ? &_currentChapter->quests[static_cast<std::size_t>(need)] : nullptr;
            if (needed && !needed->list.empty() && !isCompletedChainStart(needed->FirstQuestId()))
                needsMet = false;
        }
        if (!needsMet)
            continue;
        AddCurrent(first);
        if (const QuestLibItem* quest = QuestControllerQuest(first))
            PreloadQuestAssets(*quest);
    }
    _onChainComplete.Raise(chain, {});
    // Tested after the waiting chains were opened: an empty _currentQuests counts as a finished
    // chapter, and checking earlier could announce it too soon.
    if (IsChapterComplete() && _currentChapter)
        _onChapterComplete.Raise(*_currentChapter);
}

void QuestController::PreloadQuestAssets(const QuestLibItem& quest)
{
    GameAssetsController* assets = GameAssetsController::Instance();
    if (!assets)
        return;
    // _questPreloads owns the running processes. Finished ones are released here, at the next
    // preload, not at the moment they complete.
    _questPreloads.erase(std::remove_if(_questPreloads.begin(), _questPreloads.end(),
                                        [](const std::unique_ptr<Core::Process>& process) {
                                            return process->CurrentState() == Core::Process::State::Complete;
                                        }),
                         _questPreloads.end());
    // The failure callback takes the id by value and so does not depend on the quest item.
    const std::int32_t questId = quest.id;
    try {
        // Stored before it is executed, so the process has an owner while it runs. If creating it
        // throws invalid_argument, nothing is added and the method ends after the log.
        _questPreloads.push_back(assets->PreloadAssetsForQuest(quest, [questId](Core::BundleLibItem* bundle) {
            Core::Debug::LogErrorFormat("QuestController -> PreloadAssetsForQuest: quest id:{0} bundle {1} failed",
                                        questId, bundle ? bundle->id : 0);
        }));
    } catch (const std::invalid_argument& error) {
        Core::Debug::LogErrorFormat("QuestController -> PreloadAssetsForQuest: {0}", error.what());
        return;
    }
    _questPreloads.back()->Execute();
}

// Decides largely by position, not by the completed list alone. Earlier chapters count as done and
// later ones do not; a quest without a chapter is not complete. Within the current chapter, a
// quest is done if its chain is no longer open, if it has a completed record, or if a later quest
// of its chain is current. In a chain with orders 0, 1 and 2 where order 2 is current, 0 and 1 are
// complete and 2 is not.
bool QuestController::IsQuestComplete(std::int32_t questId) const
{
    QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
    const QuestChapterLibItem* chapter = chapters ? chapters->GetByQuest(QuestControllerQuest(questId)) : nullptr;
    if (!chapter)
        return false;
    const int order = chapters->GetItemOrder(chapter);
    if (order != _currentChapterOrder)
        return order < _currentChapterOrder;
    const QuestChainData* chain = chapter->GetChainByQuestId(questId);
    if (std::find(_currentChains.begin(), _currentChains.end(), chain) == _currentChains.end())
        return true;
    if (FindCompletedQuest(questId))
        return true;
    const int index = chain->GetQuestOrder(questId);
    return std::any_of(_currentQuests.begin(), _currentQuests.end(),
                       [chain, index](std::int32_t current) { return chain->GetQuestOrder(current) > index; });
}

// True when the unfinished chains all have higher ids. With chains 2 and 3 open, 1 gives true and
// 2 gives false; with none open the answer is true for any id.
bool QuestController::IsChainNeedMeets(std::int32_t chainID) const
{
    return std::all_of(_currentChains.begin(), _currentChains.end(),
                       [chainID](const QuestChainData* chain) { return chain->id > chainID; });
}

std::vector<QuestLibItem*> QuestController::GetNextQuests(std::int32_t questId) const
{
    std::vector<QuestLibItem*> result;
    QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
    const QuestChapterLibItem* chapter = chapters ? chapters->GetByQuest(QuestControllerQuest(questId)) : nullptr;
    if (!chapter)
        return result;
    const QuestChainData* chain = chapter->GetChainByQuestId(questId);
    const std::int32_t nextId = chain->TryGetNextQuestID(questId);
    // A next id without a library item gives an empty result; the following chapter is not tried
    // in its place.
    if (nextId >= 0) {
        if (QuestLibItem* next = QuestControllerQuest(nextId))
            result.push_back(next);
        return result;
    }
    const int order = chapters->GetItemOrder(chapter);
    // With lastChapter 5, the end of a chain in chapter 3 leads to the first quests of chapter 4,
    // and one in chapter 4 leads nowhere.
    if (order + 1 >= QuestControllerLastChapter())
        return result;
    // Chains with needs are included too, although GetNextChapter would not start them at once.
    if (const QuestChapterLibItem* following = QuestControllerChapterAt(order + 1))
        for (const QuestChainData& nextChain : following->quests)
            if (!nextChain.list.empty())
                if (QuestLibItem* first = QuestControllerQuest(nextChain.FirstQuestId()))
                    result.push_back(first);
    return result;
}

// Jumps to the given quest, rewriting the chapter and the current quests in both the save and the
// working lists. It raises no event and leaves the saved completed quests as they are.
void QuestController::SetQuest(std::int32_t questId)
{
    QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
    QuestChapterLibItem* chapter = chapters ? chapters->GetByQuest(QuestControllerQuest(questId)) : nullptr;
    if (!chapter || !Slice())
        return;
    QuestData& data = *Slice();
    _currentChapterOrder = chapters->GetItemOrder(chapter);
    data.currentChapterOrder = _currentChapterOrder;
    _currentChapter = chapter;
    data.currentQuests.clear();
    _currentQuests.clear();
    _currentChains.clear();
    AddCurrent(questId);
    const QuestChainData* own = chapter->GetChainByQuestId(questId);
    for (const QuestChainData& chain : chapter->quests) {
        // Has to come before the IsQuestComplete call below, which takes a chain missing from
        // _currentChains as finished and would keep its first quest from being opened.
        _currentChains.push_back(&chain);
        if (chain.list.empty())
            continue;
        const std::vector<std::int32_t>& needs = chain.GetNeeds().questChainIDs;
        // Needs below the target's chain are taken as met. With the target in chain 2, a chain
        // needing 1 starts, while one needing 2 or 3 waits.
        const bool waitsForOwn
            = std::any_of(needs.begin(), needs.end(), [own](std::int32_t need) { return need >= own->id; });
        const std::int32_t first = chain.FirstQuestId();
        // For a target further down its own chain, IsQuestComplete finds the later current quest
        // and so keeps the chain's first quest from being opened again.
        if (!waitsForOwn && !IsCurrent(first) && !IsQuestComplete(first))
            AddCurrent(first);
    }
}

// Replaces the quest progress with the one a player reaching this quest would have. The quest
// itself is not recorded as completed, and making it current is left to SetQuest.
void QuestController::FillCompletedQuestList(const QuestLibItem& quest)
{
    Player* player = Player::Instance();
    QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
    const QuestChapterLibItem* chapter = chapters ? chapters->GetByQuest(&quest) : nullptr;
    if (!player || !chapter)
        return;
    player->ClearQuests();
    // The slice is looked up after ClearQuests, so the list filled below is the one in place once
    // the old progress is gone.
    if (!Slice())
        return;
    std::vector<QuestData::QuestItem>& completed = Slice()->completedQuests;
    // Every chapter before the quest's, then the quests before it in its
    // chain and the chains its own chain waits for.
    const int order = chapters->GetItemOrder(chapter);
    for (int earlier = 0; earlier < order; ++earlier)
        if (const QuestChapterLibItem* done = QuestControllerChapterAt(earlier))
            for (const QuestChainData& chain : done->quests)
                for (const ChainInfo& entry : chain.list)
                    if (!QuestControllerHasRecord(completed, entry.questId))
                        completed.emplace_back(entry.questId, State::After);
    const QuestChainData* own = chapter->GetChainByQuestId(quest.id);
    // Only direct needs are followed: if the quest's chain needs 1 and chain 1 needs 0, chain 0 is
    // not filled in by this loop.
    for (const std::int32_t need : own->GetNeeds().questChainIDs)
        if (need >= 0 && need < static_cast<std::int32_t>(chapter->quests.size()))
            for (const ChainInfo& entry : chapter->quests[static_cast<std::size_t>(need)].list)
                if (!QuestControllerHasRecord(completed, entry.questId))
                    completed.emplace_back(entry.questId, State::After);
    for (const ChainInfo& entry : own->TryGetPreviousChainInfo(quest.id))
        if (!QuestControllerHasRecord(completed, entry.questId))
            completed.emplace_back(entry.questId, State::After);
    DispatchInternalDataChanged();
}

// Tells an owner whether to subscribe. An event without subscribers gives true even if the
// subscription object still reports itself as subscribed.
bool QuestController::NeedAddOnQuestComplete(const Engine::EventSubscription& subscription) const
{
    return _onQuestComplete.Empty() || !subscription.IsSubscribed();
}

bool QuestController::NeedAddOnQuestStateChanged(const Engine::EventSubscription& subscription) const
{
    return _onQuestStateChanged.Empty() || !subscription.IsSubscribed();
}

// Ids without a saved record are left out. The pairs point into the save, so use them before the
// current quests change.
std::vector<QuestController::QuestItemPair> QuestController::CurrentQuests() const
{
    std::vector<QuestItemPair> pairs;
    for (std::int32_t id : _currentQuests)
        if (QuestItemPair pair = FindQuest(id); pair.questDataItem)
            pairs.push_back(pair);
    return pairs;
}

// Returns a pair for each current id, with a null chain when the library lacks the quest or its
// chain is not among the open ones.
std::vector<QuestController::QuestChainPair> QuestController::CurrentQuestChainPairs() const
{
    std::vector<QuestChainPair> pairs;
    for (std::int32_t id : _currentQuests) {
        const QuestLibItem* quest = QuestControllerQuest(id);
        pairs.push_back({id, quest ? GetCurrentChainByQuest(*quest) : nullptr});
    }
    return pairs;
}

// Reads the save, not the working order, and gives -1 without a save, which HasStartedQuestChains
// reads as not started.
std::int32_t QuestController::CurrentChapterOrder() const { return Slice() ? Slice()->currentChapterOrder : -1; }

bool QuestController::HasActiveQuestChapter() const
{
    return _currentChapterOrder + 1 < QuestControllerLastChapter() && _currentChapter;
}

bool QuestController::HasStartedQuestChains() const { return CurrentChapterOrder() != -1; }

// One of the three signs is enough, so it also holds while no chapter is loaded; AddCompletedChain
// therefore tests _currentChapter as well before it raises the event.
bool QuestController::IsChapterComplete() const
{
    return _currentChains.empty() || _currentQuests.empty()
        || _currentChapterCompletedQuestCount == _currentChapterTotalQuestCount;
}

std::int32_t QuestController::LastCompletedQuestId() const { return Slice() ? Slice()->lastCompletedQuestId : 0; }

const std::vector<QuestData::QuestItem>& QuestController::CompletedQuests() const
{
    return Slice() ? Slice()->completedQuests : QuestControllerNoQuests;
}

// Announces the current chapter as complete without checking that it is, and does not open the
// next one.
void QuestController::AddCompletedChapter()
{
    if (_currentChapter)
        _onChapterComplete.Raise(*_currentChapter);
}

} // namespace Norvellan::Game
