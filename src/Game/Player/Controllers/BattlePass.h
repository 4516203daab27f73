#pragma once

namespace Norvellan::Game {

// The regular pass has type Base; no pass is created with Regular.
enum class BattlePassType { Invalid = 0, Regular = 1, Short = 2, Quest = 3, Base = 4 };

// One running battle pass, as the library and the rewards see it.
class BattlePass {
public:
    virtual ~BattlePass() = default;
    virtual BattlePassType Type() const = 0;
    virtual bool IsActive() const = 0;
};

} // namespace Norvellan::Game
