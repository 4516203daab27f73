#pragma once

namespace Norvellan::Match3 {

class JetFlightProcess;
class JetMech;

// A jet's launch pattern: what it strikes as it takes off. Stateless, shared.
class IJetStartController {
public:
    virtual ~IJetStartController() = default;
    virtual void StartLaunchHits(JetMech& jetMech, JetFlightProcess& flightProcess) = 0;
};

} // namespace Norvellan::Match3
