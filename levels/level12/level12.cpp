#include "levels/level12/level12.h"

#include "engine/game_mc.h"

#include <climits>

namespace level12 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.levelNumber = true;
    s.startClearsBackFrame = true;
    s.navigationPress = engine::Press::Down;
    s.arrowSound = "arrowsnd_12";
    s.emptySlotFrame = 30;
    s.itemFrames = 27;
    s.landing = engine::Landing::Fixed;
    s.landingPopScale = 1.2;
    s.stackFrames = {Triangle, Egg};
    // The examined item's hidden slot follows the compaction, so closing its view shows the item's own
    // slot and never one that another item or nothing took over.
    s.hiddenSlotFollow = true;
    s.hiddenSlotFollowOnCompact = true;
    s.cframeL = true;
    s.leaveShowsBadge = true;
    s.pickupCount = engine::PickupCount::None;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 2}}};
    s.barFullFlag = "i19_Hit";
    s.clockExtras.markerEachTick = true;
    s.taskCount = 2;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy2_414";
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .gameStart = true, .handOverWhenOff = true};
    s.pauseExtras = {.callApp = true};
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    return s;
}

// `Data_12`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken :
         {"yellowball_taken", "lavanderball_taken", "blueball_taken", "redball_taken", "battle_taken",
          "waterbattle_taken", "oilbattle_taken", "bump_taken", "ball_taken", "knife_taken", "key1_taken",
          "key2_taken", "key3_taken", "eggbox_taken", "remote_taken", "screwdriver_taken"}) {
        t.flag(taken);
    }
    for (int n = 1; n <= 6; ++n) {
        t.flag("triangle" + std::to_string(n) + "_taken");
    }
    for (int n = 1; n <= 5; ++n) {
        t.flag("egg" + std::to_string(n) + "_taken");
    }
    for (int k : {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 27}) {
        t.flag(hit(k));
    }
    t.flags("puzzlesolved", 7).flag("puzzlesolved10");
    t.flags("Ahit", 5).flag("Bhit1").flag("Bhit3").flag("Bhit4");
    t.list("Tkinkhit11");
    return t;
}

using Names = std::vector<std::string>;

// The level's distinct item words; the balls, triangles, keys and eggs share theirs.
struct Words {
    const char *ball, *bottle, *waterBottle, *oilBottle, *airPump, *triangle, *knife, *key, *eggBox, *egg,
        *remote, *screwdriver;
};

Names table(const Words& w) {
    Names n{"", w.ball, w.ball, w.ball, w.ball, w.bottle, w.waterBottle, w.oilBottle, w.airPump, w.ball};
    n.insert(n.end(), 6, w.triangle);
    n.push_back(w.knife);
    n.insert(n.end(), 3, w.key);
    n.push_back(w.eggBox);
    n.insert(n.end(), 5, w.egg);
    n.push_back(w.remote);
    n.push_back(w.screwdriver);
    return n;
}

// Item names by language number (1 english to 25 indonesian, the shell's order); 0 is the default.
std::vector<Names> itemNames() {
    const Words words[] = {
        {"Ball", "Bottle", "Water Bottle", "Oil Bottle", "Air pump", "Triangle", "Knife", "Key", "Egg box",
         "Egg", "Remote", "Screwdriver"},
        // arabic
        {"كرة", "زجاجة", "زجاجة ماء", "زجاجة زيت", "مضخة هواء", "مثلث", "سكين", "مفتاح", "علبة بيض", "بيضة",
         "جهاز التحكم", "مفك براغي"},
        // danish
        {"Bold", "Flaske", "Vandflaske", "Olieflaske", "Luftpumpe", "Trekant", "Kniv", "Nøgle", "Æggebakke",
         "Æg", "Fjernbetjening", "Skruetrækker"},
        // french
        {"Balle", "Bouteille", "Bouteille d'eau", "Bouteille d'huile", "Pompe à air", "Triangle", "Couteau",
         "Clé", "Boîte à œufs", "Œuf", "Télécommande", "Tournevis"},
        // german
        {"Ball", "Flasche", "Wasserflasche", "Ölflasche", "Luftpumpe", "Dreieck", "Messer", "Schlüssel",
         "Eierkarton", "Ei", "Fernbedienung", "Schraubendreher"},
        // greek
        {"Μπάλα", "Μπουκάλι", "Μπουκάλι νερού", "Μπουκάλι λαδιού", "Τρόμπα αέρα", "Τρίγωνο", "Μαχαίρι",
         "Κλειδί", "Θήκη αυγών", "Αυγό", "Τηλεχειριστήριο", "Κατσαβίδι"},
        // italian
        {"Palla", "Bottiglia", "Bottiglia d'acqua", "Bottiglia d'olio", "Pompa d'aria", "Triangolo",
         "Coltello", "Chiave", "Portauova", "Uovo", "Telecomando", "Cacciavite"},
        // japanese
        {"ボール", "ボトル", "水のボトル", "油のボトル", "空気入れ", "三角形", "ナイフ", "鍵", "卵ケース",
         "卵", "リモコン", "ドライバー"},
        // korean
        {"공", "병", "물병", "기름병", "공기 펌프", "삼각형", "칼", "열쇠", "달걀 상자", "달걀", "리모컨",
         "드라이버"},
        // malay
        {"Bola", "Botol", "Botol air", "Botol minyak", "Pam angin", "Segi tiga", "Pisau", "Kunci",
         "Kotak telur", "Telur", "Alat kawalan jauh", "Pemutar skru"},
        // polish
        {"Piłka", "Butelka", "Butelka wody", "Butelka oleju", "Pompka", "Trójkąt", "Nóż", "Klucz",
         "Pudełko na jajka", "Jajko", "Pilot", "Śrubokręt"},
        // portuguese
        {"Bola", "Garrafa", "Garrafa de água", "Garrafa de óleo", "Bomba de ar", "Triângulo", "Faca", "Chave",
         "Caixa de ovos", "Ovo", "Controle remoto", "Chave de fenda"},
        // russian
        {"Мяч", "Бутылка", "Бутылка воды", "Бутылка масла", "Насос", "Треугольник", "Нож", "Ключ",
         "Коробка для яиц", "Яйцо", "Пульт", "Отвёртка"},
        // spanish
        {"Pelota", "Botella", "Botella de agua", "Botella de aceite", "Bomba de aire", "Triángulo",
         "Cuchillo", "Llave", "Caja de huevos", "Huevo", "Mando a distancia", "Destornillador"},
        // swedish
        {"Boll", "Flaska", "Vattenflaska", "Oljeflaska", "Luftpump", "Triangel", "Kniv", "Nyckel",
         "Äggkartong", "Ägg", "Fjärrkontroll", "Skruvmejsel"},
        // turkish
        {"Top", "Şişe", "Su şişesi", "Yağ şişesi", "Hava pompası", "Üçgen", "Bıçak", "Anahtar",
         "Yumurta kutusu", "Yumurta", "Kumanda", "Tornavida"},
        // vietnamese
        {"Quả bóng", "Chai", "Chai nước", "Chai dầu", "Bơm hơi", "Hình tam giác", "Con dao", "Chìa khóa",
         "Hộp trứng", "Quả trứng", "Điều khiển", "Tua vít"},
        // Chinese simplified
        {"球", "瓶子", "水瓶", "油瓶", "打气筒", "三角形", "刀", "钥匙", "蛋盒", "鸡蛋", "遥控器", "螺丝刀"},
        // Chinese traditional
        {"球", "瓶子", "水瓶", "油瓶", "打氣筒", "三角形", "刀", "鑰匙", "蛋盒", "雞蛋", "遙控器",
         "螺絲起子"},
        // dutch
        {"Bal", "Fles", "Waterfles", "Oliefles", "Luchtpomp", "Driehoek", "Mes", "Sleutel", "Eierdoos", "Ei",
         "Afstandsbediening", "Schroevendraaier"},
        // czech
        {"Míček", "Láhev", "Láhev s vodou", "Láhev s olejem", "Pumpička", "Trojúhelník", "Nůž", "Klíč",
         "Krabička na vejce", "Vejce", "Ovladač", "Šroubovák"},
        // hindi
        {"गेंद", "बोतल", "पानी की बोतल", "तेल की बोतल", "हवा पंप", "त्रिकोण", "चाकू", "चाबी", "अंडे का डिब्बा", "अंडा",
         "रिमोट", "पेचकस"},
        // thai
        {"ลูกบอล", "ขวด", "ขวดน้ำ", "ขวดน้ำมัน", "ที่สูบลม", "สามเหลี่ยม", "มีด", "กุญแจ", "กล่องไข่", "ไข่", "รีโมท",
         "ไขควง"},
        // hungarian
        {"Labda", "Üveg", "Vizes üveg", "Olajos üveg", "Pumpa", "Háromszög", "Kés", "Kulcs", "Tojástartó",
         "Tojás", "Távirányító", "Csavarhúzó"},
        // indonesian
        {"Bola", "Botol", "Botol air", "Botol minyak", "Pompa udara", "Segitiga", "Pisau", "Kunci",
         "Kotak telur", "Telur", "Remot", "Obeng"},
    };
    std::vector<Names> tables{table(words[0])};
    for (const Words& w : words) {
        tables.push_back(table(w));
    }
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{WaterBottle, "iner1"}, {Ball, "iner2"}, {EggBox, "iner3"}, {Remote, "iner4"}};
    d.main2Arr = {""};
    for (int zoom : kHintZooms) {
        d.main2Arr.push_back("zoom" + std::to_string(zoom));
    }
    // "zoom3" opens only while the blue ball lies there; the rooms' second arrows lead to their room.
    d.nameRule = [](const engine::GameMc& g, const std::string& name) -> std::optional<std::string> {
        if (name == "zoom3" && g.state().flag("blueball_taken")) {
            return std::string();
        }
        for (const char* room : {"main1", "main2"}) {
            if (name == std::string(room) + "A" || name == std::string(room) + "B") {
                return std::string(room);
            }
        }
        return std::nullopt;
    };
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.kit = kitRows();
    return d;
}

} // namespace level12
