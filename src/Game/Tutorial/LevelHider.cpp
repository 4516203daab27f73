#include "Game/Tutorial/LevelHider.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Core/Log.h"
#include "Engines/Match3Core/Utils/ViewsDotCoder.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/UI/GameUIController.h"
#include "Render/Sprite.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Tween/Tweens.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_set>

namespace Norvellan::Game {

namespace {

struct LevelHiderCorner {
    TutorialMechGfx::EMask mask;
    int dx, dy, sx, sy; // offsets in D, signs of the size
};

// By the node's code (1 up-left, 2 up-right, 4 down-left, 8 down-right).
constexpr LevelHiderCorner LEVEL_HIDER_CORNERS[16] = {
    {TutorialMechGfx::Cell, 0, 0, 1, -1},        {TutorialMechGfx::Corner, 1, -1, 1, -1},
    {TutorialMechGfx::Corner, -1, -1, -1, -1},   {TutorialMechGfx::HorLine, 1, -1, 1, -1},
    {TutorialMechGfx::Corner, 1, 1, 1, 1},       {TutorialMechGfx::VerLine, 1, -1, 1, -1},
    {TutorialMechGfx::TwoCorners, 1, -1, 1, -1}, {TutorialMechGfx::InnerCorner, 1, -1, 1, -1},
    {TutorialMechGfx::Corner, -1, 1, -1, 1},     {TutorialMechGfx::TwoCorners, -1, -1, -1, -1},
    {TutorialMechGfx::VerLine, -1, -1, -1, -1},  {TutorialMechGfx::InnerCorner, -1, -1, -1, -1},
    {TutorialMechGfx::HorLine, -1, 1, -1, 1},    {TutorialMechGfx::InnerCorner, 1, 1, 1, 1},
    {TutorialMechGfx::InnerCorner, -1, 1, -1, 1}, {TutorialMechGfx::Cell, 1, -1, 1, -1},
};

} // namespace

LevelHider::~LevelHider() = default;

// The masks' art is a dim shape; drawn as a cut-out only its coverage
// counts, so each mask is drawn as white with its alpha stretched to full.
// An entry lasts as long as its mask: a package loaded again brings new
// masks, and the old ones' copies must not pile up.
std::shared_ptr<const Engine::Texture2D> LevelHider::CoverageOf(const std::shared_ptr<const Engine::Texture2D>& mask)
{
    struct Entry {
        std::weak_ptr<const Engine::Texture2D> mask;
        std::uint64_t version = 0;
        std::shared_ptr<const Engine::Texture2D> coverage;
    };
    static std::map<std::uint64_t, Entry> cache;
    std::erase_if(cache, [](const auto& entry) { return entry.second.mask.expired(); });
    auto found = cache.find(mask->Id());
    if (found != cache.end() && found->second.version == mask->Version())
        return found->second.coverage;
    std::uint8_t peak = 0;
    for (std::size_t i = 3; i < mask->Pixels().size(); i += 4)
        peak = std::max(peak, mask->Pixels()[i]);
    auto coverage = std::make_shared<Engine::Texture2D>(mask->Name() + "-coverage", mask->Width(), mask->Height());
    std::vector<std::uint8_t>& out = coverage->MutablePixels();
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        const int a = peak ? std::min(255, mask->Pixels()[i + 3] * 255 / peak) : 0;
        out[i] = out[i + 1] = out[i + 2] = 255;
        out[i + 3] = static_cast<std::uint8_t>(a);
    }
    cache[mask->Id()] = {mask, mask->Version(), coverage};
    return coverage;
}

// The mask at 100 texels a world unit, the scale the forms' sizes assume,
// whatever the atlas was drawn at. A kit piece is drawn one board cell
// wide at scale 1 (the board scales it by the cell pitch), its node at the
// centre: as a mask it spans that pitch, so the node lies half a pitch
// (D) from its corner.
std::shared_ptr<const Engine::Texture2D> LevelHider::MaskOf(const std::shared_ptr<const Engine::Sprite>& sprite)
{
    // Keyed by the sprite it was cut from while that sprite lives: the cache
    // must not keep an unloaded package's sprites (nor their page) alive, and
    // a new sprite at a freed one's address is not mistaken for it.
    static std::map<const Engine::Sprite*,
                    std::pair<std::weak_ptr<const Engine::Sprite>, std::shared_ptr<const Engine::Texture2D>>>
        cache;
    std::erase_if(cache, [](const auto& entry) { return entry.second.first.expired(); });
    if (auto found = cache.find(sprite.get()); found != cache.end())
        return found->second.second;
    const std::shared_ptr<const Engine::Texture2D>& page = sprite->Texture();
    const Engine::RectInt r = sprite->TextureRect();
    if (!page || r.width <= 0 || r.height <= 0)
        return nullptr;
    const float texels = BoardView::CELL_SIZE * 100.0f;
    const int w = std::max(1, static_cast<int>(std::lround(sprite->Size().x * texels)));
    const int h = std::max(1, static_cast<int>(std::lround(sprite->Size().y * texels)));
    auto texture = std::make_shared<Engine::Texture2D>(sprite->Name(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y, page->GetPixel(r.x + x * r.width / w, r.y + y * r.height / h));
    cache[sprite.get()] = {sprite, texture};
    return texture;
}

void LevelHider::Init()
{
    // The masks are drawn in the canvas's units over the whole canvas: the
    // image must cover exactly that, whatever size its rectangle was made at.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetGameObject().GetTransform())) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    _hiderImage = GetGameObject().GetComponent<Engine::RawImage>();
    _renderTexture = std::make_shared<Engine::Texture2D>("LevelHider", RAW_IMAGE_SIZE, RAW_IMAGE_SIZE);
    _renderTexture->Fill({0, 0, 0, 255});
    if (_hiderImage)
        _hiderImage->SetTexture(_renderTexture);
}

void LevelHider::Show(const LevelHiderForms& forms, bool hiderIsOn, bool invisible)
{
    _formsForRender = forms;
    _activeStatus = true;
    if (hiderIsOn)
        RenderForms();
    if (_hiderImage) {
        _hiderImage->SetEnabled(hiderIsOn);
        _hiderImage->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    KillSequence();
    GetGameObject().SetActive(true);
    _sequence = Engine::Tweens::NewSequence();
    if (_hiderImage)
        _sequence->Append(Core::DebugTweenShortcutExtensions::DOFadeDbg(
            static_cast<Engine::Graphic*>(_hiderImage), "LevelHider::Show", invisible ? INVISIBLE_ALPHA : SHOW_ALPHA,
            FADE_DURATION));
}

void LevelHider::Refit(const LevelHiderForms& forms)
{
    _formsForRender = forms;
    // A hider shown off draws no masks (Show's hiderIsOn).
    if (_hiderImage && _hiderImage->Enabled())
        RenderForms();
}

void LevelHider::Hide()
{
    _activeStatus = false;
    KillSequence();
    _sequence = Engine::Tweens::NewSequence();
    if (_hiderImage)
        _sequence->Append(Core::DebugTweenShortcutExtensions::DOFadeDbg(static_cast<Engine::Graphic*>(_hiderImage),
                                                                        "LevelHider::Hide", 0.0f, FADE_DURATION));
    Engine::GameObject* object = &GetGameObject();
    _sequence->OnComplete([object] { object->SetActive(false); });
}

void LevelHider::OnDestroy()
{
    // The image goes with the object: nothing is left to fade.
    if (_sequence) {
        Engine::SequencePtr sequence = std::move(_sequence);
        sequence->Kill(false);
    }
}

void LevelHider::KillSequence()
{
    if (_sequence) {
        Engine::SequencePtr sequence = std::move(_sequence);
        sequence->Kill(true);
    }
}

void LevelHider::RenderForms()
{
    if (!_renderTexture)
        return;
    const GameUIController* ui = GameUIController::Instance();
    const Engine::RectTransform* canvas = ui ? ui->uiCanvas() : nullptr;
    const float w = canvas ? std::ceil(canvas->GetRect().width) : 0.0f;
    const float h = canvas ? std::ceil(canvas->GetRect().height) : 0.0f;
    if (w < 1.0f || h < 1.0f) {
        Engine::Log::Warning("LevelHider::RenderForms no canvas to draw for");
        _renderTexture->Fill({0, 0, 0, 255});
        return;
    }
    _imageToCanvasRatio = {RAW_IMAGE_SIZE / w, RAW_IMAGE_SIZE / h};
    // Drawn on the CPU into the target: a second renderer in the process
    // would share the screen renderer's texture uploads.
    std::vector<std::uint8_t>& pixels = _renderTexture->MutablePixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
        pixels[i + 3] = 255;
    }
    for (const std::shared_ptr<LevelHiderElementForm>& form : _formsForRender) {
        if (!form || !form->texture || form->texture->Width() <= 0 || form->texture->Height() <= 0)
            continue;
        const std::shared_ptr<const Engine::Texture2D> mask = CoverageOf(form->texture);
        const Engine::Rect& r = form->rect;
        // Target pixels (x right, y up from the bottom) the rectangle spans.
        const float x0 = std::min(r.x, r.x + r.width) * _imageToCanvasRatio.x;
        const float x1 = std::max(r.x, r.x + r.width) * _imageToCanvasRatio.x;
        const float y0 = std::min(r.y, r.y + r.height) * _imageToCanvasRatio.y;
        const float y1 = std::max(r.y, r.y + r.height) * _imageToCanvasRatio.y;
        const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
        const int px1 = std::min(RAW_IMAGE_SIZE, static_cast<int>(std::ceil(x1)));
        const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
        const int py1 = std::min(RAW_IMAGE_SIZE, static_cast<int>(std::ceil(y1)));
        for (int py = py0; py < py1; ++py)
            for (int px = px0; px < px1; ++px) {
                // Drawn upright as any picture is: the mask's left column along the
                // rectangle's x, its bottom row along its y (a negative size mirrors).
                const float u = ((px + 0.5f) / _imageToCanvasRatio.x - r.x) / r.width;
                const float v = ((py + 0.5f) / _imageToCanvasRatio.y - r.y) / r.height;
                if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f)
                    continue;
                const int tx = std::min(mask->Width() - 1, static_cast<int>(u * mask->Width()));
                const int ty = std::min(mask->Height() - 1, static_cast<int>((1.0f - v) * mask->Height()));
                const int a = mask->GetPixel(tx, ty).a;
                std::uint8_t* p = &pixels[(static_cast<std::size_t>(RAW_IMAGE_SIZE - 1 - py) * RAW_IMAGE_SIZE
                                           + static_cast<std::size_t>(px)) * 4];
                p[0] = static_cast<std::uint8_t>(p[0] + (255 - p[0]) * a / 255);
            }
    }
    // The red channel keeps the masks for the tap test; shown under a black
    // tint, a drawn mask must be see-through.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i + 1] = pixels[i + 2] = pixels[i];
        pixels[i + 3] = static_cast<std::uint8_t>(255 - pixels[i]);
    }
}

bool LevelHider::IsScreenPointHidden(Engine::Vector2 screenPosition) const
{
    const GameUIController* ui = GameUIController::Instance();
    if (!ui) {
        Engine::Log::Warning("LevelHider::IsScreenPointHidden GameUIController.Instance is null");
        return false;
    }
    if (!_renderTexture)
        return false;
    const Engine::Vector2 p = ui->ConvertToCanvasPosition(screenPosition, true);
    const int x = static_cast<int>(std::floor(p.x * _imageToCanvasRatio.x));
    // The texture's rows run top down; the canvas position is from the bottom.
    const int y = RAW_IMAGE_SIZE - static_cast<int>(std::floor(p.y * _imageToCanvasRatio.y)) - 1;
    if (x < 0 || y < 0 || x >= RAW_IMAGE_SIZE || y >= RAW_IMAGE_SIZE)
        return true;
    return _renderTexture->GetPixel(x, y).r / 255.0f < HIDDEN_RED;
}

void LevelHider::SetBoardSource(const Engine::SceneCamera* boardCamera, const LevelHiderMasks* masks)
{
    _boardCamera = boardCamera;
    _masks = masks;
}

const Engine::SceneCamera* LevelHider::BoardCamera() const
{
    if (_boardCamera)
        return _boardCamera;
    const Match3Scene* scene = Match3Scene::Instance();
    return scene ? scene->References().boardCamera : nullptr;
}

std::shared_ptr<const Engine::Texture2D> LevelHider::MaskTexture(TutorialMechGfx::EMask mask) const
{
    if (_masks)
        return (*_masks)[static_cast<std::size_t>(mask)];
    M3Gfx* gfx = M3Gfx::Instance();
    const TutorialMechGfx* masks = gfx ? gfx->mechs().tutorial.get() : nullptr;
    // The kit's textures are its atlas pages: the mask is its sprite's part.
    const std::shared_ptr<const Engine::Sprite> sprite = masks ? masks->Sprite(mask) : nullptr;
    return sprite ? MaskOf(sprite) : nullptr;
}

bool LevelHider::UpdatePixelsRatio()
{
    const GameUIController* ui = GameUIController::Instance();
    const Engine::SceneCamera* camera = BoardCamera();
    if (!ui || !ui->uiCanvas() || !camera || camera->OrthographicSize() <= 0.0f) {
        _pixelsPerUnit = _pixelsRatio = 0.0f;
        return false;
    }
    _pixelsPerUnit = ui->uiCanvas()->GetRect().height * 0.5f / camera->OrthographicSize();
    _pixelsRatio = _pixelsPerUnit / 100.0f;
    return true;
}

Engine::Vector2 LevelHider::BoardToCanvas(Engine::Vector3 boardPosition) const
{
    const GameUIController* ui = GameUIController::Instance();
    const Engine::SceneCamera* camera = BoardCamera();
    if (!ui || !camera)
        return {};
    return ui->WorldToCanvasPosition(boardPosition, *camera, true);
}

LevelHiderForms LevelHider::GetFormsForLevelPoses(const std::vector<Match3Core::GridCell>& cells)
{
    LevelHiderForms forms;
    if (!UpdatePixelsRatio())
        return forms;
    std::unordered_set<Match3Core::GridNode> handled;
    for (const Match3Core::GridCell cell : cells)
        for (const Match3Core::GridNode node : cell.EnumerateNodes())
            if (handled.insert(node).second)
                forms.push_back(GetFormForLevelNode(cells, node));
    return forms;
}

std::shared_ptr<LevelHiderElementForm> LevelHider::GetFormForLevelNode(const std::vector<Match3Core::GridCell>& cells,
                                                                       Match3Core::GridNode node)
{
    const std::unordered_set<Match3Core::GridCell> area(cells.begin(), cells.end());
    const int code = Match3Core::ViewsDotCoder::GetDotCodeInArea(area, node);
    const LevelHiderCorner& corner = LEVEL_HIDER_CORNERS[code];
    const float d = 0.56f * _pixelsPerUnit;
    std::shared_ptr<const Engine::Texture2D> texture = MaskTexture(corner.mask);
    const Engine::Vector2 c = BoardToCanvas(BoardView::GetLocalPosition(node, 0.0f, 0.0f, 0.0f));
    const float tw = texture ? static_cast<float>(texture->Width()) : 0.0f;
    const float th = texture ? static_cast<float>(texture->Height()) : 0.0f;
    return std::make_shared<LevelHiderElementForm>(
        texture, Engine::Rect{c.x - corner.dx * d, c.y - corner.dy * d, _pixelsRatio * tw * corner.sx,
                              _pixelsRatio * th * corner.sy});
}

} // namespace Norvellan::Game
