#include "levels/level10/level10.h"

#include "levels/bundle_a/bundle_a.h"

#include <climits>

namespace level10 {

namespace {

// The engine family's bundle A, its pick-ups landing on their slot.
engine::Settings settings() {
    engine::Settings s = bundle_a::settings(kLevelId);
    s.saveMarker = engine::SaveMarker::Saved;
    s.continueTest = engine::ContinueTest::Marker;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.playAgainTarget = "start";
    s.finalOnResume = false;
    s.visitedHotspotRecord = true;
    s.arrowSound = "arrowsnd_10";
    s.closeSound = "CloseBtn";
    s.emptySlotFrame = 30;
    s.itemFrames = 14;
    s.landing = engine::Landing::Slot;
    s.hiddenSlotFollow = false;
    // The pick-up clips and the drop rules step the bar themselves.
    s.pickupCount = engine::PickupCount::None;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 4}}};
    s.clockStop = engine::ClockStop::IntervalAndLabel;
    s.clockExtras.markerEachTick = true;
    s.taskCount = 3;
    s.taskScrollBar = engine::TaskScrollBar::None;
    s.levelCompleteClip = "Symbol1copy34_242";
    s.endClipClearsRecord = true;
    s.musicVolume = 0.8;
    s.musicStart = {.handOver = true, .gameStart = true, .titleGate = true};
    s.effects = engine::Effects::Replace;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_10`: every level flag is a boolean, false at start, saved under its own name when set; the
// inert members keep their defaults.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken : {"key_taken1", "hammer_taken1", "lever_taken1", "lever_taken2", "scissor_taken1",
                              "wheel_taken1", "cap_taken1", "button_taken1", "clue_taken1", "clue_taken2",
                              "box_taken1", "tape_taken1", "tapepiece_taken1", "wire_taken1"}) {
        t.flag(taken);
    }
    for (const char* used : {"key_hit1", "hammer_hit1", "wheel_hit1", "lever_hit1", "lever_hit2",
                             "tapepiece_hit1", "scissor_hit1", "box_hit1", "button_hit1", "wire_hit1"}) {
        t.flag(used);
    }
    for (int k = 1; k <= 9; ++k) {
        t.flag("Clue" + std::to_string(k) + "_Saw");
        t.flag("num" + std::to_string(k) + "_Corrected");
    }
    t.flags("open", 6);
    t.flag("puzzlesolved1").flag("skipee");
    t.list("arrShownHint").list("invShownHint");
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number (1 english to 25 indonesian, the shell's order); the two Levers and
// the two Tapes share their names in every language, as in English.
std::vector<Names> itemNames() {
    const Names english{"",
                        "Key",
                        "Hammer",
                        "Lever",
                        "Lever",
                        "Scissor",
                        "Wheel",
                        "Cap",
                        "Button",
                        "Clue",
                        "Communication box",
                        "Box",
                        "Tape",
                        "Tape",
                        "Wire"};
    std::vector<Names> tables(26, english);
    // arabic
    tables[2] = {"",   "مفتاح", "مطرقة",         "رافعة", "رافعة", "مقص",  "عجلة", "غطاء",
                 "زر", "دليل",  "صندوق الاتصال", "صندوق", "شريط",  "شريط", "سلك"};
    // danish
    tables[3] = {"",
                 "Nøgle",
                 "Hammer",
                 "Håndtag",
                 "Håndtag",
                 "Saks",
                 "Hjul",
                 "Hætte",
                 "Knap",
                 "Ledetråd",
                 "Kommunikationsboks",
                 "Kasse",
                 "Tape",
                 "Tape",
                 "Ledning"};
    // french
    tables[4] = {"",
                 "Clé",
                 "Marteau",
                 "Levier",
                 "Levier",
                 "Ciseaux",
                 "Roue",
                 "Capuchon",
                 "Bouton",
                 "Indice",
                 "Boîtier de communication",
                 "Boîte",
                 "Ruban",
                 "Ruban",
                 "Fil"};
    // german
    tables[5] = {"",      "Schlüssel", "Hammer",    "Hebel", "Hebel",     "Schere",    "Rad",  "Kappe",
                 "Knopf", "Hinweis",   "Funkgerät", "Kiste", "Klebeband", "Klebeband", "Draht"};
    // greek
    tables[6] = {"",
                 "Κλειδί",
                 "Σφυρί",
                 "Μοχλός",
                 "Μοχλός",
                 "Ψαλίδι",
                 "Τροχός",
                 "Καπάκι",
                 "Κουμπί",
                 "Στοιχείο",
                 "Κουτί επικοινωνίας",
                 "Κουτί",
                 "Ταινία",
                 "Ταινία",
                 "Καλώδιο"};
    // italian
    tables[7] = {"",
                 "Chiave",
                 "Martello",
                 "Leva",
                 "Leva",
                 "Forbici",
                 "Ruota",
                 "Tappo",
                 "Pulsante",
                 "Indizio",
                 "Scatola di comunicazione",
                 "Scatola",
                 "Nastro",
                 "Nastro",
                 "Filo"};
    // japanese
    tables[8] = {"",       "鍵",     "ハンマー",     "レバー", "レバー", "ハサミ", "ハンドル", "キャップ",
                 "ボタン", "ヒント", "通信ボックス", "箱",     "テープ", "テープ", "ワイヤー"};
    // korean
    tables[9] = {"",     "열쇠", "망치",      "레버", "레버",   "가위",   "바퀴", "뚜껑",
                 "버튼", "단서", "통신 상자", "상자", "테이프", "테이프", "전선"};
    // malay
    tables[10] = {"",
                  "Kunci",
                  "Tukul",
                  "Tuil",
                  "Tuil",
                  "Gunting",
                  "Roda",
                  "Penutup",
                  "Butang",
                  "Petunjuk",
                  "Kotak komunikasi",
                  "Kotak",
                  "Pita",
                  "Pita",
                  "Wayar"};
    // polish
    tables[11] = {"",
                  "Klucz",
                  "Młotek",
                  "Dźwignia",
                  "Dźwignia",
                  "Nożyczki",
                  "Koło",
                  "Nakrętka",
                  "Przycisk",
                  "Wskazówka",
                  "Skrzynka komunikacyjna",
                  "Pudełko",
                  "Taśma",
                  "Taśma",
                  "Przewód"};
    // portuguese
    tables[12] = {"",
                  "Chave",
                  "Martelo",
                  "Alavanca",
                  "Alavanca",
                  "Tesoura",
                  "Roda",
                  "Tampa",
                  "Botão",
                  "Pista",
                  "Caixa de comunicação",
                  "Caixa",
                  "Fita",
                  "Fita",
                  "Fio"};
    // russian
    tables[13] = {"",       "Ключ",      "Молоток",    "Рычаг",   "Рычаг", "Ножницы", "Колесо", "Крышка",
                  "Кнопка", "Подсказка", "Блок связи", "Коробка", "Лента", "Лента",   "Провод"};
    // spanish
    tables[14] = {"",
                  "Llave",
                  "Martillo",
                  "Palanca",
                  "Palanca",
                  "Tijeras",
                  "Rueda",
                  "Tapa",
                  "Botón",
                  "Pista",
                  "Caja de comunicación",
                  "Caja",
                  "Cinta",
                  "Cinta",
                  "Cable"};
    // swedish
    tables[15] = {"",
                  "Nyckel",
                  "Hammare",
                  "Spak",
                  "Spak",
                  "Sax",
                  "Hjul",
                  "Lock",
                  "Knapp",
                  "Ledtråd",
                  "Kommunikationslåda",
                  "Låda",
                  "Tejp",
                  "Tejp",
                  "Kabel"};
    // turkish
    tables[16] = {"",      "Anahtar", "Çekiç",           "Kol",  "Kol",  "Makas", "Tekerlek", "Kapak",
                  "Düğme", "İpucu",   "İletişim kutusu", "Kutu", "Bant", "Bant",  "Kablo"};
    // vietnamese
    tables[17] = {"",    "Chìa khóa", "Búa",          "Cần gạt", "Cần gạt",   "Kéo",       "Bánh xe", "Nắp",
                  "Nút", "Manh mối",  "Hộp liên lạc", "Hộp",     "Băng dính", "Băng dính", "Dây điện"};
    // Chinese simplified
    tables[18] = {"",     "钥匙", "锤子",   "拉杆", "拉杆", "剪刀", "轮子", "盖子",
                  "按钮", "线索", "通信盒", "盒子", "胶带", "胶带", "电线"};
    // Chinese traditional
    tables[19] = {"",     "鑰匙", "錘子",   "拉桿", "拉桿", "剪刀", "輪子", "蓋子",
                  "按鈕", "線索", "通訊盒", "盒子", "膠帶", "膠帶", "電線"};
    // dutch
    tables[20] = {"",
                  "Sleutel",
                  "Hamer",
                  "Hendel",
                  "Hendel",
                  "Schaar",
                  "Wiel",
                  "Dop",
                  "Knop",
                  "Aanwijzing",
                  "Communicatiekastje",
                  "Doos",
                  "Plakband",
                  "Plakband",
                  "Draad"};
    // czech
    tables[21] = {"",
                  "Klíč",
                  "Kladivo",
                  "Páka",
                  "Páka",
                  "Nůžky",
                  "Kolo",
                  "Víčko",
                  "Tlačítko",
                  "Nápověda",
                  "Komunikační skříňka",
                  "Krabice",
                  "Páska",
                  "Páska",
                  "Drát"};
    // hindi
    tables[22] = {"",    "चाबी", "हथौड़ा",     "लीवर",  "लीवर", "कैंची", "पहिया", "ढक्कन",
                  "बटन", "सुराग", "संचार बॉक्स", "डिब्बा", "टेप",   "टेप",  "तार"};
    // thai
    tables[23] = {"",   "กุญแจ",   "ค้อน",       "คันโยก", "คันโยก", "กรรไกร", "ล้อ",   "ฝาครอบ",
                  "ปุ่ม", "เบาะแส", "กล่องสื่อสาร", "กล่อง",  "เทป",   "เทป",    "สายไฟ"};
    // hungarian
    tables[24] = {"",
                  "Kulcs",
                  "Kalapács",
                  "Kar",
                  "Kar",
                  "Olló",
                  "Kerék",
                  "Kupak",
                  "Gomb",
                  "Nyom",
                  "Kommunikációs doboz",
                  "Doboz",
                  "Szalag",
                  "Szalag",
                  "Vezeték"};
    // indonesian
    tables[25] = {"",
                  "Kunci",
                  "Palu",
                  "Tuas",
                  "Tuas",
                  "Gunting",
                  "Roda",
                  "Tutup",
                  "Tombol",
                  "Petunjuk",
                  "Kotak komunikasi",
                  "Kotak",
                  "Selotip",
                  "Selotip",
                  "Kabel"};
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{Cap, "iner1"}, {Clue, "iner2"}, {Box, "iner3"}, {Tape, "iner4"}};
    d.main2Arr = {"",       "zoom7",  "zoom25", "zoom1",  "zoom2",  "zoom3",  "zoom5",  "zoom6",
                  "zoom4",  "zoom8",  "zoom11", "zoom10", "zoom26", "zoom12", "zoom13", "zoom14",
                  "zoom15", "zoom17", "zoom22", "zoom23", "zoom18", "zoom21", "zoom20", "zoom19"};
    // "closeBtn1" would lead to a view nothing sets: the press stays in the view.
    d.nameRule = [](const engine::GameMc&, const std::string& name) -> std::optional<std::string> {
        if (name == "closeBtn1") {
            return std::string();
        }
        return std::nullopt;
    };
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    // The level UI clips keep the level's class names; the title's language button stops every sound.
    d.uiClasses = {{"Symbol13copy_6", "SilentLanguageButton"}, {"Symbol13copy3_2", "LanguageButton"},
                   {"Symbol7copy12_13", "PlayMenuButton"},     {"Symbol4copy4_93", "CoinCaption"},
                   {"Symbol1copy12_99", "WalkthroughButton"},  {"web06_10", "SocialButton"}};
    d.kit = kitRows();
    return d;
}

} // namespace level10
