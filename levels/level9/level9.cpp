#include "levels/level9/level9.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level9 {

namespace {

engine::Settings settings() {
    engine::Settings s = hub::settings(kLevelId);
    s.continueTest = engine::ContinueTest::Time;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_9";
    s.closeSound = "arrowsnd_9";
    s.hoverShowsField = true;
    s.emptySlotFrame = 18;
    s.itemFrames = 15;
    // The examined Bow's slot is followed through the compaction too, so closing its view shows the
    // Bow's own slot and never one that another item or nothing took over.
    s.hiddenSlotFollowOnCompact = true;
    s.progressStep = engine::ProgressStep{{{70, 7}, {INT_MAX, 5}}};
    s.barFramePlusOne = true;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy74_347";
    s.musicStart = {.setUp = true};
    s.effects = engine::Effects::Overlap;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_9`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken :
         {"pinksymbol", "bow", "arrow1", "cluepaper1", "cluepaper2", "bladesymbol", "coin", "pinkball", "gun",
          "silverkey", "osymbol", "fishhook", "fish", "yellowkey", "bowandarrow"}) {
        t.flag(taken);
    }
    for (const char* used :
         {"pinksymbol_hit", "bowandarrow_hit", "bladesymbol_hit", "coin_hit", "pinkball_hit", "gun_hit",
          "silverkey_hit", "osymbol_hit", "fishhook_hit", "fish_hit", "arrow_hit", "yellowkey_hit"}) {
        t.flag(used);
    }
    for (int n : {1, 2, 3, 5, 7, 8, 9, 11, 12, 30, 13, 14, 15, 16, 17, 20, 33, 34, 35, 36}) {
        t.flag("puzzlesolved" + std::to_string(n));
    }
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number; a language without its own table shows the English names. Frames 1,
// 6 and 11 share one name, so do 4 and 5, and 10 and 14.
std::vector<Names> itemNames() {
    const Names english{"",          "Symbol", "Bow",  "Arrow",        "Clue paper", "Clue paper",
                        "Symbol",    "Coin",   "Ball", "Gun",          "Key",        "Symbol",
                        "Fish hook", "Fish",   "Key",  "Bow and Arrow"};
    std::vector<Names> tables(26, english);
    tables[2] = {"",    "رمز",  "قوس",   "سهم", "ورقة تلميح", "ورقة تلميح", "رمز",   "عملة معدنية",
                 "كرة", "مسدس", "مفتاح", "رمز", "صنارة",      "سمكة",       "مفتاح", "قوس وسهم"};
    tables[3] = {"",          "Symbol", "Bue",   "Pil",       "Ledetrådsseddel", "Ledetrådsseddel",
                 "Symbol",    "Mønt",   "Bold",  "Pistol",    "Nøgle",           "Symbol",
                 "Fiskekrog", "Fisk",   "Nøgle", "Bue og pil"};
    tables[4] = {"",        "Symbole", "Arc",   "Flèche",       "Papier indice", "Papier indice",
                 "Symbole", "Pièce",   "Balle", "Pistolet",     "Clé",           "Symbole",
                 "Hameçon", "Poisson", "Clé",   "Arc et flèche"};
    tables[5] = {"",           "Symbol", "Bogen",     "Pfeil",          "Hinweiszettel", "Hinweiszettel",
                 "Symbol",     "Münze",  "Ball",      "Pistole",        "Schlüssel",     "Symbol",
                 "Angelhaken", "Fisch",  "Schlüssel", "Pfeil und Bogen"};
    tables[6] = {
        "",        "Σύμβολο",       "Τόξο",    "Βέλος",  "Χαρτί με στοιχείο", "Χαρτί με στοιχείο", "Σύμβολο",
        "Νόμισμα", "Μπάλα",         "Πιστόλι", "Κλειδί", "Σύμβολο",           "Αγκίστρι",          "Ψάρι",
        "Κλειδί",  "Τόξο και βέλος"};
    tables[7] = {"",        "Simbolo", "Arco",   "Freccia",       "Foglio indizio", "Foglio indizio",
                 "Simbolo", "Moneta",  "Palla",  "Pistola",       "Chiave",         "Simbolo",
                 "Amo",     "Pesce",   "Chiave", "Arco e freccia"};
    tables[8] = {"",       "記号", "弓", "矢",   "ヒントの紙", "ヒントの紙", "記号", "コイン",
                 "ボール", "銃",   "鍵", "記号", "釣り針",     "魚",         "鍵",   "弓矢"};
    tables[9] = {"",   "기호", "활",   "화살", "단서 쪽지", "단서 쪽지", "기호", "동전",
                 "공", "총",   "열쇠", "기호", "낚싯바늘",  "물고기",    "열쇠", "활과 화살"};
    tables[10] = {"",
                  "Simbol",
                  "Busur",
                  "Anak panah",
                  "Kertas petunjuk",
                  "Kertas petunjuk",
                  "Simbol",
                  "Syiling",
                  "Bola",
                  "Pistol",
                  "Kunci",
                  "Simbol",
                  "Mata kail",
                  "Ikan",
                  "Kunci",
                  "Busur dan anak panah"};
    tables[11] = {"",
                  "Symbol",
                  "Łuk",
                  "Strzała",
                  "Kartka ze wskazówką",
                  "Kartka ze wskazówką",
                  "Symbol",
                  "Moneta",
                  "Piłka",
                  "Pistolet",
                  "Klucz",
                  "Symbol",
                  "Haczyk",
                  "Ryba",
                  "Klucz",
                  "Łuk i strzała"};
    tables[12] = {"",        "Símbolo", "Arco",  "Flecha",       "Papel de pista", "Papel de pista",
                  "Símbolo", "Moeda",   "Bola",  "Pistola",      "Chave",          "Símbolo",
                  "Anzol",   "Peixe",   "Chave", "Arco e flecha"};
    tables[13] = {"",
                  "Символ",
                  "Лук",
                  "Стрела",
                  "Записка с подсказкой",
                  "Записка с подсказкой",
                  "Символ",
                  "Монета",
                  "Мяч",
                  "Пистолет",
                  "Ключ",
                  "Символ",
                  "Рыболовный крючок",
                  "Рыба",
                  "Ключ",
                  "Лук и стрела"};
    tables[14] = {"",        "Símbolo", "Arco",   "Flecha",       "Papel de pista", "Papel de pista",
                  "Símbolo", "Moneda",  "Pelota", "Pistola",      "Llave",          "Símbolo",
                  "Anzuelo", "Pez",     "Llave",  "Arco y flecha"};
    tables[15] = {"",     "Symbol", "Båge",   "Pil",    "Ledtrådslapp", "Ledtrådslapp", "Symbol", "Mynt",
                  "Boll", "Pistol", "Nyckel", "Symbol", "Fiskkrok",     "Fisk",         "Nyckel", "Pilbåge"};
    tables[16] = {
        "",    "Sembol",  "Yay",     "Ok",     "İpucu kâğıdı", "İpucu kâğıdı", "Sembol",  "Madeni para",
        "Top", "Tabanca", "Anahtar", "Sembol", "Olta iğnesi",  "Balık",        "Anahtar", "Yay ve ok"};
    tables[17] = {"",           "Biểu tượng", "Cây cung",  "Mũi tên",    "Giấy gợi ý", "Giấy gợi ý",
                  "Biểu tượng", "Đồng xu",    "Quả bóng",  "Khẩu súng",  "Chìa khóa",  "Biểu tượng",
                  "Lưỡi câu",   "Con cá",     "Chìa khóa", "Cung và tên"};
    tables[18] = {"",   "符号", "弓",   "箭",   "线索纸条", "线索纸条", "符号", "硬币",
                  "球", "枪",   "钥匙", "符号", "鱼钩",     "鱼",       "钥匙", "弓箭"};
    tables[19] = {"",   "符號", "弓",   "箭",   "線索紙條", "線索紙條", "符號", "硬幣",
                  "球", "槍",   "鑰匙", "符號", "魚鉤",     "魚",       "鑰匙", "弓箭"};
    tables[20] = {"",
                  "Symbool",
                  "Boog",
                  "Pijl",
                  "Aanwijzingsbriefje",
                  "Aanwijzingsbriefje",
                  "Symbool",
                  "Munt",
                  "Bal",
                  "Pistool",
                  "Sleutel",
                  "Symbool",
                  "Vishaak",
                  "Vis",
                  "Sleutel",
                  "Pijl en boog"};
    tables[21] = {"",
                  "Symbol",
                  "Luk",
                  "Šíp",
                  "Papír s nápovědou",
                  "Papír s nápovědou",
                  "Symbol",
                  "Mince",
                  "Míč",
                  "Pistole",
                  "Klíč",
                  "Symbol",
                  "Rybářský háček",
                  "Ryba",
                  "Klíč",
                  "Luk a šíp"};
    tables[22] = {"",   "प्रतीक", "धनुष",  "तीर",   "सुराग का कागज़", "सुराग का कागज़", "प्रतीक", "सिक्का",
                  "गेंद", "बंदूक",   "चाबी", "प्रतीक", "मछली का काँटा", "मछली",         "चाबी",  "धनुष और तीर"};
    tables[23] = {"",      "สัญลักษณ์", "คันธนู", "ลูกศร",   "กระดาษคำใบ้", "กระดาษคำใบ้", "สัญลักษณ์", "เหรียญ",
                  "ลูกบอล", "ปืน",     "กุญแจ", "สัญลักษณ์", "เบ็ดตกปลา",   "ปลา",        "กุญแจ",   "ธนูและลูกศร"};
    tables[24] = {"",
                  "Szimbólum",
                  "Íj",
                  "Nyíl",
                  "Nyomravezető cetli",
                  "Nyomravezető cetli",
                  "Szimbólum",
                  "Érme",
                  "Labda",
                  "Pisztoly",
                  "Kulcs",
                  "Szimbólum",
                  "Horog",
                  "Hal",
                  "Kulcs",
                  "Íj és nyíl"};
    tables[25] = {"",       "Simbol", "Busur", "Anak panah",     "Kertas petunjuk", "Kertas petunjuk",
                  "Simbol", "Koin",   "Bola",  "Pistol",         "Kunci",           "Simbol",
                  "Kail",   "Ikan",   "Kunci", "Busur dan panah"};
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{CluePaper, "iner1"}, {CluePaper2, "iner2"}, {Bow, "iner3"}};
    d.main2Arr = {"",       "zoom6",  "zoom7",  "zoom9",  "zoom10", "zoom2",  "zoom4",  "zoom60", "zoom5",
                  "zoom1",  "zoom3",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16", "zoom22",
                  "zoom23", "zoom55", "zoom17", "zoom18", "zoom19", "zoom20", "zoom21", "zoom24"};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.kit = kitRows();
    return d;
}

} // namespace level9
