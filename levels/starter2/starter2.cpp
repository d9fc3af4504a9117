#include "levels/starter2/starter2.h"

#include "levels/starter/starter.h"

namespace starter2 {

namespace {

// `Data_292`: the level's flags by purpose.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken : {"towel_taken1", "oil_taken1", "doll_taken1", "hammer", "stand_taken1"}) {
        t.flag(taken);
    }
    t.flags("puzz_piece", 12);
    for (const char* used : {"hammer_hit", "doll_hit1", "oil_hit1", "towel_hit1"}) {
        t.flag(used);
    }
    t.flags("puzz_hit", 6);
    t.flags("puzzle_solvd", 5);
    for (const char* solved : {"num1_Corrected", "num4_Corrected", "num_Typed1", "Clue_saw1"}) {
        t.flag(solved);
    }
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number: the piece's word at all twelve piece frames.
Names names(const char* towel, const char* oil, const char* statue, const char* hammer, const char* piece,
            const char* machine) {
    Names n{"", towel, oil, statue, hammer};
    n.insert(n.end(), 12, piece);
    n.emplace_back(machine);
    return n;
}

std::vector<Names> itemNames() {
    const Names english = names("Towel", "Oil Can", "Statue", "Hammer", "Puzzle piece", "Weight Machine");
    std::vector<Names> tables(26, english);
    tables[2] = names("منشفة", "علبة زيت", "تمثال", "مطرقة", "قطعة أحجية", "ميزان");
    tables[3] = names("Håndklæde", "Oliekande", "Statue", "Hammer", "Puslespilsbrik", "Vægt");
    tables[4] = names("Serviette", "Burette", "Statue", "Marteau", "Pièce de puzzle", "Balance");
    tables[5] = names("Handtuch", "Ölkanne", "Statue", "Hammer", "Puzzleteil", "Waage");
    tables[6] = names("Πετσέτα", "Λαδικό", "Άγαλμα", "Σφυρί", "Κομμάτι παζλ", "Ζυγαριά");
    tables[7] = names("Asciugamano", "Oliatore", "Statua", "Martello", "Tessera del puzzle", "Bilancia");
    tables[8] = names("タオル", "油差し", "像", "ハンマー", "パズルのピース", "体重計");
    tables[9] = names("수건", "기름통", "조각상", "망치", "퍼즐 조각", "체중계");
    tables[10] = names("Tuala", "Tin minyak", "Patung", "Tukul", "Kepingan teka-teki", "Mesin penimbang");
    tables[11] = names("Ręcznik", "Oliwiarka", "Posąg", "Młotek", "Element układanki", "Waga");
    tables[12] = names("Toalha", "Almotolia", "Estátua", "Martelo", "Peça de quebra-cabeça", "Balança");
    tables[13] = names("Полотенце", "Маслёнка", "Статуя", "Молоток", "Кусочек пазла", "Весы");
    tables[14] = names("Toalla", "Aceitera", "Estatua", "Martillo", "Pieza del puzle", "Báscula");
    tables[15] = names("Handduk", "Oljekanna", "Staty", "Hammare", "Pusselbit", "Våg");
    tables[16] = names("Havlu", "Yağdanlık", "Heykel", "Çekiç", "Yapboz parçası", "Tartı");
    tables[17] = names("Khăn tắm", "Bình dầu", "Bức tượng", "Cái búa", "Mảnh ghép", "Cái cân");
    tables[18] = names("毛巾", "油壶", "雕像", "锤子", "拼图块", "秤");
    tables[19] = names("毛巾", "油壺", "雕像", "錘子", "拼圖塊", "秤");
    tables[20] = names("Handdoek", "Oliekan", "Beeld", "Hamer", "Puzzelstukje", "Weegschaal");
    tables[21] = names("Ručník", "Olejnička", "Socha", "Kladivo", "Dílek skládačky", "Váha");
    tables[22] = names("तौलिया", "तेल का डिब्बा", "मूर्ति", "हथौड़ा", "पहेली का टुकड़ा", "तराजू");
    tables[23] = names("ผ้าเช็ดตัว", "กระป๋องน้ำมัน", "รูปปั้น", "ค้อน", "ชิ้นจิ๊กซอว์", "เครื่องชั่ง");
    tables[24] = names("Törölköző", "Olajozó", "Szobor", "Kalapács", "Kirakódarab", "Mérleg");
    tables[25] = names("Handuk", "Kaleng minyak", "Patung", "Palu", "Kepingan puzzle", "Timbangan");
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d = starter::definition(kLevelId, WeightMachine, kScoreClip);
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{WeightMachine, "iner1"}};
    for (int piece = Dirty1; piece < Clean1; ++piece) {
        d.examine.push_back({piece, "iner2"});
    }
    // The visited-hotspot table: the close-up each hint number names; 1 is the towel's spot.
    d.main2Arr = {"",      "",      "zoom2", "zoom6", "zoom3", "zoom7",
                  "zoom4", "zoom5", "zoom8", "zoom9", "zoom1", "zoom10"};
    d.callApp = [](engine::GameMc&) {};
    addScenes(d);
    addItemUse(d);
    d.kit = kitRows();
    d.hints = hintTable();
    starter::addLevelUi(d, "Symbol1copy18_78", "L2", std::string(kScoreClip) + ".next_level");
    return d;
}

} // namespace starter2
