/*
 * Forwards each static call to the App that App::Instance returns, asked anew on every call, so
 * nothing is stored here: a getter falls back to its default whenever that pointer is null, and a
 * scale set then is not kept for a later App.
 */
#include "App/Time.h"

#include "App/App.h"

namespace Engine {

float Time::DeltaTime()
{
    const App* app = App::Instance();
    return app ? app->DeltaTime() : 0.0f;
}

float Time::UnscaledDeltaTime()
{
    const App* app = App::Instance();
    return app ? app->UnscaledDeltaTime() : 0.0f;
}

float Time::TimeScale()
{
    const App* app = App::Instance();
    return app ? app->TimeScale() : 1.0f;
}

void Time::SetTimeScale(float scale)
{
    if (App* app = App::Instance())
        app->SetTimeScale(scale);
}

int Time::FrameCount()
{
    const App* app = App::Instance();
    return app ? app->FrameCount() : 0;
}

double Time::GameTime()
{
    const App* app = App::Instance();
    return app ? app->GameTime() : 0.0;
}

double Time::RealtimeSinceStartup()
{
    const App* app = App::Instance();
    return app ? app->RealtimeSinceStartup() : 0.0;
}

} // namespace Engine
