/*
 * Runs a fighter from its start through contacts to its respawn. Update works through health,
 * gauge, stun and timers, while FixedUpdate eases slow motion back, picks the animation and limits
 * speed. A collision enters through OnCollisionEnter, which sorts it by the other body's tag and
 * hands it to the smash, skill-object or skill-state rules. Those rules write health, stun, combo
 * and kill timers straight into this fighter or otherZorlin, and that fighter's next Update acts
 * on them. Respawn clears the state that a skill or a hit may have left behind.
 */
#include "game/fighters/YourZorlin.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioKeys.h"
#include "game/core/KeptChild.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/fighters/SkillDispatch.h"
#include "game/fighters/SoulScript.h"
#include "game/fighters/skills/DavoSkill.h"
#include "game/fighters/skills/NessaraSkill.h"
#include "game/fighters/skills/OrrekSkill.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/fighters/skills/TomloSkill.h"
#include "game/frontend/HitFeel.h"
#include "game/match/GameController.h"
#include "game/match/MatchClock.h"
#include "game/match/Presentation.h"
#include "game/match/PromptMessage.h"
#include "game/match/References.h"
#include "game/match/Sound.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using ZName = Enums::ZorlinName;

namespace {

// Flight.
constexpr float kForcedBrakeAcceleration = 6.0f;
constexpr float kAccelerationDecay = 0.5f;  // per second
constexpr float kBrakeSpeed = 12.0f;
constexpr float kStunSpin = 260.0f;  // degrees per second
constexpr float kLevelling = 40.0f;  // degrees per second
// Measured from the world's origin, not from the camera, although GoBack returns the fighter to
// the camera's position.
constexpr float kArenaHalfHeight = 5.0f;
constexpr float kTrailSpeed = 10.0f;
constexpr float kMechaSpeed = 12.0f;
constexpr float kSpeedCap = 18.0f;

// Smashing.
constexpr float kSmashSpeed = 12.0f;
// A contact counts as a hit above 8 and up to 12, and as a smash above 12; at 8 or less it does
// neither.
constexpr float kHitSpeed = 8.0f;
constexpr int kSmashSouls = 11;
constexpr int kHitSouls = 6;

// Health bar: the red layer's full width in canvas units.
constexpr float kBarWidth = 400.0f;
constexpr float kBarHeight = 10.0f;
// Also the switch for the pulse: UpdateHealthAndDanger runs it only while dangerAlphaMax is above
// zero.
constexpr float kDangerAlpha = 0.2f;

// Asked for every physics step, so made into keys once.
const engine::NameKey kFall("FALL");
const engine::NameKey kSpecial("SPECIAL");
const engine::NameKey kOuch("OUCH");
const engine::NameKey kJump("JUMP");
const engine::NameKey kMechaHum(SFXS::MECHA);

GameController* Controller() {
    return References::GameController();
}

engine::Rigidbody2D* BodyOf(GameObject* object) {
    return object ? object->GetComponent<engine::Rigidbody2D>() : nullptr;
}

// Instantiated objects can carry a suffix, as in the "(Clone)" names that Respawn looks for, so
// names are matched by a part and not as a whole.
bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// For a value without a row it returns false and leaves both outputs as they were.
// GetFightingStyle ignores the result, so such a fighter keeps its previous style and gauge size.
bool YourZorlin::FightingStyleOf(ZName zorlin, Enums::Style& style, float& specialMax) {
    using S = Enums::Style;
    struct Row {
        ZName name;
        S style;
        float specialMax;
    };
    static constexpr Row kTable[] = {
        {ZName::ZEPH, S::MELEE, 120},     {ZName::TAVRO, S::MELEE, 120},
        {ZName::KESSA, S::RANGED, 130},   {ZName::DROSS, S::MELEE, 110},
        {ZName::VELKO, S::RANGED, 120},   {ZName::GUMBRO, S::RANGED, 150},
        {ZName::TEEL, S::MELEE, 160},     {ZName::UZ, S::MELEE, 150},
        {ZName::SOLWICK, S::MELEE, 140},  {ZName::NESSARA, S::MELEE, 105},
        {ZName::CORVEN, S::RANGED, 140},  {ZName::DAVO, S::RANGED, 120},
        {ZName::WUFFO, S::RANGED, 50},    {ZName::TOMLO, S::RANGED, 90},
        {ZName::VORLA, S::RANGED, 300},   {ZName::GORMO, S::MELEE, 150},
        {ZName::ZUBI, S::MELEE, 170},     {ZName::PELLA, S::RANGED, 100},
        {ZName::SEVRIN, S::RANGED, 150},  {ZName::ORREK, S::MELEE, 165},
        {ZName::MOREL, S::MELEE, 125},    {ZName::OSKO, S::RANGED, 160},
        {ZName::GRANDEL, S::RANGED, 120}, {ZName::DARK_G, S::RANGED, 250},
        {ZName::AZO, S::RANGED, 160},
    };
    for (const Row& row : kTable) {
        if (row.name == zorlin) {
            style = row.style;
            specialMax = row.specialMax;
            return true;
        }
    }
    return false;
}

// Looked up afresh on each call and null when the object has no body, so callers test the result.
engine::Rigidbody2D* YourZorlin::body() const {
    return gameObject().GetComponent<engine::Rigidbody2D>();
}

std::string YourZorlin::Name() const {
    return ToString(zorlinType);
}

// ---------------------------------------------------------------- operations

void YourZorlin::GetControlButtons() {
    // The order under Controls decides the sides: the first button is left, the second right. A
    // missing one becomes an empty reference.
    auto buttons = present::ButtonsUnder(Controls.get());
    ControlLeft = buttons.size() > 0 ? buttons[0] : engine::Ref<engine::Button>();
    ControlRight = buttons.size() > 1 ? buttons[1] : engine::Ref<engine::Button>();
}

void YourZorlin::GetFightingStyle() {
    FightingStyleOf(zorlinType, Style, SpecialMax);
}

// Sets the stun at once and waits for nothing. A new stun counts only if its plain duration is
// longer than what is left, so weaker hits neither shorten nor extend a running one.
void YourZorlin::StunnedRoutine(float duration) {
    if (!(duration > stunnedDuration))
        return;
    // From half a second up a stun also takes away steering and built-up acceleration; shorter
    // ones, such as the 0.3 of the forced brake, leave them alone.
    if (duration >= 0.5f) {
        isMovingLeft = 0.0f;
        isMovingRight = 0.0f;
        acceleration = 1.0f;
    }
    // The opponent's combo lengthens the stun by 0.05 seconds per hit: 1.0 at a combo of 4 becomes
    // 1.2. The comparison above uses the duration without this bonus.
    const int opponentCombo = otherZorlin ? otherZorlin->combo : 0;
    stunnedDuration = duration + static_cast<float>(opponentCombo) / 20.0f;
}

void YourZorlin::BeInvincible(int /*count*/, float duration, bool withIndicator) {
    // Added to the time left, not put in its place: a second grant of 3 seconds with 1 left gives
    // 4. The tag changes here as well, so a contact before the next Update already sees it.
    invincibilityDuration += duration;
    gameObject().tag = Tags::Invincible;
    if (withIndicator && YouIndicator)
        YouIndicator->SetActive(true);
}

void YourZorlin::ComboAddShow() {
    combo += 1;
    // A dead fighter's thrown objects still land; its message waits for no one.
    if (combo >= 2 && gameObject().activeInHierarchy()) {
        if (GameController* gc = Controller())
            StartRoutine(
                gc->SetSMASHMessageRoutine(playerNumber, PromptMessage::ComboMessage(combo)));
    }
    // Each hit restarts the two-second window; when it runs out, Update sets the combo back to
    // zero.
    comboDuration = 2.0f;
}

void YourZorlin::Respawn() {
    // A death while VORLA's skill is still draining brings her back with 50 health and an empty
    // gauge. Otherwise health is full and the gauge is left as it was.
    if (VorlaSkill) {
        VorlaSkill = false;
        SpecialCurrent = 0.0f;
        HPCurrent = 50;
    } else {
        HPCurrent = HPMax;
    }

    GameObject& self = gameObject();
    self.SetActive(true);
    // A skill cut short by the death never ran its own end step: NESSARA's weight after her
    // strike or ORREK's stance would otherwise stay for good.
    if (auto* rb = body())
        rb->SetMass(SkillSteps::kNormalMass);
    OrrekSkill::OrrekCancel(*this);
    const Vec2 cam = present::CameraPosition(cameraMain.get());
    self.transform().SetPosition(Vec3{cam.x, cam.y, self.transform().position().z});
    // Cleared after the move, or the trail would be drawn as a streak from the old place to the
    // new one.
    present::ClearTrail(&self);
    if (auto* rb = body()) {
        // The launch is strong but braked: Update takes one off the drag per frame, so 20 is gone
        // after about twenty frames unless AZOSkill holds it.
        rb->SetVelocity(self.transform().up() * 15.0f);
        rb->SetDrag(20.0f);
        rb->SetGravityScale(static_cast<float>(gravity));
    }
    self.tag = Tags::Player;
    // The opponent may have lost its gravity as well, as Sticky takes it away while it holds a
    // fighter.
    if (otherZorlin)
        if (auto* rb = otherZorlin->body())
            rb->SetGravityScale(static_cast<float>(gravity));
    if (Controls)
        Controls->SetActive(true);

    GormoSkill = false;
    CorvenSkill = false;
    ZephSkill = false;
    NessSkill = false;
    TomloSkill = false;
    DavoSkill = false;
    // Cleared on both sides, since the opponent's flag would keep its own pull running in
    // FixedUpdate.
    if (otherZorlin)
        otherZorlin->DavoSkill = false;
    stunnedDuration = 0.0f;
    steadyWhenStunned = false;
    TomloSkillDuration = -1.0f;
    present::SetMirrorY(&self, false);
    if (otherZorlin)
        present::SetMirrorY(&otherZorlin->gameObject(), false);

    present::RemoveGlow(&self);

    // These are looked for by name without regard to which fighter they hang on, and one of each
    // is removed. KAT is removed only when it is under this fighter.
    for (const char* leftover : {"hacked(Clone)", "Sipon(Clone)", "NANI(Clone)"})
        if (GameObject* o = engine::FindObject(leftover))
            engine::Destroy(o);
    if (GameObject* kat = self.FindChild("KAT(Clone)"))
        engine::Destroy(kat);

    // In survival a fighter without isHooman goes through RandomZorlins when it returns. The
    // picture is chosen after that call, so that it follows the type the fighter then has; the
    // seat to redraw is the one opposite the isHooman fighter.
    if (GameController::gameMode == Enums::GameMode::SURVIVAL && !isHooman) {
        if (GameController* gc = Controller()) {
            gc->RandomZorlins(this);
            YourZorlin* one = gc->WingleOne.get();
            YourZorlin* two = gc->WingleTwo.get();
            if (one && one->isHooman) {
                if (two)
                    present::SetPicture(gc->ProfilePic2.get(),
                                        ResourcePaths::ZorlinPicturePath(two->zorlinType));
            } else if (one) {
                present::SetPicture(gc->ProfilePic1.get(),
                                    ResourcePaths::ZorlinPicturePath(one->zorlinType));
            }
        }
    }

    // Comes last because it must replace the Player tag given above; the other way round the
    // fighter could be smashed until its next Update.
    BeInvincible(0, 3.0f, true);
}

void YourZorlin::SpecialUse() {
    SkillDispatch::SpecialUse(*this);
}

// ---------------------------------------------------------------- lifecycle

void YourZorlin::Start() {
    kills = 0;
    // BeInvincible rewrites the tag, and a clone that lost PlayerClone would be treated as a
    // fighter by the contact and update code.
    if (!gameObject().CompareTag(Tags::PlayerClone))
        BeInvincible(0, 4.5f, true);
    cameraMain = present::MainCamera();
    HPRed = 0.0f;
    combo = 0;
    comboDuration = 0.0f;
    HPCurrent = HPMax;
}

// The order carries meaning. VORLA's test comes first and sees the danger flag of the previous
// frame, and the gauge is capped after UpdateHealthAndDanger may have added its 50 points.
void YourZorlin::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const bool clone = gameObject().CompareTag(Tags::PlayerClone);

    // VORLA fires by herself when in danger with a full gauge.
    if (zorlinType == ZName::VORLA && isInDanger && SpecialCurrent >= SpecialMax)
        SpecialUse();

    if (comboDuration > 0.0f)
        comboDuration -= dt;
    if (comboDuration <= 0.0f)
        combo = 0;

    UpdateHealthAndDanger(dt);

    // Wears off only from 1 upwards, at half a point per second: 3 needs four seconds to come down
    // to 1.
    if (acceleration >= 1.0f)
        acceleration -= kAccelerationDecay * dt;
    if (acceleration >= kForcedBrakeAcceleration) {
        if (GameController* gc = Controller())
            gc->Break(this);
        // Too short to reset acceleration in StunnedRoutine, so this branch runs again next frame
        // if Break leaves the value at 6 or more.
        StunnedRoutine(0.3f);
    }

    UpdateSpecialGauge(dt);

    if (speedLineDuration > 0.0f)
        speedLineDuration -= dt;

    // Drag wears off per frame, not per second.
    if (auto* rb = body(); rb && rb->drag() > 0.0f && !AZOSkill)
        rb->SetDrag(std::max(0.0f, rb->drag() - 1.0f));

    if (SpecialKillTimer > 0.0f)
        SpecialKillTimer -= dt;
    if (SpecialUseTimer > 0.0f)
        SpecialUseTimer -= dt;

    // The tag is rewritten here each frame, so a clone has to be left out or it would turn into a
    // Player. For a fighter invincibilityDuration decides: a tag set elsewhere lasts only until
    // this point.
    if (!clone) {
        if (invincibilityDuration > 0.0f) {
            isInvincible = true;
            gameObject().tag = Tags::Invincible;
            invincibilityDuration -= dt;
        } else {
            isInvincible = false;
            if (YouIndicator)
                YouIndicator->SetActive(false);
            gameObject().tag = Tags::Player;
        }
    }

    if (TechnicalKillTimer > 0.0f)
        TechnicalKillTimer -= dt;

    // Handed the frame time on each Update, whether or not a confusion is running.
    TomloSkill::Confusion(*this, dt);

    UpdateStun(dt);

    // Level towards upright.
    engine::Transform& t = transform();
    // The sign of the quaternion's z tells to which side the fighter leans. A tilt of 20 degrees
    // is levelled in half a second; a spinning stun turns at 260 degrees per second and so outruns
    // it.
    const float qz = t.QuaternionZ();
    if (qz < 0.0f)
        t.SetRotation(t.rotation() + kLevelling * dt);
    else if (qz > 0.0f)
        t.SetRotation(t.rotation() - kLevelling * dt);

    const float y = t.position().y;
    if (y < -kArenaHalfHeight || y > kArenaHalfHeight)
        GoBack();
}

void YourZorlin::FixedUpdate() {
    const double step = engine::Time::deltaTime();
    const double scale = engine::Time::timeScale();
    // A scale of exactly zero is left alone, since adding to it would set a stopped game moving
    // again.
    if (scale < 1.0 && scale != 0.0) {
        // Recovery from slow motion; capped at normal speed so the game never runs fast.
        const double next = std::min(1.0, scale + step);
        MatchClock::SetTimeScale(next);
        // The physics step shrinks with the scale, so slow motion stays smooth: at 0.25 a step
        // covers 0.005 seconds of game time instead of 0.02.
        engine::Time::SetFixedDeltaTime(0.02 * next);
    }

    GameObject& self = gameObject();
    auto* rb = body();

    // The first match wins: special, then stunned or braked by drag, then rising, then falling. A
    // fighter just stopped by its own smash has drag and therefore shows OUCH.
    engine::NameKey trigger = kFall;
    if (SpecialUseTimer > 0.0f)
        trigger = kSpecial;
    else if (stunnedDuration > 0.0f || (rb && rb->drag() > 0.0f))
        trigger = kOuch;
    else if (rb && rb->velocity().y > 0.0f)
        trigger = kJump;
    present::SetTrigger(&self, trigger);

    // A fighter is mirrored while it is to the right of its opponent, so the two face each other.
    // Clones keep the side they were given.
    if (!self.CompareTag(Tags::PlayerClone) && otherZorlin)
        present::SetMirrorX(&self,
                            self.transform().position().x > otherZorlin->transform().position().x);

    // The cloak fade of NESSARA's skill takes over the colour while it runs.
    if (NessSkill)
        NessaraSkill::CloakStep(*this, static_cast<float>(step));
    else
        present::SetSpriteColor(&self, engine::Color::White());

    // DAVO's pull takes over the turning while it runs; otherwise physics never spins a fighter.
    if (DavoSkill && target)
        DavoSkill::Pull(*this, static_cast<float>(step));
    else if (rb)
        rb->SetAngularVelocity(0.0f);

    if (!rb)
        return;
    // SEVRIN's clones have no opponent of their own to share the hum with; they leave it to the
    // fighters, or the slow ones would cut it off every step.
    const bool isClone = self.CompareTag(Tags::PlayerClone);
    // Read once, before the cap: a body at 20 is cut to 18 but still judged as 20 below.
    const float speed = rb->speed();
    if (speed > kTrailSpeed) {
        if (speed > kSpeedCap)
            rb->SetVelocity(rb->velocity().Normalized() * kSpeedCap);
        present::SetTrail(&self, true);
        // Starting above 12 and stopping only at 10 or less keeps the hum from flickering around
        // one speed; between the two nothing changes. The playing test keeps it from being
        // restarted each step.
        if (speed > kMechaSpeed && !isClone && !sound::IsSFXPlaying(kMechaHum))
            sound::PlaySFX(kMechaHum);
    } else {
        present::SetTrail(&self, false);
        // The hum is one sound for both fighters: a slow fighter leaves the opponent's alone.
        engine::Rigidbody2D* theirs = otherZorlin ? otherZorlin->body() : nullptr;
        if (!isClone &&
            !(theirs && otherZorlin->isActiveAndEnabled() && theirs->speed() > kMechaSpeed))
            sound::StopName(kMechaHum);
    }
}

// ---------------------------------------------------------------- per-frame parts

void YourZorlin::UpdateHealthAndDanger(float dt) {
    engine::Slider* bar = HPBar.get();
    GameObject* barObject = present::ObjectOf(bar);
    GameObject* fill = barObject ? KeptChild(barFill_, *barObject, "Fill Area") : nullptr;
    const float hpMax = static_cast<float>(HPMax);

    if (bar) {
        const float value = static_cast<float>(HPCurrent) / hpMax;
        // Written only when the value or the slider itself has changed, so a replaced bar is
        // filled even at the same health. Comparing bits also lets a NaN equal itself.
        if (bar != barShown_ ||
            std::bit_cast<uint32_t>(bar->value()) != std::bit_cast<uint32_t>(value)) {
            present::SetValue(bar, value);
            barShown_ = bar;
        }
    }
    if (HPCurrent > HPMax)
        HPCurrent = HPMax;
    // Empty health means danger here, not death: it is held at zero and the fighter plays on. A
    // fighter without an Aura takes no part in this, so its health is not held and it never enters
    // danger here.
    if (HPCurrent <= 0 && Aura) {
        HPCurrent = 0;
        Aura->SetActive(false);
        dangerAlphaMax = kDangerAlpha;
        if (fill)
            fill->SetActive(false);
        // The slow motion, message, voice and 50 gauge points come once on entering danger;
        // further hits at zero health do not repeat them.
        if (!isInDanger) {
            MatchClock::SetTimeScale(0.2);
            if (GameController* gc = Controller())
                StartRoutine(gc->SetRandomDeadMessage(PromptMessage::GetDangerMessages(), Name()));
            sound::PlayVOX("VOX_DANGER");
            isInDanger = true;
            SpecialCurrent += 50.0f;
        }
    }
    // Any health above zero ends the danger, so the next fall to zero announces it again.
    if (HPCurrent > 0 && Aura) {
        // A cloaked fighter keeps its aura hidden too.
        Aura->SetActive(!NessSkill);
        dangerAlphaMax = 0.0f;
        dangerAlphaConstant = 0.0f;
        if (fill)
            fill->SetActive(true);
        isInDanger = false;
    }

    // The red layer trails behind losses by 0.2 health per frame, so a hit of 8 takes about forty
    // frames to catch up. Gained health is followed at once, and in danger the layer stays full
    // width.
    if (HPCurrent <= 0)
        HPRed = hpMax;
    else if (HPRed > static_cast<float>(HPCurrent))
        HPRed -= 0.2f;
    else
        HPRed = static_cast<float>(HPCurrent);

    // Swings between 0 and 0.2 at half a unit per second, about 0.4 seconds each way. toRed turns
    // at either end.
    if (dangerAlphaMax > 0.0f) {
        if (toRed) {
            dangerAlphaConstant += 0.5f * dt;
            if (dangerAlphaConstant >= dangerAlphaMax)
                toRed = false;
        } else {
            dangerAlphaConstant -= 0.5f * dt;
            if (dangerAlphaConstant <= 0.0f)
                toRed = true;
        }
    }

    if (barObject)
        if (GameObject* red = KeptChild(barRed_, *barObject, "Red")) {
            // Half health gives a width of 200 and an offset of -300, full health 400 and -200.
            // For a rect placed by its centre this keeps the left edge at -400 while the right one
            // moves.
            const float width = HPRed / hpMax * kBarWidth;
            if (red != redBarShown_ ||
                std::bit_cast<uint32_t>(width) != std::bit_cast<uint32_t>(redWidthShown_)) {
                present::SetRect(red, Vec2{width, kBarHeight}, width * 0.5f - kBarWidth);
                redBarShown_ = red;
                redWidthShown_ = width;
            }
        }
}

void YourZorlin::UpdateSpecialGauge(float dt) {
    // While VORLA's skill runs the gauge is its clock: 300 points at 60 per second last five
    // seconds, and points gained meanwhile prolong it. The early return leaves out the cap and the
    // effect.
    if (VorlaSkill) {
        SpecialCurrent -= 60.0f * dt;
        if (SpecialCurrent <= 0.0f) {
            VorlaSkill = false;
            present::RemoveGlow(&gameObject());
        }
        return;
    }
    GameObject& self = gameObject();
    if (SpecialCurrent > SpecialMax) {
        SpecialCurrent = SpecialMax;
        // Fighters carry either tag depending on invincibility, so both are accepted; a clone's
        // tag is neither, and it gets no effect.
        const bool fighter = self.CompareTag(Tags::Player) || self.CompareTag(Tags::Invincible);
        if (fighter && !superTorvan) {
            superTorvan = engine::Instantiate("Particles/ACTIVATE", self.transform().position(),
                                              self.transform().rotation(), &self);
            sound::PlaySFX("SFX_ICE");
            sound::PlaySFX("SFX_SPLASH");
        }
    } else if (superTorvan) {
        engine::Destroy(superTorvan.get());
        superTorvan.reset();
    }
    if (SpecialCurrent <= 0.0f)
        SpecialCurrent = 0.0f;
}

void YourZorlin::UpdateStun(float dt) {
    if (stunnedDuration > 0.0f) {
        engine::Transform& t = transform();
        // A fighter stuck by Sticky is held upright; others spin, and the side they are on
        // relative to the opponent sets the direction.
        if (steadyWhenStunned) {
            t.SetRotation(0.0f);
        } else {
            const bool leftOfOpponent =
                otherZorlin && t.position().x < otherZorlin->transform().position().x;
            t.SetRotation(t.rotation() + (leftOfOpponent ? kStunSpin : -kStunSpin) * dt);
        }
        stunnedDuration -= dt;
    }
    // Tested after the time has been taken off, so the buttons return in the very frame the stun
    // ends. A fighter without Controls does not clear steadyWhenStunned here.
    if (Controls) {
        if (stunnedDuration > 0.0f) {
            SetButtonsInteractable(false);
        } else {
            SetButtonsInteractable(true);
            steadyWhenStunned = false;
        }
    }
}

void YourZorlin::SetButtonsInteractable(bool interactable) {
    present::SetInteractable(ControlLeft.get(), interactable);
    present::SetInteractable(ControlRight.get(), interactable);
}

void YourZorlin::GoBack() {
    sound::PlaySFX("SFX_INSTANT");
    Vec2 to = present::CameraPosition(cameraMain.get());
    // Two fighters sent back in the same frame would land on exactly the same point, where two
    // circles get no contact normal and stay fused for good; seat one lands a hair to the left.
    if (otherZorlin) {
        const Vec2 other = otherZorlin->transform().position().xy();
        if (Vec2::Distance(other, to) < 0.01f)
            to.x += playerNumber == 1 ? -0.05f : 0.05f;
    }
    // Only the place changes: the body's velocity carries on, so the fighter leaves the centre
    // with the speed it came with.
    transform().SetPosition(Vec3{to.x, to.y, 0.0f});
    present::ClearTrail(&gameObject());
}

// ---------------------------------------------------------------- contacts

GameObject* YourZorlin::CreateHitEffect(std::string_view path, GameObject& at) {
    GameObject* effect =
        engine::Instantiate(path, at.transform().position(), transform().rotation());
    // Remembers just the latest effect. No lifetime is set here; a caller that wants one destroys
    // the returned object, as the first spark of a contact does.
    particle_hit = effect;
    return effect;
}

void YourZorlin::OnCollisionEnter(const engine::Collision2D& collision) {
    // A clone starts nothing itself; the fighter it touches applies the damage in its own
    // callback.
    if (gameObject().CompareTag(Tags::PlayerClone))
        return;
    GameObject* other = collision.gameObject.get();
    if (!other)
        return;
    // Copied, because the rules below may destroy the object while its tag is still being tested.
    const std::string tag = other->tag;

    if (tag == Tags::Player)
        sound::PlaySFX("SFX_HIT" + std::to_string(engine::Random::Global().Int(0, 5)));
    else if (tag != Tags::Wall)
        sound::PlaySFX("SFX_HIT4");

    if (GameObject* spark = CreateHitEffect("Particles/hit", *other))
        engine::Destroy(spark, 1.0);

    // An Invincible opponent does not get this far, so it cannot be smashed, though touching it
    // still earns the 2 gauge points below.
    if (tag == Tags::Player)
        SmashRule(collision);
    // The smash rule may have left the other object alone, but it is still the same contact.
    other = collision.gameObject.get();
    if (!other)
        return;

    if (tag == Tags::Rage)
        CreateHitEffect("Particles/hitheavy", *other);

    if (tag == Tags::Projectile || tag == Tags::WuffoPoop || tag == Tags::PlayerClone) {
        CreateHitEffect("Particles/hit", *other);
        SkillObjectRules(collision);
    }

    if (tag == Tags::Player || tag == Tags::Invincible)
        SpecialCurrent += 2.0f;

    // Asked again because a thrown knaifu is destroyed by the object rules.
    if (collision.gameObject)
        SkillStateRules(collision);
}

// Decides from this fighter's side whether it won the clash. The short stun and the 0.3-second
// kill timer are given even when it did not; the opponent runs the same rule in its own callback.
void YourZorlin::SmashRule(const engine::Collision2D& collision) {
    YourZorlin* opponent = otherZorlin.get();
    if (!opponent)
        return;
    opponent->StunnedRoutine(0.05f);
    TechnicalKillTimer = 0.3f;

    GameObject* other = collision.gameObject.get();
    engine::Rigidbody2D* otherBody = BodyOf(other);
    engine::Rigidbody2D* selfBody = body();
    const float sOther = otherBody ? otherBody->speed() : 0.0f;
    const float sSelf = selfBody ? selfBody->speed() : 0.0f;

    // The higher acceleration attacks. On a tie it is the fighter whose opponent is moving faster
    // when the callback runs, and with equal speeds neither side scores.
    const bool attacker = acceleration > opponent->acceleration ||
                          (acceleration == opponent->acceleration && sOther > sSelf);
    if (!attacker)
        return;

    GameController* gc = Controller();
    if (sOther > kSmashSpeed) {
        sound::PlaySFX("SFX_HEAVYHIT");
        CreateHitEffect("Particles/hitheavy3", *other);
        // The strength grows with the opponent's speed: 0.6 just above 12, 0.8 at 18, and 1.0 from
        // 24 on.
        HitFeel::Impact(0.6f + 0.4f * std::min(1.0f, (sOther - kSmashSpeed) / kSmashSpeed));
        TechnicalKillTimer = 1.5f;
        if (gc)
            StartRoutine(gc->SetPowerupMessageRoutine(Name() + " SMASH!"));
        // Counted before the stun below, so this hit already adds its 0.05 seconds: a first smash
        // stuns for 1.05.
        ComboAddShow();
        if (TutorialManager::isTutorial && TutorialManager::tutorialSeq == 9)
            StartRoutine(TutorialManager::AfterHit());
        CreateSouls(kSmashSouls);
        opponent->StunnedRoutine(opponent->isInDanger ? 2.0f : 1.0f);
        opponent->HPCurrent -= 8;
        // Needed besides the stun, because StunnedRoutine leaves acceleration alone when a longer
        // stun is already running.
        opponent->acceleration = 1.0f;
        if (selfBody) {
            // The attacker stops dead and hangs for about thirty frames while Update wears the
            // drag off; a medium hit uses 15 and is over in half that.
            selfBody->SetDrag(30.0f);
            selfBody->SetVelocity(Vec2{0.0f, 0.0f});
        }
        transform().SetRotation(0.0f);
        speedLineDuration = 0.8f;
        // Slow motion needs no end step, as FixedUpdate brings the scale back to 1 by itself.
        MatchClock::SetTimeScale(0.25);
    } else if (sOther > kHitSpeed) {
        CreateHitEffect("Particles/hitheavy", *other);
        sound::PlaySFX("SFX_MEDIUMHIT");
        HitFeel::Impact(0.3f);
        if (gc)
            StartRoutine(gc->SetPowerupMessageRoutine(Name() + " HIT!"));
        ComboAddShow();
        TechnicalKillTimer = 1.0f;
        CreateSouls(kHitSouls);
        opponent->StunnedRoutine(opponent->isInDanger ? 1.2f : 0.6f);
        opponent->HPCurrent -= 4;
        opponent->acceleration = 1.0f;
        if (selfBody) {
            selfBody->SetDrag(15.0f);
            selfBody->SetVelocity(Vec2{0.0f, 0.0f});
        }
        speedLineDuration = 0.3f;
        MatchClock::SetTimeScale(0.55);
    }
}

void YourZorlin::CreateSouls(int count) {
    YourZorlin* opponent = otherZorlin.get();
    if (!opponent)
        return;
    GameObject* camera = present::ObjectOf(cameraMain.get());
    const Vec3 at = opponent->transform().position();
    // Each soul feeds 2 points after its one-second wait, so a smash is worth 22 and a hit 12.
    // They start at the opponent but hang under the camera, whose position they fly by.
    for (int i = 0; i < count; ++i) {
        GameObject* soul = engine::Instantiate("Particles/Souls", at, 0.0f, camera);
        if (!soul)
            return;
        if (auto* script = soul->GetComponent<SoulScript>())
            script->moveRight = playerNumber != 1;
    }
}

// The caller has checked that the other object exists. The tests are independent, so an object
// matching two of them, by name or by tag, does the damage of both. Damage falls on this fighter,
// and the credit goes to the opponent.
void YourZorlin::SkillObjectRules(const engine::Collision2D& collision) {
    GameObject* other = collision.gameObject.get();
    YourZorlin* opponent = otherZorlin.get();
    const std::string& name = other->name;
    const std::string& tag = other->tag;

    if (Contains(name, "CRANE")) {
        // Stunned before the opponent's combo goes up, so the bonus counts earlier hits only: a
        // combo of 2 gives 1.1 seconds.
        StunnedRoutine(1.0f);
        HPCurrent -= 3;
        if (opponent) {
            // Opens the time in which this fighter's death counts as the opponent's special kill.
            opponent->SpecialKillTimer = 1.0f;
            opponent->ComboAddShow();
        }
        sound::PlaySFX("SFX_MEDIUMHIT");
        MatchClock::SetTimeScale(0.4);
    }
    if (tag == Tags::WuffoPoop) {
        HPCurrent -= 2;
        if (opponent)
            opponent->SpecialKillTimer = 0.55f;
    }
    if (Contains(name, "ORA")) {
        StunnedRoutine(0.3f);
        HPCurrent -= 5;
        if (opponent) {
            opponent->ComboAddShow();
            opponent->SpecialKillTimer = 0.55f;
        }
    }
    if (Contains(name, "WingleClone")) {
        StunnedRoutine(0.1f);
        HPCurrent -= 2;
    }
    if (Contains(name, "knaifu")) {
        HPCurrent -= 5;
        StunnedRoutine(0.3f);
        if (opponent)
            opponent->ComboAddShow();
        sound::PlaySFX("SFX_SLASH");
        // Removed so that one throw hits once. It comes last because name and tag refer to strings
        // inside this object.
        engine::Destroy(other);
    }
}

// The first running skill wins: GORMO or UZ, then ORREK, then ZEPH. An explosion is looked at only
// when none of them runs, so such a fighter takes no damage from the explosion rules.
void YourZorlin::SkillStateRules(const engine::Collision2D& collision) {
    GameObject* other = collision.gameObject.get();
    const std::string tag = other->tag;
    YourZorlin* opponent = otherZorlin.get();
    // An Invincible opponent is no target: it takes no stun or damage from these skills, but push
    // still throws it.
    const bool isTarget = tag == Tags::Player || tag == Tags::Langaw;
    const Vec2 self = transform().position().xy();
    const Vec2 direction = (collision.GetContact(0) - self).Normalized();
    // Replaces the other body's velocity, away from this fighter's centre through the contact
    // point. Walls are left out; other things with a body are thrown, target or not.
    auto push = [&](float speed) {
        if (tag == Tags::Wall)
            return;
        if (auto* rb = BodyOf(other))
            rb->SetVelocity(direction * speed);
    };

    if (GormoSkill || UZSkill) {
        bool uzHit = false;
        if (isTarget && opponent) {
            // Both skills can be on at once and then add up: 21 health is lost, the longer stun
            // takes over, and the kill timer ends at 2 seconds.
            if (GormoSkill) {
                opponent->StunnedRoutine(0.5f);
                SpecialKillTimer = 1.0f;
                opponent->HPCurrent -= 1;
            }
            if (UZSkill) {
                opponent->StunnedRoutine(2.5f);
                SpecialKillTimer = 2.0f;
                opponent->HPCurrent -= 20;
                CreateHitEffect("Particles/CircleWaveRed", *other);
                sound::PlaySFX("SFX_HEAVYHIT");
                ComboAddShow();
                MatchClock::SetTimeScale(0.15);
                const Vec2 toOpponent = (opponent->transform().position().xy() - self).Normalized();
                transform().SetRotation(std::atan2(toOpponent.y, toOpponent.x) * engine::kRadToDeg);
                // UZ recoils at 20 while the opponent is thrown at 33 by the push below; without
                // an UZ hit the push is 15.
                if (auto* rb = body())
                    rb->SetVelocity(toOpponent * -20.0f);
                uzHit = true;
            }
        }
        push(uzHit ? 33.0f : 15.0f);
    } else if (OrrekSkill) {
        sound::PlaySFX("SFX_SLASH");
        sound::PlaySFX("SFX_READY");
        SkillSteps::Spawn("Particles/hitheavy", other->transform().position(),
                          transform().rotation(), nullptr, 2.0);
        SkillSteps::Spawn("Effects/SLASHU", transform().position(), transform().rotation(), nullptr,
                          1.0);
        if (isTarget && opponent) {
            opponent->StunnedRoutine(2.5f);
            SpecialKillTimer = 2.0f;
            // Striking a Langaw with ORREK stuns the opponent but costs no health and adds no
            // combo, unlike the other skills here.
            if (tag == Tags::Player) {
                opponent->HPCurrent -= 10;
                ComboAddShow();
            }
        }
        push(15.0f);
    } else if (ZephSkill) {
        sound::PlaySFX("SFX_HEAVYHIT");
        if (isTarget && opponent) {
            opponent->StunnedRoutine(1.5f);
            SpecialKillTimer = 1.0f;
            opponent->HPCurrent -= 12;
            ComboAddShow();
        }
        push(15.0f);
    } else if (tag == Tags::Boom) {
        ExplosionRules(collision);
    }
}

// Runs on the fighter caught in the blast and tells whose blast it is by the opponent's character.
// Characters not named here only have their opponent pushed away.
void YourZorlin::ExplosionRules(const engine::Collision2D& collision) {
    GameObject* other = collision.gameObject.get();
    YourZorlin* opponent = otherZorlin.get();
    // END stands for having no opponent. It matches none of the branches below, so opponent is
    // used only where it exists.
    const ZName opponentType = opponent ? opponent->zorlinType : ZName::END;
    const Vec2 away = (transform().position().xy() - collision.GetContact(0)).Normalized();
    auto* rb = body();
    // In this contact otherCollider belongs to this fighter and collider to the explosion.
    auto* ownCollider = collision.otherCollider;
    auto& physics = engine().physics();

    // PELLA is hurt by explosions whoever her opponent is. If both fighters are PELLA the two
    // parts add up to 43 health, and the longer stun holds.
    if (zorlinType == ZName::PELLA) {
        StunnedRoutine(0.5f);
        HPCurrent -= 13;
    }
    if (opponentType == ZName::PELLA) {
        StunnedRoutine(3.5f);
        opponent->SpecialKillTimer = 4.0f;
        HPCurrent -= 30;
        // From here on the two colliders pass through each other, so the same explosion cannot
        // strike again.
        physics.IgnoreCollision(ownCollider, collision.collider);
    }

    if (opponentType == ZName::VELKO) {
        StunnedRoutine(0.1f);
        sound::PlaySFX("SFX_GUNHIT");
        opponent->SpecialKillTimer = 0.1f;
        HPCurrent -= 2;
        opponent->ComboAddShow();
    } else if (opponentType == ZName::TAVRO) {
        StunnedRoutine(2.5f);
        opponent->ComboAddShow();
        opponent->SpecialKillTimer = 3.0f;
        MatchClock::SetTimeScale(0.25);
        HPCurrent -= 25;
    } else if (opponentType == ZName::DROSS) {
        StunnedRoutine(1.0f);
        HPCurrent -= 20;
        if (rb)
            rb->SetVelocity(away * 15.0f);
        engine::Instantiate("Effects/Sipon", transform().position(), transform().rotation(),
                            &gameObject());
        StartRoutine(Sticky(this));
        physics.IgnoreCollision(ownCollider, collision.collider);
        opponent->SpecialKillTimer = 2.0f;
        // Leaves early, as ZUBI's case does, because the common push at the end would replace the
        // stronger one given here.
        return;
    } else if (opponentType == ZName::ZUBI) {
        StunnedRoutine(1.0f);
        HPCurrent -= 15;
        if (rb)
            rb->SetVelocity(away * 33.0f);
        engine::Instantiate("Particles/HITPOW", transform().position(), transform().rotation(),
                            &gameObject());
        if (auto* theirs = other->GetComponentInChildren<engine::Collider2D>(true))
            physics.IgnoreCollision(ownCollider, theirs);
        opponent->SpecialKillTimer = 2.0f;
        sound::PlaySFX("SFX_HEAVYHIT");
        return;
    }
    if (rb)
        rb->SetVelocity(away * 9.0f);
}

// Lets the victim fly for 0.07 and then 0.15 seconds, the second part in slow motion, before
// fixing it in place for 2 seconds. The reference is tested again after a wait before it is used,
// since the fighter may be gone by then.
engine::Routine YourZorlin::Sticky(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(0.07);
    MatchClock::SetTimeScale(0.25);
    co_await engine::Wait(0.15);
    if (!self)
        co_return;
    if (auto* rb = self->body()) {
        // Not taken back below: Update wears the drag off by one per frame, while gravity has to
        // be restored by hand.
        rb->SetDrag(200.0f);
        rb->SetGravityScale(0.0f);
    }
    self->StunnedRoutine(2.0f);
    self->steadyWhenStunned = true;
    co_await engine::Wait(2.0);
    if (!self)
        co_return;
    self->steadyWhenStunned = false;
    if (auto* rb = self->body())
        rb->SetGravityScale(static_cast<float>(gravity));
}

}  // namespace game
