// Every stored number the game reads, fed what a damaged or hand-edited file could hold: each
// screen is first opened on sane settings to learn which keys it reads, then opened again with
// each of those keys at INT_MIN, -1, 0, one past its range and INT_MAX, and again with each
// integer of the save at its extremes. Each visit runs for a while: no crash, no sanitizer
// report, and no text on screen shows a wrapped, negative or non-finite number.

#include <cctype>
#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/StoredKeys.h"
#include "game/core/StoredNumbers.h"
#include "game/match/GameController.h"
#include "game/progress/SaveController.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SecretController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/ScreenFixture.h"

namespace game::test {
namespace {

using Mode = Enums::GameMode;

// What the game itself writes to each key; values outside are damage.
struct KeyRange {
    const char* key;
    int low, high;
};
constexpr int kLastKey = static_cast<int>(engine::Key::kCount) - 1;
constexpr int kLastCharacter = static_cast<int>(Enums::ZorlinName::END) - 1;
const KeyRange kRanges[] = {
    {Prefs::GAMEMODEint, 0, 4},
    {Prefs::KILLGOALint, 0, 3},
    {Prefs::WINGLEONEint, 0, kLastCharacter},
    {Prefs::WINGLETWOint, 0, kLastCharacter},
    {Prefs::STAGEtype, 0, 8},
    {Prefs::PLAYER1isHOOMAN, 0, 1},
    {Prefs::PLAYER2isHOOMAN, 0, 1},
    {Prefs::STAGENUMBER, 1, 9},
    {Prefs::YOUareGAMEOVER, 0, 1},
    {Prefs::WINNERzorlinType, 0, kLastCharacter},
    {Prefs::WINNERisHOOMAN, 0, 1},
    {Prefs::WINGLEONE_KILLSint, 0, 5},
    {Prefs::WINGLETWO_KILLSint, 0, 5},
    {Prefs::BP, 0, 1'000'000},
    {Prefs::DIFFICULTY, 0, 3},
    {Prefs::KILLERFREQ, 0, 2},
    {Prefs::POWERFREQ, 0, 2},
    {Prefs::CONTROLS, 0, 1},
    {Prefs::CONTINUE_COUNT, 0, 9},
    {Prefs::SHOW_ADS, 0, 1},
    {Prefs::MUSIC_VOLUME, 0, 10},
    {Prefs::EFFECTS_VOLUME, 0, 10},
    {Prefs::VOICE_VOLUME, 0, 10},
    {Prefs::FULL_SCREEN, 0, 1},
    {Prefs::REDUCE_FLASHES, 0, 1},
    {Prefs::KEY_ONE_LEFT, 1, kLastKey},
    {Prefs::KEY_ONE_RIGHT, 1, kLastKey},
    {Prefs::KEY_ONE_SPECIAL, 1, kLastKey},
    {Prefs::KEY_TWO_LEFT, 1, kLastKey},
    {Prefs::KEY_TWO_RIGHT, 1, kLastKey},
    {Prefs::KEY_TWO_SPECIAL, 1, kLastKey},
};

const KeyRange* RangeOf(std::string_view key) {
    for (const KeyRange& r : kRanges)
        if (key == r.key)
            return &r;
    return nullptr;
}

// Both ends of the int, -1 and 0, and one past each end of the range.
std::set<int> Extremes(const KeyRange& r) {
    return {INT_MIN, -1, 0, r.low - 1, r.high + 1, INT_MAX};
}

// A match set up as the selection screen leaves it: seat one a person, seat two the computer.
struct BasePref {
    const char* key;
    int value;
};
const BasePref kBase[] = {
    {Prefs::KILLGOALint, 0},    {Prefs::WINGLEONEint, 0},       {Prefs::WINGLETWOint, 3},
    {Prefs::STAGEtype, 0},      {Prefs::PLAYER1isHOOMAN, 1},    {Prefs::PLAYER2isHOOMAN, 0},
    {Prefs::STAGENUMBER, 2},    {Prefs::YOUareGAMEOVER, 0},     {Prefs::WINNERzorlinType, 0},
    {Prefs::WINNERisHOOMAN, 1}, {Prefs::WINGLEONE_KILLSint, 1}, {Prefs::WINGLETWO_KILLSint, 0},
    {Prefs::DIFFICULTY, 1},     {Prefs::KILLERFREQ, 1},         {Prefs::POWERFREQ, 1},
    {Prefs::CONTROLS, 1},       {Prefs::CONTINUE_COUNT, 1},
};

struct SceneCase {
    const char* name;
    const char* scene;
    Mode mode;
};

const SceneCase kScenes[] = {
    {"MainMenu", SceneNames::MainMenu, Mode::ARCADE},
    {"Settings", SceneNames::Settings, Mode::ARCADE},
    {"ZorlinSelectArcade", SceneNames::ZorlinSelect, Mode::ARCADE},
    {"ZorlinSelectHeadToHead", SceneNames::ZorlinSelect, Mode::HEAD_TO_HEAD},
    {"StageNumber", SceneNames::StageNumber, Mode::ARCADE},
    {"BattleArcade", SceneNames::Battle, Mode::ARCADE},
    {"BattleHeadToHead", SceneNames::Battle, Mode::HEAD_TO_HEAD},
    {"BattleSurvival", SceneNames::Battle, Mode::SURVIVAL},
    {"BattleCoop", SceneNames::Battle, Mode::HOLD_HANDS},
    {"BattleTraining", SceneNames::Battle, Mode::TRAIN_YOUR_ZORLIN},
    {"BattleResultArcade", SceneNames::BattleResult, Mode::ARCADE},
    {"BattleResultHeadToHead", SceneNames::BattleResult, Mode::HEAD_TO_HEAD},
    {"BattleResultSurvival", SceneNames::BattleResult, Mode::SURVIVAL},
    {"BattleResultCoop", SceneNames::BattleResult, Mode::HOLD_HANDS},
    {"Ending", SceneNames::Ending, Mode::ARCADE},
    {"Secret", SceneNames::Secret, Mode::ARCADE},
    {"Profiles", SceneNames::Profiles, Mode::ARCADE},
    {"Tutorial", SceneNames::Tutorial, Mode::ARCADE},
    {"Tips", SceneNames::Tips, Mode::ARCADE},
    {"Credits", SceneNames::Credits, Mode::ARCADE},
    {"Loading", SceneNames::Loading, Mode::ARCADE},
};

// The integers of the save; the enumerations in it are checked by the save reader's own tests.
struct SaveField {
    const char* name;
    int32_t Save::*field;
};
const SaveField kSaveFields[] = {
    {"BP", &Save::BP},
    {"SurvivalHighScore", &Save::SurvivalHighScore},
    {"CoopHighScore", &Save::CoopHighScore},
    {"TotalMatches", &Save::TotalMatches},
    {"continueCount", &Save::continueCount},
};

// A token of a text that no screen should show: a negative number (a damaged value shown as it
// is, or wrapped arithmetic), or NaN or infinity. Huge saved numbers may show as they are.
std::string InsaneNumber(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        const bool negative =
            start > 0 && text[start - 1] == '-' &&
            (start == 1 || !std::isalnum(static_cast<unsigned char>(text[start - 2])));
        if (negative)
            return text.substr(start - 1, i - start + 1);
    }
    // Words as printf writes NaN and infinity ("nan", "-inf"), not inside words ("nanaman").
    for (size_t i = 0; i < text.size();) {
        if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::string word;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
        if (word == "nan" || word == "inf" || word == "infinity")
            return word;
    }
    return {};
}

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenVisits : public ScreenFixture {
  protected:
    // Opens the screen on the base settings (with `key` at `value`, if given) and runs it.
    void Visit(const SceneCase& c, const std::string& key = {}, int value = 0) {
        engine::Settings::DeleteAll();
        for (const BasePref& p : kBase)
            Pref(p.key, p.value);
        Pref(Prefs::GAMEMODEint, static_cast<int>(c.mode));
        if (!key.empty())
            engine::Settings::SetInt(key, value);
        GameController::gameMode = c.mode;
        // The points a survival or co-op match leaves for its kills, which the result screen's
        // bonus line is reckoned against.
        if (c.mode == Mode::SURVIVAL || c.mode == Mode::HOLD_HANDS)
            SecretController::AddBP = (c.mode == Mode::SURVIVAL ? 50 : 25) *
                                      StoredCount(Stored(Prefs::WINGLEONE_KILLSint));
        TutorialManager::isTutorial = false;
        engine::Time::SetTimeScale(1.0);
        Open(c.scene);
        RunFor(kSeconds);
        ExpectSaneTexts();
    }

    // The stored keys a visit reads.
    std::set<std::string, std::less<>> KeysRead(const SceneCase& c) {
        std::set<std::string, std::less<>> read;
        engine::Settings::SetReadObserver([&read](std::string_view k) { read.emplace(k); });
        Visit(c);
        engine::Settings::SetReadObserver({});
        return read;
    }

    void ExpectSaneTexts() {
        for (engine::Text* t : engine.scene().FindObjectsOfType<engine::Text>()) {
            const std::string bad = InsaneNumber(t->text);
            EXPECT_TRUE(bad.empty()) << engine.sceneName() << " shows '" << bad << "' in '"
                                     << t->gameObject().name << "': " << t->text;
        }
    }

    static constexpr double kSeconds = 1.5;
};

class StoredNumberSweep : public ScreenVisits, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(StoredNumberSweep, EveryKeyTheScreenReadsSurvivesExtremeValues) {
    for (const std::string& key : KeysRead(GetParam())) {
        const KeyRange* range = RangeOf(key);
        ASSERT_NE(range, nullptr) << key << " is read but has no range to sweep";
        for (int value : Extremes(*range)) {
            SCOPED_TRACE(key + "=" + std::to_string(value));
            Visit(GetParam(), key, value);
            if (HasFatalFailure())
                return;
        }
    }
}

// Each saved integer in turn, with one character's stars at the same value; the save is written
// and loaded as a launch would.
TEST_P(StoredNumberSweep, EverySavedNumberSurvivesExtremeValues) {
    for (const SaveField& f : kSaveFields) {
        for (int32_t value : {INT_MIN, -1, INT_MAX}) {
            SCOPED_TRACE(std::string(f.name) + "=" + std::to_string(value));
            Save save = SaveController::BuildSave();
            save.*f.field = value;
            save.Stars[Enums::ZorlinName::ZEPH] = value;
            ASSERT_EQ(SaveFile::Write(save), "");
            SaveController::LoadGame();
            Visit(GetParam());
            if (HasFatalFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StoredNumberSweep, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// The registry holds exactly the keys the screens read, and each has a range above: a key the
// game starts reading is swept (or fails here), and a key it stops reading leaves the list.
TEST_F(ScreenVisits, TheRegistryIsEveryKeyTheScreensRead) {
    std::set<std::string, std::less<>> read;
    for (const SceneCase& c : kScenes)
        read.merge(KeysRead(c));
    const std::set<std::string, std::less<>> registered(kStoredKeys.begin(), kStoredKeys.end());
    for (const std::string& key : read)
        EXPECT_TRUE(registered.contains(key)) << key << " is read but not in kStoredKeys";
    for (const std::string& key : registered) {
        EXPECT_TRUE(read.contains(key)) << key << " is in kStoredKeys but no screen read it";
        EXPECT_NE(RangeOf(key), nullptr) << key << " has no range to sweep";
    }
}

}  // namespace
}  // namespace game::test
