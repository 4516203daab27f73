#include "Game/Platform/Letterbox.h"

#include "Game/UI/ScreenAspectRatioController.h"
#include "Platform/Screen.h"

namespace Norvellan::Game {

namespace {

struct LetterboxAspect {
    int x = 0;
    int y = 0;
};

LetterboxAspect& CurrentLetterboxAspect()
{
    static LetterboxAspect aspect;
    return aspect;
}

} // namespace

void Letterbox::SetAspectRatio(int x, int y)
{
    if (x <= 0 || y <= 0)
        x = y = 0;
    CurrentLetterboxAspect() = {x, y};
}

bool Letterbox::IsActive() { return CurrentLetterboxAspect().x > 0; }

int Letterbox::AspectX() { return CurrentLetterboxAspect().x; }

int Letterbox::AspectY() { return CurrentLetterboxAspect().y; }

Engine::Rect Letterbox::DrawRect()
{
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    if (!IsActive() || width <= 0.0f || height <= 0.0f)
        return Engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    return ScreenAspectRatioController::ComputeDrawRect(width, height, AspectX(), AspectY());
}

void Letterbox::Dispose() { CurrentLetterboxAspect() = {}; }

} // namespace Norvellan::Game
