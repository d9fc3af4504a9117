// A stand-in for the shell behind the shell handle: it holds level records by id, the settings the level
// reads, the shown-hint lists and a pause popup, and lists the calls the level made. Coin requests keep
// their callback until the test answers: `pay` does what the shell's panel does on a payment.
#pragma once

#include "contract/shell_handle.h"
#include "platform/runtime/display_object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fixture {

// Tests set the public fields and the overrides read them back. Calls that ask the shell to do
// something are listed in `calls`; plain reads and setters, such as levelRecord, setTotalCoins or
// setWalkthroughUrl, are not.
class FakeShell : public contract::ShellHandle {
public:
    FakeShell()
        : pause_(std::make_shared<platform::DisplayObject>()),
          earn_(std::make_shared<platform::DisplayObject>()) {
        pause_->setVisible(false);
        // The record and shown_ are meant to be one list: pay and own push onto a copy of the
        // Value, which works only because copies of an array Value share their elements. Replacing
        // shown_ with a new array later would cut this link.
        main_.set("SarrShownHint", shown_);
    }

    // What the level called, by name, in order.
    std::vector<std::string> calls;
    std::map<int, platform::Value> records; // "Game" + id
    // The level id that ssst reports. It is also the key storeData1 saves under and the first part
    // of the hint keys pay records.
    int current = 99;
    bool effects = true;
    bool music = true;
    std::string language = "english";
    std::string languageNumber = "1";
    int coins = 50;
    bool hintVar = false;
    bool dontShow = false;
    // The level's pending coin request (hint, puzzle-hint page or skip charge) and what it asked for.
    contract::SpendCallback pending;
    int pendingNumber = 0;
    // Chooses the list pay records in: 0 is shown_, a higher kind is zshown_, and -1 marks a
    // request that records no hint.
    int pendingKind = 0;
    std::map<std::pair<int, int>, std::string> videoUrls; // (level, video)
    std::map<int, std::string> walkthroughUrls;
    // Library classes for getClass; empty: none.
    std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)> classes;

    // The shell's hint panel paid: 5 coins, the key recorded by kind, hintvar set, the callback true.
    void pay() {
        // The same price that requiredHintPuzzleCoins reports, so the two must change together.
        // Unlike spendCoins, this does not compare it with the balance.
        coins -= 5;
        if (pendingKind >= 0) {
            platform::Value list = pendingKind == 0 ? shown_ : zshown_;
            // Level id and number are joined as text with nothing between them: level 99 and
            // number 2 give "992".
            list.push(std::to_string(current) + std::to_string(pendingNumber));
        }
        // Coins, list and hintVar are all updated before the callback runs, so the level sees the
        // paid state from inside it.
        hintVar = true;
        answer(true);
    }
    // Answers the pending request as the shell's panel would.
    void answer(bool paid) {
        // The request is taken out and cleared before the call, so a callback that makes a new
        // request does not have it wiped afterwards. With nothing pending, an answer does nothing.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) {
            callback(paid);
        }
    }
    // Marks a hint as already shown, without coins or callback. "S" means shown_, and any other
    // name means zshown_; the key has the form pay builds.
    void own(const std::string& list, const std::string& key) {
        platform::Value l = list == "S" ? shown_ : zshown_;
        l.push(key);
    }

    // Compares whole entries, so a call listed with arguments needs them in the name: "spendCoins
    // 5" is found, "spendCoins" alone is not.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == name ? 1 : 0;
        }
        return n;
    }

    void responseFun() override { calls.push_back("responseFun"); }
    platform::Value levelRecord(int id) override {
        auto it = records.find(id);
        // An id without a record gives a default Value, which is how a level never saved looks to
        // the caller.
        return it == records.end() ? platform::Value() : it->second;
    }
    void storeData1(platform::Value record) override {
        // Listed before the check, so a value that is not a record still counts as a call but
        // leaves the stored record as it was.
        calls.push_back("storeData1");
        if (record.isRecord()) {
            records[current] = record;
        }
    }
    void shared_object(int) override { calls.push_back("shared_object"); }
    void checkRFun() override { calls.push_back("checkRFun"); }
    void MainMenu() override { calls.push_back("MainMenu"); }
    void onclickNextFun() override { calls.push_back("onclickNextFun"); }
    void mutefun() override {
        calls.push_back("mutefun");
        effects = !effects;
    }
    void bgmutefun() override {
        calls.push_back("bgmutefun");
        music = !music;
    }
    void main_langfun() override { calls.push_back("main_langfun"); }
    void rFun() override { calls.push_back("rFun"); }
    void openStorePage() override { calls.push_back("openStorePage"); }
    void openAddress(const std::string& address) override { calls.push_back("openAddress " + address); }
    void deductHint1PuzzleCoins(contract::SpendCallback callback, int level, int number, int kind) override {
        calls.push_back("deductHint1PuzzleCoins " + std::to_string(level) + " " + std::to_string(number) +
                        " " + std::to_string(kind));
        hold(std::move(callback), number, kind);
    }
    void deductHintPuzzleCoins(int, int, contract::SpendCallback callback) override {
        calls.push_back("deductHintPuzzleCoins");
        // The kind of -1 lets pay take the coins and call back without recording a hint key.
        hold(std::move(callback), 0, -1);
    }
    void deductSkipPuzzleCoins(int, int puzzle, contract::SpendCallback callback) override {
        calls.push_back("deductSkipPuzzleCoins " + std::to_string(puzzle));
        hold(std::move(callback), puzzle, -1);
    }
    void deductSkipPuzzleCoinsAsk(int, int n) override {
        // Takes no callback, so it is only listed and a request already pending stays as it is.
        calls.push_back("deductSkipPuzzleCoinsAsk " + std::to_string(n));
    }
    void deductskipvideoCoins(int video, int level) override {
        calls.push_back("deductskipvideoCoins " + std::to_string(video) + " " + std::to_string(level));
    }
    void deductWalkthroughCoins(int level) override {
        calls.push_back("deductWalkthroughCoins " + std::to_string(level));
    }
    void earnCoins(int state) override { calls.push_back("earnCoins " + std::to_string(state)); }
    std::shared_ptr<platform::DisplayObject> getClass(const std::string& name) override {
        return classes ? classes(name) : nullptr;
    }

    int ssst() const override { return current; }
    std::string languge() const override { return language; }
    std::string str3() const override { return languageNumber; }
    bool effectsoundoff() const override { return effects; }
    bool bgsoundoff() const override { return music; }
    int totalCoins() const override { return coins; }
    void setTotalCoins(int c) override { coins = c; }
    bool spendCoins(int price) override {
        // Refused attempts are listed too. A price equal to the balance passes: with 50 coins, 50
        // leaves 0, while 51 or a negative price returns false and takes nothing.
        calls.push_back("spendCoins " + std::to_string(price));
        if (price < 0 || coins < price) {
            return false;
        }
        coins -= price;
        return true;
    }
    int requiredHintPuzzleCoins() const override { return 5; }
    bool dontshow_hintvar() const override { return dontShow; }
    bool hintvar() const override { return hintVar; }
    void setHintvar(bool value) override { hintVar = value; }
    platform::Value SarrShownHint() override { return shown_; }
    platform::Value ZSarrShownHint() override { return zshown_; }
    platform::Value sharedobj3() override { return main_; }
    void setWalkthroughUrl(int level, const std::string& url) override { walkthroughUrls[level] = url; }
    void setSkipVideoUrl(int level, int video, const std::string& url) override {
        videoUrls[{level, video}] = url;
    }
    std::shared_ptr<platform::DisplayObject> pauseMc() override { return pause_; }
    std::shared_ptr<platform::DisplayObject> earnbtn1() override { return earn_; }

private:
    // Only one request is kept: a new one replaces an unanswered one, whose callback is then never
    // called.
    void hold(contract::SpendCallback callback, int number, int kind) {
        pending = std::move(callback);
        pendingNumber = number;
        pendingKind = kind;
    }

    platform::Value shown_ = platform::Value::array();
    platform::Value zshown_ = platform::Value::array();
    platform::Value main_ = platform::Value::record();
    std::shared_ptr<platform::DisplayObject> pause_;
    std::shared_ptr<platform::DisplayObject> earn_;
};

} // namespace fixture
