#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

class AdvertisingService;

// How a shown advert ended.
enum class AdvertResult { kFailed, kSkipped, kFinished };

const char* AdvertResultName(AdvertResult result);

// Receives the advertising service's callbacks. A listener that is destroyed leaves every
// service it was registered with, so a scene's behaviours can listen without unregistering.
class AdvertisingListener {
  public:
    AdvertisingListener() = default;
    AdvertisingListener(const AdvertisingListener&) = delete;
    AdvertisingListener& operator=(const AdvertisingListener&) = delete;
    virtual ~AdvertisingListener();

    // A placement can be shown now.
    virtual void OnAdvertReady(const std::string& /*placementId*/) {}
    // Something went wrong: not initialised, unknown placement, nothing to draw the advert on.
    virtual void OnAdvertError(const std::string& /*message*/) {}
    // A placement's advert is on screen.
    virtual void OnAdvertStarted(const std::string& /*placementId*/) {}
    // A placement's advert is gone, with how it ended.
    virtual void OnAdvertFinished(const std::string& /*placementId*/, AdvertResult /*result*/) {}

  private:
    friend class AdvertisingService;
    std::vector<AdvertisingService*> services_;
};

// The advertising platform as the game sees it: initialise once, listen, ask whether a
// placement is ready, show it. Callbacks reach every registered listener. One service is
// registered per engine under this type; Of() finds it (or installs the local house adverts).
class AdvertisingService : public EngineService {
  public:
    AdvertisingService() = default;
    AdvertisingService(const AdvertisingService&) = delete;
    AdvertisingService& operator=(const AdvertisingService&) = delete;
    ~AdvertisingService() override;

    static AdvertisingService& Of(Engine& engine);

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;

    // Registering twice is the same as once.
    void AddListener(AdvertisingListener* listener);
    void RemoveListener(AdvertisingListener* listener);
    size_t listenerCount() const { return listeners_.size(); }

  protected:
    // Tell every listener; a listener added or removed by a callback takes effect at once.
    void NotifyReady(const std::string& placementId);
    void NotifyError(const std::string& message);
    void NotifyStarted(const std::string& placementId);
    void NotifyFinished(const std::string& placementId, AdvertResult result);

  private:
    template <class Call>
    void Notify(Call call);
    std::vector<AdvertisingListener*> listeners_;
};

}  // namespace engine
