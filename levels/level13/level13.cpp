#include "levels/level13/level13.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level13 {

namespace {

engine::Settings settings() {
    engine::Settings s = hub::settings(kLevelId);
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.saveCheckAtSetUp = true;
    s.continueTest = engine::ContinueTest::Marker;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_13";
    s.closeSound = "arrowsnd_13";
    s.hoverShowsField = true;
    s.scrollHidesHints = true;
    s.emptySlotFrame = 31;
    s.itemFrames = 19;
    s.stackFrames = {Battery}; // Gobj1
    s.hiddenSlotFollow = false;
    s.flyHiddenWhileGrowing = true;
    // +4 up to a count of 76, +2 after it: 19 pick-ups and 12 drops end on 102.
    s.progressStep = engine::ProgressStep{{{77, 4}, {INT_MAX, 2}}};
    s.taskScrollBar = engine::TaskScrollBar::Dim;
    s.finalLabel = "finalAnimation";
    s.levelCompleteClip = "finalAnimation";
    s.endSounds = {{2, "end", true}, {21, "tick", true}};
    s.scoreClearsTimeCount = true;
    s.clockExtras.timerFunHook = true;
    s.musicName = "bgSound13";
    s.musicStart = {.setUp = true, .titleGate = true, .pagesGate = true};
    s.effects = engine::Effects::Overlap;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_13`: every level flag a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken : {"screwdriver", "magnet", "rod", "rope", "silverkey", "cluepaper", "remote",
                              "weight1", "bulb", "battery1", "battery2", "yellowkey", "btn", "keymould",
                              "ancienttime", "keyliquid", "remotewithbattery", "rodwithmagnet", "goldkey"}) {
        t.flag(taken);
    }
    for (const char* used : {"screwdriver_hit", "magnet_hit", "rope_hit", "rodwithmagnet_hit",
                             "silverkey_hit", "weight_hit", "battery_hit1", "battery_hit2", "remote_hit",
                             "bulb_hit", "yellowkey_hit", "btn_hit", "liquid_hit", "goldkey_hit"}) {
        t.flag(used);
    }
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}) {
        t.flag("puzzlesolved" + std::to_string(n));
    }
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number: the default table and table 1 in English, then one per language.
std::vector<Names> itemNames() {
    const Names english{
        "",       "Screw Driver", "Magnet",          "Rod",     "Rope", "Key",    "Clue Paper", "Remote",
        "Weight", "Bulb",         "Battery",         "Battery", "Key",  "Button", "Key Mould",  "Power Glass",
        "Liquid", "Remote",       "Rod With Magnet", "Key"};
    std::vector<Names> tables(26, english);
    // arabic
    tables[2] = {
        "",     "مفك براغي",     "مغناطيس",         "قضيب",   "حبل",   "مفتاح", "ورقة الدليل", "جهاز التحكم",
        "ثقل",  "مصباح كهربائي", "بطارية",          "بطارية", "مفتاح", "زر",    "قالب مفتاح",  "زجاج سحري",
        "سائل", "جهاز التحكم",   "قضيب مع مغناطيس", "مفتاح"};
    // danish
    tables[3] = {"",      "Skruetrækker",   "Magnet",           "Stang",
                 "Reb",   "Nøgle",          "Ledetrådsseddel",  "Fjernbetjening",
                 "Lod",   "Pære",           "Batteri",          "Batteri",
                 "Nøgle", "Knap",           "Nøgleform",        "Magisk glas",
                 "Væske", "Fjernbetjening", "Stang med magnet", "Nøgle"};
    // french
    tables[4] = {"",
                 "Tournevis",
                 "Aimant",
                 "Tige",
                 "Corde",
                 "Clé",
                 "Papier indice",
                 "Télécommande",
                 "Poids",
                 "Ampoule",
                 "Pile",
                 "Pile",
                 "Clé",
                 "Bouton",
                 "Moule à clé",
                 "Verre magique",
                 "Liquide",
                 "Télécommande",
                 "Tige avec aimant",
                 "Clé"};
    // german
    tables[5] = {"",
                 "Schraubenzieher",
                 "Magnet",
                 "Stab",
                 "Seil",
                 "Schlüssel",
                 "Hinweiszettel",
                 "Fernbedienung",
                 "Gewicht",
                 "Glühbirne",
                 "Batterie",
                 "Batterie",
                 "Schlüssel",
                 "Knopf",
                 "Schlüsselform",
                 "Zauberglas",
                 "Flüssigkeit",
                 "Fernbedienung",
                 "Stab mit Magnet",
                 "Schlüssel"};
    // greek
    tables[6] = {"",       "Κατσαβίδι",       "Μαγνήτης",          "Ράβδος",
                 "Σχοινί", "Κλειδί",          "Χαρτί με στοιχείο", "Τηλεχειριστήριο",
                 "Βαρίδι", "Λάμπα",           "Μπαταρία",          "Μπαταρία",
                 "Κλειδί", "Κουμπί",          "Καλούπι κλειδιού",  "Μαγικό γυαλί",
                 "Υγρό",   "Τηλεχειριστήριο", "Ράβδος με μαγνήτη", "Κλειδί"};
    // italian
    tables[7] = {"",        "Cacciavite",  "Calamita",          "Asta",
                 "Corda",   "Chiave",      "Foglio indizio",    "Telecomando",
                 "Peso",    "Lampadina",   "Batteria",          "Batteria",
                 "Chiave",  "Pulsante",    "Stampo per chiave", "Vetro magico",
                 "Liquido", "Telecomando", "Asta con calamita", "Chiave"};
    // japanese
    tables[8] = {"",         "ドライバー",   "磁石", "棒",       "ロープ",       "鍵", "ヒントの紙",
                 "リモコン", "おもり",       "電球", "電池",     "電池",         "鍵", "ボタン",
                 "鍵の型",   "魔法のガラス", "液体", "リモコン", "磁石付きの棒", "鍵"};
    // korean
    tables[9] = {"",        "드라이버",  "자석", "막대",   "밧줄",           "열쇠", "단서 종이",
                 "리모컨",  "추",        "전구", "배터리", "배터리",         "열쇠", "버튼",
                 "열쇠 틀", "마법 유리", "액체", "리모컨", "자석 달린 막대", "열쇠"};
    // malay
    tables[10] = {"",
                  "Pemutar skru",
                  "Magnet",
                  "Batang",
                  "Tali",
                  "Kunci",
                  "Kertas petunjuk",
                  "Alat kawalan jauh",
                  "Pemberat",
                  "Mentol",
                  "Bateri",
                  "Bateri",
                  "Kunci",
                  "Butang",
                  "Acuan kunci",
                  "Kaca ajaib",
                  "Cecair",
                  "Alat kawalan jauh",
                  "Batang bermagnet",
                  "Kunci"};
    // polish
    tables[11] = {"",
                  "Śrubokręt",
                  "Magnes",
                  "Pręt",
                  "Lina",
                  "Klucz",
                  "Kartka ze wskazówką",
                  "Pilot",
                  "Ciężarek",
                  "Żarówka",
                  "Bateria",
                  "Bateria",
                  "Klucz",
                  "Przycisk",
                  "Forma klucza",
                  "Magiczne szkło",
                  "Płyn",
                  "Pilot",
                  "Pręt z magnesem",
                  "Klucz"};
    // portuguese
    tables[12] = {"",
                  "Chave de fenda",
                  "Ímã",
                  "Haste",
                  "Corda",
                  "Chave",
                  "Papel com pista",
                  "Controle remoto",
                  "Peso",
                  "Lâmpada",
                  "Pilha",
                  "Pilha",
                  "Chave",
                  "Botão",
                  "Molde de chave",
                  "Vidro mágico",
                  "Líquido",
                  "Controle remoto",
                  "Haste com ímã",
                  "Chave"};
    // russian
    tables[13] = {"",
                  "Отвёртка",
                  "Магнит",
                  "Стержень",
                  "Верёвка",
                  "Ключ",
                  "Записка с подсказкой",
                  "Пульт",
                  "Гиря",
                  "Лампочка",
                  "Батарейка",
                  "Батарейка",
                  "Ключ",
                  "Кнопка",
                  "Форма для ключа",
                  "Волшебное стекло",
                  "Жидкость",
                  "Пульт",
                  "Стержень с магнитом",
                  "Ключ"};
    // spanish
    tables[14] = {"",
                  "Destornillador",
                  "Imán",
                  "Varilla",
                  "Cuerda",
                  "Llave",
                  "Papel con pista",
                  "Mando a distancia",
                  "Pesa",
                  "Bombilla",
                  "Pila",
                  "Pila",
                  "Llave",
                  "Botón",
                  "Molde de llave",
                  "Cristal mágico",
                  "Líquido",
                  "Mando a distancia",
                  "Varilla con imán",
                  "Llave"};
    // swedish
    tables[15] = {"",       "Skruvmejsel",   "Magnet",           "Stång",
                  "Rep",    "Nyckel",        "Ledtrådslapp",     "Fjärrkontroll",
                  "Vikt",   "Glödlampa",     "Batteri",          "Batteri",
                  "Nyckel", "Knapp",         "Nyckelform",       "Magiskt glas",
                  "Vätska", "Fjärrkontroll", "Stång med magnet", "Nyckel"};
    // turkish
    tables[16] = {"",
                  "Tornavida",
                  "Mıknatıs",
                  "Çubuk",
                  "İp",
                  "Anahtar",
                  "İpucu kağıdı",
                  "Kumanda",
                  "Ağırlık",
                  "Ampul",
                  "Pil",
                  "Pil",
                  "Anahtar",
                  "Düğme",
                  "Anahtar kalıbı",
                  "Sihirli cam",
                  "Sıvı",
                  "Kumanda",
                  "Mıknatıslı çubuk",
                  "Anahtar"};
    // vietnamese
    tables[17] = {"",
                  "Tua vít",
                  "Nam châm",
                  "Thanh sắt",
                  "Dây thừng",
                  "Chìa khóa",
                  "Giấy gợi ý",
                  "Điều khiển",
                  "Quả cân",
                  "Bóng đèn",
                  "Pin",
                  "Pin",
                  "Chìa khóa",
                  "Nút",
                  "Khuôn chìa khóa",
                  "Kính thần kỳ",
                  "Chất lỏng",
                  "Điều khiển",
                  "Thanh sắt có nam châm",
                  "Chìa khóa"};
    // Chinese simplified
    tables[18] = {"",         "螺丝刀",   "磁铁", "杆子",   "绳子",         "钥匙", "线索纸",
                  "遥控器",   "重物",     "灯泡", "电池",   "电池",         "钥匙", "按钮",
                  "钥匙模具", "魔法玻璃", "液体", "遥控器", "带磁铁的杆子", "钥匙"};
    // Chinese traditional
    tables[19] = {"",         "螺絲起子", "磁鐵", "桿子",   "繩子",         "鑰匙", "線索紙",
                  "遙控器",   "重物",     "燈泡", "電池",   "電池",         "鑰匙", "按鈕",
                  "鑰匙模具", "魔法玻璃", "液體", "遙控器", "帶磁鐵的桿子", "鑰匙"};
    // dutch
    tables[20] = {"",
                  "Schroevendraaier",
                  "Magneet",
                  "Staaf",
                  "Touw",
                  "Sleutel",
                  "Hintbriefje",
                  "Afstandsbediening",
                  "Gewicht",
                  "Gloeilamp",
                  "Batterij",
                  "Batterij",
                  "Sleutel",
                  "Knop",
                  "Sleutelmal",
                  "Magisch glas",
                  "Vloeistof",
                  "Afstandsbediening",
                  "Staaf met magneet",
                  "Sleutel"};
    // czech
    tables[21] = {"",
                  "Šroubovák",
                  "Magnet",
                  "Tyč",
                  "Lano",
                  "Klíč",
                  "Papír s nápovědou",
                  "Dálkový ovladač",
                  "Závaží",
                  "Žárovka",
                  "Baterie",
                  "Baterie",
                  "Klíč",
                  "Tlačítko",
                  "Forma na klíč",
                  "Kouzelné sklo",
                  "Kapalina",
                  "Dálkový ovladač",
                  "Tyč s magnetem",
                  "Klíč"};
    // hindi
    tables[22] = {"",    "पेचकस",  "चुंबक",         "छड़",   "रस्सी", "चाबी", "सुराग वाला कागज़", "रिमोट",
                  "वज़न", "बल्ब",   "बैटरी",        "बैटरी", "चाबी", "बटन",  "चाबी का साँचा",   "जादुई काँच",
                  "तरल", "रिमोट", "चुंबक वाली छड़", "चाबी"};
    // thai
    tables[23] = {"",        "ไขควง",  "แม่เหล็ก",          "แท่งเหล็ก", "เชือก", "กุญแจ", "กระดาษคำใบ้", "รีโมต",
                  "ตุ้มน้ำหนัก", "หลอดไฟ", "แบตเตอรี่",         "แบตเตอรี่", "กุญแจ", "ปุ่ม",   "แม่พิมพ์กุญแจ",  "แก้ววิเศษ",
                  "ของเหลว", "รีโมต",   "แท่งเหล็กติดแม่เหล็ก", "กุญแจ"};
    // hungarian
    tables[24] = {"",
                  "Csavarhúzó",
                  "Mágnes",
                  "Rúd",
                  "Kötél",
                  "Kulcs",
                  "Nyomravezető papír",
                  "Távirányító",
                  "Súly",
                  "Villanykörte",
                  "Elem",
                  "Elem",
                  "Kulcs",
                  "Gomb",
                  "Kulcsöntő forma",
                  "Varázsüveg",
                  "Folyadék",
                  "Távirányító",
                  "Mágneses rúd",
                  "Kulcs"};
    // indonesian
    tables[25] = {"",           "Obeng",           "Magnet", "Batang",           "Tali",
                  "Kunci",      "Kertas petunjuk", "Remot",  "Pemberat",         "Bohlam",
                  "Baterai",    "Baterai",         "Kunci",  "Tombol",           "Cetakan kunci",
                  "Kaca ajaib", "Cairan",          "Remot",  "Batang bermagnet", "Kunci"};
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {
        {Remote, "iner1"}, {Rod, "iner2"}, {CluePaper, "iner3"}, {KeyMould, "iner4"}, {PowerGlass, "iner5"}};
    d.main2Arr = {""};
    for (int zoom : kHintZooms) {
        d.main2Arr.push_back("zoom" + std::to_string(zoom));
    }
    d.timerFun = [](engine::GameMc&) {};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    // The level UI clips keep the level's class names. The title page's language and menu buttons are
    // placed on "start" alone, so no other scene has them to press.
    d.uiClasses = {{"Symbol1copy15_148", "WalkthroughButton"},
                   {"Symbol13copy5_4", "LanguageButton"},
                   {"Symbol7copy2_10", "PlayMenuButton"},
                   {"Symbol1copy24_137", "LanguageCaption"},
                   {"Symbol49_259", "PressAnimation"}};
    d.kit = kitRows();
    return d;
}

} // namespace level13
