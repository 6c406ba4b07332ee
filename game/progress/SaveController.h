#pragma once

// Loads the progress at launch (or starts a new game), builds the shop's offer for the run,
// and writes the progress to the save file whenever a screen asks. One lives for the whole
// run; any later copy removes itself.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/progress/Save.h"

namespace game {

class SaveController : public engine::Behaviour {
  public:
    static engine::Ref<SaveController> instance;
    static constexpr const char* SAVEFILE = "/WingaruDisk.save";

    // Writes LocalData's saved fields to the save file and logs "Saved Game!". A failure leaves
    // the previous save intact, is logged and is kept for the player in LocalData.
    static void SaveGame();
    // Reads the save file into LocalData, or creates a new game when there is none (and asks
    // for the tutorial). An unreadable save is set aside, the backup tried, the player told.
    static void LoadGame();
    // The new-game defaults.
    static void LockStuffOnStart();
    // Appends the twenty empty-slot members to LocalData::emptySlotZorlins.
    static void GetEmptySlots();
    // A Save filled from LocalData, flagged as updated.
    static Save BuildSave();
    // Once per run: the shop level from the loaded progress, and the three offers it allows.
    static int32_t ShopLevel();
    static void BuildForSale(int32_t shopLevel);

    // Deletes the save and its backup and starts a new game, in memory and saved (the shop's
    // offer and the arcade run start afresh too). Empty on success, else what failed; the
    // progress in memory is the new game either way.
    static std::string ResetProgress();

    // Adds a message for the player to LocalData::pendingNotice (once) and logs it.
    static void TellPlayer(const std::string& message);

    // Player-facing texts.
    static constexpr const char* kSaveFailedNotice =
        "Your progress could not be saved just now (the disk may be full, or the game may not "
        "write to its folder). Your last saved progress is safe, and the game will try again at "
        "the next save.";

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool duplicate_ = false;
};

}  // namespace game
