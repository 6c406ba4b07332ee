/*
 * Builds the character selection screen, where two seats choose at the same time, each with its
 * own cursor. BuildZorlinSelect makes the camera and backdrop, the ZorlinSelect controller, the
 * shared buttons, two mirrored halves through BuildSeat, and last a cursor for each seat. Focus
 * groups tie the parts together: a button's group number says which seat's cursor reaches it, and
 * the shared buttons belong to group 1. Listeners hold Refs to the controller and test them when
 * pressed.
 */
#include "game/content/SelectScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/GroupFocus.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/content/CharacterList.h"
#include "game/content/ScreenKit.h"
#include "game/core/EnumTraits.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/ZorlinRules.h"
#include "game/frontend/SeatPadLabel.h"
#include "game/frontend/SelectZorlin.h"
#include "game/frontend/ZorlinSelect.h"
#include "game/frontend/ZorlinShow.h"
#include "game/match/Presentation.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Key;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 kArrow{120.0f, 120.0f};
// The parts of a half must fit in this size. Across, 30 + 330 for the preview and 30 + 400 for the
// buttons make 790 of 820. Down, 280 + 125 to the foot of the ready button and 25 + 200 for the
// list make 630 of 640.
constexpr Vec2 kPanelSize{820.0f, 640.0f};
constexpr Vec2 kPreviewSize{330.0f, 270.0f};
constexpr Vec2 kSeatButton{400.0f, 125.0f};
constexpr float kEdge = 40.0f;
// Half the height of the camera's view in world units; the backdrop's size is worked out from it.
constexpr float kViewHalfHeight = 5.0f;

// Which cursor steers each seat's half: seat one with W A S D and Space (and the first pad),
// seat two with the arrows and Return (and the second pad). Escape is seat one's back; each
// pad's B its seat's.
engine::FocusBindings SeatKeys(int seat) {
    engine::FocusBindings b;
    if (seat == 1) {
        b.left = {Key::kA};
        b.right = {Key::kD};
        b.up = {Key::kW};
        b.down = {Key::kS};
        b.press = {Key::kSpace};
        b.back = {Key::kEscape};
        b.pad = 0;
    } else {
        b.left = {Key::kLeft};
        b.right = {Key::kRight};
        b.up = {Key::kUp};
        b.down = {Key::kDown};
        b.press = {Key::kReturn};
        b.pad = 1;
    }
    return b;
}

// Each seat's back (seat one's Escape, either seat's pad B) first takes back that seat's ready,
// then leaves as the screen's BACK button does.
void SeatCursor(engine::Engine& e, int seat, Ref<ZorlinSelect> select, Ref<engine::Button> back) {
    GameObject* o = e.CreateObject(seat == 1 ? "SeatOneFocus" : "SeatTwoFocus");
    auto* focus = o->AddComponent<engine::GroupFocus>();
    // The group equals the seat number, the same number BuildSeat gives its buttons and character
    // list.
    focus->cursor.group = seat;
    focus->cursor.bindings = SeatKeys(seat);
    focus->cursor.color = seat == 1 ? kit::kSeatOne : kit::kSeatTwo;
    // UndoReady returning true means the press was used up by taking back ready, so the screen
    // stays; the next press finds nothing to undo and leaves. The leave goes through a click on
    // the BACK button, so both ways out run the same listener. The interactable test keeps a
    // disabled button from being clicked this way.
    focus->cursor.onBack = [select, back, seat] {
        if (select && select->UndoReady(seat))
            return;
        if (back && back->interactable)
            engine::UiSystem::Click(&back->gameObject());
    };
}

// Returns the button it was given, so it can wrap the call that creates it.
engine::Button* Grouped(engine::Button* button, int group) {
    button->focusGroup = group;
    return button;
}

// A toggle: the middle button (pressing it steps forward) between a back and a forward arrow.
engine::Button* Toggle(engine::Engine& e, GameObject* canvas, const char* name, float x, float y,
                       float width, Ref<ZorlinSelect> select, void (ZorlinSelect::*toggle)(int)) {
    // The member function pointer says which setting to step, and its argument gives the
    // direction: 0 back, 1 forward. It is captured by value with the Ref, as the listeners outlive
    // this function.
    auto bind = [select, toggle](engine::Button* b, int forward) {
        b->onClick.AddListener([select, toggle, forward] {
            if (select)
                (select.get()->*toggle)(forward);
        });
    };
    // Distance from the middle button's centre to an arrow's centre: half the button, a gap of 10,
    // half an arrow. A width of 620 gives 310 + 10 + 60 = 380.
    const float arrowX = width * 0.5f + 10.0f + kArrow.x * 0.5f;
    engine::Button* back =
        Grouped(kit::LabelledButton(e, canvas, (std::string(name) + "Back").c_str(), "<",
                                    {0.5f, 1.0f}, {x - arrowX, y}, kArrow),
                1);
    // The label is created empty, so the caller or the controller must set it. This middle button
    // is also what the function returns, as the arrows' texts do not change.
    engine::Button* middle = Grouped(
        kit::LabelledButton(e, canvas, name, "", {0.5f, 1.0f}, {x, y}, {width, kArrow.y}), 1);
    engine::Button* forward =
        Grouped(kit::LabelledButton(e, canvas, (std::string(name) + "Forward").c_str(), ">",
                                    {0.5f, 1.0f}, {x + arrowX, y}, kArrow),
                1);
    // The longest labels ("You Die, You Lose", "Hadalpelagic Zone") fit on one line.
    kit::ButtonLabel(middle)->fontSize = 44.0f;
    bind(back, 0);
    bind(middle, 1);
    bind(forward, 1);
    return middle;
}

// One seat's half: heading, preview, human or computer, ready, and the character list.
void BuildSeat(engine::Engine& e, GameObject* canvas, ZorlinSelect& select, int seat) {
    // Most differences between the halves hang on this flag. The panels sit in opposite bottom
    // corners, so the second one's anchor is 1 and its horizontal inset is negative.
    const bool one = seat == 1;
    const Ref<ZorlinSelect> ref(&select);
    const engine::Color colour = one ? kit::kSeatOne : kit::kSeatTwo;
    const kit::ButtonLook look = one ? kit::ButtonLook::kSeatOne : kit::ButtonLook::kSeatTwo;
    GameObject* panel = &kit::Panel(e, canvas, one ? "Seat1" : "Seat2", {one ? 0.0f : 1.0f, 0.0f},
                                    {one ? kEdge : -kEdge, kEdge}, kPanelSize)
                             ->gameObject();

    kit::Title(e, panel, one ? "Heading1" : "Heading2", one ? "PLAYER 1" : "PLAYER 2", {0.0f, 1.0f},
               {30.0f, -14.0f}, {400.0f, 84.0f}, 60.0f, colour);
    kit::Label(e, panel, "Keys", one ? "WASD + SPACE" : "ARROWS + ENTER", {1.0f, 1.0f},
               {-30.0f, -8.0f}, {360.0f, 32.0f}, 22.0f, engine::TextAnchor::kMiddleRight);
    // Which game pad is the seat's own, kept current while pads come and go.
    auto* pad = panel->AddComponent<SeatPadLabel>();
    pad->seat = seat;
    pad->label =
        kit::Label(e, panel, one ? "PadName1" : "PadName2", "", {1.0f, 1.0f}, {-30.0f, -38.0f},
                   {360.0f, 32.0f}, 22.0f, engine::TextAnchor::kMiddleRight);
    // The conditional in the assignment below yields the field itself, not a copy, so the pointer
    // lands in the controller's field for this seat. The same form is used for the buttons and
    // covers further down.
    engine::Text* name =
        kit::Label(e, panel, one ? "WingleOneName" : "WingleTwoName", "", {1.0f, 1.0f},
                   {-30.0f, -68.0f}, {360.0f, 34.0f}, 24.0f, engine::TextAnchor::kMiddleRight);
    (one ? select.WingleOneName : select.WingleTwoName) = name;

    // The preview of the seat's character, starting with the stored one.
    GameObject* preview = kit::Box(e, panel, one ? "F1Panel1" : "F1Panel2", {0.0f, 1.0f},
                                   {30.0f, -130.0f}, kPreviewSize);
    kit::Picture(e, preview, "Back", one ? "UI/PortraitBackP1" : "UI/PortraitBackP2", {0.5f, 1.0f},
                 {0.0f, 0.0f}, {210.0f, 210.0f});
    engine::Image* image =
        kit::Picture(e, preview, "F1Image", "", {0.5f, 1.0f}, {0.0f, -5.0f}, {200.0f, 200.0f});
    // The choice is read back from the settings, so the preview and the list's starting focus
    // agree on the same character.
    const auto stored = static_cast<Enums::ZorlinName>(
        engine::Settings::GetInt(one ? Prefs::WINGLEONEint : Prefs::WINGLETWOint));
    present::SetPicture(image, ResourcePaths::ZorlinPicturePath(stored));
    kit::Label(e, &image->gameObject(), "Name", ToString(stored), {0.5f, 0.0f}, {0.0f, -52.0f},
               {kPreviewSize.x, 56.0f}, 44.0f, engine::TextAnchor::kMiddleCenter, colour, true);
    // A stored value that names no character (an edited settings file) shows no preview until
    // the seat picks one.
    preview->SetActive(IsRealCharacter(stored));

    // The starting words differ by seat, human for one and computer for two, to match the state
    // the controller reaches after its start toggles.
    engine::Button* player =
        Grouped(kit::LabelledButton(e, panel, one ? "Player1" : "Player2",
                                    one ? ZorlinSelect::kHooman : ZorlinSelect::kComputer,
                                    {1.0f, 1.0f}, {-30.0f, -135.0f}, kSeatButton, look),
                seat);
    player->onClick.AddListener([ref, one] {
        if (ref)
            one ? ref->ToggleAIPlayer1() : ref->ToggleAIPlayer2();
    });
    engine::Button* ready = Grouped(
        kit::LabelledButton(e, panel, one ? "Ready1" : "Ready2", ZorlinSelect::kNotReady,
                            {1.0f, 1.0f}, {-30.0f, -280.0f}, kSeatButton, kit::ButtonLook::kGold),
        seat);
    // Ready is per seat. The same state can be taken back through UndoReady, which the seat's back
    // action calls first.
    ready->onClick.AddListener([ref, one] {
        if (ref)
            one ? ref->ToggleReady1() : ref->ToggleReady2();
    });
    (one ? select.Player1 : select.Player2) = player;
    (one ? select.Ready1 : select.Ready2) = ready;

    CharacterListSpec spec;
    spec.anchor = {0.5f, 0.0f};
    spec.position = {0.0f, 25.0f};
    spec.size = {kPanelSize.x - 60.0f, 200.0f};
    spec.buttonSize = 160.0f;
    spec.focusGroup = seat;
    // Places the seat's cursor on the stored character when the screen opens.
    spec.focusOnStart = stored;
    const Ref<GameObject> previewRef(preview);
    const Ref<engine::Image> imageRef(image);
    // The list builder calls this with a character's SelectZorlin and its button, which connects
    // them to this seat's preview and to the controller. The Refs are captured by value because
    // the click listeners stay after BuildSeat has returned.
    spec.wire = [ref, previewRef, imageRef, seat](SelectZorlin& z, engine::Button& b) {
        z.menuController = ref;
        z.F1Panel = previewRef;
        z.F1Image = imageRef;
        // The reference z is a parameter of this call, so the listener keeps a Ref to the
        // component instead. The seat goes along to SelectMe to say who made the choice.
        const Ref<SelectZorlin> zRef(&z);
        b.onClick.AddListener([zRef, seat] {
            if (zRef)
                zRef->SelectMe(seat);
        });
    };
    BuildCharacterList(e, panel, one ? "ZorlinList1" : "ZorlinList2", spec);

    // The covers of a seat the computer plays in secret: over the preview and over the list.
    engine::Image* shroud = kit::Panel(e, panel, one ? "Shroud1" : "Shroud2", {0.0f, 1.0f},
                                       {30.0f, -130.0f}, kPreviewSize, true);
    // The cover has to take the pointer itself, so that a click on it does not go to what lies
    // beneath.
    shroud->raycastTarget = true;
    kit::Title(e, &shroud->gameObject(), "Mystery", "?", {0.5f, 0.5f}, {}, {200.0f, 200.0f}, 160.0f,
               kit::kGold);
    // Reuses the list's spec, so the cover follows the list when its place or size changes.
    engine::Image* cover = kit::Panel(e, panel, one ? "Player1Panel" : "Player2Panel", spec.anchor,
                                      spec.position, spec.size, true);
    cover->raycastTarget = true;
    kit::Label(e, &cover->gameObject(), "Message", "The computer picks in secret", {0.5f, 0.5f}, {},
               {spec.size.x - 60.0f, 80.0f}, 40.0f);
    (one ? select.Shroud1 : select.Shroud2) = &shroud->gameObject();
    (one ? select.Player1Panel : select.Player2Panel) = &cover->gameObject();
}

void BuildZorlinSelect(engine::Engine& e) {
    kit::EnsureAudioManager(e);

    // The world behind the screen: its backdrop, and the camera the eye and the fly come to.
    GameObject* camera = e.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->orthographicSize = kViewHalfHeight;
    // The backdrop is a child of the camera, set 10 units in front of it, so it stays in view
    // wherever the camera goes.
    GameObject* back = e.CreateObject("Backdrop", camera);
    back->transform().localPosition = {0.0f, 0.0f, 10.0f};
    auto* backdrop = back->AddComponent<engine::SpriteRenderer>("UI/MenuBackground");
    // The view is 2 * 5 = 10 units high, and at 16:9 about 17.8 wide, so the sprite just fills a
    // view of that shape.
    backdrop->size = {kViewHalfHeight * 2.0f * 16.0f / 9.0f, kViewHalfHeight * 2.0f};
    // A low sorting order puts it behind other sprites, such as those that come to the camera.
    backdrop->sortingOrder = -100;

    GameObject* canvas = kit::ScreenCanvas(e);
    // Created before the buttons, since their listeners and BuildSeat need it. Its widget fields
    // are filled in step by step below.
    auto* select = e.CreateObject("ZorlinSelect")->AddComponent<ZorlinSelect>();
    const Ref<ZorlinSelect> ref(select);
    select->cameraMain = cam;
    // The start toggles invert these: seat one plays, seat two is the computer.
    select->isHuman1 = false;
    select->isHuman2 = true;

    engine::Button* backButton =
        Grouped(kit::LabelledButton(e, canvas, "BackButton", "BACK", {0.0f, 1.0f}, {kEdge, -kEdge},
                                    {240.0f, 120.0f}),
                1);
    // Marks this as the screen's back button; it is also passed to both seat cursors at the end,
    // which click it when there is no ready to take back.
    backButton->isBack = true;
    backButton->onClick.AddListener([ref] {
        if (ref)
            ref->BackTOMain();
    });
    engine::Button* shop =
        Grouped(kit::LabelledButton(e, canvas, "ShopButton", "SHOP", {1.0f, 1.0f}, {-kEdge, -kEdge},
                                    {240.0f, 120.0f}, kit::ButtonLook::kGold),
                1);
    shop->onClick.AddListener([ref] {
        if (ref)
            ref->GoToSecret();
    });

    // The arrows of this row are centred at -380 and 380.
    select->GameModeBtn =
        Toggle(e, canvas, "GameModeBtn", 0.0f, -kEdge, 620.0f, ref, &ZorlinSelect::ToggleGameMode);
    select->GameModeText = kit::ButtonLabel(select->GameModeBtn.get());
    select->Subtext =
        kit::Label(e, canvas, "Subtext", "", {0.5f, 1.0f}, {0.0f, -172.0f}, {1800.0f, 80.0f}, 32.0f,
                   engine::TextAnchor::kMiddleCenter, kit::kInk);
    select->Subtext->shadowColor = engine::Color{1.0f, 1.0f, 1.0f, 0.6f};
    // This toggle and the next share a row. The forward arrow here is centred at -420 + 350 = -70
    // and the next one's back arrow at 420 - 350 = 70; with arrows 120 wide, 20 is left between
    // them. Wider buttons would make the two overlap.
    select->KillGoalBtn = Toggle(e, canvas, "KillGoalBtn", -420.0f, -262.0f, 560.0f, ref,
                                 &ZorlinSelect::ToggleKillGoal);
    select->StageSelect = Toggle(e, canvas, "StageSelect", 420.0f, -262.0f, 560.0f, ref,
                                 &ZorlinSelect::ToggleStageSelect);

    // Both calls fill different fields of the same controller, so leaving one out would leave that
    // seat's fields unset.
    BuildSeat(e, canvas, *select, 1);
    BuildSeat(e, canvas, *select, 2);

    // Between the seats: a character striking a pose, changing every few seconds.
    kit::Title(e, canvas, "VS", "VS", {0.5f, 0.0f}, {0.0f, 520.0f}, {200.0f, 120.0f}, 96.0f);
    GameObject* show =
        kit::Box(e, canvas, "ZorlinShow", {0.5f, 0.0f}, {0.0f, 180.0f}, {200.0f, 260.0f});
    engine::Image* figure =
        kit::Picture(e, show, "ZorlinX", "", {0.5f, 0.5f}, {}, {200.0f, 260.0f});
    show->AddComponent<ZorlinShow>()->zorlinX = &figure->gameObject();
    // The figure has no picture yet, so it starts hidden; ZorlinShow sits on the parent object,
    // which stays active.
    figure->gameObject().SetActive(false);

    // The cursors are made after the buttons of their groups and after the BACK button they hold
    // on to. Seat two's cursor belongs to group 2, so the toggles, SHOP and BACK are outside its
    // group; its back action still reaches BACK through onBack.
    SeatCursor(e, 1, ref, backButton);
    SeatCursor(e, 2, ref, backButton);
}

}  // namespace

// Stores the builder under the scene's name. The settings are read when the builder runs, so the
// screen shows the choices stored by then.
void RegisterSelectScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::ZorlinSelect, BuildZorlinSelect);
}

}  // namespace game
