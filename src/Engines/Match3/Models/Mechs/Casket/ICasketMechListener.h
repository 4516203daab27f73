#pragma once

namespace Norvellan::Match3 {

class CasketTile;

// The casket element's view.
class ICasketMechListener {
public:
    virtual ~ICasketMechListener() = default;
    // A casket lost a level and stays closed.
    virtual void OnCasketDamaged(CasketTile& damagedCasket) = 0;
};

} // namespace Norvellan::Match3
