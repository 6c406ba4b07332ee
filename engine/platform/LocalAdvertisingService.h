#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdvertisingService.h"

namespace engine {

// Offline house adverts: no network and no tracking. A placement is ready a moment after the
// service is initialised and again a moment after each advert closes. Showing one asks the
// presenter (set by the game, which owns the art) to put a full-screen card up; the card closes
// through Close() once it has been up for `closableAfterSeconds` of real time (finished), or
// earlier through Skip() when its placement allows skipping (skipped). A card that disappears
// without either, or that cannot be drawn, ends as failed.
class LocalAdvertisingService final : public AdvertisingService {
  public:
    struct Placement {
        std::string id;
        bool skippable = false;
    };
    struct Config {
        std::vector<Placement> placements;
        double readyAfterSeconds = 0.5;
        double closableAfterSeconds = 5.0;
    };
    // The card on screen; `ticket` tells one showing from the next.
    struct Showing {
        int ticket = 0;
        std::string placementId;
        bool skippable = false;
        bool testMode = false;
        double closableAfterSeconds = 0.0;
    };
    // Puts the card up; false when it cannot (no scene to draw on).
    using Presenter = std::function<bool(const Showing&)>;

    // No placements: every show fails until the game installs a configured service.
    LocalAdvertisingService();
    explicit LocalAdvertisingService(Config config);

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placementId) const override;
    void Show(const std::string& placementId) override;

    // The card's side. Each takes the showing's ticket and does nothing for a stale one.
    const std::optional<Showing>& showing() const { return showing_; }
    double SecondsShown() const;
    bool CanClose(int ticket) const;
    bool CanSkip(int ticket) const;
    // False (and nothing happens) while the card may not close yet.
    bool Close(int ticket);
    bool Skip(int ticket);
    // The card went away without being closed (its scene ended).
    void Abandon(int ticket);

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    // Ready callbacks fall due on the real-time clock, checked once a frame.
    void LateUpdate(Engine& engine) override;

  private:
    struct PlacementState {
        Placement placement;
        bool ready = false;
        std::optional<double> readyAt;  // real time at which it becomes ready
    };
    PlacementState* Find(std::string_view placementId);
    const PlacementState* Find(std::string_view placementId) const;
    void Fail(const std::string& placementId, const std::string& message);
    void End(AdvertResult result);
    double Now() const;

    Config config_;
    std::vector<PlacementState> placements_;
    Presenter presenter_;
    std::optional<Showing> showing_;
    double shownAt_ = 0.0;
    int nextTicket_ = 1;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
};

}  // namespace engine
