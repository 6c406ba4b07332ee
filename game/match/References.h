#pragma once

// How scene objects reach the match controller of the current scene.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class GameController;

class References : public engine::Behaviour {
  public:
    // The References of the current scene; empty once its scene is gone.
    static engine::Ref<References> instance;

    engine::Ref<game::GameController> m_GameController;

    // The scene's match controller, or nullptr when there is none.
    static game::GameController* GameController();

  protected:
    void Awake() override;
};

}  // namespace game
