#pragma once

namespace Norvellan::Game {

class QuillmereLevelRound;

// The hint and recommended-boost views as the level round view drives them:
// loaded with the round, switched on while the board rests, cleared with it.
class IRestingBoardView {
public:
    virtual ~IRestingBoardView() = default;
    virtual void Load(QuillmereLevelRound& round) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

} // namespace Norvellan::Game
