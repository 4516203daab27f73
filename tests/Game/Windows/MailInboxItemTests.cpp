/*
 * Tests a letter of the mail window's list at two levels. The first fixture builds the item by
 * hand from bare named parts and reads back its texts, its switched-on groups and the line its
 * button logs. The second takes an item from the shipped mail window and compares screenshots, so
 * that text outside its box or drawn invisibly shows up in the pixels. Both get their letters from
 * one helper, which fills a template and an action held by the fixture and returns a letter
 * pointing at them. Making the next letter rewrites what the last one points at.
 */
#include "Game/Library/Items/FakeMailLibItem.h"
#include "Game/Player/Controllers/FriendsController.h"
#include "Game/Player/PlayerSocial.h"
#include "Game/Windows/MailWindow/MailInboxItem.h"
#include "Game/Windows/MailWindow/MailWindow.h"
#include "Support/LogCapture.h"
#include "Support/ShippedUiWorld.h"
#include "Support/WindowTestKit.h"
#include "Ui/Button.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/ScrollRect.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace MailInboxItemTests {

namespace {

using Norvellan::Game::FakeMailLibItem;
using Norvellan::Game::Letter;
using Norvellan::Game::MailInboxItem;
using Norvellan::Game::PlatformActionLibItem;

// A letter from firstName whose gift is one drop of that type code; its
// template and action are kept in mail and action.
Letter LetterOf(FakeMailLibItem& mail, PlatformActionLibItem& action, int dropType, Letter::EPlatformActionType type,
                const std::string& firstName)
{
    mail.textBody = "Play with me";
    mail.textButton = "Send";
    action.id = 11;
    // The type is stored twice, as a word here and as the enum in the letter below, and the two
    // must agree. Whatever is not an invite is written as a request.
    action.action.type = type == Letter::EPlatformActionType::invite ? "invite" : "request";
    PlatformActionLibItem::Param param;
    param.message = "come along";
    Norvellan::Game::DropData drop;
    drop.id = dropType;
    // The drop carries coins, a boost and lives at once, whatever its type. The type code alone
    // has to decide what is shown: 1 gives 150, 2 gives x2 and 3 gives x3, so an item that looked
    // for filled data instead would be caught.
    drop.data.currency = std::vector<Norvellan::Game::DropCurrencyEntry>{{1, 150}};
    drop.data.boost = std::vector<Norvellan::Game::DropBoostEntry>{{4, 2}};
    drop.data.lives = 3;
    param.dropList.push_back({5, {drop}});
    action.action.param = {param};
    Letter letter;
    letter.User.Uid = "u1";
    letter.User.FirstName = firstName;
    // The letter holds addresses, not copies, so the template and the action must outlive it.
    letter.Info = {&mail, &action};
    letter.ActionType = type;
    return letter;
}

// A world without the shipped package. The part names and their nesting in MakeItem are the paths
// the tests look up, so a renamed part has to be renamed in both places.
class MailInboxItemTest : public TestSupport::WindowWorld {
protected:
    MailInboxItem* MakeItem()
    {
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("MailInboxItem");
        // Switched off until every part and the component are in place, so the item is not active
        // while half built.
        root->SetActive(false);
        const auto part = [](const char* name, Engine::GameObject* parent) {
            return Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent->GetTransform());
        };
        part("name", root)->AddComponent<Engine::Text>();
        part("text", root)->AddComponent<Engine::Text>();
        // The three gift groups have the same shape, which lets the tests read any of them as the
        // group's name followed by "/value".
        for (const char* group : {"priceGroup", "boostGroup", "livesGroup"}) {
            Engine::GameObject* object = part(group, root);
            part("icon", object);
            part("value", object)->AddComponent<Engine::Text>();
        }
        Engine::GameObject* button = part("actionBtn", root);
        button->AddComponent<Engine::Button>();
        part("label", button)->AddComponent<Engine::Text>();
        part("inviteIcon", button);
        part("requestIcon", button);
        auto* item = root->AddComponent<MailInboxItem>();
        root->SetActive(true);
        return item;
    }
    // A letter whose gift is one drop of that type code.
    Letter MakeLetter(int dropType, Letter::EPlatformActionType type, const std::string& firstName = "Mira")
    {
        return LetterOf(mail, action, dropType, type, firstName);
    }
    static std::string TextOf(MailInboxItem* item, const char* path)
    {
        // The path must name an existing part that carries a Text, since neither lookup is
        // checked.
        return item->GetTransform().Find(path)->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }
    static bool Shown(MailInboxItem* item, const char* path)
    {
        return item->GetTransform().Find(path)->GetGameObject().ActiveSelf();
    }
    static void Press(MailInboxItem* item)
    {
        // The event goes straight to the button with blank data, so neither the pointer's position
        // nor what covers the button matters.
        Engine::PointerEventData data;
        item->GetTransform().Find("actionBtn")->GetGameObject().GetComponent<Engine::Button>()->OnPointerClick(data);
    }

    FakeMailLibItem mail;
    PlatformActionLibItem action;
};

TEST_F(MailInboxItemTest, NamesLongerThanTwentyCharactersAreCut)
{
    // The limit counts the characters kept, not the dots: 20 stay as they are, while 21 become 20
    // and "...", 23 in all. The Cyrillic name is 42 bytes and keeps 40 of them, so cutting by
    // bytes would leave ten letters.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {std::string(20, 'a'), std::string(20, 'a')},
        {std::string(21, 'a'), std::string(20, 'a') + "..."},
        {"", ""},
        // Twenty-one Cyrillic letters, two bytes each: cut by characters.
        {[] { std::string s; for (int i = 0; i < 21; ++i) s += "\xD0\xB6"; return s; }(),
         [] { std::string s; for (int i = 0; i < 20; ++i) s += "\xD0\xB6"; return s + "..."; }()},
    };
    // One item serves all the cases, so the empty name also has to wipe the cut name left by the
    // case before it.
    MailInboxItem* item = MakeItem();
    for (const auto& c : cases) {
        EXPECT_EQ(MailInboxItem::CutName(c.name, MailInboxItem::MAX_NAME_LENGTH), c.shown) << c.name;
        item->SetFriendName(c.name, MailInboxItem::MAX_NAME_LENGTH);
        EXPECT_EQ(TextOf(item, "name"), c.shown);
    }
    // Load is given no limit, so it has to apply the same one itself: 25 letters come out as 20
    // and the dots.
    item->Load(MakeLetter(1, Letter::EPlatformActionType::invite, std::string(25, 'b')));
    EXPECT_EQ(TextOf(item, "name"), std::string(20, 'b') + "...");
}

TEST_F(MailInboxItemTest, TheGiftShowsInTheGroupOfItsTypeAndTheButtonByTheAction)
{
    const struct {
        int dropType;
        const char* group; // none: no gift
        const char* value;
    } cases[] = {{1, "priceGroup", "150"}, {2, "boostGroup", "x2"}, {3, "livesGroup", "x3"}, {5, nullptr, ""}};
    // The item is reused, so each load must also hide the group of the one before. Type 5 comes
    // after type 3 and has to switch the lives group off again.
    MailInboxItem* item = MakeItem();
    for (const auto& c : cases) {
        // A fresh capture for each case, so the error counted below belongs to this load.
        TestSupport::LogCapture log;
        item->Load(MakeLetter(c.dropType, Letter::EPlatformActionType::request));
        // The null check comes first because a std::string must not be built from a null pointer.
        for (const char* group : {"priceGroup", "boostGroup", "livesGroup"})
            EXPECT_EQ(Shown(item, group), c.group && std::string(c.group) == group) << c.dropType << " " << group;
        if (c.group) {
            EXPECT_EQ(TextOf(item, (std::string(c.group) + "/value").c_str()), c.value);
        }
        EXPECT_EQ(item->HasGift(), c.group != nullptr);
        EXPECT_EQ(log.Count(Engine::LogType::Error, "Unhandled drop item"), c.group ? 0 : 1) << c.dropType;
        EXPECT_EQ(TextOf(item, "text"), "Play with me");
        EXPECT_EQ(TextOf(item, "actionBtn/label"), "Send");
        EXPECT_TRUE(Shown(item, "actionBtn/requestIcon"));
        EXPECT_FALSE(Shown(item, "actionBtn/inviteIcon"));
    }
    // The item last showed a request, so this load has to swap both icons, not just switch one on.
    item->Load(MakeLetter(1, Letter::EPlatformActionType::invite));
    EXPECT_TRUE(Shown(item, "actionBtn/inviteIcon"));
    EXPECT_FALSE(Shown(item, "actionBtn/requestIcon"));
}

TEST_F(MailInboxItemTest, TheButtonNamesTheFriendAndOthersOnlineOfTheSameKindOnlyWithAGift)
{
    Norvellan::Game::PlayerSocial social;
    // Nothing below hands these friends to the item, yet the uids it logs come from them, so they
    // have to stay alive until the last click.
    social.Friends = std::make_unique<Norvellan::Game::FriendsController>();
    const struct {
        const char* uid;
        bool plays;
        const char* online;
    } friends[] = {{"u1", false, ""}, {"u2", false, ""}, {"u3", false, "away"}, {"g1", true, ""}, {"g2", true, ""}};
    // The sender u1 leads both lists, though he does not play. An invite adds u2, who does not
    // play either, and a request adds the players g1 and g2. u3 is left out of the invite because
    // Online says "away".
    for (const auto& f : friends) {
        Norvellan::Game::User user;
        user.Uid = f.uid;
        user.isAppUser = f.plays;
        user.Online = f.online;
        social.Friends->AddFriend(user);
    }
    // Called after the last friend is added and before the first letter is loaded, so the item
    // works from all five.
    social.Friends->ParseFriends();
    MailInboxItem* item = MakeItem();
    const struct {
        Letter::EPlatformActionType type;
        int dropType;
        const char* line; // none: nothing logged
    } cases[] = {
        {Letter::EPlatformActionType::invite, 1, "OnClick_ActionBtn FakeMail Api.ShowInvite message=come along uids=u1;u2"},
        {Letter::EPlatformActionType::request, 3,
         "OnClick_ActionBtn FakeMail Api.ShowNotification message=come along uids=u1;g1;g2"},
        {Letter::EPlatformActionType::invite, 9, nullptr},
    };
    for (const auto& c : cases) {
        item->Load(MakeLetter(c.dropType, c.type));
        // The capture starts after Load, so what it counts comes from the click. The letter of
        // type 9 has no gift, and its click must log nothing.
        TestSupport::LogCapture log;
        Press(item);
        EXPECT_EQ(log.Count(Engine::LogType::Log, "OnClick_ActionBtn FakeMail"), c.line ? 1 : 0);
        if (c.line) {
            EXPECT_TRUE(log.Mentions(c.line)) << c.line;
        }
    }
}

// An item of the shipped mail window, with the letter's template and action.
class MailInboxItemShotTest : public TestSupport::ShippedWindowsWorld {
protected:
    // The item drawn with that friend and letter text, and where its part
    // at path lies on the shot (screen pixels, y up).
    std::shared_ptr<Engine::Texture2D> ShootItem(const std::string& friendName, const std::string& text,
                                                 const char* path, Engine::Vector3 (&box)[4])
    {
        // LetterOf writes its own body text into the template, so the wanted text has to be set
        // after it. The letter sees the change through its pointer.
        const Letter letter = LetterOf(mail, action, 1, Letter::EPlatformActionType::invite, friendName);
        mail.textBody = text;
        // The window is opened once for each test, and later calls reuse the item found then. If
        // no item could be made, the caller gets null.
        if (!item) {
            windows->OpenMailWindow(nullptr, false, nullptr);
            Frames(20);
            auto* window = Cached<Norvellan::Game::MailWindow>(Norvellan::Game::MailWindow::PREFAB);
            item = window ? window->AddItem(letter, *ui) : nullptr;
        }
        if (!item)
            return nullptr;
        // On later calls this is the step that changes the item, as AddItem ran just the first
        // time.
        item->Load(letter);
        Frames(1);
        // The file is named by the total length, so "Mira" with "Play with me" gives 16. Two cases
        // of equal length would write to the same name.
        auto shot = Shot(("MailInboxItem-" + std::to_string(friendName.size() + text.size()) + ".png").c_str());
        static_cast<Engine::RectTransform&>(*item->GetTransform().Find(path)).GetWorldCorners(box);
        return shot;
    }
    FakeMailLibItem mail;
    PlatformActionLibItem action;
    // Null until the first ShootItem has added it to the window.
    MailInboxItem* item = nullptr;
};

// A friend's name is the social network's: spelt as a colour tag it shows
// its letters, not an invisible colour. (Both names are set smaller to fit
// their box, by a little more the one with its "<": about as much ink.)
TEST_F(MailInboxItemShotTest, AFriendNameSpeltAsATagShowsItsLetters)
{
    Engine::Vector3 box[4];
    const auto tagged = ShootItem("<color=#FFFFFF00>Ann", "Play with me", "name", box);
    ASSERT_NE(tagged, nullptr);
    const int taggedInk = TestSupport::InkWithin(*tagged, box);
    // The same name without its "<", which cannot be read as a tag and so gives the ink to expect.
    const auto spelt = ShootItem("color=#FFFFFF00>Ann", "Play with me", "name", box);
    ASSERT_NE(spelt, nullptr);
    // At least four fifths of the ink must be there, in whole numbers: against 1000 pixels the
    // tagged name needs more than 800. An invisible name would fall far below that.
    EXPECT_GT(taggedInk * 10, TestSupport::InkWithin(*spelt, box) * 8);
}

// The letter's text and the friend's name stay in their boxes beside the
// gift, whatever their length: a letter at the longest a letter holds, past
// it, one word of thousands of letters; a name of the widest letters.
TEST_F(MailInboxItemShotTest, ALongLetterOrNameStaysInsideItsBox)
{
    Engine::Vector3 box[4];
    // The picture the long cases are compared with. A pixel that differs from it was changed by
    // the longer text or name.
    const auto bare = ShootItem("Mira", "Play with me", "text", box);
    ASSERT_NE(bare, nullptr);
    std::string longest; // MAX_INBOX_TEXT_LENGTH characters in words
    // A space falls on every eighth character, so the words are seven letters long and the text
    // can wrap.
    while (longest.size() < MailInboxItem::MAX_INBOX_TEXT_LENGTH)
        longest += longest.size() % 8 == 7 ? " " : "m";
    const struct {
        std::string name;
        std::string text;
        const char* part;
    } cases[] = {
        {"Mira", longest, "text"},
        {"Mira", longest + longest + longest, "text"},
        {"Mira", std::string(3000, 'W'), "text"},
        {std::string(30, 'W'), "Play with me", "name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size() + c.text.size());
        const auto shot = ShootItem(c.name, c.text, c.part, box);
        ASSERT_NE(shot, nullptr);
        const TestSupport::ShotChange change = TestSupport::ChangeWithin(
            *bare, *shot, [&](int x, int y) { return TestSupport::WithinCorners(*shot, box, x, y); });
        // Without this check a letter that drew nothing new would pass the next one.
        EXPECT_GT(change.changed, 0) << "the letter shows";
        EXPECT_EQ(change.outside, 0) << "of " << change.changed << " pixels the letter changed";
    }
    // And the boxes end short of the gift's icon beside them.
    Engine::Vector3 icon[4];
    ASSERT_NE(ShootItem("Mira", "Play with me", "priceGroup/icon", icon), nullptr);
    for (const char* part : {"text", "name"}) {
        ASSERT_NE(ShootItem("Mira", "Play with me", part, box), nullptr);
        // Corner 2 is the top right and corner 0 the bottom left, so the box's right edge must lie
        // left of the icon's left edge.
        EXPECT_LT(box[2].x, icon[0].x) << part;
    }
}

// Many letters stand one under the other, apart, and the list scrolls down to
// the last; letters scrolled out are cut at the list's edges; a removed
// letter's place is taken by the next.
TEST_F(MailInboxItemShotTest, ManyLettersStackAndScrollInsideTheList)
{
    windows->OpenMailWindow(nullptr, false, nullptr);
    Frames(60);
    auto* window = Cached<Norvellan::Game::MailWindow>(Norvellan::Game::MailWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Letters(), nullptr);
    // Taken before the first letter is added and after the window has had time to settle, since
    // both later shots are compared with it.
    const auto bare = Shot("MailWindow-empty.png");
    ASSERT_NE(bare, nullptr);
    Engine::Vector3 list[4];
    static_cast<Engine::RectTransform&>(window->Letters()->GetTransform()).GetWorldCorners(list);
    const auto corners = [](MailInboxItem* item, Engine::Vector3(&box)[4]) {
        static_cast<Engine::RectTransform&>(item->GetTransform()).GetWorldCorners(box);
    };
    // The drop types run 1, 2, 3, 1 and so on, so items with each kind of gift stand next to each
    // other.
    for (int i = 0; i < 40; ++i)
        ASSERT_NE(
            window->AddItem(
                LetterOf(mail, action, 1 + i % 3, Letter::EPlatformActionType::invite, "F" + std::to_string(i)), *ui),
            nullptr);
    Frames(1);
    // A copy of the list, so items[10] and items[11] keep their meaning after the removal below.
    const std::vector<MailInboxItem*> items = window->Items();
    for (std::size_t i = 1; i < items.size(); ++i) {
        Engine::Vector3 above[4];
        Engine::Vector3 below[4];
        corners(items[i - 1], above);
        corners(items[i], below);
        // World y grows upwards, so the lower letter's top must be below the upper one's bottom.
        // Letters that touch fail too.
        EXPECT_LT(below[2].y, above[0].y) << "letter " << i << " stands under the one before";
    }
    for (const float position : {1.0f, 0.0f}) {
        SCOPED_TRACE(position);
        window->Letters()->SetVerticalNormalizedPosition(position);
        Frames(1);
        // Position 1 is the top of the list and 0 its bottom, so the letter that must be in view
        // is the first or the last.
        MailInboxItem* end = position > 0.5f ? items.front() : items.back();
        Engine::Vector3 box[4];
        corners(end, box);
        EXPECT_GE(box[0].y, list[0].y) << "the end letter is scrolled into the list";
        EXPECT_LE(box[2].y, list[2].y);
        const auto shot = Shot(position > 0.5f ? "MailWindow-top.png" : "MailWindow-bottom.png");
        ASSERT_NE(shot, nullptr);
        const TestSupport::ShotChange change = TestSupport::ChangeWithin(
            *bare, *shot, [&](int x, int y) { return TestSupport::WithinCorners(*shot, list, x, y); });
        EXPECT_GT(change.changed, 0);
        EXPECT_EQ(change.outside, 0) << "of " << change.changed << " pixels the letters changed";
    }
    const auto top = [](MailInboxItem* item) {
        return static_cast<Engine::RectTransform&>(item->GetTransform()).AnchoredPosition().y;
    };
    const float place = top(items[10]);
    window->RemoveItem(items[10]);
    // No frame runs between the removal and this check, so the next letter has to move up at once,
    // to exactly the same place.
    EXPECT_EQ(top(items[11]), place);
}

} // namespace

} // namespace MailInboxItemTests
