// Level 5's step hint lists of the close-ups and inner views (the walkthrough order of each view) and
// its item hint paths.
#include "engine/hints/hint_table.h"
#include "levels/level5/level5.h"

namespace level5 {

using namespace engine;

namespace {

using Rows = std::vector<HintRow>;

// One step: while the flag is false (empty: always), the hint.
struct Rule {
    Condition when;
    Hint hint;
    Rule(const char* unsetFlag, Hint h)
        : when(*unsetFlag != 0 ? unset(unsetFlag) : Condition{}), hint(std::move(h)) {}
    Rule(Condition c, Hint h) : when(std::move(c)), hint(std::move(h)) {}
    Rule(int step, int key); // step n of the walkthrough, below
    Rule showingSlot() const { return {when, hint.showingSlot()}; }
    Rule returningToLastFrame() const { return {when, hint.returningToLastFrame()}; }
    Rule goingToBackFrame() const { return {when, hint.goingToBackFrame()}; }
};

Rows rules(std::initializer_list<Rule> list) {
    Rows rows;
    for (const Rule& r : list) {
        rows.push_back({{}, r.when, r.hint});
    }
    return rows;
}

// The room view of a hotspot id: 1 to 18 and 31 on main1, 19 to 23 on main2, 24 to 30 on main3.
Hint go(int hid, std::optional<int> key = std::nullopt) {
    return goTo(hid <= 18 || hid == 31 ? "main1" : hid <= 23 ? "main2" : "main3", hid, key);
}

// The walkthrough in order: each step's flag and the hint the other views give while it is the first
// step undone (nothing: a step hinted only in its own view). The lists below name steps by number.
struct Walk {
    const char* flag;
    Hint hint;
};
const Walk kWalk[] = {
    {"shell_taken1", go(2)},
    {"shell_taken2", go(8)},
    {"stick_taken1", go(1)},
    {"airballon_taken1", go(3)},
    {"fish_taken1", go(7)},
    {"tel_taken2", go(6)},
    {"tel_taken3", go(5)},
    {"tel_taken4", go(4)},
    {"shell_taken3", go(20)},
    {"shell_taken4", go(19)},
    {"tel_taken1", go(9)},
    {"telescope_taken1", item(Part8)},
    {"Clue_saw1", go(31)},
    {"num1_Corrected", nothing()},
    {"hammer_taken1", go(11)},
    {"i9_Hit", nothing()},
    {"fan_taken1", go(12)},
    {"rope_taken1", item(WaterTube)},
    {"hook_taken1", item(Fish)},
    {"fishnet_taken1", item(Stick)},
    {"i29_Hit", nothing()},
    {"grass_taken1", go(13)},
    {"i14_Hit", nothing()},
    {"wheel_taken1", go(22)},
    {"i15_Hit", nothing()},
    {"puzzle_solvd2", go(23)},
    {"stk_taken2", go(21)},
    {"umbrellastk_taken1", go(24)},
    {"umbrel_taken1", item(UmbrellaPart)},
    {"Clue_saw2", go(14)},
    {"num2_Corrected", nothing()},
    {"key_taken1", go(25)},
    {"i18_Hit", nothing()},
    {"watermelon_taken1", go(15)},
    {"i19_Hit", nothing()},
    {"ball_taken1", go(16)},
    {"Clue_saw3", item(Ball)},
    {"num3_Corrected", nothing()},
    {"thoondill_taken1", go(26)},
    {"i21_Hit1", nothing()},
    {"hat_taken1", go(17)},
    {"i21_Hit2", nothing()},
    {"chinese_taken1", go(18)},
    {"Clue_saw4", item(Cap)},
    {"Clue_saw5", item(JapaneseFan)},
    {"num4_Corrected", nothing()},
    {"kuduvai_taken1", go(27)},
    {"Clue_saw6", go(28)},
    {"num6_Corrected", nothing()},
    {"key_taken3", go(29)},
    {"i25_Hit", nothing()},
};

Rule::Rule(int n, int key) : Rule(kWalk[n - 1].flag, kWalk[n - 1].hint) {
    hint.key = key;
}

Rule step(int n, int key) {
    return {n, key};
}

// The steps before clue 1 as the Binocular's place and lock 1 both give them, under the same keys.
Rows lookoutSteps() {
    return rules({{1, 10}, {2, 1011}, {6, 11}, {7, 12}, {8, 13}, {9, 14}, {10, 15}, {11, 16}, {12, 17}});
}

// The first steps of the second dune, the Liquid's lock and the Cap's and the Japanese Fan's inner
// views, under keys these four views share; and the hut's steps the last three share after them.
Rows duneSteps() {
    return rules({{1, 218},  {2, 219},  {3, 220},  {4, 221},  {5, 222},  {6, 223},  {7, 224},  {8, 225},
                  {9, 226},  {10, 227}, {11, 228}, {12, 229}, {13, 20},  {15, 231}, {17, 232}, {18, 233},
                  {19, 234}, {20, 235}, {22, 236}, {24, 237}, {26, 238}, {27, 239}});
}
Rows hutSteps() {
    return rules(
        {{28, 249}, {29, 251}, {30, 252}, {32, 253}, {34, 254}, {36, 255}, {37, 256}, {39, 257}, {41, 258}});
}

// A close-up with one thing to take: its spot, then the back arrow.
Rows take(const char* flag, int spotPage) {
    return rules({{flag, spot(spotPage)}, {"", back()}});
}

// The first visible slot holding one of the items gives an item hint; none held: the rows after.
Rows scan(Hint held) {
    return {{{}, {}, std::move(held)}};
}

// iner1 names the part its next socket takes, as soon as it is held.
Rows binocularScan() {
    return {{{}, isSet("binkhit2"), heldItem({Part7, Part6, Lens}, 13)},
            {{}, isSet("binkhit1"), heldItem({Part7, Part6}, 13)},
            {{}, {}, heldItem({Part7}, 13)}};
}

// The Wire still to go on the Stick, which waits on its first frame.
Condition wireNotOn() {
    return unset("i28_Hit") && Condition([](const HintQuery& q) { return q.stop("SAnim").empty(); });
}

} // namespace

std::vector<ViewHints> closeupHints() {
    return {
        {"zoom33", take("shell_taken1", 1)},
        {"zoom1", take("shell_taken2", 2)},
        {"zoom2", take("shell_taken3", 3)},
        {"zoom3", take("shell_taken4", 4)},
        {"zoom5", take("tel_taken2", 6)},
        {"zoom6", take("tel_taken3", 7)},
        {"zoom7", take("tel_taken4", 8)},
        {"zoom11", take("fish_taken1", 11)},
        {"zoom12", take("stick_taken1", 12)},
        {"zoom13", take("airballon_taken1", 13)},
        {"zoom17", take("stk_taken2", 17)},
        {"zoom18", take("umbrellastk_taken1", 18)},
        {"zoom4", scan(heldItem({Shell1, Shell2, Shell3, Shell4}, 13)) +
                      rules({{1, 1}, {2, 2}, {9, 3}, {10, 4}, {"tel_taken1", spot(5)}, {"", back()}})},
        {"zoom8", lookoutSteps() + rules({{"i26_Hit", item(Binocular, 3)}, {"", go(11, 9)}})},
        {"zoom9",
         lookoutSteps() +
             rules({{13, 20}, {"num1_Corrected", clue(1, 19)}, {"hammer_taken1", spot(9)}, {"", back()}})},
        {"zoom10", rules({{1, 20},
                          {2, 21},
                          {6, 22},
                          {7, 23},
                          {8, 24},
                          {9, 25},
                          {10, 26},
                          {11, 27},
                          {12, 28},
                          {13, 20},
                          {15, 30},
                          {"i9_Hit", item(Hammer, 31)},
                          {"fan_taken1", spot(10)},
                          {"", back()}})},
        {"zoom14", rules({{3, 33},
                          {4, 34},
                          {5, 35},
                          {1, 36},
                          {2, 37},
                          {6, 38},
                          {7, 39},
                          {8, 40},
                          {9, 41},
                          {10, 42},
                          {11, 43},
                          {12, 44},
                          {13, 20},
                          {15, 46},
                          {17, 47},
                          {18, 48},
                          {19, 49},
                          {20, 50},
                          {"i29_Hit", item(FishingRod, 51)},
                          {"grass_taken1", spot(14)},
                          {"", back()}})},
        {"zoom15", rules({{9, 52},
                          {10, 53},
                          {1, 54},
                          {2, 55},
                          {3, 56},
                          {4, 57},
                          {5, 58},
                          {6, 59},
                          {7, 60},
                          {8, 61},
                          {11, 62},
                          {12, 63},
                          {13, 20},
                          {15, 65},
                          {17, 66},
                          {18, 67},
                          {19, 68},
                          {20, 69},
                          {22, 64},
                          {"i14_Hit", item(Moss, 70)},
                          {"wheel_taken1", spot(15)},
                          {"", back()}})},
        {"zoom16",
         rules({{9, 71},       {10, 72}, {1, 73},  {2, 74},  {3, 75},  {4, 76},  {5, 77},
                {6, 78},       {7, 79},  {8, 80},  {11, 81}, {12, 82}, {13, 20}, {15, 84},
                {17, 85},      {18, 86}, {19, 87}, {20, 88}, {22, 89}, {24, 90}, {"i15_Hit", item(Wheel, 91)},
                {"", spot(16)}})},
        {"zoom19",
         rules({{1, 92},          {2, 93},   {3, 94},   {4, 95},   {5, 96},
                {6, 97},          {7, 98},   {8, 99},   {9, 100},  {10, 101},
                {11, 102},        {12, 103}, {13, 20},  {15, 105}, {17, 106},
                {18, 107},        {19, 108}, {20, 109}, {22, 110}, {24, 111},
                {26, 112},        {27, 113}, {28, 114}, {29, 115}, {"Clue_saw2", item(Umbrella, 116)},
                {"", go(25, 117)}})},
        {"zoom20", rules({{28, 118},
                          {27, 119},
                          {29, 120},
                          {30, 147},
                          {"num2_Corrected", clue(2, 122)},
                          {"key_taken1", spot(19)},
                          {"", back()}})},
        {"zoom21", rules({{1, 123},
                          {2, 124},
                          {3, 125},
                          {4, 126},
                          {5, 127},
                          {6, 128},
                          {7, 129},
                          {8, 130},
                          {9, 131},
                          {10, 132},
                          {11, 133},
                          {12, 134},
                          {13, 20},
                          {15, 136},
                          {17, 137},
                          {18, 138},
                          {19, 139},
                          {20, 140},
                          {22, 141},
                          {24, 142},
                          {26, 143},
                          {27, 144},
                          {28, 145},
                          {29, 146},
                          {30, 147},
                          {32, 148},
                          {"i18_Hit", item(Key18, 149)},
                          {"watermelon_taken1", spot(20)},
                          {"", back()}})},
        {"zoom22", rules({{1, 150},
                          {2, 151},
                          {3, 152},
                          {4, 153},
                          {5, 154},
                          {6, 155},
                          {7, 156},
                          {8, 157},
                          {9, 158},
                          {10, 159},
                          {11, 160},
                          {12, 161},
                          {13, 20},
                          {15, 163},
                          {17, 164},
                          {18, 165},
                          {19, 166},
                          {20, 167},
                          {22, 168},
                          {24, 169},
                          {26, 170},
                          {27, 171},
                          {28, 172},
                          {29, 173},
                          {30, 174},
                          {32, 175},
                          {34, 176},
                          {"i19_Hit", item(Watermelon, 177)},
                          {"ball_taken1", spot(21)},
                          {"", back()}})},
        {"zoom23", rules({{28, 178},
                          {27, 179},
                          {29, 168},
                          {30, 180},
                          {32, 181},
                          {34, 182},
                          {36, 183},
                          {37, 184},
                          {"num3_Corrected", clue(3, 185)},
                          {"thoondill_taken1", spot(22)},
                          {"", back()}})},
        {"zoom24", rules({{1, 186},
                          {2, 187},
                          {3, 188},
                          {4, 189},
                          {5, 190},
                          {6, 191},
                          {7, 192},
                          {8, 193},
                          {9, 194},
                          {10, 195},
                          {11, 196},
                          {12, 197},
                          {13, 20},
                          {15, 200},
                          {17, 201},
                          {18, 202},
                          {19, 203},
                          {20, 204},
                          {22, 205},
                          {24, 206},
                          {26, 207},
                          {27, 208},
                          {28, 209},
                          {29, 210},
                          {30, 211},
                          {32, 212},
                          {34, 213},
                          {36, 214},
                          {37, 215},
                          {39, 216},
                          {"i21_Hit1", item(Paddle, 217)},
                          {"hat_taken1", spot(23)},
                          {"", back()}})},
        {"zoom25", duneSteps() + rules({{28, 240},
                                        {29, 241},
                                        {30, 242},
                                        {32, 243},
                                        {34, 244},
                                        {36, 245},
                                        {37, 246},
                                        {39, 247},
                                        {"i21_Hit2", item(Paddle, 248)},
                                        {"chinese_taken1", spot(24)},
                                        {"", back()}})},
        {"zoom26", duneSteps() + hutSteps() +
                       rules({{43, 259},
                              {44, 260},
                              {45, 261},
                              {"num4_Corrected", clue(4, 262)},
                              {"kuduvai_taken1", spot(25)},
                              {"", back()}})},
        {"zoom27", rules({{28, 263},
                          {27, 264},
                          {29, 265},
                          {30, 266},
                          {32, 267},
                          {34, 268},
                          {36, 269},
                          {37, 270},
                          {39, 271},
                          {41, 272},
                          {43, 273},
                          {44, 274},
                          {45, 275},
                          {47, 276},
                          {"Clue_saw6", item(Liquid, 277)},
                          {"", go(29, 278)}})},
        {"zoom28", rules({{28, 279},
                          {27, 280},
                          {29, 281},
                          {30, 282},
                          {32, 283},
                          {34, 284},
                          {36, 285},
                          {37, 286},
                          {39, 287},
                          {41, 288},
                          {43, 289},
                          {44, 290},
                          {45, 291},
                          {47, 292},
                          {48, 293},
                          {"num6_Corrected", clue(5, 294)},
                          {"key_taken3", spot(26)},
                          {"", back()}})},
        {"zoom29", rules({{28, 295},
                          {27, 296},
                          {29, 297},
                          {30, 298},
                          {32, 299},
                          {34, 300},
                          {36, 301},
                          {37, 302},
                          {39, 303},
                          {41, 304},
                          {43, 305},
                          {44, 306},
                          {45, 307},
                          {47, 308},
                          {48, 309},
                          {50, 310},
                          {"", item(Key25, 311)}})},
        {"iner1", binocularScan() + rules({step(7, 312).showingSlot(),
                                           step(6, 313).showingSlot(),
                                           step(1, 314).showingSlot(),
                                           step(2, 315).showingSlot(),
                                           step(9, 316).showingSlot(),
                                           step(10, 317).showingSlot(),
                                           step(11, 318).showingSlot(),
                                           {"binkhit1", item(Part7, 319)},
                                           {"binkhit2", item(Part6, 320)},
                                           {"binkhit3", item(Lens, 321)},
                                           {"telescope_taken1", spot(27)},
                                           {"", back()}})},
        {"iner2", rules({step(1, 322).showingSlot(),
                         step(2, 323).showingSlot(),
                         step(6, 324).showingSlot(),
                         step(7, 325).showingSlot(),
                         step(8, 326).showingSlot(),
                         step(9, 327).showingSlot(),
                         step(10, 328).showingSlot(),
                         step(11, 329).showingSlot(),
                         {"telescope_taken1", back()},
                         {"Clue_saw1", back().showingSlot()},
                         step(15, 332).showingSlot(),
                         step(17, 333).showingSlot(),
                         {"i10_Hit", item(FanBlade, 334)},
                         {"hook_taken1", spot(28)},
                         {"", back()}})},
        {"iner3", rules({step(1, 335).showingSlot(),
                         step(2, 336).showingSlot(),
                         step(6, 337).showingSlot(),
                         step(7, 338).showingSlot(),
                         step(8, 339).showingSlot(),
                         step(9, 340).showingSlot(),
                         step(10, 341).showingSlot(),
                         step(11, 342).showingSlot(),
                         step(12, 370).goingToBackFrame(),
                         {13, 20},
                         step(15, 345).showingSlot(),
                         step(17, 346).showingSlot(),
                         {"i10_Hit2", item(FanBlade, 347)},
                         {"rope_taken1", spot(29)},
                         {"", back()}})},
        {"iner4", rules({step(4, 348).showingSlot(),           step(5, 349).showingSlot(),
                         step(1, 350).showingSlot(),           step(2, 351).showingSlot(),
                         step(6, 352).showingSlot(),           step(7, 353).showingSlot(),
                         step(8, 354).showingSlot(),           step(9, 355).showingSlot(),
                         step(10, 356).showingSlot(),          step(11, 357).showingSlot(),
                         step(12, 371).goingToBackFrame(),     {13, 20},
                         step(15, 360).showingSlot(),          step(17, 361).showingSlot(),
                         step(18, 372).returningToLastFrame(), step(19, 373).returningToLastFrame(),
                         {wireNotOn(), item(Wire, 364)},       {"i27_Hit", item(Hook, 365)},
                         {"fishnet_taken1", spot(30)},         {"", back()}})},
        {"iner5", rules({step(27, 366).showingSlot(),
                         {"i16_Hit", item(Rod, 367)},
                         {"umbrel_taken1", spot(31)},
                         {"", back()}})},
        {"iner6", rules({{"Clue_saw3", spot(32)}, {"", go(26, 216).showingSlot()}})},
        {"iner7", duneSteps() + hutSteps() +
                      rules({{43, 259}, step(45, 261).returningToLastFrame(), {"", go(27, 276)}})},
        {"iner8",
         duneSteps() + hutSteps() + rules({step(44, 306).returningToLastFrame(), {"", go(27, 276)}})},
    };
}

std::vector<ItemPath> itemPaths() {
    std::vector<ItemPath> p = {
        {"zoom8", {}, isSet("telescope_taken1"), {}, 9},
        {"zoom10", {}, isSet("telescope_taken1") && isSet("hammer_taken1"), {}, 14},
        {"zoom14", {}, isSet("fishnet_taken1"), {}, 15},
        {"zoom15", {}, isSet("grass_taken1"), {}, 16},
        {"zoom16", {}, isSet("wheel_taken1"), {}, 17},
        {"zoom19", {}, isSet("umbrel_taken1"), {}, 18},
        {"zoom21", {}, isSet("key_taken1"), {}, 19},
        {"zoom22", {}, isSet("watermelon_taken1"), {}, 20},
        {"zoom24", {}, isSet("thoondill_taken1"), {}, 21},
        {"zoom25", {}, isSet("thoondill_taken1"), {}, 22},
        {"zoom27", {}, isSet("kuduvai_taken1"), {}, 24},
        {"zoom29", {}, isSet("key_taken3"), {}, 25},
        {"iner1", {}, {}, {}, 26},
        {"iner2", {}, isSet("fan_taken1"), {}, 27},
        {"iner3", {}, isSet("fan_taken1"), {}, 28},
        {"iner4", {}, {}, {}, 29},
        {"iner5", {}, {}, {}, 30},
    };
    // zoom4: the hand goes to the first empty shell socket.
    for (int j = 1; j <= 4; ++j) {
        Condition earlierFilled;
        for (int e = 1; e < j; ++e) {
            earlierFilled = earlierFilled ? (earlierFilled && isSet("kinkhit" + std::to_string(e)))
                                          : isSet("kinkhit" + std::to_string(e));
        }
        const Condition empty = unset("kinkhit" + std::to_string(j));
        p.push_back({"zoom4", {}, earlierFilled ? (earlierFilled && empty) : empty, {}, 9 + j});
    }
    return p;
}

} // namespace level5
