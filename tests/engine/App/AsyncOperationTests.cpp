/*
 * Checks that finishing an AsyncOperation takes effect on a later frame of the running App, not
 * inside Finish.
 */
#include "App/App.h"
#include "App/AsyncOperation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace AsyncOperationTests {

namespace {

using namespace Engine;

TEST(AsyncOperationTest, CompletionIsSeenOnTheFrameAfterFinish)
{
    App app;
    auto op = AsyncOperation::Create();
    int completions = 0;
    op->Completed().Add([&](AsyncOperation& done) {
        EXPECT_EQ(&done, op.get());
        EXPECT_TRUE(done.IsDone());
        // Finish is called when the count is 1, so completion belongs to frame 2 even though
        // StepFrames goes on to frame 3.
        EXPECT_EQ(app.FrameCount(), 2);
        ++completions;
    });

    op->SetProgress(1.5f);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    op->SetProgress(0.4f);
    app.StepFrame(0.1f);
    op->Finish();
    // A second Finish must not lead to a second completion.
    op->Finish();
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.4f);

    app.StepFrames(2, 0.1f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Once the operation is done, its progress stays at 1.
    op->SetProgress(0.2f);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
}

TEST(AsyncOperationTest, FinishNeedsAnApp)
{
    auto op = AsyncOperation::Create();
    // The refused call leaves the operation usable: the same object finishes normally once an App
    // exists.
    EXPECT_THROW(op->Finish(), std::logic_error);
    App app;
    op->Finish();
    app.StepFrame(0.1f);
    EXPECT_TRUE(op->IsDone());
}

} // namespace

} // namespace AsyncOperationTests
