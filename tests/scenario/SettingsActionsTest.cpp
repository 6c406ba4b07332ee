// The settings screen's panels: rebinding the match keys (press the new key, a key in use is
// swapped, Escape cancels) and resetting the progress (asked first; both files go and a new
// game starts, in memory and on disk).

#include <filesystem>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/KeyBindings.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/frontend/SettingsController.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"
#include "game/progress/SaveFile.h"
#include "tests/scenario/LiveObjects.h"
#include "tests/scenario/ScreenFixture.h"

namespace game::test {
namespace {

using engine::Key;
using Z = Enums::ZorlinName;

class SettingsActions : public ScreenFixture {
  protected:
    std::string Focused() {
        auto* ui = engine.GetService<engine::UiSystem>();
        engine::Selectable* s = ui ? ui->Focused(engine) : nullptr;
        return s ? s->gameObject().name : "";
    }
    std::string TextOf(const char* name) {
        engine::GameObject* o = FindLive(engine, name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool Shown(const char* name) {
        engine::GameObject* o = FindLive(engine, name);
        return o && o->activeInHierarchy();
    }
    std::string Label(const char* button) {
        engine::GameObject* o = FindLive(engine, button);
        if (!o)
            return "<none>";
        for (engine::GameObject* child : o->children())
            if (auto* t = child->GetComponent<engine::Text>())
                return t->text;
        return "<no label>";
    }
    void Focus(const char* button) {
        auto* ui = engine.GetService<engine::UiSystem>();
        engine::GameObject* o = FindLive(engine, button);
        ASSERT_TRUE(ui && o);
        ui->focusCursor().Focus(o->GetComponent<engine::Selectable>());
    }
    // Presses a shown button by name, as a click would.
    void Press(const char* name) {
        engine::GameObject* o = FindLive(engine, name);
        ASSERT_TRUE(o && o->activeInHierarchy()) << name;
        engine::UiSystem::Click(o);
        Step();
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

TEST_F(SettingsActions, ANewKeyIsTakenAndAKeyInUseIsSwapped) {
    Open(SceneNames::Settings);
    Press("KeysButton");
    ASSERT_TRUE(Shown("KeysPanel"));
    EXPECT_EQ(Label("Key1LEFT"), "A");
    EXPECT_EQ(Label("Key2SPECIAL"), "K");

    // Return on the focused key starts the wait; that Return is not the new key.
    Focus("Key1LEFT");
    Tap(Key::kReturn);
    ASSERT_TRUE(Shown("CapturePanel"));
    EXPECT_NE(TextOf("CaptureText").find("LEFT key for PLAYER 1"), std::string::npos);
    EXPECT_EQ(KeyBindings::Get(1, SeatAction::kLeft), Key::kA);
    Tap(Key::kRight);  // arrows steer nothing while the wait is on: the arrow is the key
    EXPECT_FALSE(Shown("CapturePanel"));
    EXPECT_EQ(Label("Key1LEFT"), "RIGHT");
    EXPECT_EQ(Stored(Prefs::KEY_ONE_LEFT), static_cast<int>(Key::kRight));
    EXPECT_EQ(Focused(), "Key1LEFT") << "the focus comes back to the key just set";

    // Seat two's left key (J) for seat one's special: seat two's left takes Space.
    Press("Key1SPECIAL");
    Tap(Key::kJ);
    EXPECT_EQ(Label("Key1SPECIAL"), "J");
    EXPECT_EQ(Label("Key2LEFT"), "SPACE");
    EXPECT_EQ(KeyBindings::Get(2, SeatAction::kLeft), Key::kSpace);
}

TEST_F(SettingsActions, EscapePadBAndCancelLeaveTheKeyAsItWas) {
    Open(SceneNames::Settings);
    Press("KeysButton");
    Press("Key2RIGHT");
    Tap(Key::kF12);  // keys that cannot be bound are not taken; the wait goes on
    EXPECT_TRUE(Shown("CapturePanel"));
    Tap(Key::kEscape);
    EXPECT_FALSE(Shown("CapturePanel"));
    EXPECT_TRUE(Shown("KeysPanel")) << "Escape ends the wait, not the panel";
    EXPECT_EQ(Scene(), SceneNames::Settings);

    Press("Key2RIGHT");
    engine.input().PressJoystickButton(1);
    Step(2);
    engine.input().ReleaseJoystickButton(1);
    Press("Key2RIGHT");
    Press("CaptureCancelButton");
    EXPECT_FALSE(Shown("CapturePanel"));
    EXPECT_EQ(Label("Key2RIGHT"), "L");
    EXPECT_FALSE(engine::Settings::HasKey(Prefs::KEY_TWO_RIGHT));

    Tap(Key::kEscape);  // now Escape is the panel's way back
    EXPECT_FALSE(Shown("KeysPanel"));
    EXPECT_EQ(Scene(), SceneNames::Settings);
}

TEST_F(SettingsActions, ResetProgressAsksThenDeletesBothFilesAndStartsANewGame) {
    // Progress worth keeping, saved twice so that the backup exists.
    LocalData::BP = 123456;
    LocalData::ZorlinStars[Z::ZEPH] = 3;
    LocalData::TotalMatches = 40;
    std::erase(LocalData::lockedZorlins, Z::PELLA);
    SaveController::SaveGame();
    LocalData::BP += 1;
    SaveController::SaveGame();
    Pref(Prefs::STAGENUMBER, 5);
    ASSERT_TRUE(Exists(SaveFile::BackupPath()));

    Open(SceneNames::Settings);
    Press("ResetButton");
    ASSERT_TRUE(Shown("ResetPanel"));
    EXPECT_EQ(Focused(), "ResetCancelButton") << "keeping is the default";
    Tap(Key::kEscape);
    EXPECT_FALSE(Shown("ResetPanel"));
    EXPECT_EQ(Scene(), SceneNames::Settings) << "Escape answers the question, not the screen";
    EXPECT_EQ(LocalData::BP, 123457);
    EXPECT_TRUE(Exists(SaveFile::BackupPath()));

    Press("ResetButton");
    Press("ResetConfirmButton");
    EXPECT_TRUE(Shown("ResetDonePanel"));
    EXPECT_EQ(TextOf("ResetStatusText"), SettingsController::kResetDone);
    EXPECT_FALSE(Exists(SaveFile::BackupPath())) << "no copy is left to bring it back";
    EXPECT_EQ(LocalData::BP, 9001);
    EXPECT_TRUE(LocalData::ZorlinStars.empty());
    EXPECT_EQ(LocalData::TotalMatches, 0);
    EXPECT_EQ(Stored(Prefs::STAGENUMBER), 1) << "the arcade run starts afresh";
    EXPECT_EQ(LocalData::forSale.size(), 3u);
    const Save disk = OnDisk();
    EXPECT_EQ(disk.BP, 9001);
    EXPECT_TRUE(disk.Stars.empty());
    EXPECT_EQ(disk.locked.size(), LocalData::lockedZorlins.size());

    // The next launch loads the new game.
    ResetAllStatics();
    const SaveFile::LoadResult next = SaveFile::Load();
    EXPECT_EQ(next.kind, SaveFile::LoadResult::Kind::Loaded);
    ASSERT_TRUE(next.save);
    EXPECT_EQ(next.save->BP, 9001);

    Tap(Key::kReturn);
    EXPECT_FALSE(Shown("ResetDonePanel"));
}

}  // namespace
}  // namespace game::test
