#include "levels/level3/level3.h"

#include <climits>

namespace level3 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.saveMarker = engine::SaveMarker::Saved;
    s.continueTest = engine::ContinueTest::Time;
    s.playAgainTarget = "start1";
    s.finalOnResume = true;
    s.navigationPress = engine::Press::Click;
    s.visitedHotspotRecord = true;
    s.closeSound = "arrowsnd_3";
    s.clstnSound = "CloseBtn";
    s.buttonsClickInNavigation = true;
    s.buttonSound = "arrowsnd_3";
    s.emptySlotFrame = 31;
    s.itemFrames = 24;
    s.landing = engine::Landing::Slot;
    s.hiddenSlotFollow = true;
    s.hiddenSlotFollowOnCompact = true;
    s.pickupCount = engine::PickupCount::End;
    s.progressStep = engine::ProgressStep{{{1, 5}, {INT_MAX, 4}}};
    s.clockStop = engine::ClockStop::Interval;
    s.clockExtras.glowEachTick = true;
    s.taskCount = 3;
    s.taskButtonHidesHints = true;
    s.taskScrollBar = engine::TaskScrollBar::None;
    s.levelCompleteClip = "Symbol1copy11_619";
    s.scoreOncePerGame = true;
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .setUp = true};
    s.effects = engine::Effects::Replace;
    s.pauseExtras = {.clickSound = true};
    s.scrollHidesHints = true;
    s.scrollSound = "arrowsnd_3";
    s.hoverShowsField = true;
    return s;
}

// `Data_3`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken :
         {"kuduvai_taken1", "fire_taken1",  "star_taken1",  "key_taken1",   "scroll_taken1", "stick_taken1",
          "sword_taken1",   "sword_taken2", "stone_taken1", "liver_taken1", "liver_taken2",  "coin_taken1",
          "coin_taken2",    "coin_taken3",  "coin_taken4",  "dia_taken1",   "dia_taken2",    "dia_taken3",
          "rod_taken1",     "skey_taken1",  "pkey_taken1",  "mkey_taken1",  "gkey_taken1",   "ckey_taken1"}) {
        t.flag(taken);
    }
    for (const char* lock : {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected",
                             "num6_Corrected", "num7_Corrected", "num8_Corrected", "num9_Corrected"}) {
        t.flag(lock);
    }
    t.flags("Clue_saw", 9);
    t.flag("flower_Saw").flag("flower_Saw1");
    for (const char* used : {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i18_Hit",
                             "i19_Hit", "i24_Hit"}) {
        t.flag(used);
    }
    t.flags("minkhit", 2).flag("minksolved1");
    t.flags("cinkhit", 4).flag("cinksolved1");
    t.flags("kinkhit", 4).flag("kinksolved1");
    t.flags("dinkhit", 3).flag("dinksolved1");
    for (const char* done : {"puzzle_solvd1", "puzzle_solvd2", "puzzle_solvd5", "Frame_Clicked",
                             "Frame_Clicked1", "rotation_puz", "circle_fall", "roll29", "skipee"}) {
        t.flag(done);
    }
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number; a language without its own table shows the English names.
std::vector<Names> itemNames() {
    const Names english{"",       "Fire torch", "Fire torch", "Star",    "Key",    "Scroll", "Stick",
                        "Sword",  "Stone",      "Handle",     "Handle",  "Circle", "Circle", "Circle",
                        "Circle", "Diamond",    "Diamond",    "Diamond", "Rod",    "Key",    "Key",
                        "Key",    "Key",        "Key",        "Sword"};
    std::vector<Names> tables(26, english);
    tables[2] = {"",      "مشعل",  "مشعل",  "نجمة",  "مفتاح", "لفافة", "عصا",  "سيف",  "حجر",
                 "رافعة", "رافعة", "قرص",   "قرص",   "قرص",   "قرص",   "ماسة", "ماسة", "ماسة",
                 "قضيب",  "مفتاح", "مفتاح", "مفتاح", "مفتاح", "مفتاح", "سيف"};
    tables[3] = {"",      "Fakkel",  "Fakkel",  "Stjerne", "Nøgle", "Skriftrulle", "Pind",
                 "Sværd", "Sten",    "Håndtag", "Håndtag", "Skive", "Skive",       "Skive",
                 "Skive", "Diamant", "Diamant", "Diamant", "Stang", "Nøgle",       "Nøgle",
                 "Nøgle", "Nøgle",   "Nøgle",   "Sværd"};
    tables[4] = {"",       "Torche",  "Torche",  "Étoile",  "Clé",    "Parchemin", "Bâton",
                 "Épée",   "Pierre",  "Levier",  "Levier",  "Disque", "Disque",    "Disque",
                 "Disque", "Diamant", "Diamant", "Diamant", "Tige",   "Clé",       "Clé",
                 "Clé",    "Clé",     "Clé",     "Épée"};
    tables[5] = {"",          "Fackel",    "Fackel",    "Stern",   "Schlüssel", "Schriftrolle", "Stock",
                 "Schwert",   "Stein",     "Hebel",     "Hebel",   "Scheibe",   "Scheibe",      "Scheibe",
                 "Scheibe",   "Diamant",   "Diamant",   "Diamant", "Stab",      "Schlüssel",    "Schlüssel",
                 "Schlüssel", "Schlüssel", "Schlüssel", "Schwert"};
    tables[6] = {"",       "Πυρσός",   "Πυρσός",   "Αστέρι",   "Κλειδί", "Πάπυρος", "Ραβδί",
                 "Σπαθί",  "Πέτρα",    "Μοχλός",   "Μοχλός",   "Δίσκος", "Δίσκος",  "Δίσκος",
                 "Δίσκος", "Διαμάντι", "Διαμάντι", "Διαμάντι", "Ράβδος", "Κλειδί",  "Κλειδί",
                 "Κλειδί", "Κλειδί",   "Κλειδί",   "Σπαθί"};
    tables[7] = {"",       "Torcia",   "Torcia",   "Stella",   "Chiave", "Pergamena", "Bastone",
                 "Spada",  "Pietra",   "Leva",     "Leva",     "Disco",  "Disco",     "Disco",
                 "Disco",  "Diamante", "Diamante", "Diamante", "Asta",   "Chiave",    "Chiave",
                 "Chiave", "Chiave",   "Chiave",   "Spada"};
    tables[8] = {"",       "松明", "松明", "星",           "鍵",           "巻物",
                 "棒",     "剣",   "石",   "レバー",       "レバー",       "円盤",
                 "円盤",   "円盤", "円盤", "ダイヤモンド", "ダイヤモンド", "ダイヤモンド",
                 "ロッド", "鍵",   "鍵",   "鍵",           "鍵",           "鍵",
                 "剣"};
    tables[9] = {"",     "횃불", "횃불", "별",   "열쇠", "두루마리", "막대기",     "검",         "돌",
                 "레버", "레버", "원판", "원판", "원판", "원판",     "다이아몬드", "다이아몬드", "다이아몬드",
                 "막대", "열쇠", "열쇠", "열쇠", "열쇠", "열쇠",     "검"};
    tables[10] = {"",       "Obor",    "Obor",    "Bintang", "Kunci",  "Skrol",  "Batang kayu",
                  "Pedang", "Batu",    "Tuil",    "Tuil",    "Cakera", "Cakera", "Cakera",
                  "Cakera", "Berlian", "Berlian", "Berlian", "Batang", "Kunci",  "Kunci",
                  "Kunci",  "Kunci",   "Kunci",   "Pedang"};
    tables[11] = {"",       "Pochodnia", "Pochodnia", "Gwiazda",  "Klucz",  "Zwój",   "Kij",
                  "Miecz",  "Kamień",    "Dźwignia",  "Dźwignia", "Krążek", "Krążek", "Krążek",
                  "Krążek", "Diament",   "Diament",   "Diament",  "Pręt",   "Klucz",  "Klucz",
                  "Klucz",  "Klucz",     "Klucz",     "Miecz"};
    tables[12] = {"",       "Tocha",    "Tocha",    "Estrela",  "Chave", "Pergaminho", "Vara",
                  "Espada", "Pedra",    "Alavanca", "Alavanca", "Disco", "Disco",      "Disco",
                  "Disco",  "Diamante", "Diamante", "Diamante", "Haste", "Chave",      "Chave",
                  "Chave",  "Chave",    "Chave",    "Espada"};
    tables[13] = {"",         "Факел", "Факел", "Звезда", "Ключ", "Свиток", "Палка", "Меч",   "Камень",
                  "Рычаг",    "Рычаг", "Диск",  "Диск",   "Диск", "Диск",   "Алмаз", "Алмаз", "Алмаз",
                  "Стержень", "Ключ",  "Ключ",  "Ключ",   "Ключ", "Ключ",   "Меч"};
    tables[14] = {"",       "Antorcha", "Antorcha", "Estrella", "Llave",   "Pergamino", "Palo",
                  "Espada", "Piedra",   "Palanca",  "Palanca",  "Disco",   "Disco",     "Disco",
                  "Disco",  "Diamante", "Diamante", "Diamante", "Varilla", "Llave",     "Llave",
                  "Llave",  "Llave",    "Llave",    "Espada"};
    tables[15] = {"",       "Fackla",  "Fackla",  "Stjärna", "Nyckel", "Skriftrulle", "Pinne",
                  "Svärd",  "Sten",    "Spak",    "Spak",    "Skiva",  "Skiva",       "Skiva",
                  "Skiva",  "Diamant", "Diamant", "Diamant", "Stång",  "Nyckel",      "Nyckel",
                  "Nyckel", "Nyckel",  "Nyckel",  "Svärd"};
    tables[16] = {"",      "Meşale",  "Meşale",  "Yıldız",  "Anahtar", "Parşömen", "Sopa",  "Kılıç", "Taş",
                  "Kol",   "Kol",     "Disk",    "Disk",    "Disk",    "Disk",     "Elmas", "Elmas", "Elmas",
                  "Çubuk", "Anahtar", "Anahtar", "Anahtar", "Anahtar", "Anahtar",  "Kılıç"};
    tables[17] = {"",           "Ngọn đuốc", "Ngọn đuốc", "Ngôi sao",  "Chìa khóa", "Cuộn giấy", "Cây gậy",
                  "Thanh kiếm", "Hòn đá",    "Cần gạt",   "Cần gạt",   "Đĩa tròn",  "Đĩa tròn",  "Đĩa tròn",
                  "Đĩa tròn",   "Kim cương", "Kim cương", "Kim cương", "Thanh",     "Chìa khóa", "Chìa khóa",
                  "Chìa khóa",  "Chìa khóa", "Chìa khóa", "Thanh kiếm"};
    tables[18] = {"",     "火把", "火把", "星星", "钥匙", "卷轴", "棍子", "剑",   "石头",
                  "拉杆", "拉杆", "圆盘", "圆盘", "圆盘", "圆盘", "钻石", "钻石", "钻石",
                  "杆",   "钥匙", "钥匙", "钥匙", "钥匙", "钥匙", "剑"};
    tables[19] = {"",     "火把", "火把", "星星", "鑰匙", "卷軸", "棍子", "劍",   "石頭",
                  "拉桿", "拉桿", "圓盤", "圓盤", "圓盤", "圓盤", "鑽石", "鑽石", "鑽石",
                  "桿",   "鑰匙", "鑰匙", "鑰匙", "鑰匙", "鑰匙", "劍"};
    tables[20] = {"",        "Fakkel",  "Fakkel",  "Ster",    "Sleutel", "Perkament", "Stok",
                  "Zwaard",  "Steen",   "Hendel",  "Hendel",  "Schijf",  "Schijf",    "Schijf",
                  "Schijf",  "Diamant", "Diamant", "Diamant", "Staaf",   "Sleutel",   "Sleutel",
                  "Sleutel", "Sleutel", "Sleutel", "Zwaard"};
    tables[21] = {"",       "Pochodeň", "Pochodeň", "Hvězda",  "Klíč",   "Svitek", "Hůl",
                  "Meč",    "Kámen",    "Páka",     "Páka",    "Kotouč", "Kotouč", "Kotouč",
                  "Kotouč", "Diamant",  "Diamant",  "Diamant", "Tyč",    "Klíč",   "Klíč",
                  "Klíč",   "Klíč",     "Klíč",     "Meč"};
    tables[22] = {"",     "मशाल", "मशाल", "तारा", "चाबी", "पांडुलिपि", "छड़ी",  "तलवार", "पत्थर",
                  "लीवर", "लीवर", "चक्र",  "चक्र",  "चक्र",  "चक्र",     "हीरा", "हीरा",  "हीरा",
                  "छड़",   "चाबी", "चाबी", "चाबी", "चाबी", "चाबी",    "तलवार"};
    tables[23] = {"",        "คบเพลิง", "คบเพลิง", "ดาว",    "กุญแจ",   "ม้วนกระดาษ", "กิ่งไม้", "ดาบ",  "หิน",
                  "คันโยก",   "คันโยก",  "จานกลม", "จานกลม", "จานกลม", "จานกลม",    "เพชร", "เพชร", "เพชร",
                  "แท่งเหล็ก", "กุญแจ",   "กุญแจ",   "กุญแจ",   "กุญแจ",   "กุญแจ",      "ดาบ"};
    tables[24] = {"",    "Fáklya", "Fáklya", "Csillag", "Kulcs",  "Tekercs", "Bot",     "Kard",    "Kő",
                  "Kar", "Kar",    "Korong", "Korong",  "Korong", "Korong",  "Gyémánt", "Gyémánt", "Gyémánt",
                  "Rúd", "Kulcs",  "Kulcs",  "Kulcs",   "Kulcs",  "Kulcs",   "Kard"};
    tables[25] = {"",       "Obor",    "Obor",    "Bintang", "Kunci",  "Gulungan", "Tongkat",
                  "Pedang", "Batu",    "Tuas",    "Tuas",    "Cakram", "Cakram",   "Cakram",
                  "Cakram", "Berlian", "Berlian", "Berlian", "Batang", "Kunci",    "Kunci",
                  "Kunci",  "Kunci",   "Kunci",   "Pedang"};
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{Scroll, "iner1"}};
    d.main2Arr = {"",       "zoom9",  "zoom8",  "zoom10", "zoom1",  "zoom2",  "zoom4",  "zoom5",  "zoom6",
                  "zoom7",  "zoom23", "zoom16", "zoom14", "zoom18", "zoom12", "zoom11", "zoom16", "zoom17",
                  "zoom19", "zoom15", "zoom13", "zoom20", "zoom33", "zoom21", "zoom25", "zoom24", "zoom22",
                  "zoom31", "zoom28", "zoom27", "zoom34", "zoom30", "zoom32", "zoom29", "zoom35"};
    // "bzoom24" leads nowhere; every other name goes by the engine's table.
    d.nameRule = [](const engine::GameMc&, const std::string& name) -> std::optional<std::string> {
        if (name == "bzoom24") {
            return std::string();
        }
        return std::nullopt;
    };
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.kit = kitRows();
    return d;
}

} // namespace level3
