// The hint system of a game clip: the request from the hint button, its charge through the shell, the
// coin flight and counter, every hint overlay, the clue panel, the puzzle-hint panels and the puzzle
// skips. The level's rows (hint_table.h) decide; this class shows and charges.
#pragma once

#include "engine/api/hint_table.h"
#include "engine/hints/hint_rules.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/tween.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameMc;

// The game clip's hint fields, by the names levels know. Between requests they keep their values.
struct HintFields {
    int ComeId = 0;
    int HID = 0;
    int zoomID = 0;
    int invDisNo = 0;
    int DummyNo = 1;
    int hintId = 0;
    std::string backGoLabel;
    bool HEnterCom = false;
    bool ShowEnter = false;
    // Item hint state.
    bool GetFin = false;
    int GetFinNo = 0;
    int FHitHHno = 0;
    int HitHHno = 0;
    std::array<int, 4> jArr{}; // zones 1..3
    int kMLL = 0;
    bool reomvFin = false;
    bool reomvFin1 = false;
    bool GolwDISINV = false;
    double IMX = 0;
    double IMY = 0;
    int videoId = 0;
};

class Hints final : public HintsFace {
public:
    explicit Hints(GameMc& game);

    const HintTable& table() const;
    // A condition of the level's rows against the state of now.
    bool test(const Condition& condition) const;
    // The hint the rows give now, without showing it.
    HintChoice choose() const;
    HintFields fields;
    std::vector<int> seeHintArr; // by HID; 1 once the clue behind it was seen (see setSuppressed)
    // Reads and writes the entry of a hotspot id (suppressed: the scan passes over it); an id outside
    // the list reads as not suppressed and is left alone.
    bool suppressed(int hid) const;
    void setSuppressed(int hid, bool suppressed);

    // The set-up frame: fields and tables reset, overlays hidden, the hint button and clue close wired.
    void setUp();
    // The game start: the shared animations, made once per game.
    void gameStart();

    // --- Request and charge -----------------------------------------------------------------------
    void BghintFun();
    void HintCountFun1() override;
    // Sets the fields of a chosen hint and charges or shows it.
    void apply(const HintChoice& choice) override;
    void ShowHintCheckzoom();
    void funHintCallBackFunction(bool paid);
    void coinfunction();
    void updateCoins();

    // --- Display ----------------------------------------------------------------------------------
    void showHint();
    void BGHintGlow();
    void DummyHandVis();
    void DownVisible();
    void InventoryDisplay();
    void GlowInventory();
    void TYROncompleteFunction();
    void GlowVisFalseFun();
    // A view is entered: the previous view's hand and coin flight stop, its panels and skips are set up.
    void enterView(const std::string& label);
    void leaveView();
    // Inventory scroll ended; a scroll-arrow hint then follows the item.
    void scrollEnded();
    // Navigation and slot presses end a scroll-arrow hint's wait.
    void stopScrollWait() override { fields.reomvFin = false; }
    int comeId() const override { return fields.ComeId; }
    void hintclose();
    void hideHint();
    void hintfuncom();
    // The clue panel at a page a level's clip opens, without a hint; its close button is bound for it.
    void showCluePage(int page);
    // The clock's pulse: the glow's animation from its start (clock extras).
    void restartGlow();
    bool handMoving() const { return handTween_ != 0; }
    bool coinFlying() const { return coinTween_ != 0; }
    std::shared_ptr<platform::DisplayObject> hintGlow() const { return hintGlow_; }
    std::shared_ptr<platform::DisplayObject> ghintGlow() const { return ghintGlow_; }
    std::shared_ptr<platform::DisplayObject> handClip() const { return hand_; }

    // --- Puzzle-hint panels and skips ---------------------------------------------------------------
    void hintfun(int n);
    void roll1fun1(int n);
    void roll1puzfun1(bool paid);
    // Arms or hides the skip and video buttons of skip n (the puzzle view's entry).
    void armSkip(int skipNumber);
    void skipfun(int skipNumber);
    void skipcoinfun(int skipNumber);
    void Puzzle(int puzzle, bool paid);
    void videofun(int video);

    // The hint button answers presses, or not (a drop rule takes it away while its target plays).
    void wireButton(bool wired) override;

    // --- Level UI ---------------------------------------------------------------------------------
    void walkthrough();

    // Whether the pending hint (`ComeId` and its operands) finds the overlay frame and holders it is
    // shown in, and for an item hint a slot that shows the item; a hint that cannot show is not charged.
    bool canShow() const;

private:
    class Query;
    // Where the hinted item lies: the last visible slot showing it, and the slot and zone of the
    // strip's window that show it (0: out of view); `jArr` per zone, the last slot seen in it.
    struct ItemSight {
        int slot = 0;
        int inView = 0;
        int zone = 0;
        std::array<int, 4> jArr{};
    };
    ItemSight findItem() const;
    std::shared_ptr<platform::Clip> overlay(const std::string& name) const;
    void showExaminedSlot();
    void InvenHintVis(bool scrollArrow);
    void putInto(const std::shared_ptr<platform::DisplayObject>& anim,
                 const std::shared_ptr<platform::DisplayObject>& holder);
    void chargeHotspot();
    void glowAt(const std::string& overlay, int frame, HintKind kind);
    void coinButton(bool shown);
    void closeCluePanel(const std::string& sound);
    void notifyShown(HintKind kind);
    void charge(int number, int kind);
    const PuzzleSkip* skipRow(int skipNumber) const;
    const PuzzleSkip* puzzleRow(int puzzle) const;
    void solveSkipped(const PuzzleSkip& skip);
    void hideSkip(const PuzzleSkip& skip);
    std::shared_ptr<platform::DisplayObject> mj(int slot) const;
    platform::Tweens* tweens() const;
    bool keyIn(const std::string& list, const std::string& key) const;

    GameMc& game_;
    std::shared_ptr<platform::DisplayObject> hintGlow_;
    std::shared_ptr<platform::DisplayObject> ghintGlow_;
    std::shared_ptr<platform::DisplayObject> hand_;
    std::shared_ptr<platform::DisplayObject> handHolder_;
    platform::TweenId handTween_ = 0;
    platform::TweenId coinTween_ = 0;
    double startX_ = 0;
    double startY_ = 0;
};

} // namespace engine
