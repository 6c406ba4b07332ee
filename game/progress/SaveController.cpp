/*
 * Keeps the player's progress in LocalData in step with the save file and fills the shop's offers.
 * The first Start of a run builds the empty slots, loads or creates the progress, shuffles the
 * locked characters and picks what is for sale; once toSave is set, a later Start only saves.
 * Loading and saving copy between LocalData, which is shared static state, and a Save record that
 * SaveFile reads and writes. Problems the player should know about collect in one pending notice.
 */
#include "game/progress/SaveController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Settings.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/core/ZorlinRules.h"
#include "game/progress/ListExtensions.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveFile.h"

namespace game {

using Z = Enums::ZorlinName;

engine::Ref<SaveController> SaveController::instance;

namespace {

// The variable exists only so that its initialiser runs and registers the reset, which drops the
// reference to the instance.
[[maybe_unused]] const bool kSaveControllerRegistered =
    RegisterStaticReset([] { SaveController::instance.reset(); });

// Cuts everything up to the last slash, so notices show a short name; a path without one is
// returned whole.
std::string FileName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Both sentences begin with a space because they are appended to a finished one. Two names are
// joined as "a and b", and with nothing set aside the result is empty.
std::string KeptAs(const SaveFile::LoadResult& r) {
    if (r.damagedLeftInPlace)
        return " The unreadable file was left where it is and will not be overwritten.";
    std::string names;
    for (size_t i = 0; i < r.setAside.size(); ++i)
        names += (i == 0 ? "" : " and ") + FileName(r.setAside[i]);
    return names.empty() ? "" : " The unreadable file was kept as " + names + ".";
}

// The saved numbers are balances and counts that play never takes below 0; a damaged file's
// negative value reads as 0 (with a line in the log) instead of showing on the screens.
int32_t SavedCount(const char* name, int32_t value) {
    if (value >= 0)
        return value;
    engine::Log::Warning(std::string("Save file: ") + name + " " + std::to_string(value) +
                         " read as 0");
    return 0;
}

// Takes the record by rvalue and empties its containers, so the caller must not use them
// afterwards.
void ApplyToLocalData(Save&& save) {
    // The containers read from the file become LocalData's own.
    LocalData::lockedZorlins = std::move(save.locked);
    LocalData::lockedStage = std::move(save.lockedStage);
    LocalData::BP = SavedCount("BP", save.BP);
    LocalData::SurvivalHighScore = SavedCount("SurvivalHighScore", save.SurvivalHighScore);
    LocalData::CoopHighScore = SavedCount("CoopHighScore", save.CoopHighScore);
    LocalData::TotalMatches = SavedCount("TotalMatches", save.TotalMatches);
    LocalData::isUpdated0001 = save.isUpdated0001;
    // Corrected in place before the map is moved out on the next line.
    for (auto& [zorlin, stars] : save.Stars)
        stars = SavedCount("Stars", stars);
    LocalData::ZorlinStars = std::move(save.Stars);
    LocalData::arcadeEnemies = std::move(save.arcadeEnemies);
    LocalData::arcadeLastPick = save.arcadeLastPick;
    LocalData::continueCount = SavedCount("continueCount", save.continueCount);
}

// A character's enum number doubles as its price tier: at shop level 22, only those numbered 22 or
// lower can be offered. Padding and placeholder entries never qualify.
bool IsAcceptableOffer(Z candidate, int32_t shopLevel) {
    if (candidate == Z::PADDING1 || candidate == Z::PADDING2 || candidate == Z::PADDING3)
        return false;
    return !IsPlaceholderZorlin(candidate) && static_cast<int32_t>(candidate) <= shopLevel;
}

// Locks first and saves second, so the file holds the starting state. The locked lists are
// appended to, so they should be empty when this is called.
void NewGame() {
    SaveController::LockStuffOnStart();
    engine::Log::Info("Create New Game!");
    SaveController::SaveGame();
}

}  // namespace

// Adds a message only if the waiting text does not contain it already, so repeated failed saves
// leave one line, not many. Skipped repeats are not logged either.
void SaveController::TellPlayer(const std::string& message) {
    std::string& notice = LocalData::pendingNotice;
    if (notice.find(message) != std::string::npos)
        return;
    notice += (notice.empty() ? "" : "\n") + message;
    engine::Log::Warning("Notice for the player: " + message);
}

Save SaveController::BuildSave() {
    Save s;
    s.locked = LocalData::lockedZorlins;
    s.lockedStage = LocalData::lockedStage;
    s.BP = LocalData::BP;
    s.SurvivalHighScore = LocalData::SurvivalHighScore;
    s.CoopHighScore = LocalData::CoopHighScore;
    s.TotalMatches = LocalData::TotalMatches;
    // Written as true whatever was loaded, so LocalData's own flag does not reach the file.
    s.isUpdated0001 = true;
    s.Stars = LocalData::ZorlinStars;
    s.arcadeEnemies = LocalData::arcadeEnemies;
    s.arcadeLastPick = LocalData::arcadeLastPick;
    s.continueCount = LocalData::continueCount;
    return s;
}

// A failure is logged and shown to the player but not returned, so callers carry on with the
// progress in memory.
void SaveController::SaveGame() {
    const std::string error = SaveFile::Write(BuildSave());
    if (!error.empty()) {
        engine::Log::Error("Could not save the game: " + error);
        TellPlayer(kSaveFailedNotice);
        return;
    }
    engine::Log::Info("Saved Game!");
}

// Every outcome leaves LocalData filled and sets toSave. The messages from the file layer are
// logged first, before any branch can save again.
void SaveController::LoadGame() {
    SaveFile::LoadResult r = SaveFile::Load();
    for (const auto& problem : r.problems)
        engine::Log::Error("Save file unreadable: " + problem);
    for (const auto& aside : r.setAside)
        engine::Log::Warning("Kept the unreadable save as " + aside);
    for (const auto& line : r.dropped)
        engine::Log::Warning("Save file: " + line);

    switch (r.kind) {
        case SaveFile::LoadResult::Kind::Loaded:
        case SaveFile::LoadResult::Kind::Restored: {
            const bool restored = r.kind == SaveFile::LoadResult::Kind::Restored;
            ApplyToLocalData(std::move(*r.save));
            engine::Log::Info(std::string("isUpdated0001: ") +
                              (LocalData::isUpdated0001 ? "true" : "false"));
            engine::Log::Info("Loaded Game!");
            if (restored) {
                // If nothing was set aside and nothing damaged was left in place, there was no
                // main file to read, so the notice says missing rather than unreadable.
                TellPlayer(std::string(r.setAside.empty() && !r.damagedLeftInPlace
                                           ? "Your saved progress was missing"
                                           : "Your saved progress could not be read") +
                           ", so the game went back to the copy it kept of your save before "
                           "that." +
                           KeptAs(r));
                SaveGame();  // the restored progress becomes the save again
            }
            break;
        }
        // The only outcome that opens the tutorial; a new game after an unreadable save does not.
        case SaveFile::LoadResult::Kind::NoSave:
            NewGame();
            if (auto* engine = engine::Engine::CurrentOrNull())
                engine->LoadScene(SceneNames::Tutorial);
            break;
        case SaveFile::LoadResult::Kind::Locked:
            // Played on a new game in memory only: the save on disk is intact and stays as it is.
            TellPlayer("Your saved progress (" + FileName(SaveFile::MainPath()) +
                       ") is there but cannot be opened, so it was left untouched and this run "
                       "will not save over it. Make the file readable again and restart the game "
                       "to get your progress back.");
            SaveController::LockStuffOnStart();
            engine::Log::Info("Create New Game!");
            break;
        case SaveFile::LoadResult::Kind::Unreadable:
            TellPlayer(
                "Your saved progress could not be read and no earlier copy was usable, "
                "so a new game has started." +
                KeptAs(r));
            NewGame();
            break;
    }
    // From here on, Start takes its short path and saves instead of loading over the progress in
    // memory.
    LocalData::toSave = true;
}

// A failed delete does not stop the reset: memory is cleared and a new save attempted all the
// same, and the error is returned for the caller. The lists must be emptied before NewGame, which
// appends to them.
std::string SaveController::ResetProgress() {
    const std::string error = SaveFile::Remove();
    if (!error.empty())
        engine::Log::Error("Could not delete the save for a reset: " + error);
    // Back to the launch values of the saved fields; the empty slots stay, they are per launch.
    LocalData::lockedZorlins.clear();
    LocalData::lockedStage.clear();
    LocalData::ZorlinStars.clear();
    LocalData::arcadeEnemies.clear();
    LocalData::arcadeLastPick = Z::ZEPH;
    LocalData::TotalMatches = 0;
    LocalData::continueCount = 0;
    LocalData::isUpdated0001 = false;
    LocalData::isContinue = false;
    engine::Settings::SetInt(Prefs::STAGENUMBER, 1);
    engine::Settings::SetInt(Prefs::CONTINUE_COUNT, 0);
    engine::Settings::SetInt(Prefs::YOUareGAMEOVER, 0);
    engine::Log::Info("Progress reset by the player");
    // Also sets BP and both high scores, which is why they are not reset above.
    NewGame();
    LocalData::forSale.clear();
    ListExtensions::Shuffle(LocalData::lockedZorlins);
    BuildForSale(ShopLevel());
    return error;
}

// Locks 17 named characters plus every empty slot, so GetEmptySlots must have run. With its 20
// slots, a new game starts with 37 locked entries.
void SaveController::LockStuffOnStart() {
    for (Z z :
         {Z::PELLA, Z::SOLWICK, Z::TOMLO, Z::VORLA, Z::CORVEN, Z::NESSARA, Z::SEVRIN, Z::ORREK,
          Z::WUFFO, Z::DAVO, Z::OSKO, Z::MOREL, Z::GRANDEL, Z::DARK_G, Z::AZO, Z::GORMO, Z::ZUBI})
        LocalData::lockedZorlins.push_back(z);
    for (Z z : LocalData::emptySlotZorlins)
        LocalData::lockedZorlins.push_back(z);
    LocalData::lockedStage.push_back(Enums::Stage::INNER_SPACE);
    LocalData::BP = 9001;
    LocalData::CoopHighScore = 0;
    LocalData::SurvivalHighScore = 0;
}

// Appends without clearing, so a second call would double the slots and, with them, their share in
// ShopLevel.
void SaveController::GetEmptySlots() {
    for (Z z :
         {Z::T109, Z::T110, Z::T111, Z::T112, Z::T113, Z::T114, Z::T115, Z::T207, Z::T208, Z::T209,
          Z::T210, Z::T211, Z::T212, Z::T213, Z::T214, Z::T215, Z::T309, Z::T310, Z::T404, Z::T405})
        LocalData::emptySlotZorlins.push_back(z);
}

// A new game with no stars or matches gives 84 + 20 slots - 37 locked = 67, and 67 / 3 = 22. Each
// unlocked character raises the sum by one, as the locked count is subtracted.
int32_t SaveController::ShopLevel() {
    // 64-bit sums, so a save with absurd numbers cannot overflow.
    int64_t stars = 0;
    // Each character in the map adds one on top of its stars: entries with 2 and 0 stars give 3 +
    // 1 = 4.
    for (const auto& [zorlin, count] : LocalData::ZorlinStars)
        stars += static_cast<int64_t>(count) + 1;
    const int64_t slots = static_cast<int64_t>(LocalData::emptySlotZorlins.size());
    const int64_t locked = static_cast<int64_t>(LocalData::lockedZorlins.size());
    const int64_t numerator = 84 + stars + LocalData::SurvivalHighScore +
                              LocalData::CoopHighScore / 3 + LocalData::TotalMatches / 100 + slots -
                              locked;
    // Clamped so that the cast to 32 bits at the end cannot change the value.
    const int64_t level = std::clamp<int64_t>(numerator / 3, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
    engine::Log::Info("Shop level " + std::to_string(level) + " = (84 + stars " +
                      std::to_string(stars) + " + survival " +
                      std::to_string(LocalData::SurvivalHighScore) + " + co-op " +
                      std::to_string(LocalData::CoopHighScore) + "/3 + matches " +
                      std::to_string(LocalData::TotalMatches) + "/100 + slots " +
                      std::to_string(slots) + " - locked " + std::to_string(locked) + ") / 3");
    return static_cast<int32_t>(level);
}

// Appends to forSale, so callers clear it first. They also shuffle the locked list beforehand,
// since the offers are taken from its front.
void SaveController::BuildForSale(int32_t shopLevel) {
    auto& locked = LocalData::lockedZorlins;
    auto& forSale = LocalData::forSale;
    // With six or fewer left, all are offered whatever the shop level: 2 locked entries give 5
    // offers, three of them padding.
    if (locked.size() <= 6) {
        forSale.insert(forSale.end(), locked.begin(), locked.end());
        forSale.insert(forSale.end(), {Z::PADDING1, Z::PADDING2, Z::PADDING3});
        engine::Log::Info("Shop offers all " + std::to_string(locked.size()) +
                          " locked entries, then the padding");
        return;
    }
    // Never goes down while the slot number goes up, so no entry is offered twice. If slot 0
    // passes over entry 0 and takes entry 1, slot 1 starts at entry 2.
    size_t a = 0;  // shared by the three slots
    for (size_t d = 0; d < 3; ++d) {
        for (;;) {
            const size_t i = a + d;
            const Z candidate = locked[i];
            if (IsAcceptableOffer(candidate, shopLevel)) {
                forSale.push_back(candidate);
                engine::Log::Info("Shop slot " + std::to_string(d) + ": " + ToString(candidate) +
                                  " (locked entry " + std::to_string(i) + ")");
                break;
            }
            // Stops moving on at the third entry from the end. That leaves one entry for each slot
            // still to come, so with 7 locked the slots reach at most entries 4, 5 and 6.
            if (locked.size() > i + 3) {
                ++a;
                engine::Log::Info("Shop slot " + std::to_string(d) + " passes over " +
                                  ToString(candidate) + " (locked entry " + std::to_string(i) +
                                  ")");
                continue;
            }
            forSale.push_back(Z::PADDING1);
            engine::Log::Info("Shop slot " + std::to_string(d) + ": sold out (nothing acceptable " +
                              "from locked entry " + std::to_string(i) + " on)");
            break;
        }
    }
}

// The first controller becomes the instance and survives scene changes; a later one marks itself
// and is destroyed.
void SaveController::Awake() {
    if (instance && instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());
    engine::Screen::SetKeepAwake(true);
}

// The mark set in Awake keeps a duplicate from saving or loading should its Start still run.
void SaveController::Start() {
    if (duplicate_)
        return;
    if (LocalData::toSave) {
        SaveGame();
        return;
    }
    // Must come before LoadGame, because a new game locks these slots too.
    GetEmptySlots();
    LoadGame();
    LocalData::forSale.clear();
    // The shuffled order is the one later saves store, as BuildSave copies the list as it stands.
    ListExtensions::Shuffle(LocalData::lockedZorlins);
    BuildForSale(ShopLevel());
}

}  // namespace game
