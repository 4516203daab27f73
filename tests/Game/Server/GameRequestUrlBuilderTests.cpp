/*
 * Checks the authvars text that a request URL builder makes from shared auth data and a social
 * sign-in status. The builders share one AuthData and differ in the sign-in pointer, which may be
 * null, and in a last flag. The test flips the fake's fields between calls on the same builders,
 * so it also shows that the status is read at each call and not stored at construction.
 */
#include "CommonCore/Server/AuthData.h"
#include "CommonCore/Server/RequestLogger.h"
#include "Game/Server/ISocialSignInStatus.h"
#include "Game/Server/GameRequestUrlBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace GameRequestUrlBuilderTests {

namespace {

using namespace Norvellan;

struct FakeSignIn final : Game::Server::ISocialSignInStatus {
    bool apple = false;
    bool facebook = false;
    bool IsAppleSignedIn() const override { return apple; }
    bool IsFacebookSignedIn() const override { return facebook; }
};

TEST(GameRequestUrlBuilderTest, AuthvarsNameTheSocialPlatform)
{
    auto auth = std::make_shared<Core::AuthData>("quillmere", "k", "123", "and", "h.test");
    auth->SetLocale("en");
    Core::RequestLogger logger;
    FakeSignIn signIn;
    Game::Server::RequestUrlBuilder builder(auth, logger, "", &signIn);
    Game::Server::RequestUrlBuilder web(auth, logger, "", &signIn, true);
    Game::Server::RequestUrlBuilder none(auth, logger, "", nullptr);

    const std::string plain = "authvars={\"platformId\":\"123\",\"locale\":\"en\"}";
    EXPECT_EQ(builder.GetAuthvars(), plain);
    signIn.facebook = true;
    EXPECT_EQ(builder.GetAuthvars(), "authvars={\"platformId\":\"123\",\"locale\":\"en\",\"platformName\":\"fb\"}");
    EXPECT_EQ(web.GetAuthvars(), plain);
    // Facebook is still true here, so this fixes the precedence: with both signed in the name is
    // apple, not fb. The web builder, which left Facebook out, does name Apple.
    signIn.apple = true;
    EXPECT_EQ(builder.GetAuthvars(), "authvars={\"platformId\":\"123\",\"locale\":\"en\",\"platformName\":\"apple\"}");
    EXPECT_EQ(web.GetAuthvars(), "authvars={\"platformId\":\"123\",\"locale\":\"en\",\"platformName\":\"apple\"}");
    EXPECT_EQ(none.GetAuthvars(), plain);
}

} // namespace

} // namespace GameRequestUrlBuilderTests
