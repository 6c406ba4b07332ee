/*
 * Fills the engine with the game's content in one pass: physics layer names first, then templates
 * and scenes, each through its own registration function. The order matters for scenes, because
 * their build index follows from it and the boot loader loads the main menu by index.
 */
#include "game/content/GameContent.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/ArenaContent.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/BattleScene.h"
#include "game/content/BossEffectTemplates.h"
#include "game/content/CreatureTemplates.h"
#include "game/content/EndingScene.h"
#include "game/content/FighterContent.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/HouseAdvertCardTemplate.h"
#include "game/content/LaterSkillTemplates.h"
#include "game/content/ProfilesScene.h"
#include "game/content/ResultScene.h"
#include "game/content/SecretScene.h"
#include "game/content/SelectScene.h"
#include "game/content/ShowcaseScene.h"
#include "game/content/SkillEffectTemplates.h"
#include "game/content/SkillObjectTemplates.h"
#include "game/content/StageEventTemplates.h"
#include "game/content/StageScene.h"
#include "game/content/TipsScene.h"
#include "game/content/TutorialScene.h"

namespace game {

void RegisterGameContent(engine::Engine& engine) {
    auto& layers = engine.physics().layers();
    // These indices are the game's own numbering; code that refers to a layer by number has to
    // agree with them.
    layers.Define(8, "Killer");
    layers.Define(9, "Wall");
    layers.Define(10, "PowerUp");
    layers.Define(11, "Scenery");
    RegisterAudioManagerTemplate(engine);
    // First: the boot loader is build index 0 and the main menu 1.
    RegisterFrontEndScenes(engine);
    // Adds templates and pose sets but no scene, so it leaves the build indices alone.
    RegisterFighterContent(engine);
    RegisterArenaContent(engine);
    RegisterSkillObjectTemplates(engine);
    RegisterSkillEffectTemplates(engine);
    RegisterLaterSkillTemplates(engine);
    RegisterCreatureTemplates(engine);
    RegisterStageEventTemplates(engine);
    RegisterBossEffectTemplates(engine);
    // Scenes from here on come after the front end's. Moving one above RegisterFrontEndScenes
    // would push the menu off index 1, and the loader would open the wrong screen.
    RegisterBattleScene(engine);
    RegisterShowcaseScene(engine);
    RegisterResultScene(engine);
    RegisterStageScene(engine);
    RegisterEndingScene(engine);
    RegisterSecretScene(engine);
    RegisterProfilesScene(engine);
    RegisterSelectScene(engine);
    RegisterTipsScene(engine);
    RegisterHouseAdvertCardTemplate(engine);
    RegisterTutorialScene(engine);
}

}  // namespace game
