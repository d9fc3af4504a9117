// A stand-in for the shell behind the shell handle: it holds level records by id, the settings the level
// reads, the shown-hint list and a pause popup, and lists the calls the level made.
#pragma once

#include "contract/shell_handle.h"
#include "platform/runtime/display_object.h"

#include <map>
#include <string>
#include <vector>

namespace fixture {

class FakeShell : public contract::ShellHandle {
public:
    FakeShell()
        : pause_(std::make_shared<platform::DisplayObject>()),
          earn_(std::make_shared<platform::DisplayObject>()) {
        pause_->setVisible(false);
        main_.set("SarrShownHint", shown_);
    }

    // What the level called, by name, in order.
    std::vector<std::string> calls;
    std::map<int, platform::Value> records; // "Game" + id
    int current = 99;
    bool effects = true;
    bool music = true;
    std::string language = "english";
    std::string languageNumber = "1";
    int coins = 50;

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
        return it == records.end() ? platform::Value() : it->second;
    }
    void storeData1(platform::Value record) override {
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
    void deductHint1PuzzleCoins(contract::SpendCallback, int, int, int) override {
        calls.push_back("deductHint1PuzzleCoins");
    }
    void deductHintPuzzleCoins(int, int, contract::SpendCallback) override {
        calls.push_back("deductHintPuzzleCoins");
    }
    void deductSkipPuzzleCoins(int, int, contract::SpendCallback) override {
        calls.push_back("deductSkipPuzzleCoins");
    }
    void deductSkipPuzzleCoinsAsk(int, int) override { calls.push_back("deductSkipPuzzleCoinsAsk"); }
    void deductskipvideoCoins(int, int) override { calls.push_back("deductskipvideoCoins"); }
    void deductWalkthroughCoins(int) override { calls.push_back("deductWalkthroughCoins"); }
    void earnCoins(int) override { calls.push_back("earnCoins"); }
    std::shared_ptr<platform::DisplayObject> getClass(const std::string&) override { return nullptr; }

    int ssst() const override { return current; }
    std::string languge() const override { return language; }
    std::string str3() const override { return languageNumber; }
    bool effectsoundoff() const override { return effects; }
    bool bgsoundoff() const override { return music; }
    int totalCoins() const override { return coins; }
    void setTotalCoins(int c) override { coins = c; }
    bool spendCoins(int price) override {
        calls.push_back("spendCoins " + std::to_string(price));
        if (price < 0 || coins < price) {
            return false;
        }
        coins -= price;
        return true;
    }
    int requiredHintPuzzleCoins() const override { return 5; }
    bool dontshow_hintvar() const override { return false; }
    bool hintvar() const override { return false; }
    void setHintvar(bool) override {}
    platform::Value SarrShownHint() override { return shown_; }
    platform::Value ZSarrShownHint() override { return zshown_; }
    platform::Value sharedobj3() override { return main_; }
    void setWalkthroughUrl(int, const std::string&) override {}
    void setSkipVideoUrl(int, int, const std::string&) override {}
    std::shared_ptr<platform::DisplayObject> pauseMc() override { return pause_; }
    std::shared_ptr<platform::DisplayObject> earnbtn1() override { return earn_; }

private:
    platform::Value shown_ = platform::Value::array();
    platform::Value zshown_ = platform::Value::array();
    platform::Value main_ = platform::Value::record();
    std::shared_ptr<platform::DisplayObject> pause_;
    std::shared_ptr<platform::DisplayObject> earn_;
};

} // namespace fixture
