// The hint evaluator on a table of a large level's size: 40 views of 20 step rules each over flags,
// a shared walkthrough list of 40 rows, held items and stop labels. The state is one in which every row
// of the last view fails and the walkthrough is read to its last row, whose hint is checked before the
// evaluator is timed.
#include "engine/hints/hint_rules.h"

#include <benchmark/benchmark.h>
#include <set>
#include <string>

namespace {

using namespace engine;

struct Query : HintQuery {
    std::string label;
    std::set<std::string> flags;
    std::string view() const override { return label; }
    bool flag(std::string_view n) const override { return flags.count(std::string(n)) != 0; }
    int count(std::string_view) const override { return 0; }
    std::string stop(std::string_view) const override { return "s2"; }
    std::vector<int> heldVisible() const override { return {3, 7, 12, 19}; }
    bool hotspotVisible(const std::string&) const override { return true; }
    bool suppressed(int) const override { return false; }
};

HintTable bigTable() {
    HintTable t;
    HintList walk{"walk", {}};
    for (int i = 1; i <= 40; ++i) {
        walk.rows.push_back({{}, unset("step" + std::to_string(i)), goTo("main1", i % 20 + 1, 2)});
    }
    t.lists.push_back(walk);
    for (int v = 1; v <= 40; ++v) {
        ViewHints view{"zoom" + std::to_string(v), {}};
        view.rows.push_back({{}, {}, heldItem({8, 13, 21}, 644)});
        for (int r = 1; r <= 18; ++r) {
            view.rows.push_back({{"anim", r % 2 == 0 ? "s1" : "s2"},
                                 unset("z" + std::to_string(v) + "_" + std::to_string(r)) && isSet("step1"),
                                 spot(r)});
        }
        view.rows.push_back({{}, {}, list("walk")});
        t.views.push_back(view);
    }
    return t;
}

void BM_ChooseHintLastViewLastRow(benchmark::State& state) {
    const HintTable t = bigTable();
    Query q;
    q.label = "zoom40";
    for (int i = 1; i <= 39; ++i) {
        q.flags.insert("step" + std::to_string(i));
    }
    for (int r = 1; r <= 18; ++r) {
        q.flags.insert("z40_" + std::to_string(r));
    }
    // Row 40 of the walkthrough: go to hotspot 1 of main1 with key 2.
    const HintChoice first = chooseHint(t, q);
    if (first.kind != HintKind::GoTo || first.room != "main1" || first.hid != 1 || first.key != 2) {
        state.SkipWithError("the hint chosen is not the walkthrough's last row");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooseHint(t, q));
    }
}
BENCHMARK(BM_ChooseHintLastViewLastRow);

} // namespace
