#pragma once

#include "Tween/Tween.h"

#include <vector>

namespace Engine {

// Tweens, intervals and callbacks laid out on one time line. Tweens added to a
// sequence belong to it: they are stepped, completed and killed only through
// it. Items can be added until the sequence takes its first step.
class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    // Adds at the end of the time line.
    Sequence& Append(TweenPtr tween);
    // Adds at the start, moving everything else later.
    Sequence& Prepend(TweenPtr tween);
    // Adds at the start time of the item added last.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float atPosition, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& PrependCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

    std::size_t ItemCount() const { return _items.size(); }

protected:
    void Advance(int loopIndex, float fromPos, float toPos, bool loopStart) override;
    void RewindForLoop() override;
    void ReleaseOnKill() override;

private:
    struct Item {
        float start = 0.0f;
        float duration = 0.0f;
        TweenPtr tween;
        Callback callback;
    };

    bool CanAdd(const char* operation) const;
    bool Adopt(const TweenPtr& tween, float& duration);
    void Place(Item item);
    void ShiftAll(float seconds);
    float LocalTime(int loopIndex, float position) const;
    void FireItem(const Callback& callback);

    std::vector<Item> _items; // by start time; equal starts keep the order added
    // Items of a kill made from one of their own callbacks, kept until it returns.
    std::vector<Item> _released;
    int _firing = 0;
    float _lastStart = 0.0f;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace Engine
