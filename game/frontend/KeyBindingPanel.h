#pragma once

// The settings screen's match keys: a panel with each seat's left, right and special key. Pressing
// one waits for the new key (a key another action holds is swapped with it); Escape, a pad's B
// or the cancel button leaves the binding as it was. Keys are stored at once.

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/KeyBindings.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class KeyBindingPanel final : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Panel;         // the keys, over the settings screen
    engine::Ref<engine::GameObject> CapturePanel;  // "press the new key", over the keys
    engine::Ref<engine::Text> CaptureText;
    // Per seat and action, the button that rebinds it (its label shows the bound key).
    std::array<std::array<engine::Ref<engine::Button>, KeyBindings::kActions>, KeyBindings::kSeats>
        KeyButtons;

    void Open();
    void Close();
    // Waits for the key of the action, from the next frame on.
    void StartRebind(int seat, SeatAction action);
    void CancelRebind();
    // Binds the waited-for action to `key`; a key that cannot be bound is refused and the wait
    // goes on.
    void Take(engine::Key key);
    bool isCapturing() const { return seat_ != 0; }

    static std::string ActionName(SeatAction action);

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowKeys();
    void EndCapture();

    int seat_ = 0;  // the seat waited for; 0 when not waiting
    SeatAction action_ = SeatAction::kLeft;
    uint64_t startedFrame_ = 0;
};

}  // namespace game
