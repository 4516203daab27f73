#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Camera;

// The camera view.
class ICameraMechListener : public Match3Core::IMechListener {
public:
    virtual ~ICameraMechListener() = default;
    // A real hit reached the camera, before its goal step.
    virtual void OnCameraTriggered(Camera& camera) = 0;
    // A conveyor has put the camera into its new cell.
    virtual void OnCameraMoved(Camera& camera) = 0;
    // The cameras have left their cells; the board is updated after.
    virtual void OnAllCamerasRemoved() = 0;
};

} // namespace Norvellan::Match3
