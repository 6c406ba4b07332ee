#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AdvertisingService.h"

namespace engine::test {

// A stand-in for the advertising platform: records what the game asks and sends the callbacks a
// test chooses, at once. Install it before the code under test first asks for the service.
class FakeAdvertisingService final : public AdvertisingService {
  public:
    static FakeAdvertisingService& Install(Engine& engine) {
        return *static_cast<FakeAdvertisingService*>(
            engine.AddService<AdvertisingService>(std::make_unique<FakeAdvertisingService>()));
    }

    void Initialize(const std::string& gameId, bool testMode) override {
        initializeCalls.push_back({gameId, testMode});
        initialized = true;
    }
    bool IsInitialized() const override { return initialized; }
    bool IsReady(std::string_view placementId) const override {
        return ready.count(std::string(placementId)) > 0;
    }
    void Show(const std::string& placementId) override { shown.push_back(placementId); }

    // The platform's side: each marks the state and tells every listener.
    void SendReady(const std::string& placementId) {
        ready.insert(placementId);
        NotifyReady(placementId);
    }
    void SendError(const std::string& message) { NotifyError(message); }
    void SendStarted(const std::string& placementId) { NotifyStarted(placementId); }
    void SendFinished(const std::string& placementId, AdvertResult result) {
        ready.erase(placementId);
        NotifyFinished(placementId, result);
    }

    struct InitializeCall {
        std::string gameId;
        bool testMode;
    };
    std::vector<InitializeCall> initializeCalls;
    std::vector<std::string> shown;
    std::set<std::string> ready;
    bool initialized = false;
};

}  // namespace engine::test
