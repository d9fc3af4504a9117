/*
 * Registers the path starts and queries with which a script looks into the level being played.
 * Each handler calls `running` afresh when it is asked, so the answers follow a change of level
 * and no clip pointer is kept between calls. The handlers hold copies of `running` and of the
 * failure text and so outlast this call, but whatever `running` itself refers to must live as long
 * as the core may call them.
 */
#include "app/level_queries.h"

#include "app/harness/harness.h"
#include "engine/game_mc.h"
#include "platform/core/value_json.h"

namespace app {

namespace {

using json = nlohmann::ordered_json;

json flagJson(const engine::FlagValue& value) {
    // The alternative the flag holds picks the JSON type, so the answer keeps the flag's own type.
    return std::visit([](const auto& v) { return json(v); }, value);
}

} // namespace

void registerLevelQueries(Core& core, std::function<contract::GameClip*()> running) {
    const std::string none = "no level is running";
    core.paths().add("level", "level  the running level's game clip", [running, none](std::string_view) {
        contract::GameClip* game = running();
        return game != nullptr ? Answer::of(pathOf(*game->clip())) : Answer::failure(none);
    });
    core.paths().add("slot", "slot:N  the inventory slot of the running level that shows item frame N",
                     [running, none](std::string_view argument) {
                         // Slots belong to engine::GameMc, so a game clip of another type gets the
                         // same failure as no level.
                         auto* game = dynamic_cast<engine::GameMc*>(running());
                         if (game == nullptr) {
                             return Answer::failure(none);
                         }
                         const std::string frame(argument);
                         for (int k = 1; k <= engine::Inventory::kSlots; ++k) {
                             const auto& slot = game->inventory().slot(k);
                             // Frames are compared as text: "7" finds frame 7, while "07" or an
                             // empty argument finds nothing and needs no parsing error. The lowest
                             // matching slot wins.
                             if (slot.held && slot.visible && std::to_string(slot.frame) == frame) {
                                 // A match without a clip does not end the search; a later slot
                                 // may still answer.
                                 if (auto clip = game->slot(k)) {
                                     return Answer::of(pathOf(*clip));
                                 }
                             }
                         }
                         return Answer::failure("no inventory slot shows item " + frame);
                     });
    core.queries().add("levellabel", "levellabel  the running level's current label",
                       [running, none](std::string_view) {
                           contract::GameClip* game = running();
                           return game != nullptr ? Answer::of(game->currentLabel()) : Answer::failure(none);
                       });
    core.queries().add(
        "levelrecord", "levelrecord  the running level's record as JSON", [running, none](std::string_view) {
            contract::GameClip* game = running();
            if (game == nullptr) {
                return Answer::failure(none);
            }
            auto value = platform::valueToJson(game->sharedobjData());
            return value ? Answer::of(std::move(value).value()) : Answer::failure(value.error());
        });
    core.queries().add("levelflag", "levelflag:NAME  a flag of the running level's state",
                       [running, none](std::string_view name) {
                           auto* game = dynamic_cast<engine::GameMc*>(running());
                           if (game == nullptr) {
                               return Answer::failure(none);
                           }
                           const auto value = game->state().value(name);
                           // This tests whether the flag exists, not what it holds, so a flag that
                           // is false or 0 is still answered.
                           if (!value) {
                               return Answer::failure("the level has no flag '" + std::string(name) + "'");
                           }
                           return Answer::of(flagJson(*value));
                       });
}

} // namespace app
