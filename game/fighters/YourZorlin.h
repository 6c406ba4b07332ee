#pragma once

// A fighter: the whole fighter record and its own per-frame and per-physics-step logic. Fighters
// never steer themselves; every hop and brake comes through the match controller.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"
#include "game/core/Enums.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
struct Collision2D;
class Camera;
class Button;
class Slider;
}  // namespace engine

namespace game {

class GameController;

class YourZorlin : public engine::Behaviour {
  public:
    // Normal gravity scale of a fighter's body.
    static constexpr int gravity = 2;

    engine::Ref<YourZorlin> otherZorlin;  // the opponent
    Enums::ZorlinName zorlinType = Enums::ZorlinName::ZEPH;
    engine::Ref<engine::Button> ControlLeft, ControlRight;  // set by GetControlButtons
    engine::Ref<engine::GameObject> Controls;               // the seat's button panel; may be empty
    engine::Ref<engine::GameObject> YouIndicator;           // shown over an invincible fighter
    float SpecialKillTimer = 0.0f, TechnicalKillTimer = 0.0f;
    int life = 0;
    int consecutiveKills = 0;
    int kills = 0;
    Enums::Style Style = Enums::Style::MELEE;
    float SpecialMax = 0.0f;
    float SpecialCurrent = 0.0f;
    bool isInvincible = false;
    bool isHooman = false;
    float acceleration = 1.0f;
    int playerNumber = 0;
    engine::Ref<engine::Camera> cameraMain;
    int HPCurrent = 0;
    int HPMax = 200;
    engine::Ref<engine::Slider> HPBar;

  private:
    engine::Ref<engine::GameObject> particle_hit;  // the hit effect last created on contact

  public:
    engine::Ref<engine::GameObject> Aura;  // shown while health is above 0
    float dangerAlphaConstant = 0.0f;      // pulse 0..0.2 while in danger
    int combo = 0;
    float comboDuration = 0.0f;
    float isMovingLeft = 0.0f, isMovingRight = 0.0f;  // seconds the control has been held
    float invincibilityDuration = 0.0f;
    bool NessSkill = false;

  private:
    engine::Color alphaColor{1, 1, 1, 1};

  public:
    bool GormoSkill = false, CorvenSkill = false;

  private:
    engine::Ref<engine::GameObject> hacked;

  public:
    bool ZephSkill = false;
    float TomloSkillDuration = 0.0f;  // -1 whenever no confusion runs
    bool TomloSkill = false;
    // The "NANI" bubbles TOMLO's skill put on this fighter (the only way one gets there), so the
    // end of the confusion finds them without searching the children every frame.
    std::vector<engine::Ref<engine::GameObject>> naniBubbles;
    bool DavoSkill = false;
    engine::Ref<engine::GameObject> target;  // what DavoSkill pulls towards

  private:
    bool steadyWhenStunned = false;

  public:
    bool AZOSkill = false;
    bool VorlaSkill = false;

  private:
    bool OrrekSkill = false;

  public:
    bool UZSkill = false;
    float stunnedDuration = 0.0f;

  private:
    engine::Ref<engine::GameObject> superTorvan;  // the full-gauge effect
    bool isInDanger = false;
    float HPRed = 100.0f;  // trailing health drawn in red on the bar
    bool toRed = false;
    float dangerAlphaMax = 0.0f;

  public:
    float speedLineDuration = 0.0f;

  private:
    float SpecialUseTimer = 0.0f;

  public:
    // --- operations other behaviours call

    // Takes the first and second button found under Controls.
    void GetControlButtons();
    // Style and SpecialMax from the character; placeholders and markers change nothing.
    void GetFightingStyle();
    // Stuns at once: a longer stun replaces a shorter one, a shorter one never cuts a longer one.
    void StunnedRoutine(float duration);
    // Adds invincibility time; `count` has no effect.
    void BeInvincible(int count, float duration, bool withIndicator);
    // One more hit in the combo; from the second on, shown in the seat's smash line.
    void ComboAddShow();
    // Brings a dead fighter back at the camera centre, invincible for 3 s.
    void Respawn();
    // Fires the character's skill: sound, skill timers, empty gauge (not VORLA's).
    void SpecialUse();

    // --- read-only views of private state, for the match loop, the trace and tests
    bool inDanger() const { return isInDanger; }
    float hpRed() const { return HPRed; }
    float specialUseTimer() const { return SpecialUseTimer; }
    bool steady() const { return steadyWhenStunned; }
    void SetSteady(bool on) { steadyWhenStunned = on; }
    void SetSpecialUseTimer(float seconds) { SpecialUseTimer = seconds; }
    void SetLastHitEffect(engine::GameObject* effect) { particle_hit = effect; }
    bool orrekSkill() const { return OrrekSkill; }
    void SetOrrekSkill(bool on) { OrrekSkill = on; }
    engine::GameObject* fullGaugeEffect() const { return superTorvan.get(); }
    engine::GameObject* lastHitEffect() const { return particle_hit.get(); }
    engine::Color cloakColor() const { return alphaColor; }
    void SetCloakColor(engine::Color color) { alphaColor = color; }
    engine::GameObject* hackedEffect() const { return hacked.get(); }
    void SetHackedEffect(engine::GameObject* effect) { hacked = effect; }

    engine::Rigidbody2D* body() const;
    // The character's member name, as the match messages show it.
    std::string Name() const;

    // Gauge capacity and style of a character; false for placeholders and markers.
    static bool FightingStyleOf(Enums::ZorlinName zorlin, Enums::Style& style, float& specialMax);

  protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

  private:
    void UpdateHealthAndDanger(float dt);
    void UpdateSpecialGauge(float dt);
    void UpdateStun(float dt);
    void SmashRule(const engine::Collision2D& collision);
    void SkillObjectRules(const engine::Collision2D& collision);
    void SkillStateRules(const engine::Collision2D& collision);
    void ExplosionRules(const engine::Collision2D& collision);
    void CreateSouls(int count);
    void SetButtonsInteractable(bool interactable);
    void GoBack();
    engine::GameObject* CreateHitEffect(std::string_view path, engine::GameObject& at);
    static engine::Routine Sticky(engine::Ref<YourZorlin> self);

    // The red bar's last laid-out width: laying it out again walks every parent rectangle, and
    // nothing else moves or resizes it.
    const engine::GameObject* redBarShown_ = nullptr;
    float redWidthShown_ = 0.0f;
    // The health bar's fill and red bar, found once: they live as long as the bar does.
    engine::Ref<engine::GameObject> barFill_, barRed_;
    // The bar last given a value: giving it the value it holds only lays the fill out again.
    const engine::Slider* barShown_ = nullptr;
};

}  // namespace game
