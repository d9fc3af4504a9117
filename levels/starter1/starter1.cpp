#include "levels/starter1/starter1.h"

#include "engine/game_mc.h"
#include "levels/starter/starter.h"

namespace starter1 {

namespace {

// `Data_291`: the level's flags in walkthrough order, then the tutorial's two.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* name :
         {"towel_taken1", "puzzle_solvd1", "hammer", "puzzle_solvd3", "tape_taken", "towel_hit1",
          "towel_taken2", "Frame_Clicked1", "hammer_hit", "puzzle_solvd2", "towel_hit2", "num4_Corrected",
          "rem_taken2", "puzzle_solvd4", "tape_piece", "tape_hit", "card_hit", "tutovar", "starttuto"}) {
        t.flag(name);
    }
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number; a language without its own table shows the English names.
std::vector<Names> itemNames() {
    const Names english{"", "Hammer", "Towel", "Towel", "Access card", "Tape", "Tape piece"};
    std::vector<Names> tables(26);
    tables[0] = english;
    tables[1] = english;
    tables[2] = {"", "مطرقة", "منشفة", "منشفة", "بطاقة دخول", "شريط لاصق", "قطعة شريط"};
    tables[3] = {"", "Hammer", "Håndklæde", "Håndklæde", "Adgangskort", "Tape", "Tapestykke"};
    tables[4] = {"", "Marteau", "Serviette", "Serviette", "Carte d'accès", "Ruban", "Morceau de ruban"};
    tables[5] = {"", "Hammer", "Handtuch", "Handtuch", "Zugangskarte", "Klebeband", "Klebebandstück"};
    tables[6] = {"", "Σφυρί", "Πετσέτα", "Πετσέτα", "Κάρτα πρόσβασης", "Κολλητική ταινία", "Κομμάτι ταινίας"};
    tables[7] = {"", "Martello", "Asciugamano", "Asciugamano", "Tessera", "Nastro", "Pezzo di nastro"};
    tables[8] = {"", "ハンマー", "タオル", "タオル", "入館カード", "テープ", "テープの切れ端"};
    tables[9] = {"", "망치", "수건", "수건", "출입 카드", "테이프", "테이프 조각"};
    tables[10] = {"", "Tukul", "Tuala", "Tuala", "Kad akses", "Pita pelekat", "Cebisan pita"};
    tables[11] = {"", "Młotek", "Ręcznik", "Ręcznik", "Karta dostępu", "Taśma", "Kawałek taśmy"};
    tables[12] = {"", "Martelo", "Toalha", "Toalha", "Cartão de acesso", "Fita adesiva", "Pedaço de fita"};
    tables[13] = {"", "Молоток", "Полотенце", "Полотенце", "Пропуск", "Скотч", "Кусок скотча"};
    tables[14] = {"", "Martillo", "Toalla", "Toalla", "Tarjeta de acceso", "Cinta", "Trozo de cinta"};
    tables[15] = {"", "Hammare", "Handduk", "Handduk", "Passerkort", "Tejp", "Tejpbit"};
    tables[16] = {"", "Çekiç", "Havlu", "Havlu", "Giriş kartı", "Bant", "Bant parçası"};
    tables[17] = {"", "Cái búa", "Khăn tắm", "Khăn tắm", "Thẻ ra vào", "Băng keo", "Mẩu băng keo"};
    tables[18] = {"", "锤子", "毛巾", "毛巾", "门禁卡", "胶带", "一段胶带"};
    tables[19] = {"", "錘子", "毛巾", "毛巾", "門禁卡", "膠帶", "一段膠帶"};
    tables[20] = {"", "Hamer", "Handdoek", "Handdoek", "Toegangspas", "Plakband", "Stukje plakband"};
    tables[21] = {"", "Kladivo", "Ručník", "Ručník", "Přístupová karta", "Lepicí páska", "Kousek pásky"};
    tables[22] = {"", "हथौड़ा", "तौलिया", "तौलिया", "एक्सेस कार्ड", "टेप", "टेप का टुकड़ा"};
    tables[23] = {"", "ค้อน", "ผ้าเช็ดตัว", "ผ้าเช็ดตัว", "บัตรผ่าน", "เทปกาว", "เทปกาวชิ้นหนึ่ง"};
    tables[24] = {
        "", "Kalapács", "Törölköző", "Törölköző", "Belépőkártya", "Ragasztószalag", "Ragasztószalag-darab"};
    tables[25] = {"", "Palu", "Handuk", "Handuk", "Kartu akses", "Selotip", "Potongan selotip"};
    return tables;
}

} // namespace

bool freePlay(const engine::GameMc& g) {
    return g.state().flag("tutovar");
}

void zoomfalse(engine::GameMc& g) {
    const auto show = [&g](const char* spot, bool shown) {
        if (auto o = g.child(spot)) {
            o->setVisible(shown);
        }
    };
    const auto on = [&g](const char* flag) { return g.state().flag(flag); };
    for (const char* spot : {"zoom1", "zoom3", "zoom4", "zoom5", "zoom6"}) {
        show(spot, freePlay(g));
    }
    const std::pair<const char*, const char*> shownBy[] = {{"zoom4", "hammer"},
                                                           {"zoom1", "tape_taken"},
                                                           {"zoom3", "towel_hit2"},
                                                           {"zoom5", "rem_taken2"},
                                                           {"zoom6", "tape_hit"}};
    for (const auto& [spot, flag] : shownBy) {
        if (on(flag)) {
            show(spot, true);
        }
    }
    const std::pair<const char*, const char*> hiddenBy[] = {
        {"zoom4", "tape_taken"}, {"zoom1", "towel_taken2"}, {"zoom3", "rem_taken2"}, {"zoom5", "tape_hit"}};
    for (const auto& [spot, flag] : hiddenBy) {
        if (on(flag)) {
            show(spot, false);
        }
    }
}

engine::LevelDefinition definition() {
    auto guide = std::make_shared<Guide>();
    engine::LevelDefinition d = starter::definition(kLevelId, 6, kScoreClip);
    d.settings.clockExtras.timerFunHook = true; // the auto-guide
    d.settings.levelCompleteClip = "Symbol1copy34_221";
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{Tape, "iner1"}};
    // Only the entries naming this level's close-ups can match; "zoom3" has none.
    d.main2Arr = {"", "zoom1", "zoom2", "", "zoom4", "zoom5", "", "", "", "", "", "", "zoom6"};
    addScenes(d, guide);
    addItemUse(d, guide);
    d.hints = hintTable(guide);
    addTutorial(d, guide);
    d.uiClasses = {{"Symbol7copy11_21", "PlayMenuButton"}};
    d.setUp = [tutorial = d.setUp](engine::GameMc& g) {
        // Shown by the task panel's and the tutorial's flags as the game starts.
        const auto& st = g.state();
        if (auto note = g.child("taskpanel.TMC")) {
            note->setVisible((st.flag("task_show") || st.flag("starttuto")) && !st.flag("task1"));
        }
        if (auto note = g.child("Symbol68copy2_150")) {
            note->setVisible(!(st.flag("starttuto") && !st.flag("task_show")) && !st.flag("task1"));
        }
        if (tutorial) {
            tutorial(g);
        }
    };
    starter::addLevelUi(d, "Symbol1copy18_116", "L1", "Symbol9copy8_264");
    return d;
}

} // namespace starter1
