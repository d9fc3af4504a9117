// Level 5's step hint lists of the close-ups and inner views (the walkthrough order of each view) and
// its item hint paths.
#include "engine/api/hint_table.h"
#include "levels/level5/level5.h"

namespace level5 {

using namespace engine;

namespace {

using Rows = HintRows;

// Turns a plain step list into the row type the hint table takes, keeping the order as written.
// That order is the logic: the first row that applies gives the hint, so a row moved up hides
// those below it. The result is a fresh list by value, which lets callers join several with +, as
// zoom26 does with duneSteps(), hutSteps() and its own rows.
Rows rules(std::initializer_list<WalkStep> list) {
    Rows rows;
    for (const WalkStep& r : list) {
        // The row's first field stays empty, as these lists choose by condition alone; scan() and
        // binocularScan() leave it empty too. The elements of an initializer_list are const, so
        // condition and hint are copied into the row, not moved.
        rows.push_back({{}, r.when, r.hint});
    }
    return rows;
}

// The room view of a hotspot id: 1 to 18 and 31 on main1, 19 to 23 on main2, 24 to 30 on main3.
Hint go(int hid, std::optional<int> key = std::nullopt) {
    // Hotspot 31 has to be tested in the first branch: it belongs to main1 although its number
    // lies above main3's range, and without that test it would fall through to main3. So go(31)
    // and go(18) lead to main1, go(20) to main2 and go(25) to main3. There is no range check: a
    // number above 31 would also give main3. The walkthrough's own entries pass no key, since
    // step() puts one on later.
    return goTo(hid <= 18 || hid == 31 ? "main1" : hid <= 23 ? "main2" : "main3", hid, key);
}

// The walkthrough in order: each step's flag and the hint the other views give while it is the first
// step undone (nothing: a step hinted only in its own view). The lists below name steps by number.
const std::vector<WalkStep> kWalk = {
    {unset("shell_taken1"), go(2)},
    {unset("shell_taken2"), go(8)},
    {unset("stick_taken1"), go(1)},
    {unset("airballon_taken1"), go(3)},
    {unset("fish_taken1"), go(7)},
    {unset("tel_taken2"), go(6)},
    {unset("tel_taken3"), go(5)},
    {unset("tel_taken4"), go(4)},
    {unset("shell_taken3"), go(20)},
    {unset("shell_taken4"), go(19)},
    {unset("tel_taken1"), go(9)},
    {unset("telescope_taken1"), item(Part8)},
    {unset("Clue_saw1"), go(31)},
    {unset("num1_Corrected"), nothing()},
    {unset("hammer_taken1"), go(11)},
    {unset("i9_Hit"), nothing()},
    {unset("fan_taken1"), go(12)},
    {unset("rope_taken1"), item(WaterTube)},
    {unset("hook_taken1"), item(Fish)},
    {unset("fishnet_taken1"), item(Stick)},
    {unset("i29_Hit"), nothing()},
    {unset("grass_taken1"), go(13)},
    {unset("i14_Hit"), nothing()},
    {unset("wheel_taken1"), go(22)},
    {unset("i15_Hit"), nothing()},
    {unset("puzzle_solvd2"), go(23)},
    {unset("stk_taken2"), go(21)},
    {unset("umbrellastk_taken1"), go(24)},
    {unset("umbrel_taken1"), item(UmbrellaPart)},
    {unset("Clue_saw2"), go(14)},
    {unset("num2_Corrected"), nothing()},
    {unset("key_taken1"), go(25)},
    {unset("i18_Hit"), nothing()},
    {unset("watermelon_taken1"), go(15)},
    {unset("i19_Hit"), nothing()},
    {unset("ball_taken1"), go(16)},
    {unset("Clue_saw3"), item(Ball)},
    {unset("num3_Corrected"), nothing()},
    {unset("thoondill_taken1"), go(26)},
    {unset("i21_Hit1"), nothing()},
    {unset("hat_taken1"), go(17)},
    {unset("i21_Hit2"), nothing()},
    {unset("chinese_taken1"), go(18)},
    {unset("Clue_saw4"), item(Cap)},
    {unset("Clue_saw5"), item(JapaneseFan)},
    {unset("num4_Corrected"), nothing()},
    {unset("kuduvai_taken1"), go(27)},
    {unset("Clue_saw6"), go(28)},
    {unset("num6_Corrected"), nothing()},
    {unset("key_taken3"), go(29)},
    {unset("i25_Hit"), nothing()},
};

// Step n of the walkthrough under the key.
WalkStep step(int n, int key) {
    // Steps count from 1 and the vector from 0, so step 12 reads index 11, the telescope_taken1
    // entry. The list has 51 entries; at() throws std::out_of_range for 52, and for 0 too, because
    // -1 becomes a huge index in the cast. An entry inserted in kWalk shifts each later number, so
    // the step() calls below would have to be renumbered with it. kWalk is filled during static
    // initialisation, so nothing may call this from another file's static initialiser.
    const WalkStep& s = kWalk.at(static_cast<std::size_t>(n - 1));
    // Builds a new step and leaves the const kWalk entry as it is, so one step can stand in many
    // views under different keys: step 1 has key 1 in zoom4, 10 in lookoutSteps() and 20 in
    // zoom10. The step numbers whose entry is nothing() are not asked for in the lists below; the
    // views concerned write those rows themselves, as zoom10 does for i9_Hit with the Hammer.
    return {s.when, s.hint.underKey(key)};
}

// The step with the hint's first move changed.
WalkStep showingSlot(WalkStep s) {
    // Works on its own copy of the step and changes just the hint, so the condition and the key
    // given by step() stay. The inner views iner1 to iner5 wrap steps whose hint is a go() in
    // this. Step 13 stays unwrapped there, under key 20, the same place and key as the Binocular
    // rule for main1 in hints.cpp.
    s.hint = s.hint.showingSlot();
    return s;
}
// Used for steps whose hint is an item, not a way to a hotspot: 18 and 19 in iner4, 45 in iner7
// and 44 in iner8. As in showingSlot(), the condition is kept and the shared walkthrough entry is
// not touched.
WalkStep returningToLastFrame(WalkStep s) {
    s.hint = s.hint.returningToLastFrame();
    return s;
}
// Used for step 12 alone, the Part8 item hint, in iner3 under key 370 and in iner4 under key 371.
// iner2 doesn't list that step: it has its own telescope_taken1 row, which gives the back arrow.
WalkStep goingToBackFrame(WalkStep s) {
    s.hint = s.hint.goingToBackFrame();
    return s;
}

// The steps before clue 1 as the Binocular's place and lock 1 both give them, under the same keys.
Rows lookoutSteps() {
    // Steps 3, 4 and 5 are left out on purpose of the list: while stick_taken1, airballon_taken1
    // or fish_taken1 is the only thing undone, zoom8 and zoom9 don't send the player there but go
    // on to their own rows. Both views put this list first, so a change here alters both.
    return rules({step(1, 10), step(2, 1011), step(6, 11), step(7, 12), step(8, 13), step(9, 14),
                  step(10, 15), step(11, 16), step(12, 17)});
}

// The first steps of the second dune, the Liquid's lock and the Cap's and the Japanese Fan's inner
// views, under keys these four views share; and the hut's steps the last three share after them.
Rows duneSteps() {
    // Steps 1 to 12 have the keys 218 to 229, that is 217 plus the step number, but the run stops
    // there: step 13 has key 20, as in the other lists that name it, and step 15 has 231. The gaps
    // at 14, 16, 21, 23 and 25 are entries with nothing(). The four views put this list first, so
    // that anything undone from the early game is hinted before their own rows.
    return rules({step(1, 218),  step(2, 219),  step(3, 220),  step(4, 221),  step(5, 222),  step(6, 223),
                  step(7, 224),  step(8, 225),  step(9, 226),  step(10, 227), step(11, 228), step(12, 229),
                  step(13, 20),  step(15, 231), step(17, 232), step(18, 233), step(19, 234), step(20, 235),
                  step(22, 236), step(24, 237), step(26, 238), step(27, 239)});
}
// Has to follow duneSteps(), as it takes up the walkthrough at step 28. It ends at step 41 because
// the three views part there: zoom26 goes on with 43, 44 and 45, iner7 with 43 and 45, iner8 with
// 44 alone. zoom25 can't use it, since it gives steps 28 to 39 its own keys, 240 to 247.
Rows hutSteps() {
    return rules({step(28, 249), step(29, 251), step(30, 252), step(32, 253), step(34, 254), step(36, 255),
                  step(37, 256), step(39, 257), step(41, 258)});
}

// A close-up with one thing to take: its spot, then the back arrow.
Rows take(const char* flag, int spotPage) {
    // The second row has an empty condition and so catches whatever the first lets through; put
    // first, it would hide the spot. For zoom33 the hint is spot 1 while shell_taken1 is unset,
    // and the back arrow from then on.
    return rules({{unset(flag), spot(spotPage)}, {{}, back()}});
}

// The first visible slot holding one of the items gives an item hint; none held: the rows after.
Rows scan(Hint held) {
    // The row has no condition, yet it doesn't close the list as a {{}, back()} row does, because
    // it gives way when none of the items is held. That is why it can stand at the top: in zoom4 a
    // player holding Shell2 is pointed to that shell even while step 1 is still undone, and one
    // holding no shell gets the steps.
    return {{{}, {}, std::move(held)}};
}

// iner1 names the part its next socket takes, as soon as it is held.
Rows binocularScan() {
    // Follows the socket order that items.cpp enforces, where Part6 needs binkhit1 and Lens needs
    // binkhit2. A part held too early is therefore not pointed out: with binkhit1 set, binkhit2
    // unset and just the Lens held, the first row's condition fails, the other two find none of
    // their items, and iner1's walkthrough steps answer. A change to the needs of those sockets
    // has to be made here too.
    return {{{}, isSet("binkhit2"), heldItem({Part7, Part6, Lens}, 13)},
            {{}, isSet("binkhit1"), heldItem({Part7, Part6}, 13)},
            {{}, {}, heldItem({Part7}, 13)}};
}

// The Wire still to go on the Stick, which waits on its first frame.
Condition wireNotOn() {
    // The && joins two conditions into one that is tested when a hint is asked for, not while the
    // table is built, so the lambda reads the current stop of SAnim. Wire and Hook are both
    // dropped on SAnim. As soon as i28_Hit is set or the stop has a name, this fails and iner4's
    // next row points to the Hook, whose drop rule in items.cpp waits for the label "b".
    return unset("i28_Hit") && Condition([](const HintQuery& q) { return q.stop("SAnim").empty(); });
}

} // namespace

// Each list follows one pattern: the steps that must be done before the view is of use, then the
// view's own jobs, then a row without a condition so that there is a hint at the end. Traced for
// zoom10 with step 15 and all before it done: i9_Hit unset gives the Hammer under key 31, then
// fan_taken1 unset gives spot 10, then the back arrow. hintTable() appends these views after the
// room views.
std::vector<ViewHints> closeupHints() {
    // Keep the rows in the order written, even where the step numbers jump. With steps 1 and 3
    // both undone, zoom14 answers with step 3 under key 33, since it lists 3, 4 and 5 first, while
    // duneSteps() would answer with step 1. A key can recur where the hint is the same: the last
    // row of iner7, go(27, 276), is step 47 as zoom27 lists it.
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
        {"zoom4",
         scan(heldItem({Shell1, Shell2, Shell3, Shell4}, 13)) + rules({step(1, 1),
                                                                       step(2, 2),
                                                                       step(9, 3),
                                                                       step(10, 4),
                                                                       {unset("tel_taken1"), spot(5)},
                                                                       {{}, back()}})},
        {"zoom8", lookoutSteps() + rules({{unset("i26_Hit"), item(Binocular, 3)}, {{}, go(11, 9)}})},
        {"zoom9", lookoutSteps() + rules({step(13, 20),
                                          {unset("num1_Corrected"), clue(1, 19)},
                                          {unset("hammer_taken1"), spot(9)},
                                          {{}, back()}})},
        {"zoom10", rules({step(1, 20),
                          step(2, 21),
                          step(6, 22),
                          step(7, 23),
                          step(8, 24),
                          step(9, 25),
                          step(10, 26),
                          step(11, 27),
                          step(12, 28),
                          step(13, 20),
                          step(15, 30),
                          {unset("i9_Hit"), item(Hammer, 31)},
                          {unset("fan_taken1"), spot(10)},
                          {{}, back()}})},
        {"zoom14", rules({step(3, 33),
                          step(4, 34),
                          step(5, 35),
                          step(1, 36),
                          step(2, 37),
                          step(6, 38),
                          step(7, 39),
                          step(8, 40),
                          step(9, 41),
                          step(10, 42),
                          step(11, 43),
                          step(12, 44),
                          step(13, 20),
                          step(15, 46),
                          step(17, 47),
                          step(18, 48),
                          step(19, 49),
                          step(20, 50),
                          {unset("i29_Hit"), item(FishingRod, 51)},
                          {unset("grass_taken1"), spot(14)},
                          {{}, back()}})},
        {"zoom15", rules({step(9, 52),
                          step(10, 53),
                          step(1, 54),
                          step(2, 55),
                          step(3, 56),
                          step(4, 57),
                          step(5, 58),
                          step(6, 59),
                          step(7, 60),
                          step(8, 61),
                          step(11, 62),
                          step(12, 63),
                          step(13, 20),
                          step(15, 65),
                          step(17, 66),
                          step(18, 67),
                          step(19, 68),
                          step(20, 69),
                          step(22, 64),
                          {unset("i14_Hit"), item(Moss, 70)},
                          {unset("wheel_taken1"), spot(15)},
                          {{}, back()}})},
        {"zoom16", rules({step(9, 71),   step(10, 72), step(1, 73),
                          step(2, 74),   step(3, 75),  step(4, 76),
                          step(5, 77),   step(6, 78),  step(7, 79),
                          step(8, 80),   step(11, 81), step(12, 82),
                          step(13, 20),  step(15, 84), step(17, 85),
                          step(18, 86),  step(19, 87), step(20, 88),
                          step(22, 89),  step(24, 90), {unset("i15_Hit"), item(Wheel, 91)},
                          {{}, spot(16)}})},
        {"zoom19", rules({step(1, 92),
                          step(2, 93),
                          step(3, 94),
                          step(4, 95),
                          step(5, 96),
                          step(6, 97),
                          step(7, 98),
                          step(8, 99),
                          step(9, 100),
                          step(10, 101),
                          step(11, 102),
                          step(12, 103),
                          step(13, 20),
                          step(15, 105),
                          step(17, 106),
                          step(18, 107),
                          step(19, 108),
                          step(20, 109),
                          step(22, 110),
                          step(24, 111),
                          step(26, 112),
                          step(27, 113),
                          step(28, 114),
                          step(29, 115),
                          {unset("Clue_saw2"), item(Umbrella, 116)},
                          {{}, go(25, 117)}})},
        {"zoom20", rules({step(28, 118),
                          step(27, 119),
                          step(29, 120),
                          step(30, 147),
                          {unset("num2_Corrected"), clue(2, 122)},
                          {unset("key_taken1"), spot(19)},
                          {{}, back()}})},
        {"zoom21", rules({step(1, 123),
                          step(2, 124),
                          step(3, 125),
                          step(4, 126),
                          step(5, 127),
                          step(6, 128),
                          step(7, 129),
                          step(8, 130),
                          step(9, 131),
                          step(10, 132),
                          step(11, 133),
                          step(12, 134),
                          step(13, 20),
                          step(15, 136),
                          step(17, 137),
                          step(18, 138),
                          step(19, 139),
                          step(20, 140),
                          step(22, 141),
                          step(24, 142),
                          step(26, 143),
                          step(27, 144),
                          step(28, 145),
                          step(29, 146),
                          step(30, 147),
                          step(32, 148),
                          {unset("i18_Hit"), item(Key18, 149)},
                          {unset("watermelon_taken1"), spot(20)},
                          {{}, back()}})},
        {"zoom22", rules({step(1, 150),
                          step(2, 151),
                          step(3, 152),
                          step(4, 153),
                          step(5, 154),
                          step(6, 155),
                          step(7, 156),
                          step(8, 157),
                          step(9, 158),
                          step(10, 159),
                          step(11, 160),
                          step(12, 161),
                          step(13, 20),
                          step(15, 163),
                          step(17, 164),
                          step(18, 165),
                          step(19, 166),
                          step(20, 167),
                          step(22, 168),
                          step(24, 169),
                          step(26, 170),
                          step(27, 171),
                          step(28, 172),
                          step(29, 173),
                          step(30, 174),
                          step(32, 175),
                          step(34, 176),
                          {unset("i19_Hit"), item(Watermelon, 177)},
                          {unset("ball_taken1"), spot(21)},
                          {{}, back()}})},
        {"zoom23", rules({step(28, 178),
                          step(27, 179),
                          step(29, 168),
                          step(30, 180),
                          step(32, 181),
                          step(34, 182),
                          step(36, 183),
                          step(37, 184),
                          {unset("num3_Corrected"), clue(3, 185)},
                          {unset("thoondill_taken1"), spot(22)},
                          {{}, back()}})},
        {"zoom24", rules({step(1, 186),
                          step(2, 187),
                          step(3, 188),
                          step(4, 189),
                          step(5, 190),
                          step(6, 191),
                          step(7, 192),
                          step(8, 193),
                          step(9, 194),
                          step(10, 195),
                          step(11, 196),
                          step(12, 197),
                          step(13, 20),
                          step(15, 200),
                          step(17, 201),
                          step(18, 202),
                          step(19, 203),
                          step(20, 204),
                          step(22, 205),
                          step(24, 206),
                          step(26, 207),
                          step(27, 208),
                          step(28, 209),
                          step(29, 210),
                          step(30, 211),
                          step(32, 212),
                          step(34, 213),
                          step(36, 214),
                          step(37, 215),
                          step(39, 216),
                          {unset("i21_Hit1"), item(Paddle, 217)},
                          {unset("hat_taken1"), spot(23)},
                          {{}, back()}})},
        {"zoom25", duneSteps() + rules({step(28, 240),
                                        step(29, 241),
                                        step(30, 242),
                                        step(32, 243),
                                        step(34, 244),
                                        step(36, 245),
                                        step(37, 246),
                                        step(39, 247),
                                        {unset("i21_Hit2"), item(Paddle, 248)},
                                        {unset("chinese_taken1"), spot(24)},
                                        {{}, back()}})},
        {"zoom26", duneSteps() + hutSteps() +
                       rules({step(43, 259),
                              step(44, 260),
                              step(45, 261),
                              {unset("num4_Corrected"), clue(4, 262)},
                              {unset("kuduvai_taken1"), spot(25)},
                              {{}, back()}})},
        {"zoom27", rules({step(28, 263),
                          step(27, 264),
                          step(29, 265),
                          step(30, 266),
                          step(32, 267),
                          step(34, 268),
                          step(36, 269),
                          step(37, 270),
                          step(39, 271),
                          step(41, 272),
                          step(43, 273),
                          step(44, 274),
                          step(45, 275),
                          step(47, 276),
                          {unset("Clue_saw6"), item(Liquid, 277)},
                          {{}, go(29, 278)}})},
        {"zoom28", rules({step(28, 279),
                          step(27, 280),
                          step(29, 281),
                          step(30, 282),
                          step(32, 283),
                          step(34, 284),
                          step(36, 285),
                          step(37, 286),
                          step(39, 287),
                          step(41, 288),
                          step(43, 289),
                          step(44, 290),
                          step(45, 291),
                          step(47, 292),
                          step(48, 293),
                          {unset("num6_Corrected"), clue(5, 294)},
                          {unset("key_taken3"), spot(26)},
                          {{}, back()}})},
        {"zoom29", rules({step(28, 295),
                          step(27, 296),
                          step(29, 297),
                          step(30, 298),
                          step(32, 299),
                          step(34, 300),
                          step(36, 301),
                          step(37, 302),
                          step(39, 303),
                          step(41, 304),
                          step(43, 305),
                          step(44, 306),
                          step(45, 307),
                          step(47, 308),
                          step(48, 309),
                          step(50, 310),
                          {{}, item(Key25, 311)}})},
        {"iner1", binocularScan() + rules({showingSlot(step(7, 312)),
                                           showingSlot(step(6, 313)),
                                           showingSlot(step(1, 314)),
                                           showingSlot(step(2, 315)),
                                           showingSlot(step(9, 316)),
                                           showingSlot(step(10, 317)),
                                           showingSlot(step(11, 318)),
                                           {unset("binkhit1"), item(Part7, 319)},
                                           {unset("binkhit2"), item(Part6, 320)},
                                           {unset("binkhit3"), item(Lens, 321)},
                                           {unset("telescope_taken1"), spot(27)},
                                           {{}, back()}})},
        {"iner2", rules({showingSlot(step(1, 322)),
                         showingSlot(step(2, 323)),
                         showingSlot(step(6, 324)),
                         showingSlot(step(7, 325)),
                         showingSlot(step(8, 326)),
                         showingSlot(step(9, 327)),
                         showingSlot(step(10, 328)),
                         showingSlot(step(11, 329)),
                         {unset("telescope_taken1"), back()},
                         {unset("Clue_saw1"), back().showingSlot()},
                         showingSlot(step(15, 332)),
                         showingSlot(step(17, 333)),
                         {unset("i10_Hit"), item(FanBlade, 334)},
                         {unset("hook_taken1"), spot(28)},
                         {{}, back()}})},
        {"iner3", rules({showingSlot(step(1, 335)),
                         showingSlot(step(2, 336)),
                         showingSlot(step(6, 337)),
                         showingSlot(step(7, 338)),
                         showingSlot(step(8, 339)),
                         showingSlot(step(9, 340)),
                         showingSlot(step(10, 341)),
                         showingSlot(step(11, 342)),
                         goingToBackFrame(step(12, 370)),
                         step(13, 20),
                         showingSlot(step(15, 345)),
                         showingSlot(step(17, 346)),
                         {unset("i10_Hit2"), item(FanBlade, 347)},
                         {unset("rope_taken1"), spot(29)},
                         {{}, back()}})},
        {"iner4", rules({showingSlot(step(4, 348)),           showingSlot(step(5, 349)),
                         showingSlot(step(1, 350)),           showingSlot(step(2, 351)),
                         showingSlot(step(6, 352)),           showingSlot(step(7, 353)),
                         showingSlot(step(8, 354)),           showingSlot(step(9, 355)),
                         showingSlot(step(10, 356)),          showingSlot(step(11, 357)),
                         goingToBackFrame(step(12, 371)),     step(13, 20),
                         showingSlot(step(15, 360)),          showingSlot(step(17, 361)),
                         returningToLastFrame(step(18, 372)), returningToLastFrame(step(19, 373)),
                         {wireNotOn(), item(Wire, 364)},      {unset("i27_Hit"), item(Hook, 365)},
                         {unset("fishnet_taken1"), spot(30)}, {{}, back()}})},
        {"iner5", rules({showingSlot(step(27, 366)),
                         {unset("i16_Hit"), item(Rod, 367)},
                         {unset("umbrel_taken1"), spot(31)},
                         {{}, back()}})},
        {"iner6", rules({{unset("Clue_saw3"), spot(32)}, {{}, go(26, 216).showingSlot()}})},
        {"iner7", duneSteps() + hutSteps() +
                      rules({step(43, 259), returningToLastFrame(step(45, 261)), {{}, go(27, 276)}})},
        {"iner8", duneSteps() + hutSteps() + rules({returningToLastFrame(step(44, 306)), {{}, go(27, 276)}})},
    };
}

// Ties the item hints of closeupHints() to the views they play in. Where an entry has a condition,
// it asks for the last step listed before that view's item row: zoom15 needs grass_taken1, which
// is step 22, just ahead of its Moss row. A change to which item a view asks for therefore touches
// both functions. The Paddle has two entries on thoondill_taken1, as it is used in zoom24 and
// zoom25.
std::vector<ItemPath> itemPaths() {
    // iner1, iner4 and iner5 have an empty condition and so don't depend on any flag. The list is
    // not const because the four zoom4 entries are added below; they come last although their
    // numbers, 10 to 13, fall between those of zoom8 and zoom10.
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
        // Starts empty for each socket and stays so for socket 1, which has none before it. The
        // tests below rely on an empty Condition counting as false.
        Condition earlierFilled;
        // Collects the sockets before j: none for j = 1, kinkhit1 for j = 2, and kinkhit1,
        // kinkhit2 and kinkhit3 for j = 4.
        for (int e = 1; e < j; ++e) {
            // The first flag is taken as it is and just the later ones are joined with &&, so an
            // empty Condition is not made part of a join.
            earlierFilled = earlierFilled ? (earlierFilled && isSet("kinkhit" + std::to_string(e)))
                                          : isSet("kinkhit" + std::to_string(e));
        }
        // The flag name must match the one socket() builds in items.cpp from the same prefix and
        // number. Shells can go in any order there, so a later socket may be filled while an
        // earlier one is empty, and testing this socket alone would not be enough.
        const Condition empty = unset("kinkhit" + std::to_string(j));
        // At most one of the four conditions holds at a time. With kinkhit1 and kinkhit3 set, the
        // entry for j = 2 applies with number 11, while j = 4 fails because kinkhit2 is unset;
        // with all four set none applies. The numbers run from 10 to 13, and a fifth socket would
        // get 14, which zoom10 already has.
        p.push_back({"zoom4", {}, earlierFilled ? (earlierFilled && empty) : empty, {}, 9 + j});
    }
    return p;
}

} // namespace level5
