/*
 * Runs a pass over a linked list of targets while those targets add, remove or clear entries.
 * Update, Add and Remove share _nextTargetNodeForUpdate and keep it on the node to call next.
 * Nodes move between _targets and _spareNodes by splicing, which leaves iterators to the other
 * nodes valid.
 */
#include "Game/Scenes/Match3/M3Juggler.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
M3Juggler* g_m3Juggler = nullptr;

void ThrowIfJugglerInactive(bool isActive)
{
    if (!isActive)
        throw std::logic_error("m3juggler is not active!");
}
} // namespace

M3Juggler::M3Juggler()
{
    g_m3Juggler = this;
}

M3Juggler::~M3Juggler()
{
    Dispose();
}

M3Juggler* M3Juggler::Instance()
{
    return g_m3Juggler;
}

void M3Juggler::Add(IM3Updatable* target)
{
    ThrowIfJugglerInactive(_isActive);
    if (_spareNodes.empty()) {
        _targets.push_back(target);
    } else {
        _spareNodes.front() = target;
        _targets.splice(_targets.end(), _spareNodes, _spareNodes.begin());
    }
    // During the last target's call the next node is end(); pointing it at the new node brings the
    // new target into this pass.
    if (_isUpdateInProcess && _nextTargetNodeForUpdate == _targets.end())
        _nextTargetNodeForUpdate = std::prev(_targets.end());
}

void M3Juggler::Remove(IM3Updatable* target)
{
    ThrowIfJugglerInactive(_isActive);
    // The upcoming node is stepped past before it leaves the list, or the pass would go on into
    // _spareNodes. For a target registered twice this drops the upcoming registration, not the
    // first.
    if (_nextTargetNodeForUpdate != _targets.end() && *_nextTargetNodeForUpdate == target) {
        auto node = _nextTargetNodeForUpdate++;
        _spareNodes.splice(_spareNodes.end(), _targets, node);
        return;
    }
    auto node = std::find(_targets.begin(), _targets.end(), target);
    if (node != _targets.end())
        _spareNodes.splice(_spareNodes.end(), _targets, node);
}

void M3Juggler::Update()
{
    _isUpdateInProcess = true;
    ++_passNumber;
    auto current = _targets.begin();
    while (current != _targets.end()) {
        _nextTargetNodeForUpdate = std::next(current);
        (*current)->UpdateM3();
        current = _nextTargetNodeForUpdate;
        // A target that cleared the juggler ends the pass.
        if (!_isUpdateInProcess)
            return;
    }
    _nextTargetNodeForUpdate = _targets.end();
    _isUpdateInProcess = false;
}

void M3Juggler::Update(float deltaTime)
{
    _deltaTime = deltaTime;
    Update();
}

void M3Juggler::Activate()
{
    if (_isActive)
        throw std::logic_error("already active!");
    _isActive = true;
}

void M3Juggler::ClearAndDeactivate()
{
    if (!_isActive)
        throw std::logic_error("already inactive!");
    _isActive = false;
    // Update reads this flag after each call and stops.
    _isUpdateInProcess = false;
    _targets.clear();
    _spareNodes.clear();
    _nextTargetNodeForUpdate = _targets.end();
}

void M3Juggler::Dispose()
{
    if (g_m3Juggler == this)
        g_m3Juggler = nullptr;
}

} // namespace Norvellan::Game
