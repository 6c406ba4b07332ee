/*
 * Supplies the texts a match shows: greetings, co-op and death lines, tips, hit grades and combo
 * counts. The table functions each fill a local table and pass it to Draw, which copies out one
 * record chosen through the global generator. Nothing remembers earlier picks, so a text may come
 * up twice running. A new text must go before the closing record of its table, which Draw leaves
 * out. GetDeadlyHitMessages and ComboMessage depend on their argument alone, which lets
 * MessageWarmUp list their results ahead of play.
 */
#include "game/match/PromptMessage.h"

#include <vector>

#include "engine/core/Random.h"

namespace game {

namespace {

using Table = std::vector<PromptMessage>;

// Each random table ends with a placeholder record that is never drawn.
PromptMessage Draw(const Table& table) {
    // Size minus two is the index of the record just before the placeholder: 46 greetings and
    // their closing record make 47, so last is 45. A text added after the placeholder would itself
    // be left out and would bring the placeholder into the draw.
    const int last = static_cast<int>(table.size()) - 2;
    // The clamp serves a table of one record, where last is -1: the index becomes 0 and that
    // record is returned. An empty table has no record 0, so callers must pass at least one. The
    // result is a copy, because the table is a local of the calling function and ends with it.
    return table[static_cast<size_t>(engine::Random::Global().Int(0, last < 0 ? 0 : last))];
}

// Closes the co-op, death, health card and danger tables. It stays out of the draw only while a
// real record stands before it; alone in a table it would be the one returned.
PromptMessage Placeholder() {
    return PromptMessage("!?", "!?", "", "");
}

// Closes the greeting and tip tables, in the same role as Placeholder.
PromptMessage Spaces() {
    return PromptMessage(" ", " ", " ", " ");
}

// A death-style record: shown after a character name, with its second line.
PromptMessage Death(const char* main, const char* sub) {
    // The texts passed as `main` begin with a space, which parts them from the name they follow; a
    // new one needs it too.
    return PromptMessage(main, sub, "", "");
}

// A greeting shows only the first-phase main line and the second-phase main line.
PromptMessage Greeting(const char* main, const char* fmain) {
    // The second-phase main line is the constructor's third argument. Passed second, it would
    // become the second line of the first phase instead.
    return PromptMessage(main, "", fmain, "");
}

PromptMessage Tip(const char* main) {
    return PromptMessage(main, "", "", "");
}

}  // namespace

// The two lines of a record belong together, the first setting up what the second answers, as in
// "Bababa ba!?" and "BABABA!", so they should be edited as a pair. Each call draws afresh: a
// caller that shows both phases of one greeting must keep the returned record, not call again for
// the second phase.
PromptMessage PromptMessage::GetRandomReadyMessages() {
    // The whole table is built on every call for the sake of one record, so this suits a call per
    // showing rather than one per frame.
    const Table table{
        Greeting("Handa ka na bang madurog!?", "DURUGAN NA!"),
        Greeting("Sino'ng maghuhugas ng plato?", "Matalo MAGHUHUGAS!"),
        Greeting("San kayo maglalunch mamaya?!", "Matalo MANLILIBRE!"),
        Greeting("Sino ang tama?!", "Matira MATIBAY!"),
        Greeting("Gagawa na ba ng assignment?!", "MAMAYA NA!"),
        Greeting("Aral muna o lalandi?!", "ITULOG MO NA LANG YAN!"),
        Greeting("Papasok o tutulog ulet!?", "5MINUTES PA!"),
        Greeting("Ngayon o mamaya na!?", "BUKAS NA LANG!"),
        Greeting("Ang matatalo sa labang ito...", "Bayad piso!"),
        Greeting("Sinong nagiwang bukas ang plantsa!?", "SUNUGIN YAN!"),
        Greeting("Kukuha na ba ng insurance!?", "Protect your Future!"),
        Greeting("Titigil na ba sa YOSI!?", "TAMA NA YAN!"),
        Greeting("Sasama ba sa inuman mamaya?", "LARO NA LANG!"),
        Greeting("Ang matatalo dito...", "BUNUTAN NG NGIPIN!"),
        Greeting("Bababa ba!?", "BABABA!"),
        Greeting("Ang mananalo...", "LIBRE NA PAMASAHE!"),
        Greeting("To be or not to be!?", "THAT IS THE QUESTION!"),
        Greeting("Sino magsasampay ng labada!?", "Matalo MAGSASAMPAY!"),
        Greeting("Hawakan mo maigi ang kamay!", "Wag mo pakawalan!"),
        Greeting("Magbabayad na ba ng utang!?", "Sa susunod na SAHOD!!"),
        Greeting("Wala pang 5 minutes!?", "PWEDE PA YAN!"),
        Greeting("Kelangan mo nang matulog!", "INOM MUNA NG KAPE!"),
        Greeting("Tara kaen na muna tayo!", "MATALO HINDI IINOM!"),
        Greeting("Andumi ng sahig nio!", "MATALO MAGWAWALIS!"),
        Greeting("Umihi yung aso sa sahig!", "MATALO MAGPUPUNAS!"),
        Greeting("May extra kang allowance!", "IBILI YAN NG BP!!!"),
        Greeting("Yung sukli mo kanina sa jeep...", "IBILI YAN NG BP!!!"),
        Greeting("Nakapulot ka ng 500 pesos!!", "IBILI YAN NG BP!!!"),
        Greeting("Malelate ka na!!", "Bahala na si Vorbax!"),
        Greeting("Ano ang english ng TUTONG?!", "BAWAL I-MORVIK!"),
        Greeting("Ano ang english ng PIKON?!", "BAWAL I-MORVIK!"),
        Greeting("Ano ang english ng GIGIL?!", "BAWAL I-MORVIK!"),
        Greeting("Lumilindol ng malakas!", "MAGTAGO KA NA SA ILALIM NG LAMESA!"),
        Greeting("Nasusunog na bahay ng kapitbahay nio!", "HINDE, JOKE LANG!"),
        Greeting("Bakit ba?!", "WALA LANG!"),
        Greeting("Baka matalo ka nanaman!", "GALINGAN MO KASI!"),
        Greeting("\"Isang round lang!\" sabi mo kanina...", "ISANG ROUND PA!"),
        Greeting("Uy malelate ka na sa meeting niyo..", "BAHALA SILA SA BUHAY NILA!!"),
        Greeting("Kanino mapupunta ang huling slice ng pizza?!", "KUNG SINO MANALO!"),
        Greeting("Sino ang kakaen ng huling piraso ng fries?! ", "BAHALA KAU AKIN NA LANG YAN!"),
        Greeting("Bili daw mantika sabi ni nanay!", "Matalo BIBILI!"),
        Greeting("Brownout, walang WiFi!", "GE LARO KA NA LANG NETO!"),
        Greeting("Salamat sa pagtangkilik nito!", "i-RATE mo yan ng 5 STARS!"),
        Greeting("Matatapos na breaktime niyo!", "5 MINUTES PA!"),
        Greeting("Kinaen ng pusa yung ulam niyo sa lamesa!", "LAGOT KA SA NANAY MO!"),
        Greeting("\"Last game na 'to!\" sabi ni kuya...", "ISA PA RAW!"),
        Spaces(),
    };
    return Draw(table);
}

// One real record and the placeholder make a size of 2, so last is 0 and the result is the same on
// every call until a record is added. The sentence runs from the second argument to the first:
// "Kill as many FLIES", "AS YOU CAN!". The later pair runs the same way.
PromptMessage PromptMessage::GetRandomCoopMessages() {
    const Table table{
        PromptMessage("AS YOU CAN!", "Kill as many FLIES", "SO DO NOT DIE!", "You die, you lose!"),
        Placeholder(),
    };
    return Draw(table);
}

// Thirteen deaths and the placeholder make 14 records, so last is 12, the chainsaw line.
PromptMessage PromptMessage::GetRandomAccidentDeadMessages() {
    // The first two main lines carry their own line break: after a name, " HAS " ends one line and
    // "BEEN SLAIN!" starts the next.
    const Table table{
        Death(" HAS \r\nBEEN SLAIN!", "Well, it's your fault, really.."),
        Death(" IS \r\nSO DEAD", "Life is short..make the most of it!"),
        Death(" DIED A NOOB", "You could have dodged that!"),
        Death(" DIED IN A PITIFUL MANNER", "Your life is such a waste!"),
        Death(" IS KILLED DUE TO NEGLIGENCE", "This could be prevented!"),
        Death(" DIED BY ACCIDENT", "Stop, look, and listen!"),
        Death(" FORGOT TO JUMP", "Slap your face!"),
        Death(" EXPERIMENTED WITH LIFE", "Conclusion: You Died!"),
        Death(" JUMPED TOO MUCH", "Look above and below!"),
        Death(" COMMITED SUICIDE", "It's not even funny!"),
        Death(" GAVE UP TOO EARLY", "C'mon, don't give up!"),
        Death(" DOESN'T HAVE INSURANCE", "Better get one now!"),
        Death(" LOVES CHAINSAWS SINCE CHILDHOOD", "What is your problem?!"),
        Placeholder(),
    };
    return Draw(table);
}

// Four deaths and the placeholder give a last index of 3. The second line "It happened all so
// fast!" also appears among the technical kills, so that line alone does not tell the two kinds of
// kill apart.
PromptMessage PromptMessage::GetRandomSpecialKillMessages() {
    const Table table{
        Death(" DIED A GRUESOME DEATH!", "That is an awesome finish!"),
        Death(" HAD A HEART ATTACK!", "You better watch out for what's next!"),
        Death(" IS SPLIT INTO TWO!", "Tomato juice all over!"),
        Death(" DIED BUT DIDN'T KNOW WHY!", "It happened all so fast!"),
        Placeholder(),
    };
    return Draw(table);
}

// Six deaths and the placeholder make 7 records, so indices 0 to 5 are open to the draw.
PromptMessage PromptMessage::GetRandomTechnicalKillMessages() {
    const Table table{
        Death(" DIDN'T JUMP THE RIGHT TIME!", "You got tight controls!"),
        Death(" IS PUSHED TO DEATH!", "This required lots of skills!"),
        Death(" IS MUTILATED!", "Durog ka manong!"),
        Death(" DIDN'T KNOW WHAT HAPPENED!", "It happened all so fast!"),
        Death(" DIED WIDE EYES OPEN!", "Got surprised!"),
        Death(" DIED ON THE SPOT!", "No need to call the ambulance!"),
        Placeholder(),
    };
    return Draw(table);
}

// Draws like the random functions, though its name does not say so. The three records share one
// second line, so only the main line differs from call to call.
PromptMessage PromptMessage::GetVorlaKillMessage() {
    const Table table{
        Death(" DIED A HERO!", "...Or did he really?!"),
        Death(" DIED SAVING THE WORLD!", "...Or did he really?!"),
        Death(" DIED FOR HONOR!", "...Or did he really?!"),
        Placeholder(),
    };
    return Draw(table);
}

// With a single real record the draw is fixed at index 0. The last two arguments repeat those of
// GetRandomCoopMessages, and the health card and danger functions hold the same pair, so a change
// of that wording has to be made in four places.
PromptMessage PromptMessage::GetRandomCoopKillMessages() {
    const Table table{
        PromptMessage(" USED ONE HEALTHCARD!", "Buti na lang meron kang HealthCard!",
                      "SO DO NOT DIE!", "You die, you lose!"),
        Placeholder(),
    };
    return Draw(table);
}

// The main line follows a name, hence its leading space. One real record again, so the result does
// not vary.
PromptMessage PromptMessage::GetRandomHealthCardMessages() {
    const Table table{
        PromptMessage(" GOT A HEALTHCARD!", "Ayos buti may nakita ka!", "SO DO NOT DIE!",
                      "You die, you lose!"),
        Placeholder(),
    };
    return Draw(table);
}

// Also fixed at its one real record, and its main line is likewise written to follow a name.
PromptMessage PromptMessage::GetDangerMessages() {
    const Table table{
        PromptMessage(" IS IN DANGER!", "Chainsaws will Kill You!", "SO DO NOT DIE!",
                      "You die, you lose!"),
        Placeholder(),
    };
    return Draw(table);
}

// No table and no chance here: the same combo gives the same record each time. MessageWarmUp
// counts on this when it collects the main lines for combos 0 to 10, so a grade starting above 10
// would need that loop extended.
PromptMessage PromptMessage::GetDeadlyHitMessages(int combo) {
    // The tests run upwards and each relies on the ones before it having failed: 1 or less, zero
    // and negatives included, is the plain grade, 2 to 4 SUPER, 5 to 7 HYPER, 8 and 9 MEGA, and 10
    // or more ULTRA. A combo of 5 fails the first two tests and stops at the third.
    const char* main = combo <= 1   ? "DEADLY HIT!"
                       : combo <= 4 ? "SUPER DEADLY HIT!"
                       : combo <= 7 ? "HYPER DEADLY HIT!"
                       : combo <= 9 ? "MEGA DEADLY HIT!"
                                    : "ULTRA DEADLY HIT!";
    return PromptMessage(main, " ", "", "");
}

// A combo of 7 gives "7    ORA!", with four spaces between. MessageWarmUp builds its list through
// this function, so a new format reaches the prepared texts as well. Any number is accepted, but
// that list ends at kMaxCombo, so the text for 10 is not among the prepared ones.
std::string PromptMessage::ComboMessage(int combo) {
    return std::to_string(combo) + "    ORA!";
}

// The tips describe controls, scoring and stages in words only. Nothing ties them to the rules
// they mention, so a change to those rules means rereading this table.
PromptMessage PromptMessage::GetRandomTipsMessages() {
    // Adjacent literals join with no gap between them, so a tip split over two lines keeps a space
    // before the first closing quote; without it "your " and "movement" would run together.
    const Table table{
        Tip("Getting high score on Survival and Hold Hands earns you large amount of BP!"),
        Tip("Special Kills and Technical Kills give bonus BP!"),
        Tip("Slow chainsaws always come from the right, and fast vertical ones always come from "
            "the left."),
        Tip("Press Jump once when you are fast enough to trigger Break - which stops your "
            "movement for a bit."),
        Tip("Time the use of your Special Skill to secure enemy kills!"),
        Tip("Colliding on an enemy hard enough will send them flying and giving them a short "
            "amount of stun."),
        Tip("Hitting enemies hard gives you bonus special points."),
        Tip("Watch out for the Eye of Doom's Lazur Rainbow Beam!"),
        Tip("Don't underestimate the annoying flies. They might be the cause of your untimely "
            "death."),
        Tip("Knowing when to use your Special Skill is the key to victory!"),
        Tip("You can fight Zorlins you don't own yet in Survival Mode."),
        Tip("You have unlimited continues in Arcade Mode! You just need to watch some cool ads if "
            "you lose frequently."),
        Tip("Bouncing against screen walls gives you more momentum to hit an enemy."),
        Tip("Not all vegetables taste bad - they're just poorly cooked."),
        Tip("This game autosaves everytime. So don't worry. I got your back(end). ;)"),
        Tip("You gain more Special points more when hitting enemies."),
        Tip("Hitting enemies hard SMASHES them, giving you additional Special points and stunning "
            "them for a short while."),
        Tip("Check your stats often in Profiles menu!"),
        Tip("Check out the Secret Menu every now and then. You might see someone that interests "
            "you."),
        Tip("Bluetooth controllers work in this game! Just figure out the default controls."),
        Tip("You'll earn more BPs when playing on harder difficulties."),
        Tip("Different Zorlins have different amount of Special points needed to use their "
            "special skill."),
        Tip("You gain more BP when playing with a friend!"),
        Tip("This game is originally made to be played with two people. Go find your friend and "
            "challenge him to a match!"),
        Tip("Grab your friend and fight with him or her in a Head to Head match!"),
        Tip("Finishing Arcade mode once with each Zorlin earns you Stars and large amount of "
            "BPs!"),
        Tip("You can kill those annoying flies if you hit them so hard! You'll also get bonus "
            "Special Points for doing so."),
        Tip("You increase your RANK by gaining Stars from finishing Arcade Mode!"),
        Tip("You increase your RANK by gaining Stars from getting High Score from Survival Mode!"),
        Tip("You increase your RANK by gaining Stars from getting High Score from Hold Hands "
            "Mode!"),
        Tip("The higher your rank, the more new Zorlins will be available for purchase."),
        Tip("Chainsaw damage gets deadlier the more you chain ORA combos before the enemy hits "
            "the chainsaw."),
        Tip("Stun duration from being smashed is longer when your HP Bar is empty."),
        Tip("Enjoying the smashing? Leave us a rating in the app store, it helps a lot!"),
        Tip("If you find this game interesting, please rate it 5 STARS to show your great "
            "support! TYSM!"),
        Tip("Like flying brawls? Keep an eye out for our next game - more Zorlins, more chaos!"),
        Tip("Remember to take a break every now and then. But I won't mind if you still play."),
        Tip("You'll get a huge % boost in your Special Gauge once your HP drops 0%!"),
        Tip("Press both direction buttons simultaneously to move in a curve faster. It takes "
            "practice to be useful, but it's worth making use of."),
        Tip("RATE this game 5 STARS on the Store. NOW."),
        Tip("Rate this game 5 STARS and your winning streaks in every other game will last "
            "longer. Promise!"),
        Tip("Different Stages have different weird obstacles. Which one is your favorite?"),
        Tip("Watch out for the Jellyfish! It zaps you in contact, stunning you for a second!"),
        Tip("It hurts when you ram into a flying crow."),
        Tip("Those are not caterpillars... they're supposed to be tardigrades :("),
        Tip("Find this game easy? Change difficulty settings in Settings menu!"),
        Tip("Find this game too hard? Change difficulty settings in Settings menu!"),
        Tip("You can resume your progress in Arcade mode anytime, but it will reset once you play "
            "other modes."),
        Spaces(),
    };
    // The closing record here is Spaces, and Draw leaves it out just as it does Placeholder, since
    // it goes by position and not by content.
    return Draw(table);
}

}  // namespace game
