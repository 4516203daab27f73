#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Norvellan::Game {

// The views of a strip element's strips (towels, rulers) by model: each
// from load until its strip leaves, then kept while it plays its way out.
// TView has StartReducing, StopReducing, Dispose and IsDisposed.
template <typename TStrip, typename TView>
class StripViews {
public:
    template <typename FMake>
    void Load(const std::vector<TStrip*>& strips, FMake make)
    {
        for (const TStrip* strip : strips) {
            if (_viewsByModel.contains(strip))
                throw std::logic_error("strip view: the strip already has a view");
            _viewsByModel.emplace(strip, make(*strip));
        }
    }
    void Clear()
    {
        for (auto& [strip, view] : _viewsByModel)
            view->Dispose();
        _viewsByModel.clear();
        for (auto& view : _leavingViews)
            view->Dispose();
        _leavingViews.clear();
    }
    // The strip's view leaves the map and starts its way out with leave.
    template <typename FLeave>
    void Remove(const TStrip& strip, FLeave leave)
    {
        std::erase_if(_leavingViews, [](const std::unique_ptr<TView>& view) { return view->IsDisposed(); });
        const auto found = _viewsByModel.find(&strip);
        if (found == _viewsByModel.end())
            return;
        std::unique_ptr<TView> view = std::move(found->second);
        _viewsByModel.erase(found);
        leave(*view);
        _leavingViews.push_back(std::move(view));
    }
    void StartReducing(const TStrip& strip)
    {
        if (TView* view = Find(strip))
            view->StartReducing();
    }
    void StopReducing(const TStrip& strip)
    {
        if (TView* view = Find(strip))
            view->StopReducing();
    }
    TView* Find(const TStrip& strip) const
    {
        const auto found = _viewsByModel.find(&strip);
        return found == _viewsByModel.end() ? nullptr : found->second.get();
    }
    std::size_t Count() const { return _viewsByModel.size(); }

private:
    std::map<const TStrip*, std::unique_ptr<TView>> _viewsByModel;
    std::vector<std::unique_ptr<TView>> _leavingViews;
};

} // namespace Norvellan::Game
