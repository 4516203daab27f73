#pragma once

namespace Norvellan::Match3 {

// A mech's "may say yes" mark (raised at first) that a count of the raised
// marks of its kind may follow: whoever asks many such mechs then skips them
// all while none is raised.
class CountedMark {
public:
    bool IsRaised() const { return _raised; }

    void Set(bool raised)
    {
        if (raised == _raised)
            return;
        _raised = raised;
        if (_raisedCount)
            *_raisedCount += raised ? 1 : -1;
    }

    // Counted in *count from now on (null: no longer), taken out of the
    // count it was in.
    void CountIn(int* count)
    {
        if (_raisedCount && _raised)
            --*_raisedCount;
        _raisedCount = count;
        if (count && _raised)
            ++*count;
    }

private:
    bool _raised = true;
    int* _raisedCount = nullptr;
};

} // namespace Norvellan::Match3
