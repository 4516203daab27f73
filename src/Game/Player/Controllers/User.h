#pragma once

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// One friend of the player on a social network.
struct User {
    enum class UserGender : std::int32_t { Male = 0, Female = 1 };

    std::string Uid;
    std::string FirstName;
    std::string LastName;
    std::string PicLink50x50;
    std::string PicLink128x128;
    // Empty while the friend is online.
    std::string Online;
    UserGender Gender = UserGender::Male;
    std::uint32_t Age = 0;
    std::uint64_t LastOnline = 0;
    bool isAppUser = false;

    // "male" is male, every other text female.
    void SetGender(const std::string& gender) { Gender = gender == "male" ? UserGender::Male : UserGender::Female; }
    // The network's codes: 0 and 2 male, 1 female; others change nothing.
    void SetGender(int sex)
    {
        if (sex == 0 || sex == 2)
            Gender = UserGender::Male;
        else if (sex == 1)
            Gender = UserGender::Female;
    }
};

} // namespace Norvellan::Game
