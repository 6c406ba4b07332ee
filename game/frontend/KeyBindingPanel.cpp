/*
 * Shows the match keys and runs the wait for a new one. A non-zero seat_ is the whole waiting
 * state: StartRebind sets it, Update polls the input while it is set, and EndCapture clears it. A
 * key found by Update goes through Take, which ends the wait only if KeyBindings accepts it.
 * Labels are always reread from KeyBindings, so the panel keeps no copy of the bindings.
 */
#include "game/frontend/KeyBindingPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/match/Sound.h"

namespace game {
namespace {

constexpr int kPadB = 1;

// Finds the label by the child's name, so a button needs a direct child called "Text"; otherwise
// the result is null and ShowKeys skips it.
engine::Text* LabelOf(const engine::Ref<engine::Button>& button) {
    if (!button)
        return nullptr;
    for (engine::GameObject* child : button->gameObject().children())
        if (child->name == "Text")
            return child->GetComponent<engine::Text>();
    return nullptr;
}

}  // namespace

std::string KeyBindingPanel::ActionName(SeatAction action) {
    switch (action) {
        case SeatAction::kLeft:
            return "LEFT";
        case SeatAction::kRight:
            return "RIGHT";
        default:
            return "SPECIAL";
    }
}

void KeyBindingPanel::Start() {
    if (Panel)
        Panel->SetActive(false);
    if (CapturePanel)
        CapturePanel->SetActive(false);
    ShowKeys();
}

void KeyBindingPanel::ShowKeys() {
    // Seats count from 1 but the button array from 0, so seat 2 is found at KeyButtons[1].
    for (int seat = 1; seat <= KeyBindings::kSeats; ++seat)
        for (int a = 0; a < KeyBindings::kActions; ++a)
            if (engine::Text* t =
                    LabelOf(KeyButtons[static_cast<size_t>(seat - 1)][static_cast<size_t>(a)]))
                t->text = KeyBindings::LabelOf(seat, static_cast<SeatAction>(a));
}

void KeyBindingPanel::Open() {
    sound::PlaySFX("SFX_TOGGLE");
    ShowKeys();
    if (Panel)
        Panel->SetActive(true);
}

void KeyBindingPanel::Close() {
    sound::PlaySFX("SFX_TOGGLE");
    // Ends the wait before hiding the panel; otherwise Update would go on listening and could
    // rebind a key with nothing on screen.
    CancelRebind();
    if (Panel)
        Panel->SetActive(false);
}

void KeyBindingPanel::StartRebind(int seat, SeatAction action) {
    // Seat 0 means "not waiting" and other values outside the range would index past the buttons,
    // so both are refused before any state changes.
    if (seat < 1 || seat > KeyBindings::kSeats)
        return;
    sound::PlaySFX("SFX_TOGGLE");
    seat_ = seat;
    action_ = action;
    // The key or click that asked for the wait is not the new key.
    startedFrame_ = engine::Time::frameCount();
    if (CaptureText)
        CaptureText->text = "Press the new " + ActionName(action) + " key for PLAYER " +
                            std::to_string(seat) + ".\nEscape keeps " +
                            KeyBindings::LabelOf(seat, action) + ".";
    if (CapturePanel)
        CapturePanel->SetActive(true);
}

void KeyBindingPanel::CancelRebind() {
    if (isCapturing())
        EndCapture();
}

void KeyBindingPanel::Take(engine::Key key) {
    // A refused key returns before the sound and before EndCapture, which leaves the prompt open
    // for another try.
    if (!isCapturing() || !KeyBindings::Bind(seat_, action_, key))
        return;
    sound::PlaySFX("SFX_READY");
    EndCapture();
}

void KeyBindingPanel::EndCapture() {
    // Copied before seat_ is cleared, because the focus code below still needs them: with seat_
    // already 0 the index would be -1. Call this only while capturing.
    const int seat = seat_;
    const SeatAction action = action_;
    seat_ = 0;
    if (CapturePanel)
        CapturePanel->SetActive(false);
    // All labels are refreshed, not just one, since a swap also changes the key of another action.
    ShowKeys();
    // The focus goes back to the key that was being set.
    auto* ui = engine().GetService<engine::UiSystem>();
    const auto& button = KeyButtons[static_cast<size_t>(seat - 1)][static_cast<size_t>(action)];
    if (ui && button)
        ui->focusCursor().Focus(button.get());
}

void KeyBindingPanel::Update() {
    if (!isCapturing() || engine::Time::frameCount() == startedFrame_)
        return;
    const engine::InputState& in = engine::Input::State();
    // Checked before the key scan, so Escape always cancels, even when another key goes down in
    // the same frame.
    if (in.GetKeyDown(engine::Key::kEscape) || in.GetJoystickButtonDown(kPadB)) {
        sound::PlaySFX("SFX_TOGGLE");
        EndCapture();
        return;
    }
    // If several keys go down in one frame, the lowest key value that can be bound wins.
    for (int k = 1; k < static_cast<int>(engine::Key::kCount); ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (in.GetKeyDown(key) && KeyBindings::CanBind(key)) {
            Take(key);
            return;
        }
    }
}

}  // namespace game
