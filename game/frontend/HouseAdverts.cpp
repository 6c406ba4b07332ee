/*
 * Composes random adverts and connects the offline advertising service to the card that draws
 * them. Install registers the service with a presenter; when the service calls it for a showing,
 * it builds a card from the template, draws an advert with Pick and passes both to the card's
 * Present. Pick works from a list of characters built once, but checks ownership against LocalData
 * at every draw, so its wording follows the player's progress.
 */
#include "game/frontend/HouseAdverts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/LocalAdvertisingService.h"
#include "game/core/ResourcePaths.h"
#include "game/core/ZorlinRules.h"
#include "game/frontend/HouseAdvertCard.h"
#include "game/frontend/SelectLabels.h"
#include "game/progress/LocalData.h"

namespace game::HouseAdverts {

namespace {

using M = Enums::GameMode;
using Z = Enums::ZorlinName;

std::string BodyPicture(Z zorlin) {
    return ResourcePaths::ZorlinAnimationSetPath(zorlin);
}

// The last two arcade bosses are fought, never offered: no card sells them.
const std::vector<Z>& Advertised() {
    // Built on the first call and kept for the rest of the run, so the indices used by CharacterAt
    // stay stable.
    static const std::vector<Z> list = [] {
        std::vector<Z> out;
        for (Z z : RealCharacters())
            if (z != Z::DARK_G && z != Z::AZO)
                out.push_back(z);
        return out;
    }();
    return list;
}

// The index is not checked; it must lie in 0 to CharacterCount() - 1.
Z CharacterAt(int index) {
    return Advertised()[static_cast<size_t>(index)];
}

int CharacterCount() {
    return static_cast<int>(Advertised().size());
}

// Ownership is stored in reverse: a character counts as owned when it is absent from the locked
// list.
bool Owned(Z zorlin) {
    return std::find(LocalData::lockedZorlins.begin(), LocalData::lockedZorlins.end(), zorlin) ==
           LocalData::lockedZorlins.end();
}

}  // namespace

Advert Pick(engine::Random& random) {
    // Training is left out: it has no description of its own to sell it.
    static constexpr std::array<M, 4> kModes = {M::ARCADE, M::HEAD_TO_HEAD, M::SURVIVAL,
                                                M::HOLD_HANDS};
    Advert advert;
    // Half the cards sell a mode (with two characters in it), half a character.
    if (random.Int(0, 1) == 0) {
        const M mode =
            kModes[static_cast<size_t>(random.Int(0, static_cast<int>(kModes.size()) - 1))];
        advert.title = std::string("Play ") + SelectLabels::ModeTitle(mode);
        advert.line = SelectLabels::ModeSubtext(mode);
        const int one = random.Int(0, CharacterCount() - 1);
        // Drawn from one value fewer, then moved past the first pick, so every other character is
        // equally likely without redrawing. With 5 characters and one = 2, the draw is 0 to 3: 0
        // and 1 stay, 2 becomes 3 and 3 becomes 4. It needs at least two advertised characters.
        int two = random.Int(0, CharacterCount() - 2);
        if (two >= one)
            ++two;  // never the same character twice
        advert.picture = BodyPicture(CharacterAt(one));
        advert.partner = BodyPicture(CharacterAt(two));
        return advert;
    }
    const Z zorlin = CharacterAt(random.Int(0, CharacterCount() - 1));
    advert.title = "Meet " + ToString(zorlin);
    advert.line = Owned(zorlin)
                      ? "Already on your team. Pick " + ToString(zorlin) + " for your next fight!"
                      : "Unlock " + ToString(zorlin) + " with Zorlin Points in the shop!";
    // The partner stays empty here, which tells the card to hide the second picture and shift the
    // first.
    advert.picture = BodyPicture(zorlin);
    return advert;
}

void Install(engine::Engine& engine) {
    // An existing service wins, so a second call changes nothing.
    if (engine.GetService<engine::AdvertisingService>())
        return;
    engine::LocalAdvertisingService::Config config;
    config.placements = {{kRewardedPlacement, false}, {kRegularPlacement, true}};
    auto service = std::make_unique<engine::LocalAdvertisingService>(std::move(config));
    service->SetPresenter([](const engine::LocalAdvertisingService::Showing& showing) {
        // The engine is fetched when a showing starts and not captured from Install, so the lambda
        // holds no reference that could outlive its engine.
        engine::Engine& e = engine::Engine::Current();
        engine::GameObject* card = e.Instantiate(kCardTemplate);
        if (!card)
            return false;
        auto* behaviour = card->GetComponent<HouseAdvertCard>();
        if (!behaviour) {
            // A template without the behaviour could never be closed or report back, so the object
            // is removed before failure is returned.
            e.Destroy(card);
            return false;
        }
        behaviour->Present(showing.ticket, showing.skippable, showing.testMode, Pick(e.random()));
        return true;
    });
    // Registered under the base type, which is the type the card looks up before casting to the
    // local service.
    engine.AddService<engine::AdvertisingService>(std::move(service));
}

}  // namespace game::HouseAdverts
