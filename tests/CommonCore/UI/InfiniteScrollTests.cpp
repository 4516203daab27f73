/*
 * Drives a recycling scroll list on a real canvas, without a window manager or player input, and
 * compares its views with positions worked out by hand. ListWorld builds the app, the canvas and
 * an item template; each test then calls MakeList, InitData and some scrolling or moving, and
 * steps frames so that the list can react. ExpectSound is the shared check: it compares views,
 * indices, names and places after a step. Fills reported by the list are gathered in one vector,
 * which tests clear before the part they want to count.
 */
#include "CommonCore/UI/InfiniteScroll.h"

#include "App/App.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Support/LogCapture.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"
#include "Ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace InfiniteScrollTests {

namespace {

using Norvellan::Core::InfiniteScroll;

constexpr float ITEM = 20.0f;
// An item and the spacing after it.
constexpr float PITCH = ITEM + 2.0f;

Engine::RectTransform& RectOf(Engine::GameObject& object)
{
    // The cast is unchecked, so the object must have been created with a RectTransform, as
    // MakeRect and the canvas root are.
    return static_cast<Engine::RectTransform&>(object.GetTransform());
}

Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 size)
{
    Engine::RectTransform& rect = RectOf(*Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent));
    rect.SetSizeDelta(size);
    return rect;
}

Engine::RectTransform* RectOfView(const InfiniteScroll& list, int index)
{
    // The view is dereferenced at once, so the index must have a view at this moment; the caller
    // asserts that with ViewOf first.
    return &RectOf(*list.ViewOf(index));
}

// A vertical list on a canvas of 1280x720 at scale 1: a viewport some items
// high, the content stretched over it, items 20 high.
class ListWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<Engine::App>();
        scenes = std::make_unique<Engine::SceneDriver>(*app);
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
        canvas->ApplyLayout({1280.0f, 720.0f});
        itemTemplate = &MakeRect("ItemTemplate", nullptr, {560.0f, ITEM}).GetGameObject();
        // The template stays inactive, so it is not itself an item on the canvas; the views come
        // from the factory given in MakeList.
        itemTemplate->SetActive(false);
    }
    void TearDown() override
    {
        Engine::SceneManager::Reset();
        // The driver was built on a reference to the app, so it has to go before the app does.
        scenes.reset();
        app.reset();
        Engine::SceneManager::Reset();
    }

    InfiniteScroll& MakeList(float viewportItems)
    {
        viewport = &MakeRect("List", &canvas->GetTransform(), {600.0f, viewportItems * ITEM});
        // With the pivot at the top left, a change of height moves the bottom edge and leaves the
        // top where it was.
        viewport->SetPivot({0.0f, 1.0f});
        content = &MakeRect("Content", viewport, {0.0f, 0.0f});
        // The anchors stretch the content over the viewport, so its size delta is the content's
        // height less the viewport's. Twenty items need 400 + 10 + 38 = 448 units, which on a
        // viewport 100 high is a delta of 348.
        content->SetAnchorMin({0.0f, 0.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
        scroll->SetContent(content);
        // Without inertia the content stays where a test puts it, so positions can be compared
        // after further frames.
        scroll->SetInertia(false);
        list = viewport->GetGameObject().AddComponent<InfiniteScroll>();
        // The factory makes items as high as the template. PITCH and the expected places rest on
        // that height of 20.
        list->SetItemTemplate(itemTemplate, [] { return &MakeRect("item", nullptr, {560.0f, ITEM}).GetGameObject(); });
        // Subscribed before any InitData, so the fills of the first build are recorded too.
        fills = list->OnFill().Subscribe([this](int index, Engine::GameObject* view) { filled.emplace_back(index, view); });
        canvas->ApplyLayout({1280.0f, 720.0f});
        return *list;
    }
    void Frames(int count, float seconds = 1.0f / 60.0f) { app->StepFrames(count, seconds); }
    static float Top(const Engine::RectTransform& rect)
    {
        Engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        // Corner 1 is the top left one; the corners run clockwise from the bottom left.
        return corners[1].y;
    }
    // Every view holds a distinct index in [0, Count), is named by it and
    // sits at its item's place; every item in view has a view.
    void ExpectSound(const char* when)
    {
        // An ASSERT that fails below leaves this helper but not the calling test, so the trace
        // text tells which step it was.
        SCOPED_TRACE(when);
        std::set<int> held;
        const float contentTop = Top(*content);
        for (Engine::RectTransform* view : list->Views()) {
            const int index = list->IndexOf(&view->GetGameObject());
            ASSERT_GE(index, 0);
            ASSERT_LT(index, list->Count());
            EXPECT_TRUE(held.insert(index).second) << "index " << index << " twice";
            EXPECT_EQ(view->GetGameObject().Name(), std::to_string(index));
            // The top padding is 5 and each earlier item takes 22, so item 3 starts 5 + 66 = 71
            // units under the content's top.
            EXPECT_NEAR(Top(*view), contentTop - 5.0f - PITCH * static_cast<float>(index), 1e-2f);
        }
        const float viewTop = Top(*viewport);
        const float viewBottom = viewTop - viewport->GetRect().height;
        for (int i = 0; i < list->Count(); ++i) {
            const float top = contentTop - 5.0f - PITCH * static_cast<float>(i);
            // Only items wholly inside the viewport must have a view. In a viewport 90 high at the
            // top of the list, item 3 spans 71 to 91 and is passed over, while items 0 to 2 are
            // required. The small tolerance absorbs rounding at the edges.
            if (top - ITEM < viewBottom - 1e-3f || top > viewTop + 1e-3f)
                continue;
            EXPECT_TRUE(held.count(i)) << "item " << i << " is in view without a view";
        }
    }
    // Scrolls down past the end in steps of 31 units, a frame each, checking the views after each.
    void SweepDown()
    {
        // The extra 40 units make the sweep run into the end. Sixty items are 1328 high, which
        // leaves 1238 to scroll in a viewport of 90; 42 steps of 31 ask for 1302. A step is longer
        // than the pitch of 22, so more than one item can pass in a frame.
        const float excess = content->GetRect().height - viewport->GetRect().height;
        for (float moved = 0.0f; moved < excess + 40.0f; moved += 31.0f) {
            ScrollBy(31.0f);
            Frames(1);
            ExpectSound("down");
        }
    }
    // Scrolls the content down by canvas units from where it is.
    void ScrollBy(float units)
    {
        // The normalized position runs from 1 at the top to 0 at the bottom over this excess, so
        // units are divided by it and subtracted. A negative amount scrolls up. The content must
        // be higher than the viewport, or there is no distance to divide by.
        const float excess = content->GetRect().height - viewport->GetRect().height;
        scroll->SetVerticalNormalizedPosition(scroll->VerticalNormalizedPosition() - units / excess);
    }

    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Engine::SceneDriver> scenes;
    Engine::Canvas* canvas = nullptr;
    Engine::GameObject* itemTemplate = nullptr;
    Engine::RectTransform* viewport = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    InfiniteScroll* list = nullptr;
    Engine::EventSubscription fills;
    std::vector<std::pair<int, Engine::GameObject*>> filled;
};

TEST_F(ListWorld, ViewsCoverTheViewportAndAMarginWhateverTheLength)
{
    struct Case {
        float viewportItems;
        int count;
        std::size_t views;
    };
    // The number of views is the viewport height in items, rounded up, plus 4, but no more than
    // the number of items: 4.5 gives 5 + 4 = 9, and three items give 3.
    for (const Case c : {Case{5.0f, 3, 3}, Case{4.5f, 1000, 9}, Case{5.0f, 20, 9}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items, " << c.viewportItems << " in view");
        InfiniteScroll& scrollList = MakeList(c.viewportItems);
        // The vector outlives the list of the previous case, so its fills are dropped before the
        // new build.
        filled.clear();
        scrollList.InitData(c.count);
        EXPECT_EQ(scrollList.Count(), c.count);
        EXPECT_EQ(scrollList.Views().size(), c.views);
        ASSERT_EQ(filled.size(), c.views);
        for (std::size_t i = 0; i < c.views; ++i)
            EXPECT_EQ(filled[i].first, static_cast<int>(i));
        // Paddings 5 and spacing 2 around and between the items.
        EXPECT_FLOAT_EQ(content->SizeDelta().y,
                        c.count * ITEM + 10.0f + (c.count - 1) * 2.0f - c.viewportItems * ITEM);
        // The template is 560 wide, but the view is stretched to the content's width less 5 on
        // each side.
        const Engine::RectTransform* first = scrollList.Views().front();
        EXPECT_FLOAT_EQ(first->GetRect().width, 600.0f - 10.0f) << "between the side paddings";
        Frames(1);
        ExpectSound("built");
        // The old list is destroyed and a frame stepped before the next case overwrites the
        // fixture's pointers to it.
        Engine::Object::Destroy(&viewport->GetGameObject());
        Frames(1);
    }
}

TEST_F(ListWorld, AnEmptyListWarnsAndMakesNoViews)
{
    InfiniteScroll& scrollList = MakeList(5.0f);
    TestSupport::LogCapture log;
    scrollList.InitData(0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Item height is 0, can't create views"), 1);
    EXPECT_TRUE(scrollList.Views().empty());
    // With no items only the two paddings remain, 10 units. The spacing counts as none, not as the
    // -2 that count - 1 would give.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 10.0f - 5.0f * ITEM);
    // Adding to the empty list has to make the first view by itself, without another InitData.
    scrollList.AddLastItem();
    EXPECT_EQ(scrollList.Count(), 1);
    EXPECT_EQ(scrollList.Views().size(), 1u);
    scrollList.RemoveLastItem();
    EXPECT_EQ(scrollList.Count(), 0);
    EXPECT_TRUE(scrollList.Views().empty());
}

TEST_F(ListWorld, ScrollingDownAWholeBandOfViewsRefillsTheFirstViewOnce)
{
    InfiniteScroll& scrollList = MakeList(4.5f);
    scrollList.InitData(1000);
    Frames(1);
    Engine::GameObject* first = scrollList.ViewOf(0);
    filled.clear();
    // A viewport of 4.5 items has nine views, so nine pitches, 198 units, move the list by exactly
    // one band. The view of item 0 is then due for item 0 + 9.
    ScrollBy(9 * PITCH);
    Frames(2);
    EXPECT_EQ(first->Name(), "9");
    int fillsOfFirst = 0;
    for (const auto& [index, view] : filled)
        if (view == first) {
            ++fillsOfFirst;
            // Passing through an index in between would show up here as a fill with another
            // number.
            EXPECT_EQ(index, 9);
        }
    EXPECT_EQ(fillsOfFirst, 1);
    ExpectSound("a band down");
    // Item 9 starts 203 units down the content, which is 5 under the viewport's top after the
    // scroll. Item 0 ended at 25 and is far above it.
    EXPECT_TRUE(scrollList.IsVisible(9));
    EXPECT_FALSE(scrollList.IsVisible(0));
}

TEST_F(ListWorld, AFullSweepDownAndUpNeverLeavesTheListsRange)
{
    InfiniteScroll& scrollList = MakeList(4.5f);
    scrollList.InitData(60);
    Frames(1);
    SweepDown();
    // The exact comparison holds because the position is clamped at the end, although the sweep
    // asks for more.
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    EXPECT_NE(scrollList.ViewOf(59), nullptr);
    const float excess = content->GetRect().height - viewport->GetRect().height;
    // Steps of 17 are shorter than the pitch and differ from those of the way down, so the views
    // are checked at other offsets.
    for (float moved = 0.0f; moved < excess + 40.0f; moved += 17.0f) {
        ScrollBy(-17.0f);
        Frames(1);
        ExpectSound("up");
    }
    EXPECT_NE(scrollList.ViewOf(0), nullptr);
}

// A list built inside a window that is still scaling in is measured again
// once the window stands at its size: a sweep then keeps every view at its
// item's place.
TEST_F(ListWorld, AListBuiltWhileItsWindowScalesStaysSoundAtTheWindowsSize)
{
    // At scale 0 the viewport has no height in world space, and at 0.4 less than half of it, so
    // sizes measured during the opening do not fit the final window.
    for (const float opening : {0.0f, 0.4f}) {
        SCOPED_TRACE(opening);
        Engine::RectTransform& window = MakeRect("Window", &canvas->GetTransform(), {600.0f, 200.0f});
        InfiniteScroll& scrollList = MakeList(4.5f);
        // Passing false keeps the local placement, so the viewport takes on the window's scale
        // once that is set.
        viewport->SetParent(&window, false);
        window.SetLocalScale({opening, opening, 1.0f});
        scrollList.InitData(60);
        Frames(2);
        window.SetLocalScale({1.0f, 1.0f, 1.0f});
        // The list gets one frame at full scale to measure itself again before the sweep begins.
        Frames(1);
        SweepDown();
        EXPECT_NE(scrollList.ViewOf(59), nullptr);
        Engine::Object::Destroy(&window.GetGameObject());
        Frames(1);
    }
}

TEST_F(ListWorld, MovesAimAtTheLastScreenfulAndRunAtTheirSpeed)
{
    InfiniteScroll& scrollList = MakeList(5.0f);
    scrollList.InitData(20);
    TestSupport::LogCapture log;
    // A sideways move on a vertical list is refused with a warning: the list neither starts moving
    // nor changes its position.
    scrollList.MoveTo(InfiniteScroll::MoveDirection::Left, -1.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Can't move to left or to right because scroll type is vertical"), 1);
    Frames(2);
    EXPECT_FALSE(scrollList.IsMoving());
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    // Speed 0: the list jumps on the frame after the move starts.
    scrollList.SetScrollSpeedMultiplier(0.0f);
    scrollList.MoveTo(InfiniteScroll::MoveDirection::Bottom, -1.0f);
    // The first frame only starts the move and locks scrolling; the position still reads 1. The
    // next frame makes the jump and unlocks it.
    Frames(1);
    EXPECT_TRUE(scrollList.IsMoving());
    EXPECT_FALSE(scroll->Vertical()) << "the player cannot scroll meanwhile";
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Frames(1);
    EXPECT_FALSE(scrollList.IsMoving());
    EXPECT_TRUE(scroll->Vertical());
    // Item 19 is limited to 20 - 5: item 15 at the viewport's top.
    const float contentHeight = 20 * ITEM + 10.0f + 19 * 2.0f;
    // Item 15 starts 5 + 330 = 335 units down, and 448 - 100 = 348 can be scrolled, so the target
    // is 1 - 335 / 348, about 0.037. It is not 0, because 13 units of content remain below the
    // last screenful.
    const float target = 1.0f - (5.0f + 15 * PITCH) / (contentHeight - 5 * ITEM);
    EXPECT_NEAR(scrollList.MoveIndexPosition(), target, 1e-5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), target, 1e-4f);
    // A jump this long is recycled over a few frames.
    Frames(3);
    ASSERT_NE(scrollList.ViewOf(15), nullptr);
    EXPECT_NEAR(Top(*RectOfView(scrollList, 15)), Top(*viewport), 0.05f);
    ExpectSound("at the bottom");

    // Back to the top at speed 2: about a distance over the speed in seconds.
    scrollList.SetScrollSpeedMultiplier(2.0f);
    scrollList.MoveTo(0, -1.0f);
    // The way back is 330 / 348, about 0.95 of the range, which at speed 2 takes about 0.47
    // seconds. After 15 frames, 0.3 seconds, the move is still running; after 25 more, 0.8 seconds
    // in all, it has ended.
    Frames(15, 0.02f);
    EXPECT_TRUE(scrollList.IsMoving());
    Frames(25, 0.02f);
    EXPECT_FALSE(scrollList.IsMoving());
    // Item 0 at the top: the top padding still above it.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 5.0f / (contentHeight - 5 * ITEM), 1e-4f);
    ExpectSound("back at the top");
    // A move to where the list is ends on its first frame.
    scrollList.MoveTo(0, 1.0f);
    Frames(1);
    EXPECT_FALSE(scrollList.IsMoving());
}

TEST_F(ListWorld, AResizedViewportRebuildsTheListFromItsStart)
{
    InfiniteScroll& scrollList = MakeList(4.5f);
    scrollList.InitData(100);
    Frames(1);
    ScrollBy(300.0f);
    Frames(2);
    filled.clear();
    viewport->SetSizeDelta({600.0f, 150.0f});
    // The layout pass itself triggers the rebuild: the counts below are checked before another
    // frame is stepped. A height of 150 is 7.5 items, so 8 + 4 = 12 views are made and filled, and
    // the scroll of 300 units is given up.
    canvas->ApplyLayout({1280.0f, 720.0f});
    EXPECT_EQ(scrollList.Count(), 100);
    EXPECT_EQ(scrollList.Views().size(), static_cast<std::size_t>(std::ceil(150.0f / ITEM)) + 4);
    EXPECT_EQ(filled.size(), scrollList.Views().size());
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Frames(2);
    ExpectSound("rebuilt");
    EXPECT_NE(scrollList.ViewOf(0), nullptr);
}

} // namespace

} // namespace InfiniteScrollTests
