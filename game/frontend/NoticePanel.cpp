#include "game/frontend/NoticePanel.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/StaticState.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"

namespace game {
namespace {

// The settings store keeps its notice for the whole run (it changes once the damaged file has
// been set aside); what was shown of it is remembered here.
std::string& ShownSettingsNotice() {
    static std::string shown;
    return shown;
}

[[maybe_unused]] const bool kNoticePanelRegistered =
    RegisterStaticReset([] { ShownSettingsNotice().clear(); });

void Append(std::string& to, const std::string& paragraph) {
    if (!paragraph.empty())
        to += (to.empty() ? "" : "\n\n") + paragraph;
}

}  // namespace

std::string NoticePanel::TakePending() {
    std::string text;
    Append(text, LocalData::pendingNotice);
    LocalData::pendingNotice.clear();
    const std::string& settings = engine::Settings::Store().notice();
    if (settings != ShownSettingsNotice()) {
        Append(text, settings);
        ShownSettingsNotice() = settings;
    }
    return text;
}

void NoticePanel::Start() {
    if (Panel)
        Panel->SetActive(false);
    ShowPending();
}

void NoticePanel::Update() {
    if (!isShown())
        ShowPending();
}

void NoticePanel::ShowPending() {
    const std::string text = TakePending();
    if (text.empty() || !Panel)
        return;
    if (Message)
        Message->text = text;
    Panel->SetActive(true);
}

void NoticePanel::Dismiss() {
    sound::PlaySFX("SFX_TOGGLE");
    if (Panel)
        Panel->SetActive(false);
}

bool NoticePanel::isShown() const {
    return Panel && Panel->activeSelf();
}

}  // namespace game
