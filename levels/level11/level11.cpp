#include "levels/level11/level11.h"

#include <climits>

namespace level11 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.continueTest = engine::ContinueTest::Marker;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.playAgainTarget = "start1";
    s.finalOnResume = true;
    s.navigationPress = engine::Press::Click;
    s.visitedHotspotRecord = true;
    s.arrowSound = "arrowsnd_11";
    s.closeSound = "arrowsnd_11";
    s.emptySlotFrame = 31;
    s.itemFrames = 18;
    s.landing = engine::Landing::Slot;
    s.pickupCount = engine::PickupCount::End;
    s.hoverShowsField = true;
    s.progressStep = engine::ProgressStep{{{1, 4}, {60, 3}, {INT_MAX, 4}}};
    s.taskCount = 3;
    s.taskButtonHidesHints = true;
    s.captionAfterFirstClose = true;
    s.taskScrollBar = engine::TaskScrollBar::None;
    s.levelCompleteClip = "Symbol1copy74_331";
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .setUp = true};
    s.glowOnEffects = true;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_11`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken :
         {"toy_taken1", "cutter_taken1", "clock_taken1", "fan_taken1", "key_taken1", "hammer_taken1",
          "box_taken1", "remote_taken1", "key_taken2", "clue_taken1", "key_taken3", "key_taken4",
          "bar_taken1", "screw_taken1", "camera_taken1", "clue_taken2", "box_taken2", "key_taken5"}) {
        t.flag(taken);
    }
    for (const char* used : {"toy_hit1", "cutter_hit1", "key_hit1", "hammer_hit1", "remote_hit1", "key_hit2",
                             "key_hit3", "key_hit4", "bar_hit1", "screw_hit1", "clue_hit1", "key_hit5"}) {
        t.flag(used);
    }
    for (int k = 1; k <= 9; ++k) {
        t.flag("Clue" + std::to_string(k) + "_saw");
    }
    t.flags("puzzlesolved", 9);
    t.flag("open1");
    return t;
}

using Names = std::vector<std::string>;

// The words of one language, each named once; the table repeats them for the items that share a name.
struct Words {
    std::string toy, plier, clock, fan, key, hammer, box, remote, cluePaper, steelBar, screwDriver, camera,
        sheet;
};

Names table(const Words& w) {
    return {"",       w.toy, w.plier,     w.clock, w.fan, w.key,      w.hammer,      w.box,
            w.remote, w.key, w.cluePaper, w.key,   w.key, w.steelBar, w.screwDriver, w.camera,
            w.sheet,  w.box, w.key};
}

// Item names by language number, in the shell's language order; entry 0 is the default.
std::vector<Names> itemNames() {
    const std::vector<Words> languages{
        {"Toy", "Cutting Plier", "Clock", "Hand Fan", "Key", "Hammer", "Box", "Remote", "Clue Paper",
         "Steel Bar", "Screw Driver", "Camera", "Sheet with Holes"},
        {"لعبة", "كماشة قطع", "ساعة", "مروحة يد", "مفتاح", "مطرقة", "صندوق", "جهاز تحكم", "ورقة دليل",
         "قضيب فولاذي", "مفك براغي", "كاميرا", "ورقة مثقوبة"},
        {"Legetøj", "Bidetang", "Ur", "Vifte", "Nøgle", "Hammer", "Kasse", "Fjernbetjening",
         "Ledetrådsseddel", "Stålstang", "Skruetrækker", "Kamera", "Ark med huller"},
        {"Jouet", "Pince coupante", "Horloge", "Éventail", "Clé", "Marteau", "Boîte", "Télécommande",
         "Papier indice", "Barre d'acier", "Tournevis", "Appareil photo", "Feuille trouée"},
        {"Spielzeug", "Seitenschneider", "Uhr", "Fächer", "Schlüssel", "Hammer", "Kiste", "Fernbedienung",
         "Hinweiszettel", "Stahlstange", "Schraubenzieher", "Kamera", "Lochblatt"},
        {"Παιχνίδι", "Κόφτης", "Ρολόι", "Βεντάλια", "Κλειδί", "Σφυρί", "Κουτί", "Τηλεχειριστήριο",
         "Χαρτί με στοιχείο", "Ατσάλινη ράβδος", "Κατσαβίδι", "Κάμερα", "Φύλλο με τρύπες"},
        {"Giocattolo", "Tronchesino", "Orologio", "Ventaglio", "Chiave", "Martello", "Scatola", "Telecomando",
         "Foglio indizio", "Barra d'acciaio", "Cacciavite", "Fotocamera", "Foglio forato"},
        {"おもちゃ", "ニッパー", "時計", "うちわ", "鍵", "ハンマー", "箱", "リモコン", "ヒントの紙",
         "鋼鉄の棒", "ドライバー", "カメラ", "穴あきシート"},
        {"장난감", "니퍼", "시계", "부채", "열쇠", "망치", "상자", "리모컨", "단서 종이", "강철 막대",
         "드라이버", "카메라", "구멍 난 종이"},
        {"Mainan", "Playar pemotong", "Jam", "Kipas tangan", "Kunci", "Tukul", "Kotak", "Alat kawalan jauh",
         "Kertas petunjuk", "Batang keluli", "Pemutar skru", "Kamera", "Kertas berlubang"},
        {"Zabawka", "Szczypce tnące", "Zegar", "Wachlarz", "Klucz", "Młotek", "Pudełko", "Pilot",
         "Kartka ze wskazówką", "Stalowy pręt", "Śrubokręt", "Aparat", "Kartka z dziurami"},
        {"Brinquedo", "Alicate de corte", "Relógio", "Leque", "Chave", "Martelo", "Caixa", "Controle remoto",
         "Papel com pista", "Barra de aço", "Chave de fenda", "Câmera", "Folha com furos"},
        {"Игрушка", "Кусачки", "Часы", "Веер", "Ключ", "Молоток", "Коробка", "Пульт", "Записка с подсказкой",
         "Стальной стержень", "Отвёртка", "Фотоаппарат", "Лист с дырками"},
        {"Juguete", "Alicate", "Reloj", "Abanico", "Llave", "Martillo", "Caja", "Mando", "Papel de pista",
         "Barra de acero", "Destornillador", "Cámara", "Hoja con agujeros"},
        {"Leksak", "Avbitartång", "Klocka", "Solfjäder", "Nyckel", "Hammare", "Låda", "Fjärrkontroll",
         "Ledtrådslapp", "Stålstång", "Skruvmejsel", "Kamera", "Ark med hål"},
        {"Oyuncak", "Yan keski", "Saat", "El yelpazesi", "Anahtar", "Çekiç", "Kutu", "Kumanda",
         "İpucu kâğıdı", "Çelik çubuk", "Tornavida", "Kamera", "Delikli kâğıt"},
        {"Đồ chơi", "Kìm cắt", "Đồng hồ", "Quạt tay", "Chìa khóa", "Búa", "Hộp", "Điều khiển", "Giấy gợi ý",
         "Thanh thép", "Tua vít", "Máy ảnh", "Tờ giấy đục lỗ"},
        {"玩具", "剪钳", "时钟", "扇子", "钥匙", "锤子", "盒子", "遥控器", "线索纸条", "钢棒", "螺丝刀",
         "相机", "带孔的纸"},
        {"玩具", "剪鉗", "時鐘", "扇子", "鑰匙", "錘子", "盒子", "遙控器", "線索紙條", "鋼棒", "螺絲起子",
         "相機", "帶孔的紙"},
        {"Speelgoed", "Kniptang", "Klok", "Waaier", "Sleutel", "Hamer", "Doos", "Afstandsbediening",
         "Hintbriefje", "Stalen staaf", "Schroevendraaier", "Camera", "Vel met gaten"},
        {"Hračka", "Štípací kleště", "Hodiny", "Vějíř", "Klíč", "Kladivo", "Krabice", "Dálkový ovladač",
         "Papírek s nápovědou", "Ocelová tyč", "Šroubovák", "Fotoaparát", "List s otvory"},
        {"खिलौना", "कटिंग प्लायर", "घड़ी", "हाथ का पंखा", "चाबी", "हथौड़ा", "डिब्बा", "रिमोट", "सुराग वाला कागज़",
         "स्टील की छड़", "पेचकस", "कैमरा", "छेद वाली शीट"},
        {"ของเล่น", "คีมตัด", "นาฬิกา", "พัด", "กุญแจ", "ค้อน", "กล่อง", "รีโมท", "กระดาษคำใบ้", "แท่งเหล็ก", "ไขควง",
         "กล้อง", "แผ่นเจาะรู"},
        {"Játék", "Csípőfogó", "Óra", "Legyező", "Kulcs", "Kalapács", "Doboz", "Távirányító", "Nyomcetli",
         "Acélrúd", "Csavarhúzó", "Fényképező", "Lyukas lap"},
        {"Mainan", "Tang potong", "Jam", "Kipas tangan", "Kunci", "Palu", "Kotak", "Remot", "Kertas petunjuk",
         "Batang baja", "Obeng", "Kamera", "Lembar berlubang"},
    };
    std::vector<Names> tables{table(languages.front())};
    for (const Words& w : languages) {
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
    d.examine = {{Clock, "iner1"},     {Fan, "iner2"},    {Box7, "iner3"},
                 {CluePaper, "iner4"}, {Camera, "iner5"}, {Box17, "iner6"}};
    d.main2Arr = {"",      "zoom4", "zoom6", "zoom11", "zoom14", "zoom16", "zoom19",
                  "zoom2", "zoom5", "zoom7", "zoom10", "zoom12", "zoom15", "zoom17",
                  "zoom1", "zoom3", "zoom8", "zoom9",  "zoom13", "zoom18"};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    // The level's UI clips keep their class names.
    d.uiClasses = {{"Symbol13copy3_2", "LanguageButton"},
                   {"Symbol1copy12_111", "WalkthroughButton"},
                   {"Symbol7copy23_8", "PlayMenuButton"},
                   {"Symbol6copy66_133", "CluePanel"}};
    d.kit = kitRows();
    return d;
}

} // namespace level11
