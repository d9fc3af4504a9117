#include "levels/level5/level5.h"

#include "levels/hub/hub.h"

#include <array>
#include <climits>

namespace level5 {

namespace {

// The hub form's settings (saved marker, "start1", final on resume, pick-ups landing in their slot and
// counted there, the examined slot following the shift, three tasks, music at 0.6) and level 5's own.
engine::Settings settings() {
    engine::Settings s = hub::settings(kLevelId);
    s.continueTest = engine::ContinueTest::Time;
    s.roomViewsWriteSaved = false; // main2 and main3 write it on their own (scenes.cpp)
    s.continuePress = engine::Press::Down;
    s.popupPlayPress = engine::Press::Down;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_5";
    s.closeSound = "arrowsnd_5";
    s.emptySlotFrame = 50;
    s.itemFrames = 30;
    s.hiddenSlotFollowOnCompact = true;
    s.progressStep = engine::ProgressStep{{{13, 1}, {INT_MAX, 2}}};
    s.barFramePlusOne = true;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy29_624";
    s.scoreOncePerGame = true;
    s.musicStart = {.setUp = true};
    s.ownSoundsFromHandOver = true;
    s.ownSoundVolume = 1.0;
    s.scrollHidesHints = true;
    s.scrollSound = "arrowsnd";
    s.hoverShowsField = true;
    return s;
}

// `Data_5`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken : {"shell_taken1",       "shell_taken2",     "shell_taken3",      "shell_taken4",
                              "tel_taken1",         "tel_taken2",       "tel_taken3",        "tel_taken4",
                              "hammer_taken1",      "fan_taken1",       "fish_taken1",       "stick_taken1",
                              "airballon_taken1",   "grass_taken1",     "wheel_taken1",      "stk_taken2",
                              "umbrellastk_taken1", "key_taken1",       "watermelon_taken1", "ball_taken1",
                              "thoondill_taken1",   "hat_taken1",       "chinese_taken1",    "kuduvai_taken1",
                              "key_taken3",         "telescope_taken1", "hook_taken1",       "rope_taken1",
                              "fishnet_taken1",     "umbrel_taken1"}) {
        t.flag(taken);
    }
    for (const char* used :
         {"i9_Hit", "i29_Hit", "i14_Hit", "i15_Hit", "i30_Hit", "i18_Hit", "i19_Hit", "i21_Hit1", "i21_Hit2",
          "i24_Hit", "i25_Hit", "i26_Hit", "i10_Hit", "i10_Hit2", "i28_Hit", "i27_Hit", "i16_Hit"}) {
        t.flag(used);
    }
    t.flags("kinkhit", 4).flag("kinksolved1");
    t.flags("binkhit", 3).flag("binksolved1");
    for (const char* lock :
         {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num6_Corrected"}) {
        t.flag(lock);
    }
    t.flags("Clue_saw", 6);
    t.flag("puzzle_solvd1").flag("puzzle_solvd2");
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number (1 english to 25 indonesian, the shell's order). Each language lists its
// words once; the four Shells, the three Binocular Parts and the two Keys share theirs.
std::vector<Names> itemNames() {
    // The word of each item frame 1 to 30.
    static constexpr std::array<int, 30> kWord = {0,  0,  0,  0,  1,  2,  2,  2,  3,  4,  5,  6,  7,  8,  9,
                                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 12, 19, 20, 21, 22, 23};
    static const std::array<Names, 25> kWords = {{
        // english
        {"Shell",  "Lens",       "Binocular Part", "Hammer", "Fan Blade",   "Fish",
         "Stick",  "Water Tube", "Moss",           "Wheel",  "Rod",         "Umbrella Part",
         "Key",    "Watermelon", "Ball",           "Paddle", "Cap",         "Japanese Fan",
         "Liquid", "Binocular",  "Hook",           "Wire",   "Fishing Rod", "Umbrella"},
        // arabic
        {"صدفة",  "عدسة",      "جزء المنظار", "مطرقة", "شفرة المروحة", "سمكة",
         "عصا",   "أنبوب ماء", "طحلب",        "عجلة",  "قضيب",         "جزء المظلة",
         "مفتاح", "بطيخة",     "كرة",         "مجداف", "قبعة",         "مروحة يابانية",
         "سائل",  "منظار",     "خطاف",        "سلك",   "صنارة صيد",    "مظلة"},
        // danish
        {"Muslingeskal", "Linse",      "Kikkertdel", "Hammer",  "Vifteblad",  "Fisk",
         "Pind",         "Vandslange", "Mos",        "Hjul",    "Stang",      "Paraplydel",
         "Nøgle",        "Vandmelon",  "Bold",       "Padle",   "Kasket",     "Japansk vifte",
         "Væske",        "Kikkert",    "Krog",       "Ledning", "Fiskestang", "Paraply"},
        // french
        {"Coquillage", "Lentille",      "Pièce de jumelles",
         "Marteau",    "Pale",          "Poisson",
         "Bâton",      "Tuyau d'eau",   "Mousse",
         "Roue",       "Tige",          "Manche de parapluie",
         "Clé",        "Pastèque",      "Balle",
         "Pagaie",     "Casquette",     "Éventail japonais",
         "Liquide",    "Jumelles",      "Crochet",
         "Fil",        "Canne à pêche", "Parapluie"},
        // german
        {"Muschel",     "Linse",          "Fernglasteil", "Hammer", "Flügel", "Fisch",
         "Stock",       "Wasserschlauch", "Moos",         "Rad",    "Stab",   "Schirmteil",
         "Schlüssel",   "Wassermelone",   "Ball",         "Paddel", "Mütze",  "Japanischer Fächer",
         "Flüssigkeit", "Fernglas",       "Haken",        "Draht",  "Angel",  "Regenschirm"},
        // greek
        {"Κοχύλι",
         "Φακός",
         "Κομμάτι κιαλιών",
         "Σφυρί",
         "Πτερύγιο ανεμιστήρα",
         "Ψάρι",
         "Ραβδί",
         "Σωλήνας νερού",
         "Βρύα",
         "Τροχός",
         "Ράβδος",
         "Κομμάτι ομπρέλας",
         "Κλειδί",
         "Καρπούζι",
         "Μπάλα",
         "Κουπί",
         "Καπέλο",
         "Ιαπωνική βεντάλια",
         "Υγρό",
         "Κιάλια",
         "Γάντζος",
         "Σύρμα",
         "Καλάμι ψαρέματος",
         "Ομπρέλα"},
        // italian
        {"Conchiglia",
         "Lente",
         "Pezzo del binocolo",
         "Martello",
         "Pala del ventilatore",
         "Pesce",
         "Bastone",
         "Tubo dell'acqua",
         "Muschio",
         "Ruota",
         "Asta",
         "Pezzo dell'ombrello",
         "Chiave",
         "Anguria",
         "Palla",
         "Pagaia",
         "Berretto",
         "Ventaglio giapponese",
         "Liquido",
         "Binocolo",
         "Gancio",
         "Filo",
         "Canna da pesca",
         "Ombrello"},
        // japanese
        {"貝殻", "レンズ", "双眼鏡の部品", "ハンマー", "扇風機の羽根", "魚",       "棒",     "水のチューブ",
         "苔",   "車輪",   "ロッド",       "傘の部品", "鍵",           "スイカ",   "ボール", "パドル",
         "帽子", "扇子",   "液体",         "双眼鏡",   "フック",       "ワイヤー", "釣り竿", "傘"},
        // korean
        {"조개껍데기", "렌즈",      "쌍안경 부품", "망치",      "선풍기 날개", "물고기", "막대기", "물 호스",
         "이끼",       "바퀴",      "막대",        "우산 부품", "열쇠",        "수박",   "공",     "노",
         "모자",       "일본 부채", "액체",        "쌍안경",    "갈고리",      "철사",   "낚싯대", "우산"},
        // malay
        {"Cengkerang", "Kanta",       "Bahagian teropong",
         "Tukul",      "Bilah kipas", "Ikan",
         "Kayu",       "Tiub air",    "Lumut",
         "Roda",       "Batang",      "Bahagian payung",
         "Kunci",      "Tembikai",    "Bola",
         "Pendayung",  "Topi",        "Kipas Jepun",
         "Cecair",     "Teropong",    "Cangkuk",
         "Wayar",      "Joran",       "Payung"},
        // polish
        {"Muszla",
         "Soczewka",
         "Część lornetki",
         "Młotek",
         "Łopatka wentylatora",
         "Ryba",
         "Kij",
         "Rurka na wodę",
         "Mech",
         "Koło",
         "Pręt",
         "Część parasola",
         "Klucz",
         "Arbuz",
         "Piłka",
         "Wiosło",
         "Czapka",
         "Japoński wachlarz",
         "Płyn",
         "Lornetka",
         "Hak",
         "Drut",
         "Wędka",
         "Parasol"},
        // portuguese
        {"Concha",
         "Lente",
         "Peça do binóculo",
         "Martelo",
         "Pá da ventoinha",
         "Peixe",
         "Pau",
         "Tubo de água",
         "Musgo",
         "Roda",
         "Haste",
         "Peça do guarda-chuva",
         "Chave",
         "Melancia",
         "Bola",
         "Remo",
         "Boné",
         "Leque japonês",
         "Líquido",
         "Binóculo",
         "Gancho",
         "Arame",
         "Vara de pesca",
         "Guarda-chuva"},
        // russian
        {"Ракушка",  "Линза",       "Часть бинокля",  "Молоток",  "Лопасть вентилятора",
         "Рыба",     "Палка",       "Водяная трубка", "Мох",      "Колесо",
         "Стержень", "Часть зонта", "Ключ",           "Арбуз",    "Мяч",
         "Весло",    "Кепка",       "Японский веер",  "Жидкость", "Бинокль",
         "Крючок",   "Проволока",   "Удочка",         "Зонт"},
        // spanish
        {"Concha",   "Lente",          "Pieza de prismáticos",
         "Martillo", "Aspa",           "Pez",
         "Palo",     "Tubo de agua",   "Musgo",
         "Rueda",    "Varilla",        "Pieza de paraguas",
         "Llave",    "Sandía",         "Pelota",
         "Remo",     "Gorra",          "Abanico japonés",
         "Líquido",  "Prismáticos",    "Gancho",
         "Alambre",  "Caña de pescar", "Paraguas"},
        // swedish
        {"Snäckskal", "Lins",        "Kikardel", "Hammare", "Fläktblad", "Fisk",
         "Pinne",     "Vattenslang", "Mossa",    "Hjul",    "Stång",     "Paraplydel",
         "Nyckel",    "Vattenmelon", "Boll",     "Paddel",  "Keps",      "Japansk solfjäder",
         "Vätska",    "Kikare",      "Krok",     "Tråd",    "Fiskespö",  "Paraply"},
        // turkish
        {"Deniz kabuğu", "Mercek",         "Dürbün parçası",
         "Çekiç",        "Pervane kanadı", "Balık",
         "Sopa",         "Su borusu",      "Yosun",
         "Tekerlek",     "Çubuk",          "Şemsiye parçası",
         "Anahtar",      "Karpuz",         "Top",
         "Kürek",        "Şapka",          "Japon yelpazesi",
         "Sıvı",         "Dürbün",         "Kanca",
         "Tel",          "Olta",           "Şemsiye"},
        // vietnamese
        {"Vỏ sò",     "Thấu kính", "Mảnh ống nhòm", "Búa",      "Cánh quạt",    "Cá",
         "Cây gậy",   "Ống nước",  "Rêu",           "Bánh xe",  "Thanh",        "Mảnh ô",
         "Chìa khóa", "Dưa hấu",   "Quả bóng",      "Mái chèo", "Mũ lưỡi trai", "Quạt Nhật Bản",
         "Chất lỏng", "Ống nhòm",  "Cái móc",       "Dây thép", "Cần câu",      "Cái ô"},
        // Chinese simplified
        {"贝壳", "镜片",     "望远镜零件", "锤子",     "扇叶", "鱼",   "棍子",   "水管",
         "苔藓", "轮子",     "杆子",       "雨伞零件", "钥匙", "西瓜", "球",     "船桨",
         "帽子", "日本扇子", "液体",       "望远镜",   "钩子", "铁丝", "钓鱼竿", "雨伞"},
        // Chinese traditional
        {"貝殼", "鏡片",     "望遠鏡零件", "錘子",     "扇葉", "魚",   "棍子",   "水管",
         "苔蘚", "輪子",     "桿子",       "雨傘零件", "鑰匙", "西瓜", "球",     "船槳",
         "帽子", "日本扇子", "液體",       "望遠鏡",   "鉤子", "鐵絲", "釣魚竿", "雨傘"},
        // dutch
        {"Schelp",
         "Lens",
         "Verrekijkeronderdeel",
         "Hamer",
         "Ventilatorblad",
         "Vis",
         "Stok",
         "Waterslang",
         "Mos",
         "Wiel",
         "Staaf",
         "Paraplu-onderdeel",
         "Sleutel",
         "Watermeloen",
         "Bal",
         "Peddel",
         "Pet",
         "Japanse waaier",
         "Vloeistof",
         "Verrekijker",
         "Haak",
         "Draad",
         "Hengel",
         "Paraplu"},
        // czech
        {"Mušle",
         "Čočka",
         "Díl dalekohledu",
         "Kladivo",
         "Lopatka ventilátoru",
         "Ryba",
         "Hůl",
         "Vodní trubice",
         "Mech",
         "Kolo",
         "Tyč",
         "Díl deštníku",
         "Klíč",
         "Meloun",
         "Míč",
         "Pádlo",
         "Čepice",
         "Japonský vějíř",
         "Tekutina",
         "Dalekohled",
         "Hák",
         "Drát",
         "Rybářský prut",
         "Deštník"},
        // hindi
        {"सीप",
         "लेंस",
         "दूरबीन का हिस्सा",
         "हथौड़ा",
         "पंखे का ब्लेड",
         "मछली",
         "छड़ी",
         "पानी की नली",
         "काई",
         "पहिया",
         "छड़",
         "छतरी का हिस्सा",
         "चाबी",
         "तरबूज",
         "गेंद",
         "चप्पू",
         "टोपी",
         "जापानी पंखा",
         "तरल",
         "दूरबीन",
         "हुक",
         "तार",
         "मछली पकड़ने की छड़",
         "छतरी"},
        // thai
        {"เปลือกหอย", "เลนส์",          "ชิ้นส่วนกล้องส่องทางไกล",
         "ค้อน",      "ใบพัดลม",        "ปลา",
         "ไม้",       "ท่อน้ำ",          "ตะไคร่น้ำ",
         "ล้อ",       "ก้าน",           "ชิ้นส่วนร่ม",
         "กุญแจ",     "แตงโม",         "ลูกบอล",
         "ไม้พาย",    "หมวก",          "พัดญี่ปุ่น",
         "ของเหลว",  "กล้องส่องทางไกล", "ตะขอ",
         "ลวด",      "คันเบ็ด",         "ร่ม"},
        // hungarian
        {"Kagyló",
         "Lencse",
         "Távcsőalkatrész",
         "Kalapács",
         "Ventilátorlapát",
         "Hal",
         "Bot",
         "Vízcső",
         "Moha",
         "Kerék",
         "Rúd",
         "Esernyőalkatrész",
         "Kulcs",
         "Görögdinnye",
         "Labda",
         "Evező",
         "Sapka",
         "Japán legyező",
         "Folyadék",
         "Távcső",
         "Horog",
         "Drót",
         "Horgászbot",
         "Esernyő"},
        // indonesian
        {"Kerang", "Lensa",         "Bagian teropong", "Palu",     "Bilah kipas",
         "Ikan",   "Tongkat",       "Pipa air",        "Lumut",    "Roda",
         "Batang", "Bagian payung", "Kunci",           "Semangka", "Bola",
         "Dayung", "Topi",          "Kipas Jepang",    "Cairan",   "Teropong",
         "Kait",   "Kawat",         "Joran",           "Payung"},
    }};
    std::vector<Names> tables;
    for (std::size_t lang = 0; lang <= kWords.size(); ++lang) {
        const Names& words = kWords[lang == 0 ? 0 : lang - 1];
        Names& t = tables.emplace_back(1, "");
        for (const int w : kWord) {
            t.push_back(words[static_cast<std::size_t>(w)]);
        }
    }
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{Part8, "iner1"},        {Fish, "iner2"}, {WaterTube, "iner3"}, {Stick, "iner4"},
                 {UmbrellaPart, "iner5"}, {Ball, "iner6"}, {Cap, "iner7"},       {JapaneseFan, "iner8"}};
    d.main2Arr = {"",       "zoom12", "zoom33", "zoom13", "zoom7",  "zoom6",  "zoom5",  "zoom11",
                  "zoom1",  "zoom4",  "zoom8",  "zoom9",  "zoom10", "zoom14", "zoom19", "zoom21",
                  "zoom22", "zoom24", "zoom25", "zoom3",  "zoom2",  "zoom17", "zoom15", "zoom16",
                  "zoom18", "zoom20", "zoom23", "zoom26", "zoom27", "zoom28", "zoom29"};
    // "bzoom3" does nothing though its name holds "zoom"; "bzoom1", "bzoom9", "bzoom27" and "bzoom32"
    // open their close-ups without a visited-hotspot key (the engine's second close-up buttons).
    d.nameRule = [](const engine::GameMc&, const std::string& name) -> std::optional<std::string> {
        if (name == "bzoom3") {
            return std::string();
        }
        return std::nullopt;
    };
    d.innerViewButtons = {"iner2"};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    // The level UI clips keep the level's class names.
    d.uiClasses = {{"Symbol13copy4_13", "LanguageButton"},
                   {"Symbol1copy38_2", "LanguageMenu"},
                   {"Symbol7copy3_18", "PlayMenuButton"},
                   {"Symbol1copy12_227", "WalkthroughButton"}};
    d.kit = kitRows();
    return d;
}

} // namespace level5
