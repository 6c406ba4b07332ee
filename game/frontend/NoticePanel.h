#pragma once

// The panel that tells the player what happened to their files (a damaged save set aside, a
// backup restored, a settings file that cannot be read): each notice once, on the first screen
// that has this panel, until the player dismisses it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class NoticePanel final : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Panel;  // hidden while there is nothing to tell
    engine::Ref<engine::Text> Message;

    // Every notice not shown yet, one paragraph each, and marks them shown: the save's
    // (LocalData::pendingNotice, then cleared) and the settings file's.
    static std::string TakePending();

    // Hides the panel; the notices it showed are not shown again.
    void Dismiss();
    bool isShown() const;

  protected:
    void Start() override;
    // Notices that arrive while the screen is open show as well.
    void Update() override;

  private:
    void ShowPending();
};

}  // namespace game
