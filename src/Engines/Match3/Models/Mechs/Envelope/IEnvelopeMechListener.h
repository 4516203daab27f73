#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class EnvelopeBox;

// The envelopes' view.
class IEnvelopeMechListener : public Match3Core::IMechListener {
public:
    virtual ~IEnvelopeMechListener() = default;
    // A hit was accepted (hitCount already raised).
    virtual void OnBoxGotHit(EnvelopeBox& box) = 0;
    // The envelope at that index, the top one, is about to go.
    virtual void OnBoxEnvelopeRemove(EnvelopeBox& box, int envelopeIndex) = 0;
    // The box went after its last envelope.
    virtual void OnBoxDestroyed(EnvelopeBox& box) = 0;
    // A robot or a page switch removed the box at once.
    virtual void OnBoxDestroyedInForceMode(EnvelopeBox& box) = 0;
    // A conveyor put the box into its new cell.
    virtual void OnBoxMoved(EnvelopeBox& box) = 0;
};

} // namespace Norvellan::Match3
