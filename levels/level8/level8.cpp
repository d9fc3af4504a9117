#include "levels/level8/level8.h"

#include "engine/game_mc.h"
#include "levels/bundle_a/bundle_a.h"

#include <climits>

namespace level8 {

namespace {

engine::Settings settings() {
    engine::Settings s = bundle_a::settings(kLevelId);
    s.saveMarker = engine::SaveMarker::Saved;
    s.hintnumSaved = false;
    s.continueTest = engine::ContinueTest::Marker;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.playAgainTarget = "start";
    s.finalOnResume = false;
    s.visitedHotspotRecord = true;
    s.arrowSound = "arrowsnd_8";
    s.closeSound = "CloseBtn";
    s.emptySlotFrame = 30;
    s.itemFrames = 24;
    s.stackFrames = {Coin, Battery}; // Gobj1 the coins, Gobj2 the batteries
    s.dragHidesBadge = false;
    s.hiddenSlotFollow = false;
    s.pickupCount = engine::PickupCount::Start;
    s.stackPickupCountsAtStart = true;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 2}}};
    s.clockStop = engine::ClockStop::Interval;
    s.taskCount = 3;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy34_363";
    s.musicVolume = 0.8;
    s.musicStart = {.handOver = true, .setUp = true, .gameStart = true};
    s.effects = engine::Effects::Replace;
    return s;
}

// `Data_8`: every flag a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken : {"pasport_taken1", "button_taken1", "remote_taken1", "dairy_taken1"}) {
        t.flag(taken);
    }
    t.flags("key_taken", 6).flags("clue_taken", 3).flags("battery_taken", 2).flags("egg_taken", 6);
    t.flags("coin_taken", 3);
    t.flags("key_hit", 6).flags("battery_hit", 2).flags("coin_hit", 3);
    t.flag("button_hit1").flag("remote_hit1").flag("coin_hit");
    t.flags("puzzlesolved", 10);
    for (int k = 1; k <= 13; ++k) {
        t.flag("Clue" + std::to_string(k) + "_saw");
    }
    t.flags("open", 12);
    // The batteries and coins placed, one 0 each.
    t.list("Tkinkhit11");
    t.list("Tkinkhit12");
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number; a language without its own table shows the English names.
std::vector<Names> itemNames() {
    const Names english{"",        "Key",        "Passport",   "Button",     "Clue Paper", "Key",  "Battery",
                        "Battery", "Clue Paper", "Key",        "Egg",        "Egg",        "Egg",  "Egg",
                        "Egg",     "Egg",        "Key",        "Clue Paper", "Coin",       "Coin", "Remote",
                        "Coin",    "Key",        "Phone Book", "Key"};
    std::vector<Names> tables(26, english);
    tables[2] = {"",          "مفتاح",       "جواز سفر",   "زر",          "ورقة تلميح",
                 "مفتاح",     "بطارية",      "بطارية",     "ورقة تلميح",  "مفتاح",
                 "بيضة",      "بيضة",        "بيضة",       "بيضة",        "بيضة",
                 "بيضة",      "مفتاح",       "ورقة تلميح", "عملة معدنية", "عملة معدنية",
                 "جهاز تحكم", "عملة معدنية", "مفتاح",      "دليل الهاتف", "مفتاح"};
    tables[3] = {"",
                 "Nøgle",
                 "Pas",
                 "Knap",
                 "Ledetrådsseddel",
                 "Nøgle",
                 "Batteri",
                 "Batteri",
                 "Ledetrådsseddel",
                 "Nøgle",
                 "Æg",
                 "Æg",
                 "Æg",
                 "Æg",
                 "Æg",
                 "Æg",
                 "Nøgle",
                 "Ledetrådsseddel",
                 "Mønt",
                 "Mønt",
                 "Fjernbetjening",
                 "Mønt",
                 "Nøgle",
                 "Telefonbog",
                 "Nøgle"};
    tables[4] = {"",      "Clé",   "Passeport",    "Bouton", "Papier", "Clé",      "Pile", "Pile", "Papier",
                 "Clé",   "Œuf",   "Œuf",          "Œuf",    "Œuf",    "Œuf",      "Œuf",  "Clé",  "Papier",
                 "Pièce", "Pièce", "Télécommande", "Pièce",  "Clé",    "Annuaire", "Clé"};
    tables[5] = {"",         "Schlüssel", "Reisepass",   "Knopf",    "Zettel", "Schlüssel", "Batterie",
                 "Batterie", "Zettel",    "Schlüssel",   "Ei",       "Ei",     "Ei",        "Ei",
                 "Ei",       "Ei",        "Schlüssel",   "Zettel",   "Münze",  "Münze",     "Fernbedienung",
                 "Münze",    "Schlüssel", "Telefonbuch", "Schlüssel"};
    tables[6] = {"",
                 "Κλειδί",
                 "Διαβατήριο",
                 "Κουμπί",
                 "Χαρτί με στοιχείο",
                 "Κλειδί",
                 "Μπαταρία",
                 "Μπαταρία",
                 "Χαρτί με στοιχείο",
                 "Κλειδί",
                 "Αυγό",
                 "Αυγό",
                 "Αυγό",
                 "Αυγό",
                 "Αυγό",
                 "Αυγό",
                 "Κλειδί",
                 "Χαρτί με στοιχείο",
                 "Νόμισμα",
                 "Νόμισμα",
                 "Τηλεχειριστήριο",
                 "Νόμισμα",
                 "Κλειδί",
                 "Τηλεφωνικός κατάλογος",
                 "Κλειδί"};
    tables[7] = {"",         "Chiave",   "Passaporto",     "Pulsante", "Foglio indizio", "Chiave",
                 "Batteria", "Batteria", "Foglio indizio", "Chiave",   "Uovo",           "Uovo",
                 "Uovo",     "Uovo",     "Uovo",           "Uovo",     "Chiave",         "Foglio indizio",
                 "Moneta",   "Moneta",   "Telecomando",    "Moneta",   "Chiave",         "Elenco telefonico",
                 "Chiave"};
    tables[8] = {"",       "鍵",         "パスポート", "ボタン",     "ヒントの紙", "鍵",     "電池",
                 "電池",   "ヒントの紙", "鍵",         "卵",         "卵",         "卵",     "卵",
                 "卵",     "卵",         "鍵",         "ヒントの紙", "コイン",     "コイン", "リモコン",
                 "コイン", "鍵",         "電話帳",     "鍵"};
    tables[9] = {"",     "열쇠", "여권",   "버튼", "단서 쪽지", "열쇠",       "배터리", "배터리", "단서 쪽지",
                 "열쇠", "달걀", "달걀",   "달걀", "달걀",      "달걀",       "달걀",   "열쇠",   "단서 쪽지",
                 "동전", "동전", "리모컨", "동전", "열쇠",      "전화번호부", "열쇠"};
    tables[10] = {"",        "Kunci",           "Pasport",
                  "Butang",  "Kertas petunjuk", "Kunci",
                  "Bateri",  "Bateri",          "Kertas petunjuk",
                  "Kunci",   "Telur",           "Telur",
                  "Telur",   "Telur",           "Telur",
                  "Telur",   "Kunci",           "Kertas petunjuk",
                  "Syiling", "Syiling",         "Alat kawalan jauh",
                  "Syiling", "Kunci",           "Buku telefon",
                  "Kunci"};
    tables[11] = {"",
                  "Klucz",
                  "Paszport",
                  "Przycisk",
                  "Kartka ze wskazówką",
                  "Klucz",
                  "Bateria",
                  "Bateria",
                  "Kartka ze wskazówką",
                  "Klucz",
                  "Jajko",
                  "Jajko",
                  "Jajko",
                  "Jajko",
                  "Jajko",
                  "Jajko",
                  "Klucz",
                  "Kartka ze wskazówką",
                  "Moneta",
                  "Moneta",
                  "Pilot",
                  "Moneta",
                  "Klucz",
                  "Książka telefoniczna",
                  "Klucz"};
    tables[12] = {"",
                  "Chave",
                  "Passaporte",
                  "Botão",
                  "Papel de pista",
                  "Chave",
                  "Pilha",
                  "Pilha",
                  "Papel de pista",
                  "Chave",
                  "Ovo",
                  "Ovo",
                  "Ovo",
                  "Ovo",
                  "Ovo",
                  "Ovo",
                  "Chave",
                  "Papel de pista",
                  "Moeda",
                  "Moeda",
                  "Controle remoto",
                  "Moeda",
                  "Chave",
                  "Lista telefônica",
                  "Chave"};
    tables[13] = {"",
                  "Ключ",
                  "Паспорт",
                  "Кнопка",
                  "Записка с подсказкой",
                  "Ключ",
                  "Батарейка",
                  "Батарейка",
                  "Записка с подсказкой",
                  "Ключ",
                  "Яйцо",
                  "Яйцо",
                  "Яйцо",
                  "Яйцо",
                  "Яйцо",
                  "Яйцо",
                  "Ключ",
                  "Записка с подсказкой",
                  "Монета",
                  "Монета",
                  "Пульт",
                  "Монета",
                  "Ключ",
                  "Телефонный справочник",
                  "Ключ"};
    tables[14] = {"",       "Llave", "Pasaporte",       "Botón", "Papel",  "Llave",  "Pila",
                  "Pila",   "Papel", "Llave",           "Huevo", "Huevo",  "Huevo",  "Huevo",
                  "Huevo",  "Huevo", "Llave",           "Papel", "Moneda", "Moneda", "Mando",
                  "Moneda", "Llave", "Guía telefónica", "Llave"};
    tables[15] = {"",        "Nyckel",  "Pass",          "Knapp",  "Ledtrådslapp", "Nyckel",
                  "Batteri", "Batteri", "Ledtrådslapp",  "Nyckel", "Ägg",          "Ägg",
                  "Ägg",     "Ägg",     "Ägg",           "Ägg",    "Nyckel",       "Ledtrådslapp",
                  "Mynt",    "Mynt",    "Fjärrkontroll", "Mynt",   "Nyckel",       "Telefonkatalog",
                  "Nyckel"};
    tables[16] = {"",        "Anahtar",     "Pasaport",     "Düğme",           "İpucu kâğıdı",
                  "Anahtar", "Pil",         "Pil",          "İpucu kâğıdı",    "Anahtar",
                  "Yumurta", "Yumurta",     "Yumurta",      "Yumurta",         "Yumurta",
                  "Yumurta", "Anahtar",     "İpucu kâğıdı", "Madeni para",     "Madeni para",
                  "Kumanda", "Madeni para", "Anahtar",      "Telefon rehberi", "Anahtar"};
    tables[17] = {"",          "Chìa khóa", "Hộ chiếu",   "Nút bấm",   "Giấy gợi ý", "Chìa khóa",
                  "Cục pin",   "Cục pin",   "Giấy gợi ý", "Chìa khóa", "Quả trứng",  "Quả trứng",
                  "Quả trứng", "Quả trứng", "Quả trứng",  "Quả trứng", "Chìa khóa",  "Giấy gợi ý",
                  "Đồng xu",   "Đồng xu",   "Điều khiển", "Đồng xu",   "Chìa khóa",  "Danh bạ điện thoại",
                  "Chìa khóa"};
    tables[18] = {"",     "钥匙", "护照",   "按钮", "线索纸条", "钥匙",   "电池", "电池", "线索纸条",
                  "钥匙", "鸡蛋", "鸡蛋",   "鸡蛋", "鸡蛋",     "鸡蛋",   "鸡蛋", "钥匙", "线索纸条",
                  "硬币", "硬币", "遥控器", "硬币", "钥匙",     "电话簿", "钥匙"};
    tables[19] = {"",     "鑰匙", "護照",   "按鈕", "線索紙條", "鑰匙",   "電池", "電池", "線索紙條",
                  "鑰匙", "雞蛋", "雞蛋",   "雞蛋", "雞蛋",     "雞蛋",   "雞蛋", "鑰匙", "線索紙條",
                  "硬幣", "硬幣", "遙控器", "硬幣", "鑰匙",     "電話簿", "鑰匙"};
    tables[20] = {"",
                  "Sleutel",
                  "Paspoort",
                  "Knop",
                  "Aanwijzingsbriefje",
                  "Sleutel",
                  "Batterij",
                  "Batterij",
                  "Aanwijzingsbriefje",
                  "Sleutel",
                  "Ei",
                  "Ei",
                  "Ei",
                  "Ei",
                  "Ei",
                  "Ei",
                  "Sleutel",
                  "Aanwijzingsbriefje",
                  "Munt",
                  "Munt",
                  "Afstandsbediening",
                  "Munt",
                  "Sleutel",
                  "Telefoonboek",
                  "Sleutel"};
    tables[21] = {"",
                  "Klíč",
                  "Cestovní pas",
                  "Tlačítko",
                  "Papír s nápovědou",
                  "Klíč",
                  "Baterie",
                  "Baterie",
                  "Papír s nápovědou",
                  "Klíč",
                  "Vejce",
                  "Vejce",
                  "Vejce",
                  "Vejce",
                  "Vejce",
                  "Vejce",
                  "Klíč",
                  "Papír s nápovědou",
                  "Mince",
                  "Mince",
                  "Dálkový ovladač",
                  "Mince",
                  "Klíč",
                  "Telefonní seznam",
                  "Klíč"};
    tables[22] = {"",      "चाबी",  "पासपोर्ट",      "बटन",   "सुराग का कागज़", "चाबी",
                  "बैटरी",  "बैटरी",  "सुराग का कागज़", "चाबी",  "अंडा",          "अंडा",
                  "अंडा",   "अंडा",   "अंडा",          "अंडा",   "चाबी",         "सुराग का कागज़",
                  "सिक्का", "सिक्का", "रिमोट",        "सिक्का", "चाबी",         "टेलीफोन डायरेक्टरी",
                  "चाबी"};
    tables[23] = {"",         "กุญแจ",       "หนังสือเดินทาง", "ปุ่ม",         "กระดาษคำใบ้", "กุญแจ",  "ถ่านไฟฉาย",
                  "ถ่านไฟฉาย", "กระดาษคำใบ้", "กุญแจ",        "ไข่",         "ไข่",         "ไข่",    "ไข่",
                  "ไข่",       "ไข่",         "กุญแจ",        "กระดาษคำใบ้", "เหรียญ",      "เหรียญ", "รีโมต",
                  "เหรียญ",    "กุญแจ",       "สมุดโทรศัพท์",   "กุญแจ"};
    tables[24] = {"",
                  "Kulcs",
                  "Útlevél",
                  "Gomb",
                  "Nyomravezető cetli",
                  "Kulcs",
                  "Elem",
                  "Elem",
                  "Nyomravezető cetli",
                  "Kulcs",
                  "Tojás",
                  "Tojás",
                  "Tojás",
                  "Tojás",
                  "Tojás",
                  "Tojás",
                  "Kulcs",
                  "Nyomravezető cetli",
                  "Érme",
                  "Érme",
                  "Távirányító",
                  "Érme",
                  "Kulcs",
                  "Telefonkönyv",
                  "Kulcs"};
    tables[25] = {"",        "Kunci",   "Paspor",          "Tombol", "Kertas petunjuk", "Kunci",
                  "Baterai", "Baterai", "Kertas petunjuk", "Kunci",  "Telur",           "Telur",
                  "Telur",   "Telur",   "Telur",           "Telur",  "Kunci",           "Kertas petunjuk",
                  "Koin",    "Koin",    "Remot",           "Koin",   "Kunci",           "Buku telepon",
                  "Kunci"};
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{Passport, "iner1"}, {CluePaper4, "iner2"},  {CluePaper8, "iner3"}, {Egg10, "iner4"},
                 {Egg11, "iner4"},    {Egg12, "iner4"},       {Egg13, "iner4"},      {Egg14, "iner4"},
                 {Egg15, "iner4"},    {CluePaper17, "iner5"}, {PhoneBook, "iner6"}};
    d.main2Arr = {"",       "zoom20", "zoom1",  "zoom10", "zoom18", "zoom6",  "zoom5",
                  "zoom23", "zoom15", "zoom3",  "zoom19", "zoom22", "zoom7",  "zoom13",
                  "zoom9",  "zoom12", "zoom16", "zoom25", "zoom26", "zoom21", "zoom4",
                  "zoom2",  "zoom11", "zoom8",  "zoom14", "zoom17", "zoom24", "zoom27"};
    // The used-item lists are written into the record at every game start.
    d.setUp = [](engine::GameMc& g) {
        for (const char* used : {"Tkinkhit11", "Tkinkhit12"}) {
            g.state().set(used, g.state().list(used));
        }
    };
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.kit = kitRows();
    return d;
}

} // namespace level8
