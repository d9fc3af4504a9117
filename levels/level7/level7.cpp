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
    tables[2] =
        namesOf({"عصا المكنسة", "سكين",     "كماشة",      "فولاذ", "حبل",       "فأس",         "مفتاح",
                 "كرة",         "شوكولاتة", "علبة كبريت", "كافور", "عصا سحرية", "يقطينة",      "عين",
                 "رمز",         "لفافة",    "ورقة",       "عصا",   "خطاف",      "يقطينة بعيون"});
    tables[3] = namesOf({"Kosteskaft",  "Kniv",       "Tang",    "Stål",      "Reb",
                         "Økse",        "Nøgle",      "Bold",    "Chokolade", "Tændstikæske",
                         "Kamfer",      "Tryllestav", "Græskar", "Øje",       "Symbol",
                         "Skriftrulle", "Papir",      "Pind",    "Krog",      "Græskar med øjne"});
    tables[4] = namesOf({"Balai",      "Couteau",    "Pince",   "Acier",
                         "Corde",      "Hache",      "Clé",     "Boule",
                         "Chocolat",   "Allumettes", "Camphre", "Baguette magique",
                         "Citrouille", "Œil",        "Symbole", "Parchemin",
                         "Papier",     "Bâton",      "Crochet", "Citrouille aux yeux"});
    tables[5] = namesOf({"Besen",        "Messer",     "Zange",  "Stahl",      "Seil",
                         "Axt",          "Schlüssel",  "Kugel",  "Schokolade", "Streichhölzer",
                         "Kampfer",      "Zauberstab", "Kürbis", "Auge",       "Symbol",
                         "Schriftrolle", "Papier",     "Stock",  "Haken",      "Kürbis mit Augen"});
    tables[6] = namesOf({"Σκουπόξυλο", "Μαχαίρι",      "Πένσα",    "Ατσάλι",   "Σχοινί",
                         "Τσεκούρι",   "Κλειδί",       "Μπάλα",    "Σοκολάτα", "Σπιρτόκουτο",
                         "Καμφορά",    "Μαγικό ραβδί", "Κολοκύθα", "Μάτι",     "Σύμβολο",
                         "Πάπυρος",    "Χαρτί",        "Ραβδί",    "Γάντζος",  "Κολοκύθα με μάτια"});
    tables[7] = namesOf({"Manico di scopa", "Coltello",
                         "Pinza",           "Acciaio",
                         "Corda",           "Ascia",
                         "Chiave",          "Palla",
                         "Cioccolato",      "Scatola di fiammiferi",
                         "Canfora",         "Bacchetta magica",
                         "Zucca",           "Occhio",
                         "Simbolo",         "Pergamena",
                         "Carta",           "Bastone",
                         "Gancio",          "Zucca con occhi"});
    tables[8] = namesOf({"ほうきの柄", "ナイフ",   "ペンチ",   "鋼",           "ロープ",
                         "斧",         "鍵",       "ボール",   "チョコレート", "マッチ箱",
                         "樟脳",       "魔法の杖", "カボチャ", "目玉",         "記号",
                         "巻物",       "紙",       "棒",       "フック",       "目のあるカボチャ"});
    tables[9] = namesOf({"빗자루", "칼",       "펜치",   "강철",   "밧줄",        "도끼",        "열쇠",
                         "공",     "초콜릿",   "성냥갑", "장뇌",   "마법 지팡이", "호박",        "눈알",
                         "기호",   "두루마리", "종이",   "막대기", "갈고리",      "눈 달린 호박"});
    tables[10] = namesOf({"Batang penyapu", "Pisau",         "Playar",      "Keluli",  "Tali",
                          "Kapak",          "Kunci",         "Bola",        "Coklat",  "Kotak mancis",
                          "Kapur barus",    "Tongkat sakti", "Labu",        "Mata",    "Simbol",
                          "Skrol",          "Kertas",        "Batang kayu", "Cangkuk", "Labu bermata"});
    tables[11] = namesOf({"Kij od miotły", "Nóż",
                          "Szczypce",      "Stal",
                          "Lina",          "Siekiera",
                          "Klucz",         "Piłka",
                          "Czekolada",     "Pudełko zapałek",
                          "Kamfora",       "Magiczna różdżka",
                          "Dynia",         "Oko",
                          "Symbol",        "Zwój",
                          "Papier",        "Kij",
                          "Hak",           "Dynia z oczami"});
    tables[12] = namesOf({"Cabo de vassoura", "Faca",           "Alicate", "Aço",       "Corda",
                          "Machado",          "Chave",          "Bola",    "Chocolate", "Caixa de fósforos",
                          "Cânfora",          "Varinha mágica", "Abóbora", "Olho",      "Símbolo",
                          "Pergaminho",       "Papel",          "Vara",    "Gancho",    "Abóbora com olhos"});
    tables[13] = namesOf({"Черенок метлы", "Нож",
                          "Плоскогубцы",   "Сталь",
                          "Верёвка",       "Топор",
                          "Ключ",          "Мяч",
                          "Шоколад",       "Спичечный коробок",
                          "Камфора",       "Волшебная палочка",
                          "Тыква",         "Глаз",
                          "Символ",        "Свиток",
                          "Бумага",        "Палка",
                          "Крюк",          "Тыква с глазами"});
    tables[14] = namesOf({"Escoba",    "Cuchillo",      "Alicate",  "Acero",     "Cuerda",
                          "Hacha",     "Llave",         "Bola",     "Chocolate", "Cerillas",
                          "Alcanfor",  "Varita mágica", "Calabaza", "Ojo",       "Símbolo",
                          "Pergamino", "Papel",         "Palo",     "Gancho",    "Calabaza con ojos"});
    tables[15] = namesOf({"Kvastskaft",  "Kniv",      "Tång",  "Stål",    "Rep",
                          "Yxa",         "Nyckel",    "Boll",  "Choklad", "Tändsticksask",
                          "Kamfer",      "Trollstav", "Pumpa", "Öga",     "Symbol",
                          "Skriftrulle", "Papper",    "Pinne", "Krok",    "Pumpa med ögon"});
    tables[16] = namesOf({"Süpürge sapı", "Bıçak",          "Pense",     "Çelik",    "İp",
                          "Balta",        "Anahtar",        "Top",       "Çikolata", "Kibrit kutusu",
                          "Kâfuru",       "Sihirli değnek", "Balkabağı", "Göz",      "Sembol",
                          "Parşömen",     "Kağıt",          "Sopa",      "Kanca",    "Gözlü balkabağı"});
    tables[17] =
        namesOf({"Cán chổi",   "Con dao",   "Cái kìm",  "Thép",     "Sợi dây",  "Cái rìu",      "Chìa khóa",
                 "Quả bóng",   "Sô-cô-la",  "Hộp diêm", "Long não", "Đũa phép", "Quả bí ngô",   "Con mắt",
                 "Biểu tượng", "Cuộn giấy", "Tờ giấy",  "Cây gậy",  "Cái móc",  "Bí ngô có mắt"});
    tables[18] =
        namesOf({"扫帚柄", "刀",   "钳子", "钢",   "绳子", "斧头", "钥匙", "球",   "巧克力", "火柴盒",
                 "樟脑",   "魔杖", "南瓜", "眼睛", "符号", "卷轴", "纸",   "棍子", "钩子",   "带眼睛的南瓜"});
    tables[19] =
        namesOf({"掃帚柄", "刀",   "鉗子", "鋼",   "繩子", "斧頭", "鑰匙", "球",   "巧克力", "火柴盒",
                 "樟腦",   "魔杖", "南瓜", "眼睛", "符號", "卷軸", "紙",   "棍子", "鉤子",   "帶眼睛的南瓜"});
    tables[20] = namesOf({"Bezemsteel", "Mes",       "Tang",    "Staal",     "Touw",
                          "Bijl",       "Sleutel",   "Bal",     "Chocolade", "Luciferdoosje",
                          "Kamfer",     "Toverstaf", "Pompoen", "Oog",       "Symbool",
                          "Perkament",  "Papier",    "Stok",    "Haak",      "Pompoen met ogen"});
    tables[21] = namesOf({"Násada koštěte",
                          "Nůž",
                          "Kleště",
                          "Ocel",
                          "Lano",
                          "Sekera",
                          "Klíč",
                          "Míč",
                          "Čokoláda",
                          "Krabička zápalek",
                          "Kafr",
                          "Kouzelná hůlka",
                          "Dýně",
                          "Oko",
                          "Symbol",
                          "Svitek",
                          "Papír",
                          "Hůl",
                          "Hák",
                          "Dýně s očima"});
    tables[22] = namesOf({"झाड़ू का डंडा", "चाकू",     "प्लास",  "इस्पात", "रस्सी",       "कुल्हाड़ी",      "चाबी",
                          "गेंद",         "चॉकलेट",   "माचिस", "कपूर",   "जादू की छड़ी", "कद्दू",         "आँख",
                          "प्रतीक",      "पांडुलिपि", "कागज़",  "छड़ी",   "हुक",         "आँखों वाला कद्दू"});
    tables[23] = namesOf({"ด้ามไม้กวาด", "มีด",        "คีม",         "เหล็กกล้า", "เชือก",     "ขวาน",    "กุญแจ",
                          "ลูกบอล",     "ช็อกโกแลต",  "กล่องไม้ขีดไฟ", "การบูร",   "ไม้กายสิทธิ์", "ฟักทอง",   "ดวงตา",
                          "สัญลักษณ์",    "ม้วนกระดาษ", "กระดาษ",     "กิ่งไม้",    "ตะขอ",     "ฟักทองมีตา"});
    tables[24] =
        namesOf({"Seprűnyél", "Kés",       "Fogó",        "Acél",   "Kötél",       "Fejsze",    "Kulcs",
                 "Labda",     "Csokoládé", "Gyufásdoboz", "Kámfor", "Varázspálca", "Tök",       "Szem",
                 "Szimbólum", "Tekercs",   "Papír",       "Bot",    "Kampó",       "Szemes tök"});
    tables[25] = namesOf({"Gagang sapu", "Pisau",         "Tang",    "Baja",    "Tali",
                          "Kapak",       "Kunci",         "Bola",    "Cokelat", "Kotak korek api",
                          "Kapur barus", "Tongkat ajaib", "Labu",    "Mata",    "Simbol",
                          "Gulungan",    "Kertas",        "Tongkat", "Kait",    "Labu bermata"});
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
