/*
 * Connects advertising services with their listeners and passes each service event on. A
 * registration is recorded on both sides, in the service's listeners_ and the listener's
 * services_, so whichever is destroyed first can take itself out of the other. Both lists hold
 * plain pointers and own nothing. The four typed notifications all go through Notify, which calls
 * the listeners in the order they were added.
 */
#include "engine/platform/AdvertisingService.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/LocalAdvertisingService.h"

namespace engine {

const char* AdvertResultName(AdvertResult result) {
    switch (result) {
        case AdvertResult::kFailed:
            return "failed";
        case AdvertResult::kSkipped:
            return "skipped";
        case AdvertResult::kFinished:
            return "finished";
    }
    // Reached only by a value outside the enumerators, which then reads as a failure.
    return "failed";
}

AdvertisingListener::~AdvertisingListener() {
    // RemoveListener edits services_, so walk a copy.
    const std::vector<AdvertisingService*> services = services_;
    for (AdvertisingService* service : services)
        service->RemoveListener(this);
}

AdvertisingService::~AdvertisingService() {
    // Only the listeners' side needs clearing, as listeners_ goes with the service. Otherwise a
    // listener destroyed later would call RemoveListener on a dead service.
    for (AdvertisingListener* listener : listeners_)
        std::erase(listener->services_, this);
}

AdvertisingService& AdvertisingService::Of(Engine& engine) {
    // The local service is made only when the lookup finds none, and its ownership passes to the
    // engine.
    if (AdvertisingService* service = engine.GetService<AdvertisingService>())
        return *service;
    return *engine.AddService<AdvertisingService>(std::make_unique<LocalAdvertisingService>());
}

void AdvertisingService::AddListener(AdvertisingListener* listener) {
    if (!listener || std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
        return;
    listeners_.push_back(listener);
    listener->services_.push_back(this);
}

void AdvertisingService::RemoveListener(AdvertisingListener* listener) {
    if (!listener)
        return;
    std::erase(listeners_, listener);
    std::erase(listener->services_, this);
}

template <class Call>
void AdvertisingService::Notify(Call call) {
    // A callback may add or remove listeners (a scene change, a button that stops listening):
    // walk a copy and skip whoever has left meanwhile.
    const std::vector<AdvertisingListener*> snapshot = listeners_;
    // If A's callback destroys B, B is still in the snapshot but no longer in listeners_, so its
    // pointer is compared and never followed. A listener added during the walk first hears the
    // next event.
    for (AdvertisingListener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            call(*listener);
}

void AdvertisingService::NotifyReady(const std::string& placementId) {
    Notify([&](AdvertisingListener& l) { l.OnAdvertReady(placementId); });
}

void AdvertisingService::NotifyError(const std::string& message) {
    Notify([&](AdvertisingListener& l) { l.OnAdvertError(message); });
}

void AdvertisingService::NotifyStarted(const std::string& placementId) {
    Notify([&](AdvertisingListener& l) { l.OnAdvertStarted(placementId); });
}

void AdvertisingService::NotifyFinished(const std::string& placementId, AdvertResult result) {
    Notify([&](AdvertisingListener& l) { l.OnAdvertFinished(placementId, result); });
}

}  // namespace engine
