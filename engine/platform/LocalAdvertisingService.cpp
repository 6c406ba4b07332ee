/*
 * Runs each placement through a cycle: Initialize gives it a due time, LateUpdate marks it ready
 * once the clock passes that time, Show hands the presenter a card with a fresh ticket, and Close,
 * Skip or Abandon end the showing through End, which starts the wait again. One card at most is up
 * at a time, held in showing_, and meanwhile IsReady is false for every placement. Listeners are
 * told after the state has been updated, because they may call back into the service.
 */
#include "engine/platform/LocalAdvertisingService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

LocalAdvertisingService::LocalAdvertisingService() : LocalAdvertisingService(Config{}) {}

LocalAdvertisingService::LocalAdvertisingService(Config config) : config_(std::move(config)) {
    // Reads config_ and not the parameter, which has already been moved from.
    for (const Placement& placement : config_.placements)
        placements_.push_back({placement, false, std::nullopt});
}

// Without a current engine the time stays at 0, so neither waits nor card ages advance.
double LocalAdvertisingService::Now() const {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->clocks().realtime : 0.0;
}

LocalAdvertisingService::PlacementState* LocalAdvertisingService::Find(
    std::string_view placementId) {
    for (PlacementState& state : placements_)
        if (state.placement.id == placementId)
            return &state;
    return nullptr;
}

const LocalAdvertisingService::PlacementState* LocalAdvertisingService::Find(
    std::string_view placementId) const {
    return const_cast<LocalAdvertisingService*>(this)->Find(placementId);
}

void LocalAdvertisingService::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) {
        Log::Warning("Adverts are already initialised; keeping game id " + gameId_);
        return;
    }
    // Leaves initialized_ false, so a later call with a real id still takes effect.
    if (gameId.empty()) {
        NotifyError("No game id: house adverts stay off");
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    for (PlacementState& state : placements_)
        state.readyAt = Now() + config_.readyAfterSeconds;
}

bool LocalAdvertisingService::IsReady(std::string_view placementId) const {
    const PlacementState* state = Find(placementId);
    return initialized_ && !showing_ && state && state->ready;
}

// Reports a failed finish as well as the error, so a caller waiting for the result of its Show
// gets an answer even though no start was announced.
void LocalAdvertisingService::Fail(const std::string& placementId, const std::string& message) {
    NotifyError(message);
    NotifyFinished(placementId, AdvertResult::kFailed);
}

void LocalAdvertisingService::Show(const std::string& placementId) {
    if (!initialized_)
        return Fail(placementId, "Adverts are not initialised");
    PlacementState* state = Find(placementId);
    if (!state)
        return Fail(placementId, "No advert placement '" + placementId + "'");
    // A second Show while a card is up fails here and leaves that card and its ticket alone.
    if (showing_ || !state->ready)
        return Fail(placementId, "Advert '" + placementId + "' is not ready");
    if (!presenter_)
        return Fail(placementId, "Nothing to show the advert on");

    state->ready = false;
    // Recorded before the presenter runs, together with shownAt_, so that the card can already use
    // its ticket and ask its age from inside that call.
    showing_ = Showing{nextTicket_++, placementId, state->placement.skippable, testMode_,
                       config_.closableAfterSeconds};
    shownAt_ = Now();
    if (!presenter_(*showing_)) {
        showing_.reset();
        state->readyAt = Now() + config_.readyAfterSeconds;
        return Fail(placementId, "The advert card could not be shown");
    }
    NotifyStarted(placementId);
}

double LocalAdvertisingService::SecondsShown() const {
    return showing_ ? Now() - shownAt_ : 0.0;
}

// With the default 5 seconds, a card shown at 20.0 may close from 25.0 on.
bool LocalAdvertisingService::CanClose(int ticket) const {
    return showing_ && showing_->ticket == ticket &&
           SecondsShown() >= showing_->closableAfterSeconds;
}

bool LocalAdvertisingService::CanSkip(int ticket) const {
    return showing_ && showing_->ticket == ticket && showing_->skippable;
}

bool LocalAdvertisingService::Close(int ticket) {
    if (!CanClose(ticket))
        return false;
    End(AdvertResult::kFinished);
    return true;
}

bool LocalAdvertisingService::Skip(int ticket) {
    if (!CanSkip(ticket))
        return false;
    // Skipping a card that was already closable is watching it to the end.
    End(CanClose(ticket) ? AdvertResult::kFinished : AdvertResult::kSkipped);
    return true;
}

void LocalAdvertisingService::Abandon(int ticket) {
    if (showing_ && showing_->ticket == ticket)
        End(AdvertResult::kFailed);
}

// Needs a showing, which its callers have checked. The id is copied first because the reset
// destroys the string it comes from.
void LocalAdvertisingService::End(AdvertResult result) {
    const std::string placementId = showing_->placementId;
    showing_.reset();
    if (PlacementState* state = Find(placementId))
        state->readyAt = Now() + config_.readyAfterSeconds;
    NotifyFinished(placementId, result);
}

void LocalAdvertisingService::LateUpdate(Engine&) {
    if (!initialized_ || showing_)
        return;
    const double now = Now();
    for (size_t i = 0; i < placements_.size(); ++i) {
        PlacementState& state = placements_[i];
        if (!state.readyAt || now < *state.readyAt)
            continue;
        // Clearing the due time makes the ready notice go out once per wait.
        state.readyAt.reset();
        state.ready = true;
        // Copied: a listener may show this placement from inside the callback.
        const std::string id = state.placement.id;
        NotifyReady(id);
        // The listener put a card up. Placements not yet reached keep their due times and are
        // announced after it ends.
        if (showing_)
            return;
    }
}

}  // namespace engine
