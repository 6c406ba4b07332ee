#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/NameKey.h"
#include "game/audio/AudioKeys.h"
#include "game/audio/AudioRecords.h"

namespace game {

// All sound of the game: music, effects and voices by key. The first manager created becomes
// `instance` and lives for the rest of the run; a manager created while one exists destroys
// its own object and changes nothing. Each record owns one channel, so a sound never overlaps
// itself: playing it again restarts it. A key no record has does nothing and reports nothing.
class AudioManager final : public engine::Behaviour {
  public:
    std::vector<BGM> BGMs;
    std::vector<SFX> SFXs;
    std::vector<VOX> VOXs;

    static AudioManager* instance;

    // The player's volume for each kind of sound, 0 to 1; a channel plays at its record's
    // volume times its kind's. Read from the stored settings when the manager is created.
    struct Volumes {
        float music = 1.0f;
        float effects = 1.0f;
        float voice = 1.0f;
    };
    static Volumes StoredVolumes();
    // Applies at once to every channel, playing or not.
    void SetVolumes(Volumes volumes);
    const Volumes& volumes() const { return volumes_; }

    // Stops all music, then plays the music of `key` from its beginning.
    void PlayBGM(engine::NameKey key);
    void PlaySFX(engine::NameKey key);
    void PlayVOX(engine::NameKey key);
    // Stops the music of `key` and the effect of `key`, where there are such records.
    void StopName(engine::NameKey key);
    // Stops every music channel.
    void StopAll();
    // Music volume to 0, channels playing on.
    void MuteAll();
    // Music volume to 0.5 (times the player's music volume), whatever the record's own volume.
    void UnMuteAll();
    bool IsSFXPlaying(engine::NameKey key) const;
    bool IsBGMPlaying(engine::NameKey key) const;

  protected:
    // The creation algorithm: claim `instance` (or destroy this copy), then give every record
    // its channel.
    void Awake() override;
    // Before the first frame: master volume to 1.
    void Start() override;
    void OnDestroy() override;

  private:
    bool IsInstance() const { return instance == this; }
    // The records of `key` (index into BGMs, SFXs, VOXs; -1: none), found by the key's id. Made
    // when the records get their channels: a record added later has none and plays nothing.
    struct Slots {
        int bgm = -1, sfx = -1, vox = -1;
    };
    const BGM* FindBGM(engine::NameKey key) const;
    const SFX* FindSFX(engine::NameKey key) const;
    const VOX* FindVOX(engine::NameKey key) const;

    Volumes volumes_;
    std::unordered_map<engine::NameKey, Slots> slots_;
};

}  // namespace game
