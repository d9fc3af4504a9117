#include "levels/starter3/starter3.h"

#include "levels/starter/starter.h"

namespace starter3 {

namespace {

// `Data_293`: the taken flags, the use flags, then the puzzles'.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* name :
         {"stone_taken",   "axe_taken",      "bond1_taken",   "karandi_taken", "knife_taken", "wheel_taken",
          "bucket1_taken", "bond2_taken",    "bucket2_taken", "axe_hit",       "knife2_hit",  "knife_hit",
          "bond_hit",      "karandi_hit",    "wheel_hit",     "bucket_hit",    "bucket2_hit", "stone_hit",
          "puzzle_solvd5", "num4_Corrected", "tape_piece",    "num_Typed1"}) {
        t.flag(name);
    }
    return t;
}

using Names = std::vector<std::string>;

std::vector<Names> itemNames() {
    const Names english{"",      "Stone", "Axe",    "Bond", "Mason trowel",
                        "Knife", "Wheel", "Bucket", "Bond", "Bucket with water"};
    std::vector<Names> tables(26, english);
    tables[2] = {"", "حجر", "فأس", "رباط", "مالج", "سكين", "عجلة", "دلو", "رباط", "دلو فيه ماء"};
    tables[3] = {"", "Sten", "Økse", "Bånd", "Murske", "Kniv", "Hjul", "Spand", "Bånd", "Spand med vand"};
    tables[4] = {"", "Pierre", "Hache", "Lien", "Truelle", "Couteau", "Roue", "Seau", "Lien", "Seau d'eau"};
    tables[5] = {"",       "Stein", "Axt",   "Band", "Maurerkelle",
                 "Messer", "Rad",   "Eimer", "Band", "Eimer mit Wasser"};
    tables[6] = {"",        "Πέτρα",  "Τσεκούρι", "Δεσμός", "Μυστρί",
                 "Μαχαίρι", "Τροχός", "Κουβάς",   "Δεσμός", "Κουβάς με νερό"};
    tables[7] = {"",         "Pietra", "Ascia",   "Legaccio", "Cazzuola",
                 "Coltello", "Ruota",  "Secchio", "Legaccio", "Secchio d'acqua"};
    tables[8] = {"", "石", "斧", "縄", "こて", "ナイフ", "車輪", "バケツ", "縄", "水入りバケツ"};
    tables[9] = {"", "돌", "도끼", "끈", "흙손", "칼", "바퀴", "양동이", "끈", "물 양동이"};
    tables[10] = {"",      "Batu", "Kapak", "Ikatan", "Sudip",
                  "Pisau", "Roda", "Baldi", "Ikatan", "Baldi berisi air"};
    tables[11] = {"",    "Kamień", "Siekiera", "Więzy", "Kielnia",
                  "Nóż", "Koło",   "Wiadro",   "Więzy", "Wiadro z wodą"};
    tables[12] = {"",     "Pedra", "Machado", "Amarra", "Colher de pedreiro",
                  "Faca", "Roda",  "Balde",   "Amarra", "Balde com água"};
    tables[13] = {"",    "Камень", "Топор", "Путы", "Мастерок",
                  "Нож", "Колесо", "Ведро", "Путы", "Ведро с водой"};
    tables[14] = {"",         "Piedra", "Hacha", "Atadura", "Paleta",
                  "Cuchillo", "Rueda",  "Cubo",  "Atadura", "Cubo con agua"};
    tables[15] = {"", "Sten", "Yxa", "Band", "Murslev", "Kniv", "Hjul", "Hink", "Band", "Hink med vatten"};
    tables[16] = {"", "Taş", "Balta", "Bağ", "Mala", "Bıçak", "Tekerlek", "Kova", "Bağ", "Su dolu kova"};
    tables[17] = {"",        "Hòn đá",  "Cái rìu", "Dây buộc", "Cái bay",
                  "Con dao", "Bánh xe", "Cái xô",  "Dây buộc", "Xô nước"};
    tables[18] = {"", "石头", "斧头", "绳结", "泥刀", "刀", "轮子", "水桶", "绳结", "装水的桶"};
    tables[19] = {"", "石頭", "斧頭", "繩結", "泥刀", "刀", "輪子", "水桶", "繩結", "裝水的桶"};
    tables[20] = {"", "Steen", "Bijl", "Band", "Troffel", "Mes", "Wiel", "Emmer", "Band", "Emmer met water"};
    tables[21] = {"",    "Kámen", "Sekera", "Pouto", "Zednická lžíce",
                  "Nůž", "Kolo",  "Kbelík", "Pouto", "Kbelík s vodou"};
    tables[22] = {"", "पत्थर", "कुल्हाड़ी", "बंधन", "करनी", "चाकू", "पहिया", "बाल्टी", "बंधन", "पानी की बाल्टी"};
    tables[23] = {"", "หิน", "ขวาน", "เชือกผูก", "เกรียง", "มีด", "ล้อ", "ถัง", "เชือกผูก", "ถังน้ำ"};
    tables[24] = {"",    "Kő",    "Fejsze", "Kötés", "Kőműveskanál",
                  "Kés", "Kerék", "Vödör",  "Kötés", "Vödör vízzel"};
    tables[25] = {"",      "Batu", "Kapak", "Ikatan", "Sendok semen",
                  "Pisau", "Roda", "Ember", "Ikatan", "Ember berisi air"};
    return tables;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d = starter::definition(kLevelId, BucketOfWater, kScoreClip);
    d.settings.levelCompleteClip = "Symbol1copy34_228";
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {{SecondBond, "iner1"}};
    // The visited-hotspot table, as L2's; "zoom11" has no entry.
    d.main2Arr = starter::visitedHotspots();
    addScenes(d);
    addItemUse(d);
    d.kit = kitRows();
    d.hints = hintTable();
    starter::addLevelUi(d, "Symbol1copy18_74", "L3", std::string(kScoreClip) + ".next_level");
    return d;
}

} // namespace starter3
