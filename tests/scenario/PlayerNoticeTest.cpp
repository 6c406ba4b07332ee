// What the player is told about their files: each notice (a save restored from its backup, a
// damaged save set aside, a damaged or unreadable settings file) shows once on the main menu as
// a panel the player dismisses by touch, mouse, keyboard or pad.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SetAside.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneNames.h"
#include "game/frontend/NoticePanel.h"
#include "game/progress/LocalData.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveCodec.h"
#include "game/progress/SaveController.h"
#include "game/progress/SaveFile.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

using engine::Key;

// Puts missing or damaged files into the data folder, starts a run, opens the main menu and checks
// the notice panel that follows. The files must be written before the run's singletons take their
// first frame, because the save is loaded then. What there is to tell waits in
// LocalData::pendingNotice until the main menu opens, and dismissing the panel empties it. SetUp
// fixes the time stamp used in the names of files set aside, so the expected names can be written
// out in full, and TearDown removes it again.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A new game's save, as bytes, leaving the statics as they were.
std::string NewGameBytes() {
    SaveController::GetEmptySlots();
    SaveController::LockStuffOnStart();
    const std::vector<uint8_t> bytes = SaveCodec::Encode(SaveController::BuildSave());
    // The bytes are already copied out. Clearing the statics makes the launch take its progress
    // from disk and not from what was left in memory.
    ResetAllStatics();
    return {bytes.begin(), bytes.end()};
}

enum class Trouble { kBackupOnly, kDamagedSave, kDamagedSettings };
enum class Dismissal { kTouch, kReturn, kEscape, kPadA, kPadB };

struct NoticeCase {
    Trouble trouble;
    Dismissal dismissal;
    // Rows with the same trouble look for different parts of the same notice, so together they
    // cover more of its text.
    const char* says;  // a fragment of the notice
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.says << " / dismissal " << static_cast<int>(c.dismissal);
}

class PlayerNotice : public FrontEndFixture, public ::testing::WithParamInterface<NoticeCase> {
  protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        engine::SetAside::SetStampForTests([] { return std::string("20240102-030405"); });
    }
    void TearDown() override {
        engine::SetAside::SetStampForTests({});
        FrontEndFixture::TearDown();
    }
    // Puts the trouble on disk, then starts the run as a launch does: the save controller loads
    // on the first frame.
    void Launch(Trouble trouble) {
        const std::string folder = engine::DataFolder::Path();
        switch (trouble) {
            case Trouble::kBackupOnly:
                // With no main save beside it, the load has to fall back on the backup.
                WriteFile(SaveFile::BackupPath(), NewGameBytes());
                break;
            case Trouble::kDamagedSave:
                // There is no backup either, so nothing can be restored and a new game begins.
                WriteFile(SaveFile::MainPath(), "not a save at all");
                break;
            case Trouble::kDamagedSettings:
                // A sound save goes with the bad settings, so that the notice about the settings
                // is the only one.
                WriteFile(SaveFile::MainPath(), NewGameBytes());
                WriteFile(folder + "/settings.txt", "Difficulty=2\n\x01\x02 junk\n");
                // The settings are already open by now, so the file just written is not seen until
                // they are read again.
                engine::Settings::Reopen();
                break;
        }
        CreateRunSingletons(engine, 3);
        Step();
        TutorialManager::isTutorial = false;
    }
    void Dismiss(Dismissal how) {
        switch (how) {
            case Dismissal::kTouch:
                Click("NoticeOkButton");
                break;
            case Dismissal::kReturn:
                KeyPress(Key::kReturn);
                break;
            case Dismissal::kEscape:
                KeyPress(Key::kEscape);
                break;
            case Dismissal::kPadA:
                Pad(0);
                break;
            case Dismissal::kPadB:
                Pad(1);
                break;
        }
    }
    // Gives an empty name both when nothing has the focus and when there is no UI system, so a
    // comparison with a button's name simply fails.
    std::string Focused() {
        auto* ui = engine.GetService<engine::UiSystem>();
        engine::Selectable* s = ui ? ui->Focused(engine) : nullptr;
        return s ? s->gameObject().name : "";
    }
};

TEST_P(PlayerNotice, ShowsOnceOnTheMainMenuUntilDismissed) {
    const NoticeCase& c = GetParam();
    Launch(c.trouble);
    // Done before the menu opens, because this row expects the panel to name the copy that was set
    // aside.
    if (c.trouble == Trouble::kDamagedSettings)
        engine::Settings::SetInt("Difficulty", 1);  // the first rewrite sets the original aside
    Open(SceneNames::MainMenu);
    Step();
    ASSERT_TRUE(Shown("NoticePanel"));
    EXPECT_NE(TextOf("NoticeText").find(c.says), std::string::npos) << TextOf("NoticeText");
    EXPECT_EQ(Focused(), "NoticeOkButton") << "the menu's buttons are out of reach under it";

    Dismiss(c.dismissal);
    EXPECT_FALSE(Shown("NoticePanel"));
    Step();
    EXPECT_EQ(engine.sceneName(), SceneNames::MainMenu) << "dismissing presses nothing underneath";
    // The focus must come back to the menu's own buttons, or a player with keyboard or pad would
    // be stuck after dismissing the panel.
    EXPECT_EQ(Focused(), "ArcadeButton");

    Open(SceneNames::MainMenu);
    // A few frames, so that a panel opening late would still be caught.
    Step(3);
    EXPECT_FALSE(Shown("NoticePanel")) << "each notice shows once";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerNotice,
    ::testing::Values(
        NoticeCase{Trouble::kBackupOnly, Dismissal::kTouch, "Your saved progress was missing"},
        NoticeCase{Trouble::kBackupOnly, Dismissal::kPadA, "went back to the copy it kept"},
        NoticeCase{Trouble::kDamagedSave, Dismissal::kReturn,
                   "kept as WingaruDisk.save.damaged-20240102-030405"},
        NoticeCase{Trouble::kDamagedSave, Dismissal::kPadB, "a new game has started"},
        NoticeCase{Trouble::kDamagedSettings, Dismissal::kEscape,
                   "saved as settings.txt.damaged-20240102-030405"}));

TEST_F(PlayerNotice, SeveralNoticesShareOnePanelAndALaterOneShowsOnTheNextVisit) {
    Launch(Trouble::kDamagedSave);
    // Written after the launch but before the menu opens, so that both notices are waiting when
    // the panel is built and have to share it.
    WriteFile(engine::DataFolder::Path() + "/settings.txt", "\x7f\x7f\n");
    engine::Settings::Reopen();
    Open(SceneNames::MainMenu);
    const std::string text = TextOf("NoticeText");
    EXPECT_NE(text.find("Your saved progress could not be read"), std::string::npos) << text;
    EXPECT_NE(text.find("Your settings file was damaged"), std::string::npos) << text;
    ASSERT_TRUE(Press("NoticeOkButton"));
    EXPECT_TRUE(LocalData::pendingNotice.empty());

    // Raised while the main menu is already open. The detour through the settings screen is needed
    // because the notice is picked up when the main menu opens.
    SaveController::TellPlayer(SaveController::kSaveFailedNotice);
    Open(SceneNames::Settings);
    Open(SceneNames::MainMenu);
    EXPECT_TRUE(Shown("NoticePanel"));
    // An exact match, not a search: the two dismissed notices must not come back along with the
    // new one.
    EXPECT_EQ(TextOf("NoticeText"), SaveController::kSaveFailedNotice);
}

TEST_F(PlayerNotice, AnOrdinaryLaunchShowsNoPanel) {
    // A good save with no backup beside it; a missing backup alone is no reason for a notice.
    WriteFile(SaveFile::MainPath(), NewGameBytes());
    CreateRunSingletons(engine, 3);
    Step();
    Open(SceneNames::MainMenu);
    Step(3);
    EXPECT_FALSE(Shown("NoticePanel"));
    EXPECT_EQ(Focused(), "ArcadeButton");
}

}  // namespace
}  // namespace game::test
