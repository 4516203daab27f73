/*
 * Runs six window transitions through shared checks: where each part stands when prepared, shown
 * and hidden, which ease shapes its path and which tag its tween carries. Make builds one window,
 * records its parts by name in a shared map and returns its operations as callables, while Cases
 * holds the expected eases and tags that the first two tests walk. A position read right after a
 * call, before any frame is stepped, shows what the call itself did. The map must be cleared
 * before each Make, since windows reuse part names and coordinates depend on the map's size.
 */
#include "Core/Log.h"
#include "Core/Quaternion.h"
#include "Game/UI/Transitions/EventWindowTransitions.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"
#include "Tween/Ease.h"
#include "Ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "Scene/Object.h"
#include "Tween/Tweens.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace EventWindowTransitionsTests {

namespace {

using namespace Norvellan::Game;
using Engine::EEase;
using Engine::Vector3;

constexpr float FRAME = 0.05f;

// One moved part of a window: where it starts and ends, its eases and tags.
struct Move {
    std::string part;
    std::optional<EEase> showEase; // none: the tweens' default
    std::optional<EEase> hideEase;
    // Two moves may share a tag, as both moves of the Bills window do; the tests compare sets, so
    // a shared tag then counts once.
    std::string showTag;
    std::string hideTag;
};

// What one window is expected to do. The window string selects the branch in Make, and each part
// must be a name that branch passes to Moving, because the tests look it up with parts.at, which
// throws on an unknown name.
struct WindowCase {
    std::string window;
    std::vector<Move> moves;
    // Fades of canvas groups: their tags on show and hide.
    std::vector<std::pair<std::string, std::string>> fades;
    // False goes with a null prepare from Make; the show must then put the parts at their start by
    // itself.
    bool hasPrepare;
};

// Holds what Make records and the tests read back: parts by name, the head's state changes in
// order, and the one transition a test needs beyond its three operations.
class EventWindowTransitionsTest : public TestSupport::WindowWorld {
protected:
    Engine::Transform* Part(const std::string& name, Vector3 at = {})
    {
        // Registering a name again replaces the map entry only; the earlier object stays in the
        // layer until something destroys it.
        Engine::Transform* t = &Engine::GameObject::Create(name, layer)->GetTransform();
        t->SetPosition(at);
        parts[name] = t;
        return t;
    }
    // A part with its start and finish points, apart along a line of its own.
    void Moving(const std::string& name, Engine::Transform*& part, Engine::Transform*& start,
                Engine::Transform*& finish)
    {
        // Taken before this part is added, so it is 1 for an empty map. Each Moving adds three
        // entries and each Group one: in the main window doggy gets 1, bubble is the fourth entry,
        // and rewardsPanel gets 5. Different factors keep the parts' points apart, so a part sent
        // to another part's point fails the check.
        const float k = static_cast<float>(parts.size() + 1);
        // The part begins away from both its points, so finding it at its start proves that a
        // prepare or a show moved it there.
        part = Part(name, {50.0f * k, 40.0f, 0.0f});
        // The tilt lets a test tell a transition that resets the rotation from one that sets the
        // position alone.
        part->SetEulerAngles({0.0f, 0.0f, 30.0f});
        start = Part(name + "Start", {-300.0f * k, 10.0f * k, 0.0f});
        finish = Part(name + "Finish", {20.0f * k, -15.0f * k, 0.0f});
    }
    // A group is listed in parts as well, so that a test can find it by name to read its alpha or
    // destroy it, but it gets no start or finish entry.
    Engine::CanvasGroup* Group(const std::string& name)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, layer);
        parts[name] = &object->GetTransform();
        return object->AddComponent<Engine::CanvasGroup>();
    }
    UiTransition* Head()
    {
        Engine::GameObject* object = Engine::GameObject::Create("head", layer);
        auto* head = object->AddComponent<UiTransition>();
        head->OnEnterPreparedState.Add([this] { headStates.push_back("set"); });
        head->OnEnterShowState.Add([this] { headStates.push_back("on"); });
        head->OnEnterHideState.Add([this] { headStates.push_back("off"); });
        // Each new head starts an empty record, so the states of the window built before it do not
        // leak into the next comparison.
        headStates.clear();
        return head;
    }
    Vector3 Pos(const std::string& name) { return parts.at(name)->Position(); }
    // Adding a half rounds to the nearest frame. Without it, a quotient such as 0.25 / 0.05 that
    // comes out just under 5 in float arithmetic would be cut to 4 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f), FRAME); }

    // Builds the window's transition and returns its three operations.
    struct Ops {
        // prepare is null for the windows built without one, so test it before calling.
        std::function<void()> prepare, show, hide;
    };
    // The names given to Moving and Group here are the keys the case table and the tests use, so a
    // rename has to be made in both places. The returned callables hold a plain pointer to the
    // component and may be called only while its host object exists.
    Ops Make(const std::string& window)
    {
        Engine::GameObject* host = Engine::GameObject::Create(window, layer);
        if (window == "MysteryCaseMainWindowTransition") {
            MysteryCaseMainWindowTransition::Parts p;
            p.headTransition = Head();
            Moving("doggy", p.doggy, p.doggyStart, p.doggyFinish);
            p.bubble = Group("bubble");
            Moving("rewardsPanel", p.rewardsPanel, p.rewardsPanelStart, p.rewardsPanelFinish);
            Moving("progressPanel", p.progressPanel, p.progressPanelStart, p.progressPanelFinish);
            auto* t = host->AddComponent<MysteryCaseMainWindowTransition>();
            t->Bind(p);
            return {[t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }};
        }
        if (window == "MysteryCaseBillsWindowTransition") {
            MysteryCaseBillsWindowTransition::Parts p;
            p.headTransition = Head();
            Moving("tolvin", p.tolvin, p.tolvinStart, p.tolvinFinish);
            Moving("progressPanel", p.progressPanel, p.progressPanelStart, p.progressPanelFinish);
            auto* t = host->AddComponent<MysteryCaseBillsWindowTransition>();
            t->Bind(p);
            return {[t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }};
        }
        if (window == "MysteryCaseQuitWindowTransition") {
            MysteryCaseQuitWindowTransition::Parts p;
            p.headTransition = Head();
            Moving("doggy", p.doggy, p.doggyStart, p.doggyFinish);
            auto* t = host->AddComponent<MysteryCaseQuitWindowTransition>();
            t->Bind(p);
            return {[t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }};
        }
        if (window == "MysteryCaseStartEventWindowTransition") {
            MysteryCaseStartEventWindowTransition::Parts p;
            p.headTransition = Head();
            Moving("doggy", p.doggy, p.doggyStart, p.doggyFinish);
            auto* t = host->AddComponent<MysteryCaseStartEventWindowTransition>();
            t->Bind(p);
            // Kept with its full type because the last test also calls TweenShow, TweenHide and
            // Dispose, which Ops does not carry.
            startEvent = t;
            return {nullptr, [t] { t->Show(); }, [t] { t->Hide(); }};
        }
        if (window == "WinstreakGardenWindowTransition") {
            WinstreakGardenWindowTransition::Parts p;
            p.headTransition = Head();
            Moving("quenna", p.quenna, p.quennaStart, p.quennaFinish);
            p.quillmereBG = Group("quillmereBG");
            p.clumbaBG = Group("clumbaBG");
            Moving("leftPanel", p.leftPanel, p.leftPanelStart, p.leftPanelFinish);
            Moving("button", p.button, p.buttonStart, p.buttonFinish);
            auto* t = host->AddComponent<WinstreakGardenWindowTransition>();
            t->Bind(p);
            return {[t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }};
        }
        // Reached by any name not matched above, so a misspelt window string builds this one. It
        // has no head, which means headStates is neither cleared nor filled here.
        HiverLeaderboardWindowTransition::AnimObject garvo, dog;
        Moving("garvo", garvo.target, garvo.startTransform, garvo.finishTransform);
        Moving("dog", dog.target, dog.startTransform, dog.finishTransform);
        auto* t = host->AddComponent<HiverLeaderboardWindowTransition>();
        t->Bind(garvo, dog);
        return {nullptr, [t] { t->Show(); }, [t] { t->Hide(); }};
    }

    // The tags of the tweens that fail once every part is destroyed.
    std::set<std::string> FailingTags(const std::vector<std::string>& names)
    {
        // Must exist before the parts are destroyed, so that the messages of the failing tweens
        // land in it.
        TestSupport::LogCapture log;
        for (const std::string& name : names)
            Engine::Object::Destroy(&parts.at(name)->GetGameObject());
        // The running tweens need frames to find their targets gone. Two frames are 0.1 s, well
        // inside a 0.5 s move, so a tween started just before has not ended by itself.
        Frames(2, FRAME);
        std::set<std::string> tags;
        for (const std::string& message : log.Messages)
            if (const auto at = message.find("info: "); at != std::string::npos)
                tags.insert(message.substr(at + 6));
        return tags;
    }

    std::map<std::string, Engine::Transform*> parts;
    std::vector<std::string> headStates;
    MysteryCaseStartEventWindowTransition* startEvent = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what)
{
    // Only x and y are compared, within 0.05 units; z is left out, and every point made by Moving
    // has z at 0.
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}

// Not clamped on purpose of the checks: a Back ease overshoots, so t may lie below 0 or above 1
// and the expected point then lies beyond the segment's ends.
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

const std::vector<WindowCase>& Cases()
{
    // Built once, on the first call, and shared by the tests as constant data. Within a row the
    // order is window, moves, fades, hasPrepare; each fade gives its show tag first.
    static const std::vector<WindowCase> cases = {
        {"MysteryCaseMainWindowTransition",
         {{"doggy", EEase::OutExpo, EEase::InExpo, "MysteryCaseMainWindowTransition::Show(1)", "MysteryCaseMainWindowTransition::Hide(1)"},
          {"rewardsPanel", EEase::OutBack, EEase::InBack, "MysteryCaseMainWindowTransition::Show(2)", "MysteryCaseMainWindowTransition::Hide(2)"},
          {"progressPanel", EEase::OutBack, EEase::InBack, "MysteryCaseMainWindowTransition::Show(3)", "MysteryCaseMainWindowTransition::Hide(3)"}},
         {{"MysteryCaseMainWindowTransition::Show", "MysteryCaseMainWindowTransition::Hide"}},
         true},
        {"MysteryCaseBillsWindowTransition",
         {{"tolvin", EEase::OutExpo, EEase::InExpo, "MysteryCaseBillsWindowTransition::Show", "MysteryCaseBillsWindowTransition::Hide"},
          {"progressPanel", EEase::OutBack, EEase::InBack, "MysteryCaseBillsWindowTransition::Show", "MysteryCaseBillsWindowTransition::Hide"}},
         {},
         true},
        {"MysteryCaseQuitWindowTransition",
         {{"doggy", EEase::OutExpo, EEase::InExpo, "MysteryCaseQuitWindowTransition::Show", "MysteryCaseQuitWindowTransition::Hide"}},
         {},
         true},
        {"MysteryCaseStartEventWindowTransition",
         {{"doggy", EEase::OutExpo, EEase::InExpo, "MysteryCaseStartEventWindowTransition::Show", "MysteryCaseStartEventWindowTransition::Hide"}},
         {},
         false},
        {"WinstreakGardenWindowTransition",
         {{"quenna", EEase::OutExpo, EEase::InExpo, "WinstreakGardenWindowTransition::Show(3)", "WinstreakGardenWindowTransition::Hide(3)"},
          {"leftPanel", std::nullopt, std::nullopt, "WinstreakGardenWindowTransition::Show(4)", "WinstreakGardenWindowTransition::Hide(4)"},
          {"button", EEase::OutBack, EEase::InBack, "WinstreakGardenWindowTransition::Show(5)", "WinstreakGardenWindowTransition::Hide(5)"}},
         {{"WinstreakGardenWindowTransition::Show(1)", "WinstreakGardenWindowTransition::Hide(1)"},
          {"WinstreakGardenWindowTransition::Show(2)", "WinstreakGardenWindowTransition::Hide(2)"}},
         true},
        {"HiverLeaderboardWindowTransition",
         {{"garvo", EEase::OutExpo, EEase::InExpo, "HiverLeaderboardWindowTransition_garvo::Show", "HiverLeaderboardWindowTransition_garvo::Hide"},
          {"dog", EEase::OutExpo, EEase::InExpo, "HiverLeaderboardWindowTransition_dog::Show", "HiverLeaderboardWindowTransition_dog::Hide"}},
         {},
         false},
    };
    return cases;
}

// From its start point: prepared where there is a prepare, placed by the show where it snaps.
bool SnapsOnShow(const std::string& window)
{
    // These are the two windows whose rows have hasPrepare false. A new window without a prepare
    // has to be added here too, or the first test stops at its assertion.
    return window == "MysteryCaseStartEventWindowTransition" || window == "HiverLeaderboardWindowTransition";
}

TEST_F(EventWindowTransitionsTest, EveryMoveTakesHalfASecondWithItsEaseTowardsItsPoint)
{
    for (const WindowCase& c : Cases()) {
        SCOPED_TRACE(c.window);
        // Forgets the last window's parts, so the factor in Moving starts from 1 again and lookups
        // reach this window's objects.
        parts.clear();
        Ops ops = Make(c.window);
        if (c.hasPrepare) {
            ops.prepare();
            for (const Move& m : c.moves)
                ExpectNear(Pos(m.part), Pos(m.part + "Start"), m.part + " prepared at its start");
        } else {
            ASSERT_TRUE(SnapsOnShow(c.window));
        }
        ops.show();
        // No frame has run since the show, so this reads the starting position before the tween
        // has moved the part.
        for (const Move& m : c.moves)
            ExpectNear(Pos(m.part), Pos(m.part + "Start"), m.part + " starts from its start");
        // Five frames, half of the 0.5 s move. The expected point comes from the eased value, not
        // from the plain half: the first part made runs from x -300 to 20, so an eased value of
        // 0.9 would put it at -300 + 320 * 0.9 = -12.
        Seconds(0.25f);
        for (const Move& m : c.moves) {
            const float t = Engine::Ease::Evaluate(m.showEase.value_or(Engine::Tweens::DefaultEase()), 0.5f);
            ExpectNear(Pos(m.part), Lerp(Pos(m.part + "Start"), Pos(m.part + "Finish"), t), m.part + " half way in");
        }
        // Brings the total to 0.55 s, one frame past the end, so the check does not hang on float
        // rounding at exactly 0.5 s.
        Seconds(0.3f);
        for (const Move& m : c.moves)
            ExpectNear(Pos(m.part), Pos(m.part + "Finish"), m.part + " in place");

        ops.hide();
        Seconds(0.25f);
        for (const Move& m : c.moves) {
            const float t = Engine::Ease::Evaluate(m.hideEase.value_or(Engine::Tweens::DefaultEase()), 0.5f);
            // The ends are swapped: the hide runs from finish to start with its own ease, so it is
            // not the show's path read backwards in time.
            ExpectNear(Pos(m.part), Lerp(Pos(m.part + "Finish"), Pos(m.part + "Start"), t), m.part + " half way out");
        }
        Seconds(0.3f);
        for (const Move& m : c.moves)
            ExpectNear(Pos(m.part), Pos(m.part + "Start"), m.part + " back at its start");
    }
}

TEST_F(EventWindowTransitionsTest, EachTweenCarriesItsTagAndTheHeadPlaysSetOnAndOff)
{
    for (const WindowCase& c : Cases()) {
        // Each direction gets a newly built window, so a hide is also tried without a show before
        // it, and no tween of the other direction can add its tag to the set.
        for (const bool showing : {true, false}) {
            SCOPED_TRACE(c.window + (showing ? " show" : " hide"));
            parts.clear();
            Ops ops = Make(c.window);
            // Run before the show or hide so that its "set" comes first in headStates.
            if (ops.prepare)
                ops.prepare();
            (showing ? ops.show : ops.hide)();
            std::set<std::string> expected;
            std::vector<std::string> moved;
            for (const Move& m : c.moves) {
                expected.insert(showing ? m.showTag : m.hideTag);
                moved.push_back(m.part);
            }
            for (const auto& [show, hide] : c.fades)
                expected.insert(showing ? show : hide);
            // Fades have no part name in the case table, so the canvas groups are picked out of
            // parts by name. A new group has to be added to this condition, or its tween keeps its
            // target and its tag is missing from the result.
            for (const auto& [name, t] : parts)
                if (name == "bubble" || name == "quillmereBG" || name == "clumbaBG")
                    moved.push_back(name);
            // Comparing whole sets catches a missing tag and an unexpected one alike. It does not
            // count how many tweens share a tag.
            EXPECT_EQ(FailingTags(moved), expected);
            if (c.window != "HiverLeaderboardWindowTransition") {
                std::vector<std::string> heads;
                // A window with a prepare must give "set" then "on" or "off"; one without gives
                // the single last state.
                if (ops.prepare)
                    heads.push_back("set");
                heads.push_back(showing ? "on" : "off");
                EXPECT_EQ(headStates, heads);
            }
        }
    }
}

TEST_F(EventWindowTransitionsTest, PrepareStraightensThePartsAndHidesTheBubbleAndBackgroundsUntilTheShow)
{
    parts.clear();
    Ops main = Make("MysteryCaseMainWindowTransition");
    auto* bubble = parts.at("bubble")->GetGameObject().GetComponent<Engine::CanvasGroup>();
    main.prepare();
    EXPECT_FLOAT_EQ(bubble->Alpha(), 0.0f);
    // Moving tilted each part by 30 degrees, so 0 here shows that the prepare reset the rotation
    // of these two.
    EXPECT_NEAR(parts.at("doggy")->EulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(parts.at("rewardsPanel")->EulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(parts.at("progressPanel")->EulerAngles().z, 30.0f, 1e-3f) << "placed without the rotation";
    // Longer than the 0.5 s of a move, so a fade wrongly started by the prepare would have become
    // visible by now.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(bubble->Alpha(), 0.0f) << "only the show fades it in";
    main.show();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(bubble->Alpha(), 1.0f);

    parts.clear();
    Ops garden = Make("WinstreakGardenWindowTransition");
    garden.prepare();
    // Both backgrounds have their own tween and tag, so each is checked on its own, before the
    // show and after it.
    for (const char* bg : {"quillmereBG", "clumbaBG"})
        EXPECT_FLOAT_EQ(parts.at(bg)->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f) << bg;
    garden.show();
    Seconds(0.6f);
    for (const char* bg : {"quillmereBG", "clumbaBG"})
        EXPECT_FLOAT_EQ(parts.at(bg)->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f) << bg;
}

TEST_F(EventWindowTransitionsTest, AShowDuringAHideSnapsTheCharactersBackToTheirStart)
{
    for (const char* window : {"HiverLeaderboardWindowTransition", "MysteryCaseStartEventWindowTransition"}) {
        SCOPED_TRACE(window);
        parts.clear();
        Ops ops = Make(window);
        // Both windows share this test; the leaderboard is recognised by its garvo part, and the
        // other window moves doggy.
        const std::string character = parts.count("garvo") ? "garvo" : "doggy";
        ops.show();
        Seconds(0.6f);
        ops.hide();
        // Two frames into the hide, the character has left its finish but not reached its start,
        // so standing at the start below can only come from the new show.
        Seconds(0.1f);
        ops.show();
        // Read without stepping a frame: the snap has to happen inside Show.
        ExpectNear(Pos(character), Pos(character + "Start"), "snapped");
        EXPECT_NEAR(parts.at(character)->EulerAngles().z, 0.0f, 1e-3f);
    }
}

TEST_F(EventWindowTransitionsTest, TheStartEventWindowKeepsItsMovesAndKillsOnlyItsOwnKindOrBoth)
{
    parts.clear();
    Ops ops = Make("MysteryCaseStartEventWindowTransition");
    ops.show();
    Seconds(0.2f);
    // Holding the handle here lets the test ask about this very tween after the transition has
    // replaced it with another.
    auto firstShow = startEvent->TweenShow();
    ops.hide();
    EXPECT_TRUE(firstShow->IsActive()) << "a hide does not kill the show";
    auto hideMove = startEvent->TweenHide();
    // The first show is now 0.3 s into its 0.5 s, so if it is inactive after the next show, it was
    // killed and did not simply finish.
    Seconds(0.1f);
    ops.show();
    EXPECT_FALSE(firstShow->IsActive()) << "a new show replaces the old";
    EXPECT_TRUE(hideMove->IsActive()) << "both moves run on the character";
    Seconds(0.1f);
    // The show started last, so it writes last each frame: the character heads in.
    const float towardsFinish = Pos("doggy").x - Pos("doggyStart").x;
    // The start lies at x -300 and the finish at 20, so a positive difference means movement
    // towards the finish.
    EXPECT_GT(towardsFinish, 0.0f);

    startEvent->Dispose();
    EXPECT_FALSE(startEvent->TweenShow());
    EXPECT_FALSE(startEvent->TweenHide());
    // The hide had run only 0.2 s of its 0.5 s, so Dispose must have stopped it.
    EXPECT_FALSE(hideMove->IsActive());
    const Vector3 still = Pos("doggy");
    // As long as a whole move, so any tween that survived would have shifted the character.
    Seconds(0.5f);
    ExpectNear(Pos("doggy"), still, "nothing moves after Dispose");
}

} // namespace

} // namespace EventWindowTransitionsTests
