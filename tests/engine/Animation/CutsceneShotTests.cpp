/*
 * Plays a short timeline over two sprites, one faded and one moved by a custom track, and compares
 * the rendered pictures with stored ones. The director's Advance reaches MoveMixer, which writes
 * the bound object's position; SceneRenderer then draws the scene into an offscreen SDL backend,
 * whose pixels are read back. The track kind has to be registered before the director plays, as
 * the graph is built from the registered kinds.
 */
#include "Animation/PlayableDirector.h"
#include "Animation/TimelineAsset.h"
#include "Animation/TimelinePlayable.h"
#include "Render/MaterialPropertyBlock.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/TempDir.h"
#include "SvgArt.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace CutsceneShotTests {

namespace {

using namespace Engine;

// A custom kind on the four-class pattern: its clips move the bound object
// from one x to another while they are active.
struct MoveData : TimelineBehaviour {
    float fromX = 0.0f;
    float toX = 0.0f;
    // The mixer is given the director's time and not the clip's, so each clip's behaviour carries
    // its own start and length.
    double start = 0.0;
    double duration = 1.0;
};

struct MoveClip : TimelineCustomClip {
    MoveData templ;
    std::unique_ptr<TimelineBehaviour> CreatePlayable() const override { return std::make_unique<MoveData>(templ); }
};

struct MoveMixer : TimelineBehaviour {
    void ProcessFrame(TimelinePlayable& playable, const TimelineFrameInfo& info, Object* bound) override
    {
        auto* object = dynamic_cast<GameObject*>(bound);
        // An input of weight 0 is not active and must not move the object. Active inputs are not
        // blended: each writes x in turn, so the last one wins. If nothing is bound, or something
        // other than a GameObject, the loop does not run.
        for (int i = 0; object && i < playable.GetInputCount(); ++i) {
            if (playable.GetInputWeight(i) <= 0.0f)
                continue;
            const auto* data = playable.GetInput(i)->GetBehaviour<MoveData>();
            // With the test's clip of 2 s from x = -2 to 2, the time 0.5 gives t = 0.25 and x =
            // -1. The clamp keeps the object at the clip's ends for times outside it.
            const float t = static_cast<float>(std::clamp((info.time - data->start) / data->duration, 0.0, 1.0));
            Vector3 p = object->GetTransform().Position();
            p.x = data->fromX + (data->toX - data->fromX) * t;
            object->GetTransform().SetPosition(p);
        }
    }
};

struct MoveTrack : TimelineCustomTrack {
    std::unique_ptr<TimelineCustomClip> CreateClip(const TimelineAsset::Clip& clip, std::string&) override
    {
        const auto data = nlohmann::json::parse(clip.data);
        auto made = std::make_unique<MoveClip>();
        // A clip whose data lacks either value makes at() throw, so no half-filled clip is
        // returned.
        made->templ.fromX = data.at("fromX").get<float>();
        made->templ.toX = data.at("toX").get<float>();
        made->templ.start = clip.start;
        made->templ.duration = clip.duration;
        return made;
    }
    std::unique_ptr<TimelineBehaviour> CreateTrackMixer(PlayableDirector&, const TimelineAsset::Track&, int) override
    {
        return std::make_unique<MoveMixer>();
    }
};

std::shared_ptr<const Sprite> SvgSprite(const char* file)
{
    const std::string path = std::string(QM_FIXTURES_DIR) + "/../../content/art/tiles/" + file;
    auto texture = Norvellan::Tools::SvgArt::Open(path).Render(64, 64);
    return std::make_shared<Sprite>(texture, RectInt{0, 0, 64, 64}, Vector2{0.5f, 0.5f}, 64.0f, file);
}

int Difference(Color32 a, Color32 b)
{
    // The largest gap in one colour channel decides; alpha is not compared.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(CutsceneShotTest, AFadedSpriteAndAMovedOneMatchTheirReferencePictures)
{
    SceneManager::Reset();
    TimelineTrackRegistry::Register("move", [] { return std::make_unique<MoveTrack>(); });
    // 240 x 160 pixels, 40 to a unit: x from -3 to 3, y from -2 to 2.
    auto* camera = GameObject::Create("camera")->AddComponent<SceneCamera>();
    camera->SetOrthographicSize(2.0f);
    // In bytes this is 26, 31, 51, the colour the pixel checks below measure against.
    camera->SetBackgroundColor({0.10f, 0.12f, 0.20f, 1.0f});

    auto* faded = GameObject::Create("faded")->AddComponent<SpriteRenderer>();
    faded->SetSprite(SvgSprite("blue.svg"));
    faded->GetTransform().SetPosition({-1.5f, 0.8f, 0});
    MaterialPropertyBlock block;
    block.SetColor("_Color", {1, 1, 1, 0.35f});
    faded->SetPropertyBlock(block);

    auto* moved = GameObject::Create("moved")->AddComponent<SpriteRenderer>();
    moved->SetSprite(SvgSprite("green.svg"));
    moved->GetTransform().SetPosition({-2.0f, -0.8f, 0});

    auto* director = GameObject::Create("director")->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(TimelineAsset::Parse(R"({"tracks": [{"type": "move", "name": "Mover",
        "clips": [{"start": 0, "duration": 2, "data": {"fromX": -2, "toX": 2}}]}]})"));
    director->SetGenericBinding("Mover", &moved->GetGameObject());
    // The second picture is taken exactly at the end of the timeline, at 2.0 s. Hold keeps the
    // director there, while None would end the play.
    director->SetExtrapolationMode(EDirectorWrapMode::Hold);
    director->Play();

    struct Shot {
        double advance;
        const char* name;
        float movedX;
    };
    // The advances add up: 0.5 s, then 1.5 s more to reach 2.0 s, the time in the file name.
    for (const Shot& s : {Shot{0.5, "cutscene-0.5s.png", -1.0f}, Shot{1.5, "cutscene-2.0s.png", 2.0f}}) {
        director->Advance(s.advance);
        EXPECT_NEAR(moved->GetTransform().Position().x, s.movedX, 1e-5f) << s.name;
        std::string error;
        auto backend = SdlRenderBackend::CreateOffscreen(240, 160, &error);
        ASSERT_TRUE(backend) << error;
        SceneRenderer scenes;
        scenes.Render(*backend);
        const auto shot = backend->ReadPixels();
        ASSERT_TRUE(shot);
        ASSERT_TRUE(shot->SavePng(TestSupport::ScratchFile(s.name), &error)) << error;

        // The faded tile lets the background through; the moved one is solid at its place.
        const Color32 fadedCentre = shot->GetPixel(60, 48);
        // The two bounds hold the fade from both sides: more blue than the background's 51, so the
        // sprite is there, yet not too far from the background, so it is not opaque.
        EXPECT_GT(fadedCentre.b, 60) << s.name;
        EXPECT_LT(Difference(fadedCentre, Color32{26, 31, 51, 255}), 140) << s.name;
        const int movedPx = static_cast<int>(120 + s.movedX * 40);
        EXPECT_GT(Difference(shot->GetPixel(movedPx, 112), Color32{26, 31, 51, 255}), 60) << s.name;

        const std::string reference = std::string(QM_FIXTURES_DIR) + "/cutscene/" + s.name;
        // Setting this variable, to whatever value, stores the new picture as the reference; the
        // comparison after it then reads that same picture back.
        if (std::getenv("QM_UPDATE_REFERENCES")) {
            ASSERT_TRUE(shot->SavePng(reference, &error)) << error;
        }
        const auto expected = Texture2D::LoadPng(reference, &error);
        ASSERT_TRUE(expected) << error;
        ASSERT_EQ(expected->Width(), shot->Width());
        ASSERT_EQ(expected->Height(), shot->Height());
        // Rasteriser versions may move an anti-aliased edge a little.
        int off = 0;
        for (int y = 0; y < shot->Height(); ++y)
            for (int x = 0; x < shot->Width(); ++x)
                off += Difference(shot->GetPixel(x, y), expected->GetPixel(x, y)) > 32;
        // One pixel in 200 may differ by more than 32, which is fewer than 192 of the 38400.
        EXPECT_LT(off, shot->Width() * shot->Height() / 200) << s.name << " pixels off: " << off;
    }
    TimelineTrackRegistry::Unregister("move");
    SceneManager::Reset();
}

} // namespace

} // namespace CutsceneShotTests
