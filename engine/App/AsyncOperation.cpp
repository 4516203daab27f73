/*
 * Carries an operation from Finish, which queues it on the live App, to Complete, which the App
 * calls in its next frame.
 */
#include "App/AsyncOperation.h"

#include "App/App.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

std::shared_ptr<AsyncOperation> AsyncOperation::Create()
{
    return std::shared_ptr<AsyncOperation>(new AsyncOperation());
}

void AsyncOperation::SetProgress(float progress)
{
    if (_isDone)
        return;
    _progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Finish()
{
    if (_isFinishing)
        return;
    App* app = App::Instance();
    if (!app)
        throw std::logic_error("An async operation needs a running App to finish");
    // Marked only after the App check, so a Finish that threw can be tried again later.
    _isFinishing = true;
    app->_finishingOperations.push_back(shared_from_this());
}

void AsyncOperation::Complete()
{
    _isDone = true;
    _progress = 1.0f;
    _completed.Raise(*this);
}

} // namespace Engine
