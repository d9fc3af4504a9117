#include "levels/level1/level1.h"

#include <climits>

namespace level1 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.saveMarker = engine::SaveMarker::Saved;
    s.continueTest = engine::ContinueTest::Marker;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.playAgainTarget = "start";
    s.finalOnResume = false;
    s.levelNumber = true;
    s.navigationPress = engine::Press::Down;
    s.visitedHotspotRecord = false;
    s.backButtonPress = engine::Press::Down;
    s.emptySlotFrame = 31;
    s.itemFrames = 15;
    s.landing = engine::Landing::Slot;
    s.hiddenSlotFollow = false;
    s.pickupCount = engine::PickupCount::Start;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 3}}};
    s.clockStop = engine::ClockStop::IntervalAndLabel;
    s.clockExtras.timerFunHook = true;
    s.taskCount = 3;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.musicVolume = 0.8;
    s.musicStart = {.handOver = true, .gameStart = true};
    s.effects = engine::Effects::Replace;
    s.pauseExtras = {.callApp = true};
    s.effectsButtonPress = engine::Press::Down;
    s.storeLinkButton = "linkbtn";
    return s;
}

// `Data_1`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken :
         {"key_taken1", "food_taken1", "scroll_taken1", "net_taken1", "book_taken6", "jug_taken1",
          "keychain_taken1", "symbol_taken1", "star_taken1", "spray_taken1", "mirror_taken1", "symbol_taken2",
          "symbol_taken3", "key_taken3", "key_taken4"}) {
        t.flag(taken);
    }
    for (const char* used : {"i1_Hit", "i2_Hit", "i4_Hit", "i6_Hit", "i9_Hit", "i10_Hit", "i11_Hit",
                             "i14_Hit", "i15_Hit", "minksolved1"}) {
        t.flag(used);
    }
    t.flags("minkhit", 3);
    for (const char* clue :
         {"Clue_saw1", "Clue_saw2", "Clue_saw3", "Clue_saw5", "sym_Saw", "flower_Saw", "key_clue"}) {
        t.flag(clue);
    }
    for (const char* done : {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num5_Corrected",
                             "Frame_Clicked1", "Frame_Clicked", "elepuzzlesolved1"}) {
        t.flag(done);
    }
    t.flags("puzzle_solvd", 4);
    for (const char* ended : {"fish_ate", "book_came", "mirror_saw", "wheel_done"}) {
        t.flag(ended);
    }
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number; a language without its own table shows the English names.
std::vector<Names> itemNames() {
    const Names english{"",          "Key",      "Fish Food", "Scroll", "Net",         "Book",
                        "Water jug", "Keychain", "Symbol",    "Star",   "Water spray", "Mirror",
                        "Symbol",    "Symbol",   "Key",       "Key"};
    std::vector<Names> tables(26);
    tables[0] = english;
    tables[1] = english;
    tables[2] = {"",    "مفتاح", "طعام السمك", "لفافة", "شبكة", "كتاب", "إبريق ماء", "حلقة مفاتيح",
                 "رمز", "نجمة",  "بخاخ ماء",   "مرآة",  "رمز",  "رمز",  "مفتاح",     "مفتاح"};
    tables[3] = {"",          "Nøgle",     "Fiskefoder", "Skriftrulle", "Net",         "Bog",
                 "Vandkande", "Nøglering", "Symbol",     "Stjerne",     "Vandsprøjte", "Spejl",
                 "Symbol",    "Symbol",    "Nøgle",      "Nøgle"};
    tables[4] = {"",        "Clé",        "Nourriture", "Parchemin", "Filet",        "Livre",
                 "Cruche",  "Porte-clés", "Symbole",    "Étoile",    "Vaporisateur", "Miroir",
                 "Symbole", "Symbole",    "Clé",        "Clé"};
    tables[5] = {"",           "Schlüssel",     "Fischfutter", "Schriftrolle", "Netz",         "Buch",
                 "Wasserkrug", "Schlüsselbund", "Symbol",      "Stern",        "Sprühflasche", "Spiegel",
                 "Symbol",     "Symbol",        "Schlüssel",   "Schlüssel"};
    tables[6] = {"",        "Κλειδί",  "Τροφή ψαριών", "Πάπυρος",    "Δίχτυ",     "Βιβλίο",  "Κανάτα νερού",
                 "Μπρελόκ", "Σύμβολο", "Αστέρι",       "Ψεκαστήρας", "Καθρέφτης", "Σύμβολο", "Σύμβολο",
                 "Κλειδί",  "Κλειδί"};
    tables[7] = {"",        "Chiave", "Mangime",   "Pergamena", "Retino",  "Libro",   "Brocca", "Portachiavi",
                 "Simbolo", "Stella", "Spruzzino", "Specchio",  "Simbolo", "Simbolo", "Chiave", "Chiave"};
    tables[8] = {"",     "鍵", "魚のえさ", "巻物", "網",   "本",   "水差し", "キーホルダー",
                 "記号", "星", "霧吹き",   "鏡",   "記号", "記号", "鍵",     "鍵"};
    tables[9] = {"",     "열쇠", "물고기 먹이", "두루마리", "그물", "책",   "물주전자", "열쇠고리",
                 "기호", "별",   "분무기",      "거울",     "기호", "기호", "열쇠",     "열쇠"};
    tables[10] = {"",        "Kunci",        "Makanan ikan", "Skrol",   "Jaring",        "Buku",
                  "Jag air", "Rantai kunci", "Simbol",       "Bintang", "Penyembur air", "Cermin",
                  "Simbol",  "Simbol",       "Kunci",        "Kunci"};
    tables[11] = {
        "",       "Klucz",   "Pokarm dla ryb", "Zwój",   "Siatka", "Książka", "Dzbanek na wodę", "Breloczek",
        "Symbol", "Gwiazda", "Spryskiwacz",    "Lustro", "Symbol", "Symbol",  "Klucz",           "Klucz"};
    tables[12] = {"",        "Chave",   "Ração de peixe", "Pergaminho",
                  "Rede",    "Livro",   "Jarro de água",  "Chaveiro",
                  "Símbolo", "Estrela", "Borrifador",     "Espelho",
                  "Símbolo", "Símbolo", "Chave",          "Chave"};
    tables[13] = {"",       "Ключ",   "Корм для рыб", "Свиток",        "Сачок",   "Книга",  "Кувшин для воды",
                  "Брелок", "Символ", "Звезда",       "Пульверизатор", "Зеркало", "Символ", "Символ",
                  "Ключ",   "Ключ"};
    tables[14] = {"",        "Llave",   "Comida de peces", "Pergamino", "Red",        "Libro",
                  "Jarra",   "Llavero", "Símbolo",         "Estrella",  "Atomizador", "Espejo",
                  "Símbolo", "Símbolo", "Llave",           "Llave"};
    tables[15] = {"",           "Nyckel", "Fiskmat", "Skriftrulle", "Håv",    "Bok",    "Vattenkanna",
                  "Nyckelring", "Symbol", "Stjärna", "Sprayflaska", "Spegel", "Symbol", "Symbol",
                  "Nyckel",     "Nyckel"};
    tables[16] = {"",           "Anahtar", "Balık yemi", "Parşömen",  "Ağ",   "Kitap",  "Su sürahisi",
                  "Anahtarlık", "Sembol",  "Yıldız",     "Su spreyi", "Ayna", "Sembol", "Sembol",
                  "Anahtar",    "Anahtar"};
    tables[17] = {"",           "Chìa khóa",  "Thức ăn cho cá", "Cuộn giấy", "Lưới",          "Sách",
                  "Bình nước",  "Móc khóa",   "Biểu tượng",     "Ngôi sao",  "Bình xịt nước", "Gương",
                  "Biểu tượng", "Biểu tượng", "Chìa khóa",      "Chìa khóa"};
    tables[18] = {"",     "钥匙", "鱼食",   "卷轴", "网",   "书",   "水壶", "钥匙扣",
                  "符号", "星星", "喷水壶", "镜子", "符号", "符号", "钥匙", "钥匙"};
    tables[19] = {"",     "鑰匙", "魚食",   "卷軸", "網",   "書",   "水壺", "鑰匙圈",
                  "符號", "星星", "噴水壺", "鏡子", "符號", "符號", "鑰匙", "鑰匙"};
    tables[20] = {"",        "Sleutel",       "Visvoer", "Perkament", "Net",      "Boek",
                  "Kan",     "Sleutelhanger", "Symbool", "Ster",      "Sproeier", "Spiegel",
                  "Symbool", "Symbool",       "Sleutel", "Sleutel"};
    tables[21] = {
        "",       "Klíč",   "Krmivo pro ryby", "Svitek",  "Síťka",  "Kniha",  "Džbán na vodu", "Klíčenka",
        "Symbol", "Hvězda", "Rozprašovač",     "Zrcadlo", "Symbol", "Symbol", "Klíč",          "Klíč"};
    tables[22] = {"",      "चाबी", "मछली का चारा", "पांडुलिपि", "जाल",   "किताब", "पानी का जग", "चाबी का छल्ला",
                  "प्रतीक", "तारा", "पानी का स्प्रे",  "दर्पण",    "प्रतीक", "प्रतीक", "चाबी",       "चाबी"};
    tables[23] = {"",       "กุญแจ", "อาหารปลา",   "ม้วนกระดาษ", "ตาข่าย",  "หนังสือ",  "เหยือกน้ำ", "พวงกุญแจ",
                  "สัญลักษณ์", "ดาว",  "ขวดสเปรย์น้ำ", "กระจก",     "สัญลักษณ์", "สัญลักษณ์", "กุญแจ",    "กุญแจ"};
    tables[24] = {"",           "Kulcs",     "Haltáp",  "Tekercs",      "Háló",  "Könyv",     "Vizeskancsó",
                  "Kulcstartó", "Szimbólum", "Csillag", "Vízpermetező", "Tükör", "Szimbólum", "Szimbólum",
                  "Kulcs",      "Kulcs"};
    tables[25] = {"",          "Kunci",           "Makanan ikan", "Gulungan", "Jaring",        "Buku",
                  "Kendi air", "Gantungan kunci", "Simbol",       "Bintang",  "Semprotan air", "Cermin",
                  "Simbol",    "Simbol",          "Kunci",        "Kunci"};
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{Scroll, "iner1"}, {Book, "iner2"}, {Keychain, "iner3"}};
    d.main2Arr = {"",       "zoom1",  "zoom8",  "zoom12", "zoom10", "zoom18", "zoom3",  "zoom9",
                  "zoom7",  "zoom11", "zoom17", "zoom5",  "zoom6",  "zoom4",  "zoom16", "zoom20",
                  "zoom15", "zoom22", "zoom22", "zoom22", "zoom22", "zoom22", "zoom22", "zoom22"};
    d.timerFun = [](engine::GameMc&) {};
    d.callApp = [](engine::GameMc&) {};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.kit = kitRows();
    return d;
}

} // namespace level1
