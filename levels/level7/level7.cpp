#include "levels/level7/level7.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level7 {

namespace {

engine::Settings settings() {
    // The hub form, with the examined slot also followed when the strip closes up.
    engine::Settings s = hub::settings(kLevelId);
    s.hiddenSlotFollowOnCompact = true;
    s.continueTest = engine::ContinueTest::Time;
    s.notResumed = {"zoom40"};
    s.navigationPress = engine::Press::Down;
    s.startClearsBackFrame = true;
    s.arrowSound = "arrowsnd_7";
    s.closeSound = "arrowsnd_7";
    s.clstnSound = "arrowsnd_7";
    s.emptySlotFrame = kEmptySlot;
    s.itemFrames = kItemFrames;
    s.stackFrames = {Eye};
    s.removelKeepsHover = true;
    // +3 for the first step, +2 below 80, +4 from 80 on.
    s.progressStep = engine::ProgressStep{{{1, 3}, {80, 2}, {INT_MAX, 4}}};
    s.clockStop = engine::ClockStop::Interval;
    s.clockExtras.markerEachTick = true;
    s.captionAfterFirstClose = true;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy74_402";
    s.musicStart = {.handOver = true, .setUp = true};
    s.effects = engine::Effects::Replace;
    s.glowOnEffects = true;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_7`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken :
         {"broomstick_taken1",  "knife_taken1",       "plier_taken1",       "steel_taken1",
          "rope_taken1",        "axe_taken1",         "key_taken1",         "crystalball_taken1",
          "chocolate_taken1",   "matchbox_taken1",    "camphor_taken1",     "magicstick_taken1",
          "cluepumpkin_taken1", "cluepumpkin_taken2", "cluepumpkin_taken3", "cluepumpkin_taken5",
          "symbol_taken1",      "symbol_taken2",      "symbol_taken3",      "symbol_taken4",
          "eyepumpkin_taken1",  "scroll_taken1",      "doorsymbol_taken1",  "doorsymbol_taken2",
          "doorsymbol_taken3",  "doorsymbol_taken4",  "chocolate_taken2",   "chocolate_taken3",
          "chocolate_taken4",   "chocolate_taken5",   "cluepaper_taken1",   "stick_taken1",
          "rope_taken2",        "steel_taken2",       "hook_taken1",        "pumpkinwitheye_taken1",
          "key_taken2"}) {
        t.flag(taken);
    }
    t.flags("eye_taken", 8);
    t.flags("axe_hit", 5);
    for (const char* used :
         {"hook_hit1", "key_hit1", "key_hit2", "camphor_hit1", "matchbox_hit1", "crystalball_hit1",
          "magicstick_hit1", "eyes_hit1", "knife_hit1", "knife_hit2", "plier_hit1", "stick_hit1", "rope_hit1",
          "rope_hit2", "pumpkin_hit1", "pumpkin_hit2", "eyehitsolved", "doorsymbolhitsolved"}) {
        t.flag(used);
    }
    t.flags("doorsymbol_hit", 4);
    t.flags("eye_hit", 8);
    for (int k = 1; k <= 14; ++k) {
        t.flag("Clue" + std::to_string(k) + "_Saw");
    }
    for (int k = 1; k <= 6; ++k) {
        t.flag("num" + std::to_string(k) + "_Corrected");
    }
    t.flag("open1").flag("open2");
    return t;
}

using Names = std::vector<std::string>;

// The names of one language, each repeated over the ids that share it.
struct Words {
    const char* broomstick;
    const char* knife;
    const char* plier;
    const char* steel;
    const char* rope;
    const char* axe;
    const char* key;
    const char* ball;
    const char* chocolate;
    const char* matchbox;
    const char* camphor;
    const char* magicStick;
    const char* pumpkin;
    const char* eye;
    const char* symbol;
    const char* scroll;
    const char* paper;
    const char* stick;
    const char* hook;
    const char* pumpkinWithEyes;
};

Names namesOf(const Words& w) {
    Names n(kItemFrames + 1, "");
    auto put = [&n](std::initializer_list<int> ids, const char* name) {
        for (int id : ids) {
            n[static_cast<std::size_t>(id)] = name;
        }
    };
    put({1}, w.broomstick);
    put({2}, w.knife);
    put({3}, w.plier);
    put({4}, w.steel);
    put({5, 41}, w.rope);
    put({6}, w.axe);
    put({7, 47}, w.key);
    put({8}, w.ball);
    put({9, 33, 34, 37, 45}, w.chocolate);
    put({10}, w.matchbox);
    put({11}, w.camphor);
    put({12}, w.magicStick);
    put({13, 22, 23, 26, 27, 28, 39}, w.pumpkin);
    put({14, 15, 16, 17, 18, 19, 20, 21}, w.eye);
    put({24, 25, 29, 30, 32, 36, 38, 46}, w.symbol);
    put({31}, w.scroll);
    put({35}, w.paper);
    put({40}, w.stick);
    put({42, 43}, w.hook);
    put({44}, w.pumpkinWithEyes);
    return n;
}

// Item names by language number; a language without its own table shows the English names.
std::vector<Names> itemNames() {
    const Names english = namesOf({"Broomstick", "Knife",       "Plier",   "Steel",     "Rope",
                                   "Axe",        "Key",         "Ball",    "Chocolate", "Matchbox",
                                   "Camphor",    "Magic Stick", "Pumpkin", "Eye",       "Symbol",
                                   "Scroll",     "Paper",       "Stick",   "Hook",      "Pumpkin with eyes"});
    std::vector<Names> tables(26, english);
    tables[4] = namesOf({"Balai",      "Couteau",    "Pince",   "Acier",
                         "Corde",      "Hache",      "Clé",     "Boule",
                         "Chocolat",   "Allumettes", "Camphre", "Baguette magique",
                         "Citrouille", "Œil",        "Symbole", "Parchemin",
                         "Papier",     "Bâton",      "Crochet", "Citrouille aux yeux"});
    tables[5] = namesOf({"Besen",        "Messer",     "Zange",  "Stahl",      "Seil",
                         "Axt",          "Schlüssel",  "Kugel",  "Schokolade", "Streichhölzer",
                         "Kampfer",      "Zauberstab", "Kürbis", "Auge",       "Symbol",
                         "Schriftrolle", "Papier",     "Stock",  "Haken",      "Kürbis mit Augen"});
    tables[14] = namesOf({"Escoba",    "Cuchillo",      "Alicate",  "Acero",     "Cuerda",
                          "Hacha",     "Llave",         "Bola",     "Chocolate", "Cerillas",
                          "Alcanfor",  "Varita mágica", "Calabaza", "Ojo",       "Símbolo",
                          "Pergamino", "Papel",         "Palo",     "Gancho",    "Calabaza con ojos"});
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {
        {Broomstick, "iner1"},  {Steel, "iner2"},       {Hook42, "iner3"},      {Pumpkin28, "iner4"},
        {Symbol24, "iner5"},    {Symbol25, "iner5"},    {Symbol29, "iner5"},    {Symbol30, "iner5"},
        {Scroll, "iner6"},      {Chocolate9, "iner7"},  {Chocolate33, "iner7"}, {Chocolate34, "iner7"},
        {Chocolate37, "iner7"}, {Chocolate45, "iner7"}, {Paper, "iner8"},       {Pumpkin13, "iner9"}};
    d.main2Arr = {"",       "zoom22", "zoom2",  "zoom3",  "zoom1",  "zoom4",  "zoom5",  "zoom7",  "zoom14",
                  "zoom37", "zoom10", "zoom40", "zoom8",  "zoom9",  "zoom19", "zoom20", "zoom32", "zoom17",
                  "zoom13", "zoom11", "zoom12", "zoom13", "zoom18", "zoom30", "zoom25", "zoom24", "zoom24",
                  "zoom16", "zoom21", "zoom34", "zoom28", "zoom29", "zoom33"};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.kit = kitRows();
    return d;
}

} // namespace level7
