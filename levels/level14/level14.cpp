#include "levels/level14/level14.h"

#include "engine/game_mc.h"
#include "levels/bundle_a/bundle_a.h"

#include <array>

namespace level14 {

namespace {

engine::Settings settings() {
    engine::Settings s = bundle_a::settings(kLevelId);
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.clockExtras.markerEachTick = true;
    s.pickupCount = engine::PickupCount::End;
    s.stackPickupCountsAtStart = true;
    s.stackFrames = {Eye};
    s.cframeL = true;
    s.landingPopScale = 1.2;
    s.arrowSound = "arrowsnd";
    s.closeSound = "arrowsnd";
    s.effects = engine::Effects::Replace;
    s.effectsButtonClick = false;
    s.pauseExtras = {.callApp = true, .clickSound = false};
    s.finalOnResume = true;
    s.taskCount = 2;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelNumber = true;
    s.emptySlotFrame = 50;
    s.itemFrames = 43;
    s.levelCompleteClip = "Symbol1copy34_615";
    s.endClipClearsRecord = true; // the score page clears it again
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .gameStart = true};
    return s;
}

} // namespace

const std::vector<std::string>& setUpFlags() {
    static const std::vector<std::string> flags = {
        "clue3_seen",    "num3_Corrected",  "wand_taken",   "candle_taken", "clue4_seen",   "i7_Hit",
        "puzzlesolved1", "wandpiece_taken", "clue5_seen",   "i38_Hit",      "cards_taken",  "i32_Hit",
        "i33_Hit",       "i34_Hit",         "i35_Hit",      "i36_Hit",      "i37_Hit",      "click_6",
        "paper_piece1",  "paper_piece2",    "paper_piece3", "paper_piece4", "paper_piece5", "paper_piece6"};
    return flags;
}

const std::vector<std::string>& startFlags() {
    static const std::vector<std::string> flags = [] {
        std::vector<std::string> f = setUpFlags();
        for (const char* more : {"click_8", "i9_Hit", "wandstick_taken"}) {
            f.emplace_back(more);
        }
        return f;
    }();
    return flags;
}

namespace {

// `Data_14`: every level flag is a boolean, false at start, saved under its own name when set; the
// Eyes placed are listed in `Tkinkhit11`.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken :
         {"broom_taken",     "conical_taken",    "bottle_taken",    "bell_taken",      "book_taken",
          "wand_taken",      "candle_taken",     "fork_taken",      "wandpiece_taken", "cards_taken",
          "knife_taken",     "leaf_taken",       "piece1_taken",    "piece2_taken",    "piece3_taken",
          "piece4_taken",    "piece5_taken",     "piece6_taken",    "piece7_taken",    "grinding_taken",
          "firestick_taken", "spider_taken",     "fish_taken",      "rat_taken",       "feather_taken",
          "bone_taken",      "catfeather_taken", "bottle2_taken",   "conical2_taken",  "eye1_taken",
          "eye2_taken",      "paper_piece1",     "paper_piece2",    "paper_piece3",    "paper_piece4",
          "paper_piece5",    "paper_piece6",     "wandstick_taken", "marot_taken",     "piece8_taken",
          "tail_taken",      "frog_taken"}) {
        t.flag(taken);
    }
    for (int k : {1,  2,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 25,
                  26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 88}) {
        t.flag("i" + std::to_string(k) + "_Hit");
    }
    for (const char* done :
         {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num5_Corrected", "puzzlesolved1", "d_open",
          "book_click1", "click_1", "click_2", "click_3", "click_6", "click_8", "click_10", "click_11"}) {
        t.flag(done);
    }
    for (int k = 1; k <= 6; ++k) {
        t.flag("clue" + std::to_string(k) + "_seen");
    }
    t.list("Tkinkhit11");
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number (1 english to 25 indonesian, the shell's order). The English table
// keeps its trailing white space; the other languages name each item by one of its 25 words, so the
// pieces, cards, eyes, frogs and the two mortars share their names as in English.
std::vector<Names> itemNames() {
    const Names english{"",
                        "Broom",
                        "Bottle",
                        "Bottle with eye",
                        "Bell \t",
                        "Book",
                        "Stick",
                        "Candle with fire",
                        "Fork",
                        "Stone",
                        "Card",
                        "Knife ",
                        "Leaf ",
                        "Piece ",
                        "Piece ",
                        "Piece",
                        "Piece",
                        "Piece",
                        "Piece",
                        "Piece",
                        "Mortar",
                        "Stick with fire",
                        "Spider",
                        "Fish bone",
                        "Rat bone",
                        "Feather",
                        "Bone",
                        "Piece",
                        "Bottle with frogs",
                        "Conical flask",
                        "Eye",
                        "Eye ",
                        "Card",
                        "Card",
                        "Card",
                        "Card",
                        "Card",
                        "Card",
                        "Magical stick",
                        "Mortar",
                        "Piece",
                        "Piece",
                        "Frog",
                        "Frog"};
    // The word of each item, by item frame: broom, bottle, bottle with eye, bell, book, stick, candle
    // with fire, fork, stone, card, knife, leaf, piece, mortar, stick with fire, spider, fish bone, rat
    // bone, feather, bone, bottle with frogs, conical flask, eye, magical stick, frog.
    enum Word : std::size_t {
        WBroom,
        WBottle,
        WBottleEye,
        WBell,
        WBook,
        WStick,
        WCandle,
        WFork,
        WStone,
        WCard,
        WKnife,
        WLeaf,
        WPiece,
        WMortar,
        WFireStick,
        WSpider,
        WFishBone,
        WRatBone,
        WFeather,
        WBone,
        WFrogBottle,
        WFlask,
        WEye,
        WMagicStick,
        WFrog
    };
    static constexpr std::array<Word, 43> kWordOf = {
        WBroom,      WBottle,     WBottleEye, WBell,   WBook,     WStick,   WCandle,  WFork,  WStone,
        WCard,       WKnife,      WLeaf,      WPiece,  WPiece,    WPiece,   WPiece,   WPiece, WPiece,
        WPiece,      WMortar,     WFireStick, WSpider, WFishBone, WRatBone, WFeather, WBone,  WPiece,
        WFrogBottle, WFlask,      WEye,       WEye,    WCard,     WCard,    WCard,    WCard,  WCard,
        WCard,       WMagicStick, WMortar,    WPiece,  WPiece,    WFrog,    WFrog};
    using Words = std::array<const char*, 25>;
    static const std::array<Words, 24> kWords = {{
        // arabic
        {"مكنسة",       "زجاجة",  "زجاجة فيها عين", "جرس",      "كتاب",     "عصا",  "شمعة مشتعلة",
         "شوكة",        "حجر",    "بطاقة",          "سكين",     "ورقة شجر", "قطعة", "هاون",
         "عصا مشتعلة",  "عنكبوت", "عظمة سمكة",      "عظمة فأر", "ريشة",     "عظمة", "زجاجة فيها ضفادع",
         "دورق مخروطي", "عين",    "عصا سحرية",      "ضفدع"},
        // danish
        {"Kost",           "Flaske",   "Flaske med øje", "Klokke",      "Bog",  "Pind",   "Tændt stearinlys",
         "Gaffel",         "Sten",     "Kort",           "Kniv",        "Blad", "Stykke", "Morter",
         "Brændende pind", "Edderkop", "Fiskeben",       "Rotteknogle", "Fjer", "Knogle", "Flaske med frøer",
         "Konisk kolbe",   "Øje",      "Tryllestav",     "Frø"},
        // french
        {"Balai",
         "Bouteille",
         "Bouteille avec un œil",
         "Cloche",
         "Livre",
         "Bâton",
         "Bougie allumée",
         "Fourchette",
         "Pierre",
         "Carte",
         "Couteau",
         "Feuille",
         "Morceau",
         "Mortier",
         "Bâton enflammé",
         "Araignée",
         "Arête de poisson",
         "Os de rat",
         "Plume",
         "Os",
         "Bouteille avec des grenouilles",
         "Fiole conique",
         "Œil",
         "Bâton magique",
         "Grenouille"},
        // german
        {"Besen",
         "Flasche",
         "Flasche mit Auge",
         "Glocke",
         "Buch",
         "Stock",
         "Brennende Kerze",
         "Gabel",
         "Stein",
         "Karte",
         "Messer",
         "Blatt",
         "Stück",
         "Mörser",
         "Brennender Stock",
         "Spinne",
         "Fischgräte",
         "Rattenknochen",
         "Feder",
         "Knochen",
         "Flasche mit Fröschen",
         "Erlenmeyerkolben",
         "Auge",
         "Zauberstab",
         "Frosch"},
        // greek
        {"Σκούπα",        "Μπουκάλι",   "Μπουκάλι με μάτι",
         "Καμπανάκι",     "Βιβλίο",     "Ραβδί",
         "Αναμμένο κερί", "Πιρούνι",    "Πέτρα",
         "Κάρτα",         "Μαχαίρι",    "Φύλλο",
         "Κομμάτι",       "Γουδί",      "Αναμμένο ραβδί",
         "Αράχνη",        "Ψαροκόκαλο", "Κόκαλο αρουραίου",
         "Φτερό",         "Κόκαλο",     "Μπουκάλι με βατράχους",
         "Κωνική φιάλη",  "Μάτι",       "Μαγικό ραβδί",
         "Βάτραχος"},
        // italian
        {"Scopa",
         "Bottiglia",
         "Bottiglia con occhio",
         "Campanella",
         "Libro",
         "Bastone",
         "Candela accesa",
         "Forchetta",
         "Pietra",
         "Carta",
         "Coltello",
         "Foglia",
         "Pezzo",
         "Mortaio",
         "Bastone infuocato",
         "Ragno",
         "Lisca di pesce",
         "Osso di ratto",
         "Piuma",
         "Osso",
         "Bottiglia con le rane",
         "Beuta conica",
         "Occhio",
         "Bacchetta magica",
         "Rana"},
        // japanese
        {"ほうき",       "瓶",   "目玉入りの瓶", "ベル",       "本",     "棒",     "火のついたろうそく",
         "フォーク",     "石",   "カード",       "ナイフ",     "葉っぱ", "かけら", "乳鉢",
         "火のついた棒", "クモ", "魚の骨",       "ネズミの骨", "羽根",   "骨",     "カエル入りの瓶",
         "三角フラスコ", "目玉", "魔法の杖",     "カエル"},
        // korean
        {"빗자루",         "병",   "눈알이 든 병", "종",    "책",     "막대기", "불 붙은 양초",
         "포크",           "돌",   "카드",         "칼",    "나뭇잎", "조각",   "절구",
         "불 붙은 막대기", "거미", "생선 뼈",      "쥐 뼈", "깃털",   "뼈",     "개구리가 든 병",
         "삼각 플라스크",  "눈알", "마법 지팡이",  "개구리"},
        // malay
        {"Penyapu",       "Botol",       "Botol berisi mata",
         "Loceng",        "Buku",        "Ranting",
         "Lilin menyala", "Garpu",       "Batu",
         "Kad",           "Pisau",       "Daun",
         "Kepingan",      "Lesung",      "Ranting berapi",
         "Labah-labah",   "Tulang ikan", "Tulang tikus",
         "Bulu pelepah",  "Tulang",      "Botol berisi katak",
         "Kelalang kon",  "Mata",        "Tongkat sakti",
         "Katak"},
        // polish
        {"Miotła",
         "Butelka",
         "Butelka z okiem",
         "Dzwonek",
         "Książka",
         "Patyk",
         "Zapalona świeca",
         "Widelec",
         "Kamień",
         "Karta",
         "Nóż",
         "Liść",
         "Kawałek",
         "Moździerz",
         "Płonący patyk",
         "Pająk",
         "Ość",
         "Kość szczura",
         "Pióro",
         "Kość",
         "Butelka z żabami",
         "Kolba stożkowa",
         "Oko",
         "Magiczna różdżka",
         "Żaba"},
        // portuguese
        {"Vassoura",
         "Garrafa",
         "Garrafa com olho",
         "Sino",
         "Livro",
         "Graveto",
         "Vela acesa",
         "Garfo",
         "Pedra",
         "Carta",
         "Faca",
         "Folha",
         "Peça",
         "Pilão",
         "Graveto em chamas",
         "Aranha",
         "Espinha de peixe",
         "Osso de rato",
         "Pena",
         "Osso",
         "Garrafa com sapos",
         "Frasco cônico",
         "Olho",
         "Varinha mágica",
         "Sapo"},
        // russian
        {"Метла",
         "Бутылка",
         "Бутылка с глазом",
         "Колокольчик",
         "Книга",
         "Палка",
         "Горящая свеча",
         "Вилка",
         "Камень",
         "Карта",
         "Нож",
         "Лист",
         "Кусочек",
         "Ступка",
         "Горящая палка",
         "Паук",
         "Рыбья кость",
         "Крысиная кость",
         "Перо",
         "Кость",
         "Бутылка с лягушками",
         "Коническая колба",
         "Глаз",
         "Волшебная палочка",
         "Лягушка"},
        // spanish
        {"Escoba",
         "Botella",
         "Botella con ojo",
         "Campanilla",
         "Libro",
         "Palo",
         "Vela encendida",
         "Tenedor",
         "Piedra",
         "Carta",
         "Cuchillo",
         "Hoja",
         "Pieza",
         "Mortero",
         "Palo ardiendo",
         "Araña",
         "Espina de pescado",
         "Hueso de rata",
         "Pluma",
         "Hueso",
         "Botella con ranas",
         "Matraz cónico",
         "Ojo",
         "Varita mágica",
         "Rana"},
        // swedish
        {"Kvast",           "Flaska",  "Flaska med öga", "Klocka",  "Bok",    "Pinne", "Tänt ljus",
         "Gaffel",          "Sten",    "Kort",           "Kniv",    "Löv",    "Bit",   "Mortel",
         "Brinnande pinne", "Spindel", "Fiskben",        "Råttben", "Fjäder", "Ben",   "Flaska med grodor",
         "Konisk kolv",     "Öga",     "Trollstav",      "Groda"},
        // turkish
        {"Süpürge",     "Şişe",    "Gözlü şişe",     "Zil",         "Kitap",  "Çubuk", "Yanan mum",
         "Çatal",       "Taş",     "Kart",           "Bıçak",       "Yaprak", "Parça", "Havan",
         "Yanan çubuk", "Örümcek", "Balık kılçığı",  "Fare kemiği", "Tüy",    "Kemik", "Kurbağalı şişe",
         "Erlenmayer",  "Göz",     "Sihirli değnek", "Kurbağa"},
        // vietnamese
        {"Chổi",          "Chai",          "Chai đựng con mắt", "Chuông",
         "Sách",          "Cây gậy",       "Nến đang cháy",     "Nĩa",
         "Hòn đá",        "Thẻ bài",       "Con dao",           "Chiếc lá",
         "Mảnh ghép",     "Cối giã",       "Gậy đang cháy",     "Con nhện",
         "Xương cá",      "Xương chuột",   "Lông vũ",           "Khúc xương",
         "Chai đựng ếch", "Bình tam giác", "Con mắt",           "Đũa phép",
         "Con ếch"},
        // chinese (simplified)
        {"扫帚", "瓶子", "装着眼睛的瓶子", "铃铛",   "书",   "棍子",       "点燃的蜡烛", "叉子", "石头",
         "卡片", "刀",   "叶子",           "碎片",   "研钵", "燃烧的棍子", "蜘蛛",       "鱼骨", "老鼠骨头",
         "羽毛", "骨头", "装着青蛙的瓶子", "锥形瓶", "眼睛", "魔杖",       "青蛙"},
        // chinese (traditional)
        {"掃帚", "瓶子", "裝著眼睛的瓶子", "鈴鐺",   "書",   "棍子",       "點燃的蠟燭", "叉子", "石頭",
         "卡片", "刀",   "葉子",           "碎片",   "研缽", "燃燒的棍子", "蜘蛛",       "魚骨", "老鼠骨頭",
         "羽毛", "骨頭", "裝著青蛙的瓶子", "錐形瓶", "眼睛", "魔杖",       "青蛙"},
        // dutch
        {"Bezem",          "Fles",  "Fles met oog", "Belletje",  "Boek", "Stok", "Brandende kaars",
         "Vork",           "Steen", "Kaart",        "Mes",       "Blad", "Stuk", "Vijzel",
         "Brandende stok", "Spin",  "Visgraat",     "Rattenbot", "Veer", "Bot",  "Fles met kikkers",
         "Erlenmeyerkolf", "Oog",   "Toverstaf",    "Kikker"},
        // czech
        {"Koště",          "Láhev",  "Láhev s okem",   "Zvonek",     "Kniha", "Klacek", "Hořící svíčka",
         "Vidlička",       "Kámen",  "Karta",          "Nůž",        "List",  "Kousek", "Hmoždíř",
         "Hořící klacek",  "Pavouk", "Rybí kost",      "Krysí kost", "Pírko", "Kost",   "Láhev se žábami",
         "Kuželová baňka", "Oko",    "Kouzelná hůlka", "Žába"},
        // hindi
        {"झाड़ू",           "बोतल", "आँख वाली बोतल", "घंटी",        "किताब", "छड़ी",  "जलती मोमबत्ती",
         "काँटा",          "पत्थर", "कार्ड",         "चाकू",        "पत्ता",  "टुकड़ा", "खरल",
         "जलती छड़ी",      "मकड़ी", "मछली की हड्डी", "चूहे की हड्डी", "पंख",    "हड्डी", "मेंढकों वाली बोतल",
         "शंक्वाकार फ्लास्क", "आँख",   "जादुई छड़ी",     "मेंढक"},
        // thai
        {"ไม้กวาด", "ขวด",   "ขวดใส่ลูกตา", "กระดิ่ง",    "หนังสือ", "กิ่งไม้",     "เทียนที่จุดไฟ", "ส้อม",    "หิน",
         "การ์ด",   "มีด",    "ใบไม้",      "ชิ้นส่วน",    "ครก",   "กิ่งไม้ติดไฟ", "แมงมุม",     "ก้างปลา", "กระดูกหนู",
         "ขนนก",   "กระดูก", "ขวดใส่กบ",   "ขวดรูปชมพู่", "ลูกตา",  "ไม้กายสิทธิ์", "กบ"},
        // hungarian
        {"Seprű",        "Üveg", "Üveg szemmel", "Csengő",       "Könyv", "Bot",   "Égő gyertya",
         "Villa",        "Kő",   "Kártya",       "Kés",          "Levél", "Darab", "Mozsár",
         "Égő bot",      "Pók",  "Halszálka",    "Patkánycsont", "Toll",  "Csont", "Üveg békákkal",
         "Kúpos lombik", "Szem", "Varázspálca",  "Béka"},
        // indonesian
        {"Sapu",          "Botol",       "Botol berisi mata",
         "Lonceng",       "Buku",        "Ranting",
         "Lilin menyala", "Garpu",       "Batu",
         "Kartu",         "Pisau",       "Daun",
         "Kepingan",      "Lumpang",     "Ranting menyala",
         "Laba-laba",     "Tulang ikan", "Tulang tikus",
         "Bulu",          "Tulang",      "Botol berisi katak",
         "Labu kerucut",  "Mata",        "Tongkat sihir",
         "Katak"},
    }};
    std::vector<Names> tables(26, english);
    for (std::size_t n = 2; n < tables.size(); ++n) {
        for (std::size_t item = 1; item < english.size(); ++item) {
            tables[n][item] = kWords[n - 2][kWordOf[item - 1]];
        }
    }
    return tables;
}

// The start flags, each set and written into the record at once.
void setAll(engine::GameMc& g, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        g.state().set(name, true);
    }
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{BottleWithEye, "iner1"}, {Bell, "iner2"},   {Book, "iner3"},    {Stick, "iner4"},
                 {Card, "iner5"},          {Mortar, "iner6"}, {RatBone, "iner7"}, {FrogBottle, "iner8"}};
    d.main2Arr = {"",       "zoom17", "zoom18", "zoom1",  "zoom26", "zoom15", "zoom9",  "zoom2",
                  "zoom27", "zoom4",  "zoom11", "zoom24", "zoom25", "zoom5",  "zoom6",  "zoom3",
                  "zoom22", "zoom13", "zoom32", "zoom8",  "zoom14", "zoom20", "zoom19", "zoom28",
                  "zoom23", "zoom7",  "zoom21", "zoom30", "zoom10", "zoom12", "zoom31"};
    // The set-up frame sets most start flags; every game start takes its progress step and sets them
    // all, with the three the set-up leaves out.
    d.setUp = [](engine::GameMc& g) { setAll(g, setUpFlags()); };
    d.gameStart = [](engine::GameMc& g) {
        g.NProgresscheck();
        setAll(g, startFlags());
    };
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.uiClasses = {{"Symbol1copy2_195", "WalkthroughButton"}};
    d.kit = kitRows();
    return d;
}

} // namespace level14
