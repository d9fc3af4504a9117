#include "levels/level15/level15.h"

#include "engine/game_mc.h"

#include <climits>
#include <string>

namespace level15 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.gameClass = kGameClass;
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.continueTest = engine::ContinueTest::Marker;
    s.roomViewsWriteSaved = true;
    s.playAgainTarget = "start";
    s.finalOnResume = false;
    s.navigationPress = engine::Press::Click;
    s.visitedHotspotRecord = true;
    s.arrowSound = "arrowsnd_15";
    s.closeSound = "arrowsnd_15";
    s.emptySlotFrame = 31;
    s.itemFrames = 26;
    s.stackFrames = {Ball};
    s.pickupCount = engine::PickupCount::None;
    s.scrollHidesHints = true;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 4}}};
    s.clockExtras = {.markerEachTick = true, .timerFunHook = true};
    s.taskCount = 3;
    s.taskScrollBar = engine::TaskScrollBar::None;
    s.levelCompleteClip = "Symbol1copy34_447";
    s.finalLabel = "final";
    s.scoreTurnsInputOn = true;
    s.musicVolume = 0.8;
    s.musicFromShell = true;
    s.musicStart = {.handOver = true, .gameStart = true, .handOverWhenOff = true, .stopOthersFirst = true};
    s.effects = engine::Effects::Overlap;
    s.pauseExtras = {.callApp = true, .clickSound = true};
    return s;
}

// `Data_15`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    auto numbered = [&t](const std::string& prefix, int from, int to) {
        for (int k = from; k <= to; ++k) {
            t.flag(prefix + std::to_string(k));
        }
    };
    for (const char* f :
         {"ball_taken1",  "ball_taken2", "ball_taken3", "bal_taken4", "ball_taken5",   "knife_taken",
          "anchor_taken", "coin_Bags",   "key_taken5",  "bag_taken",  "puzzlesolved1", "puzzlesolved3",
          "C1_Move",      "P_Move",      "S_Move",      "bag_Move",   "F_Move",        "O_Move",
          "plant_Seen",   "horse_Seen",  "leaf_seen",   "dot_seen",   "fungs_Seen",    "opened",
          "opened1",      "ball_Came",   "fish_Came",   "water_Came", "i13_Hit",       "i15_Hit",
          "i16_Hit",      "i17_Hit"}) {
        t.flag(f);
    }
    t.memory("Tpan");
    t.memory("lfhandvar");
    numbered("crab_taken", 1, 4);
    numbered("heart_taken", 1, 3);
    numbered("coin_taken", 1, kCoins);
    numbered("Ghit", 1, kCoins);
    numbered("P_Move", 1, 5);
    numbered("Fish_Seen", 1, 4);
    for (int k = 1; k <= 12; ++k) {
        t.flag("i" + std::to_string(k) + "_Hit");
    }
    for (int k : {1, 2, 3, 4, 5, 6, 8, 9, 12}) {
        t.flag("num" + std::to_string(k) + "_Corrected");
    }
    return t;
}

using Names = std::vector<std::string>;

// One language's words; items 1-5 share one name, 6-9, 10-12, 13 and 18, 19 and 20, and 17, 21 and 25.
struct Words {
    const char *ball, *crab, *heart, *knife, *shoe, *anchor, *bag, *key, *milk, *lever, *bucket, *nail,
        *scroll;
};

Names names(const Words& w) {
    return {"",      w.ball,  w.ball,  w.ball,  w.ball,  w.ball,   w.crab,   w.crab, w.crab,
            w.crab,  w.heart, w.heart, w.heart, w.knife, w.shoe,   w.anchor, w.bag,  w.key,
            w.knife, w.milk,  w.milk,  w.key,   w.lever, w.bucket, w.nail,   w.key,  w.scroll};
}

// By language number, 1 English to 25 Indonesian.
std::vector<Names> itemNames() {
    const Words words[] = {
        {"Ball", "Crab", "Heart", "Knife", "Shoe", "Anchor", "Bag", "Key", "Milk Can", "Lever", "Bucket",
         "Nail", "Scroll"},
        {"كرة", "سلطعون", "قلب", "سكين", "حذاء", "مرساة", "حقيبة", "مفتاح", "علبة حليب", "رافعة", "دلو",
         "مسمار", "لفافة"},
        {"bold", "krabbe", "hjerte", "kniv", "sko", "anker", "taske", "nøgle", "mælk kan", "håndtag", "spand",
         "søm", "skriftrulle"},
        {"ballon", "Crabe", "cœur", "couteau", "chaussure", "ancre", "sac", "clé", "lait peut", "levier",
         "seau", "clou", "parchemin"},
        {"Ball", "Krabbe", "Herz", "Messer", "Schuh", "Anker", "Tasche", "Schlüssel", "Milchkanne", "Hebel",
         "Eimer", "Nagel", "Schriftrolle"},
        {"μπάλα", "Κάβουρας", "καρδιά", "μαχαίρι", "παπούτσι", "άγκυρα", "τσάντα", "κλειδί", "γάλα Μπορεί",
         "μοχλός", "κουβάς", "καρφί", "πάπυρος"},
        {"palla", "Granchio", "cuore", "coltello", "scarpa", "ancora", "borsa", "chiave", "latte può", "leva",
         "secchio", "chiodo", "pergamena"},
        {"玉", "カニ", "心臓", "ナイフ", "靴", "錨", "袋", "鍵", "ミルク缶", "レバー", "バケツ", "釘",
         "巻物"},
        {"공", "게", "심장", "칼", "신발", "닻", "가방", "열쇠", "우유 캔", "레버", "양동이", "못",
         "두루마리"},
        {"bola", "ketam", "hati", "pisau", "kasut", "sauh", "beg", "kunci", "susu boleh", "tuil", "baldi",
         "paku", "skrol"},
        {"piłka", "Krab", "serce", "nóż", "but", "kotwica", "torba", "klucz", "puszka mleka", "dźwignia",
         "wiadro", "gwóźdź", "zwój"},
        {"bola", "caranguejo", "coração", "faca", "sapato", "âncora", "saco", "chave", "lata de leite",
         "alavanca", "balde", "prego", "pergaminho"},
        {"мяч", "краб", "сердце", "нож", "ботинок", "якорь", "сумка", "ключ", "банка молока", "рычаг",
         "ведро", "гвоздь", "свиток"},
        {"bola", "cangrejo", "corazón", "cuchillo", "zapato", "ancla", "bolsa", "llave", "la leche puede",
         "palanca", "cubo", "clavo", "pergamino"},
        {"boll", "krabba", "hjärta", "kniv", "sko", "ankare", "påse", "nyckel-", "mjölkburk", "spak", "hink",
         "spik", "skriftrulle"},
        {"top", "Yengeç", "kalp", "bıçak", "ayakkabı", "çapa", "çanta", "anahtar", "süt şişesi", "manivela",
         "kova", "çivi", "parşömen"},
        {"trái bóng", "cua", "tim", "dao", "giày", "mỏ neo", "túi", "chìa khóa", "sữa có thể", "cần gạt",
         "xô", "đinh", "cuộn giấy"},
        {"球", "螃蟹", "心", "刀", "鞋", "锚", "袋子", "钥匙", "牛奶可以", "杠杆", "水桶", "钉子", "卷轴"},
        {"球", "螃蟹", "心", "刀", "鞋", "錨", "袋子", "鑰匙", "牛奶可以", "槓桿", "水桶", "釘子", "卷軸"},
        {"bal", "krab", "hart-", "mes", "schoen", "anker", "tas", "sleutel", "melkkan", "hendel", "emmer",
         "spijker", "boekrol"},
        {"míč", "krab", "srdce", "nůž", "bota", "kotva", "taška", "klíč", "mléko může", "páka", "kbelík",
         "hřebík", "svitek"},
        {"गेंद", "केकड़ा", "दिल", "चाकू", "जूता", "लंगर", "थैला", "चाबी", "दूध का डब्बा", "लीवर", "बाल्टी", "कील",
         "खर्रा"},
        {"ลูกบอล", "ปู", "หัวใจ", "มีด", "รองเท้า", "สมอ", "กระเป๋า", "กุญแจ", "นมกระป๋อง", "คันโยก", "ถัง", "ตะปู",
         "ม้วนกระดาษ"},
        {"labda", "Rák", "szív", "kés", "cipő", "horgony", "táska", "kulcs", "tej lehet", "emelő", "vödör",
         "szög", "tekercs"},
        {"bola", "Kepiting", "jantung", "pisau", "sepatu", "jangkar", "tas", "kunci", "Kaleng susu", "tuas",
         "ember", "paku", "gulungan"},
    };
    std::vector<Names> tables(1, names(words[0]));
    for (const Words& w : words) {
        tables.push_back(names(w));
    }
    tables[2][15] = "مذيع الأخبار";
    tables[15][25] = "nyckel";
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.main2Arr = {"",       "zoom35", "zoom7",  "zoom39", "zoom2",  "zoom3",  "zoom26", "zoom27",
                  "zoom25", "zoom31", "zoom32", "zoom21", "zoom24", "zoom29", "zoom41", "zoom6",
                  "zoom8",  "zoom4",  "zoom20", "zoom16", "zoom33", "zoom42", "zoom43", "zoom30",
                  "zoom28", "zoom18", "zoom40", "zoom36", "zoom37", "zoom34", "zoom13", "zoom11",
                  "zoom22", "zoom10", "zoom38", "zoom12", "zoom17", "zoom19", "zoom15"};
    // Coins are collected into the bag throughout play.
    d.setUp = [](engine::GameMc& g) { g.state().set("bag_taken", true); };
    // The walkthrough button keeps the level's class name.
    d.uiClasses = {{"Symbol1copy12_156", "WalkthroughButton"}};
    d.timerFun = [](engine::GameMc&) {};
    d.callApp = [](engine::GameMc&) {};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.kit = kitRows();
    return d;
}

} // namespace level15
