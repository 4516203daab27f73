/*
 * Lets a test decide when and how the package loads and object requests of a SceneDecor end. The
 * installed source hands out a Package for each item asked for, which looks its readiness up in
 * the owner's states by title instead of storing it. Set changes that entry and runs the callbacks
 * parked in the matching packages, while Deliver separately answers the instantiation requests,
 * which the packages put in one shared queue. A Package holds a plain reference to its owner, so
 * it must not be used once the owner is gone.
 */
#pragma once

#include "CommonCore/Library/BundleLibItem.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Support/EmptyAssetFactory.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// The decors' content packages under a test's hand: each package by title
// is ready, failing, or waits until the test settles it; a ready package
// answers instantiation requests only when the test delivers them, with an
// object of the asked name holding one sprite (none for a name listed as
// missing). Installed as SceneDecor's asset source while it lives.
class DecorPackages {
public:
    enum class EState { Ready, Failing, Pending };

    class Package final : public EmptyAssetFactory {
    public:
        Package(DecorPackages& owner, std::string title) : _owner(owner) { _name = std::move(title); }
        bool BundleIsReady() const override { return _owner.StateOf(_name) == EState::Ready; }
        bool BundleIsError() const override { return _owner.StateOf(_name) == EState::Failing; }
        // On a package that is already ready the callback runs inside this call; otherwise it is
        // parked until Settle.
        void HandleOnBundleReady(std::function<void()> onReady) override
        {
            if (BundleIsReady())
                onReady();
            else
                _onReady.push_back(std::move(onReady));
        }
        void HandleOnBundleError(std::function<void()> onError) override
        {
            if (BundleIsError())
                onError();
            else
                _onError.push_back(std::move(onError));
        }
        void InstantiateObjectAsync(const std::string& assetName, std::function<void(Engine::GameObject*)> onDone,
                                    Engine::Transform* parent, bool) override
        {
            // The queue belongs to the owner, so requests of different packages are answered in
            // the order they were made. The parent is a plain pointer and must still be alive when
            // Deliver creates the object under it.
            _owner.requests.push_back({assetName, std::move(onDone), parent});
        }
        void Settle()
        {
            // Both lists are moved out first, so a callback may register another one without
            // disturbing the loop. Once the package is ready its parked error callbacks are
            // dropped, and the other way round.
            auto ready = std::move(_onReady);
            auto failed = std::move(_onError);
            if (BundleIsReady())
                for (auto& call : ready)
                    call();
            if (BundleIsError())
                for (auto& call : failed)
                    call();
        }

    private:
        DecorPackages& _owner;
        std::vector<std::function<void()>> _onReady;
        std::vector<std::function<void()>> _onError;
    };

    struct Request {
        std::string assetName;
        std::function<void(Engine::GameObject*)> onDone;
        Engine::Transform* parent = nullptr;
    };

    DecorPackages()
    {
        Norvellan::Game::SceneDecor::SetAssetSource(Norvellan::Game::SceneDecor::AssetSource{
            [this](const Norvellan::Core::BundleLibItem& item) -> std::shared_ptr<Norvellan::Core::IAssetFactory> {
                made.push_back(item.title);
                auto package = std::make_shared<Package>(*this, item.title);
                live.push_back(package);
                return package;
            },
            [this](const std::shared_ptr<Norvellan::Core::IAssetFactory>& factory) { released.push_back(factory->Name()); }});
    }
    // The source's functions capture this, so the source is taken out before the members they
    // write to are destroyed. Copying is deleted for the same reason.
    ~DecorPackages() { Norvellan::Game::SceneDecor::SetAssetSource(std::nullopt); }
    DecorPackages(const DecorPackages&) = delete;
    DecorPackages& operator=(const DecorPackages&) = delete;

    EState StateOf(const std::string& title) const
    {
        const auto found = states.find(title);
        // A title that was never set counts as ready, so a test names only the packages that are
        // to wait or fail.
        return found == states.end() ? EState::Ready : found->second;
    }
    // Changes a package's state and tells its waiting loads.
    void Set(const std::string& title, EState state)
    {
        states[title] = state;
        // A callback run by Settle may make a new package, which appends to live; looping over a
        // copy keeps the iterators valid.
        const auto snapshot = live;
        for (const auto& weak : snapshot)
            if (auto package = weak.lock(); package && package->Name() == title)
                package->Settle();
    }
    // Answers the first count waiting requests (all: -1), in order.
    int Deliver(int count = -1)
    {
        int delivered = 0;
        while (!requests.empty() && (count < 0 || delivered < count)) {
            // Taken off the queue before it is answered, because onDone may queue further
            // requests; with a count of -1 those are answered in this same call.
            Request request = std::move(requests.front());
            requests.pop_front();
            Engine::GameObject* object = nullptr;
            if (!missing.contains(request.assetName)) {
                // "Decor/Chair.prefab" becomes "Chair.prefab" and the object is named "Chair".
                // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
                const std::string file = request.assetName.substr(request.assetName.rfind('/') + 1);
                object = Engine::GameObject::Create(file.substr(0, file.find('.')), request.parent);
                Engine::GameObject::Create("Sprite", &object->GetTransform())->AddComponent<Engine::SpriteRenderer>();
            }
            request.onDone(object);
            ++delivered;
        }
        return delivered;
    }

    std::map<std::string, EState> states;
    std::set<std::string> missing;
    std::deque<Request> requests;
    std::vector<std::string> made;
    std::vector<std::string> released;
    // Weak, so that this list does not keep a package alive after its users let it go; Set skips
    // the expired entries.
    std::vector<std::weak_ptr<Package>> live;
};

} // namespace TestSupport
