/*
 * Keeps the profile texts of the playable characters in a compile-time table and builds a
 * ProfilesStuff from one row on request. GetProfiles searches the table by character, Describe
 * joins the row's flavour text with its three ratings, and the constructor takes over the finished
 * strings. The table consists of views on string literals, while the object handed out owns its
 * copies, so a caller can keep it without any tie to the table. No state is kept between calls.
 */
#include "game/progress/ProfilesStuff.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game {

namespace {

using Z = Enums::ZorlinName;

// A rating shows as a run of asterisks, or as a fixed text where stars make no sense.
struct Rating {
    // Counts only while text is empty; the two fixed-text ratings below carry 0 here. It must not
    // be negative: Text converts it to an unsigned size, so -1 would become an enormous length and
    // std::string would throw std::length_error.
    int stars = 0;
    // Wins over the star count whenever it is not empty. Being a view, it must point at characters
    // that outlive the rating; the string literals used here last for the whole program.
    std::string_view text;

    // Stars(3) gives "***" and kUnknown gives "?". Stars(0) would give an empty string, and its
    // line in the description would end right after the equals sign.
    std::string Text() const {
        // The round brackets matter: with braces, std::string would take the size and the asterisk
        // as a list of characters instead of a count and a fill character. The view is converted
        // explicitly because both branches must yield a std::string.
        return text.empty() ? std::string(static_cast<std::size_t>(stars), '*') : std::string(text);
    }
};

// Has to stay constexpr, because the constexpr table calls it in its rows. The empty braces leave
// text empty, which is what makes Text fall back to asterisks.
constexpr Rating Stars(int n) {
    return Rating{n, {}};
}
// In the table this stands only in the damage column, as for Kessa, whose skill lifts the opponent
// instead of striking. The 0 is never printed, since the text takes precedence.
constexpr Rating kNotApplicable{0, "N/A"};
// Vorla has this for both effect and duration, Pella for effect and Sevrin for duration. It
// differs from "N/A" in that the rating exists but is not told to the player.
constexpr Rating kUnknown{0, "?"};

// One row of the table. Rows are filled by position, so the order of these fields is the order of
// the values in each row. Neighbouring fields often share a type: swapping damage and effect, or
// type and specialName, would still compile and quietly show texts in the wrong place. A new field
// needs a value in every row, at the same position.
struct ProfileData {
    // The search key. It must be unique, because GetProfiles returns the first match and a second
    // row for the same character would never be reached. The table's size is written out as 25:
    // one row too many does not compile, but one too few leaves a zero-filled row with empty
    // texts, whose key is the enumeration's value 0.
    Z character;
    // The name for display, which can differ from the enumerator: DARK_G shows as "Dark Grandel".
    std::string_view fullName;
    // Free text for display, not a category that code can branch on: besides "Melee" or "Control"
    // there are "Teleport Melee", "Hyper Combo" and, for Vorla, "?".
    std::string_view type;
    std::string_view specialName;
    // The compiler joins the adjacent literals of a row with nothing in between, so the space at
    // the end of a piece is what separates two words. A line break in the source makes none in the
    // text; that takes "\r\n".
    std::string_view flavour;  // lines joined by "\r\n"
    // The ratings keep one order in the rows and in Describe: damage, effect, duration. Zeph's
    // Stars(3), Stars(3), Stars(2) therefore come out as "***", "***" and "**".
    Rating damage;
    // Ratings have no upper limit: Corven's effect is Stars(6) and prints six asterisks, so a
    // layout must not count on five as the longest run.
    Rating effect;
    // A rating, not a number of seconds. Orrek's three-second stance has three stars, but Tomlo's
    // four-second bug also has three, and Wuffo's cream, which drifts for five minutes, has ten.
    Rating duration;
    // The character speaking for itself. It reaches the caller unchanged, unlike flavour, which
    // Describe extends with the ratings.
    std::string_view stuff;
};

// clang-format off
constexpr std::array<ProfileData, 25> kProfiles{{
    {Z::ZEPH, "Zeph", "Melee", "Hana-Onara",
     "Zeph plants himself in place and lets out a burst of pink shock that smells faintly of "
     "flowers.\r\nWhoever bumps into him while it lasts is stunned, stung and bounced away.",
     Stars(3), Stars(3), Stars(2),
     "Hi! I'm Zeph and I'm going to be the greatest Zorlin in the whole Town Outskirts. Then the "
     "world. Then, like, space. My mum says the pink thing isn't a skill, it's a condition. My "
     "mum has never won a fight, so."},

    {Z::TAVRO, "Tavro", "Projectile", "Energy Beam",
     "Tavro gathers his aura for one long breath, untouchable, then fires a beam straight at his "
     "opponent.\r\nThe blast hits hard and stuns for ages. The recoil is part of the training.",
     Stars(4), Stars(1), Stars(3),
     "Training log, day 3,412. Woke before the sun. Hovered in place for six hours. Charged my "
     "beam at a rock; the rock has filed a complaint. Master says I rely on the beam too much. "
     "Master has not seen the beam."},

    {Z::KESSA, "Kessa", "Control", "Anti-Gravity Field",
     "Kessa switches gravity off for a while. Chainsaws, flies, clones and worse drift gently "
     "upwards,\r\nher opponent floats helplessly out of reach, and then everything comes back "
     "down at once.",
     kNotApplicable, Stars(4), Stars(3),
     "Top of my year at the Magical Academy, thank you. Gravity is less a law than a strongly "
     "worded suggestion, and I have written three essays on ignoring it. Please stop asking me "
     "to get things off high shelves."},

    {Z::DROSS, "Dross", "Melee", "Atomic Sneeze",
     "Dross lets loose one enormous sneeze just in front of himself.\r\nAnyone caught in it is "
     "stunned, hurt, flung away and glued in place by something nobody wants to talk about.",
     Stars(4), Stars(1), Stars(4),
     "Sorry. Sorry in advance. I'm allergic to pollen, dust, chainsaws, flies and, my doctor "
     "thinks, fighting. Nobody wants to hover next to me in the arena, which honestly works out "
     "fine. Has anyone got a tissue? A big one?"},

    {Z::VELKO, "Velko", "Projectile", "Blazing Duet",
     "Velko calls in his partner Bartholomew and the two of them open fire together:\r\nthirty "
     "volleys of little shots that each sting for a bit and add up to a lot.",
     Stars(3), Stars(1), Stars(4),
     "Folks call me the fastest trigger in the Outskirts, and they're right. Bartholomew's the "
     "second fastest. Yes, he's a bear. Yes, he's stuffed. No, you may not hug him. We work "
     "alone. Together."},

    {Z::GUMBRO, "Gumbro", "Projectile", "Laser Stick",
     "Gumbro throws a laser stick that turns and chases his opponent around the arena on its "
     "own.\r\nIt never gives up, and it hits again every time it catches up.",
     Stars(1), Stars(3), Stars(4),
     "It's a stick. It's a laser. It's a laser stick. I found it on the ground. I throw it and it "
     "goes and does the fighting and I have a little sit down. Some people call that lazy. I "
     "call it delegating."},

    {Z::TEEL, "Teel", "Melee", "Burning Love",
     "Teel summons Kat, who loves everybody so fiercely that she is on fire.\r\nAny opponent "
     "who comes close gets burnt and stunned, even one who thinks they can't be touched.",
     Stars(4), Stars(2), Stars(1),
     "This is Kat. I named her myself. She is the softest, sweetest, warmest kitty in the whole "
     "world, and I mean warmest, she is literally on fire. She only burns people she likes, "
     "and she likes everyone! Isn't she perfect?"},

    {Z::UZ, "Uz", "Melee", "Terra Smash",
     "Uz glows red, stands up straight and charges at the opponent faster than anything should "
     "move.\r\nWhat he hits stays hit: heavy damage, a long stun and a very long flight.",
     Stars(4), Stars(3), Stars(1),
     "Uz go. Uz smash. Uz sorry about wall. Uz pay for wall. Uz not know what money is. Uz "
     "smash money also. Uz like you. Uz smash you anyway."},

    {Z::SOLWICK, "Solwick", "Melee", "HOLA HOLA",
     "Solwick greets his opponent the only way he knows: forty friendly punches in two "
     "seconds,\r\neach one flying straight at them and each one stinging.",
     Stars(4), Stars(1), Stars(3),
     "Hola! Hola hola! Where I come from it's rude to say hello only once. My grandma said it "
     "forty times every morning and lived to be a hundred and six. I am just being polite. Why "
     "does everybody keep falling over? Hola!"},

    {Z::NESSARA, "Nessara", "Teleport Melee", "Shadow Flash",
     "Nessara fades into the shadows, untouchable and unseen.\r\nA moment later she strikes "
     "from nowhere and sends her opponent flying.",
     Stars(2), Stars(4), Stars(1),
     "They say I walk between shadows, that I am the silence before the strike, the darkness "
     "that watches. Honestly, I'm just really shy. Disappearing is so much easier than making "
     "conversation. Please don't look at me."},

    {Z::CORVEN, "Corven", "Control", "Life Hackery",
     "Corven hacks his opponent for a couple of seconds.\r\nWhile he sits back and hops, they "
     "hop wherever he tells them to, ideally into something sharp.",
     kNotApplicable, Stars(6), Stars(2),
     "Your movement firmware has been updated. By me. Don't bother resetting, I've patched "
     "that too. I've hacked the arena lights, the chainsaws' schedules and my mum's fridge. "
     "She still won't tell me the password."},

    {Z::DAVO, "Davo", "Control", "Burakku Hooru",
     "Davo opens a tiny black hole just above his head and stays calm while his opponent\r\nis "
     "dragged helplessly into it for four long seconds.",
     kNotApplicable, Stars(4), Stars(4),
     "It's pronounced Burakku Hooru. I looked it up, from very far away. I spend my nights up on "
     "the Stratosphere counting stars and I've reached eleven. One of them was a fly. Space is "
     "mostly nothing, and that's what I love about it."},

    {Z::WUFFO, "Wuffo", "Obstacle", "Annoying Cream",
     "Wuffo leaves a little present and wags off, very proud of himself.\r\nIt drifts around "
     "the arena for five whole minutes, or until Wuffo is knocked out, and it hurts whoever "
     "bumps into it.",
     Stars(1), Stars(1), Stars(10),
     "Wuffo! Wuffo wuffo! Who's a good boy? Wuffo is! Wuffo made cream for you! You don't like "
     "cream? Wuffo made more cream! Wuffo is the best at making cream. Nobody else even tries! "
     "Wuffo is a good boy."},

    {Z::TOMLO, "Tomlo", "Control", "You Got A Bug!",
     "Tomlo slips a bug into his opponent. For four seconds their every hop goes wildly wrong\r\n"
     "and they keep losing a little health while it lasts. Using it again only feeds the bug.",
     Stars(1), Stars(3), Stars(3),
     "Hee hee! I used to test games for a living. Find the bug, write it down, find the next one. "
     "Then I found out it's much more fun to put the bugs in yourself. Nobody has fixed me yet. "
     "Hee hee hee!"},

    {Z::VORLA, "Vorla", "?", "Master of Deception",
     "Vorla glows green and leaves a decoy behind. Which one is real? While the glow lasts,\r\n"
     "knocking her out may not count at all... or maybe it does. Would she lie to you?",
     kNotApplicable, kUnknown, kUnknown,
     "I was born in a castle. I was born in a swamp. I have never told a lie, and I have four "
     "sisters, all of them me. Everything you have just read is true, except the parts that "
     "aren't, and I'm not telling you which."},

    {Z::GORMO, "Gormo", "Melee", "Oh Big!",
     "Gormo gets big, heavy and cross all at once. For two seconds he drops like a boulder,\r\n"
     "and anyone he bumps into is stunned and shoved away.",
     Stars(4), Stars(2), Stars(2),
     "Every time I come into a room somebody says oh big. So that is my move now. I am gentle "
     "most days. I like soup and naps and little flowers. But when I get angry I get heavy, and "
     "when I get heavy, things get squished. Sorry, things."},

    {Z::ZUBI, "Zubi", "Teleport", "Screen Breaker",
     "Zubi freezes the whole screen, pops up on the far side of the opponent\r\nand smashes so "
     "hard that the screen itself cracks.",
     Stars(2), Stars(4), Stars(2),
     "Oh, hi! Yes, you, holding the phone. The others don't know we're in a game, so keep it "
     "between us. I found the edge of the screen years ago and I've been knocking on it ever "
     "since. Sorry about the crack. It's only on your side."},

    {Z::PELLA, "Pella", "Projectile", "Normal Bomb",
     "Pella tosses a completely normal bomb. It goes off after a few seconds or as soon as\r\n"
     "a fighter touches it, and the blast does not care whose bomb it was. A normal amount of "
     "boom.",
     Stars(5), kUnknown, Stars(4),
     "It's a normal bomb. I don't know why everybody keeps making that face. I bake normal cakes "
     "and I knit normal jumpers and sometimes I make a normal bomb. Normal size, normal fuse, "
     "normal crater. Well. Mostly normal."},

    {Z::SEVRIN, "Sevrin", "Obstacle", "You Are Legion",
     "Sevrin conjures five copies of his opponent that hop about the arena and sting the "
     "original\r\nwhenever it bumps into one, while Sevrin quietly vanishes until the crowd "
     "thins out.",
     Stars(1), Stars(3), kUnknown,
     "I can't stand crowds. The noise, the elbows, the small talk. So when a fight starts I "
     "make a crowd out of my opponent and let them bother each other while I go somewhere "
     "quiet. It's a very lonely talent. I like it that way."},

    {Z::ORREK, "Orrek", "Melee", "Hishimushimu",
     "Orrek takes his stance and does not move for three seconds.\r\nAnything that touches him "
     "in that time is cut. Especially his opponent.",
     Stars(4), Stars(4), Stars(3),
     "Still pond, sharp blade. I do not move; you will move. Then you are in two. I was a "
     "gardener before I was a swordsman, and the hedges still fear me. Do not touch the "
     "hedges. Do not touch me."},

    {Z::MOREL, "Morel", "Teleport", "Call Me",
     "Morel appears right on top of the opponent, phone in hand, and sends them flying off to\r\n"
     "the right, stunned and away from keyboard, while he finishes his call.",
     Stars(1), Stars(4), Stars(4),
     "Sorry, can I call you back? I'm in a fight. No, it's fine, it'll be quick. I've got "
     "three calls waiting, a dinner at eight and a very important nap at ten. Hold on, I'll put "
     "you on speaker. Okay, where were we? Oh, right. Bye!"},

    {Z::OSKO, "Osko", "Projectile", "Giant Paper Cranes",
     "Osko folds five giant paper cranes and sends them gliding at his opponent one by one.\r\n"
     "Each crane that lands stuns, stings and makes time stand a little stiller.",
     Stars(3), Stars(3), Stars(3),
     "A thousand cranes for a wish, the old saying goes. Five for a fight, I say. I have "
     "folded paper for ninety years and I have never once had a paper cut. My opponents cannot "
     "say the same. Sit, young one. Have some tea."},

    {Z::GRANDEL, "Grandel", "Obstacle", "Architectural Smash",
     "Grandel raises a whole building out of the ground. It slides across the arena, pushing "
     "everything along,\r\nthen topples over and crushes whatever is underneath.",
     kNotApplicable, Stars(4), Stars(4),
     "Every arena you have fought in, I designed. The castle, the academy, that stretch of sky. "
     "The chainsaws were a budget decision. You are welcome. Now stand still, please: you are "
     "exactly where my next building goes."},

    {Z::DARK_G, "Dark Grandel", "Hyper Combo", "CAD Barrage",
     "Dark Grandel charges up in a violet aura, then blinks onto his opponent seven times,\r\n"
     "hurling them from wall to wall and towards every hazard in the arena.",
     Stars(5), Stars(5), Stars(5),
     "I am what is left when the blueprints burn. Grandel builds. Grandel revises. Grandel "
     "spends a week choosing the colour of a door. I got tired of the revisions. There is no "
     "undo button, little Zorlin. Not any more."},

    {Z::AZO, "Azo", "Control", "HARO WARUDO!",
     "Azo stops time itself. Chainsaws hang in the air, the music falls silent and his opponent "
     "is frozen in place,\r\nwhile Azo calmly lays out sixteen knives that all move at once "
     "when time starts again.",
     kNotApplicable, Stars(5), Stars(5),
     "You have done well to reach me, little Zorlin. Allow me to explain my plan, in full, "
     "from the beginning. Why do I stop time, you ask? Because everyone keeps interrupting me. "
     "Now, where was I? Ah, yes. Chapter one."},
}};
// clang-format on

std::string Describe(const ProfileData& p) {
    // Copies the view into a string that can grow; the constexpr row itself cannot be changed.
    std::string text(p.flavour);
    // The flavour texts end without a line break, so the first "\r\n" closes their last line and
    // the second makes the blank line. The later labels begin with a single break, which puts the
    // three ratings on consecutive lines.
    text += "\r\n\r\nDamage = ";
    text += p.damage.Text();
    text += "\r\nEffect = ";
    text += p.effect.Text();
    text += "\r\nDuration = ";
    // No break follows the last rating. For Kessa the three lines read "Damage = N/A", "Effect =
    // ****" and "Duration = ***".
    text += p.duration.Text();
    return text;
}

}  // namespace

// The strings are taken by value and moved into the members, so temporaries such as those from
// GetProfiles are handed over without copying their characters again. All five parameters have the
// same type, so the compiler cannot notice two swapped arguments.
ProfilesStuff::ProfilesStuff(std::string fullName, std::string type, std::string specialName,
                             std::string specialDescription, std::string stuff)
    : _fullName(std::move(fullName)),
      _type(std::move(type)),
      _specialName(std::move(specialName)),
      _specialDescription(std::move(specialDescription)),
      _stuff(std::move(stuff)) {}

// Builds a new object on each successful call, including the joined description, so a caller that
// needs several texts should keep the result. The accessors return references into that object,
// and these must not be used after it is gone.
std::optional<ProfilesStuff> ProfilesStuff::GetProfiles(Enums::ZorlinName character) {
    for (const ProfileData& p : kProfiles) {
        // Rows are matched by key and not by position, so the table's order is free and need not
        // follow the enumeration.
        if (p.character == character) {
            // The conversions are written out because a string_view does not turn into a
            // std::string implicitly.
            return ProfilesStuff(std::string(p.fullName), std::string(p.type),
                                 std::string(p.specialName), Describe(p), std::string(p.stuff));
        }
    }
    // Reached when no row matched. ProfileController::SelectZorlin relies on this empty result to
    // return before it touches its panels.
    return std::nullopt;
}

}  // namespace game
