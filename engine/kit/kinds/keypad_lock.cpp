/*
 * Types digits into a model, copies the model's display to the text field after each change, and
 * compares with the code at the enter key. Arming the keys starts a new model and a new control
 * list, so nothing typed earlier carries over. A match disarms every listed control before the
 * common solve runs.
 */
#include "engine/kit/kinds/keypad_lock.h"

#include "engine/api/text.h"
#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"
#include "engine/kit/models.h"

namespace engine::kit {

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const KeypadLock& k) {
    struct State {
        KeypadModel model{3};
        std::vector<std::weak_ptr<platform::DisplayObject>> controls;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    auto show = [e, st, &k] { setTextAt(e.clip, k.displayField, st->model.display()); };
    auto armKeys = [e, st, &k, show] {
        // Replaces the initial model, whose limit of 3 is only a placeholder for the configured
        // one.
        st->model = KeypadModel(k.displayLimit);
        st->controls.clear();
        show();
        auto add = [&](const std::string& name, std::function<void()> fn) {
            armKept(e.clip, name, k.kit.press, st->controls, std::move(fn));
        };
        for (int j = 1; j <= 10; ++j) {
            // Key 10 types 0; keys 1 to 9 type their own number, as '0' + 7 is '7'.
            const char digit = j == 10 ? '0' : static_cast<char>('0' + j);
            add(k.keyPrefix + std::to_string(j), [e, st, &k, show, digit] {
                sound(e.game, k.kit.pressSound);
                st->model.type(digit);
                show();
            });
        }
        const Press enter = k.enterPress.value_or(k.kit.press);
        auto addControl = [&](const std::string& name, std::function<void()> fn) {
            armKept(e.clip, name, enter, st->controls, std::move(fn));
        };
        addControl(k.resetKey, [e, st, &k, show] {
            sound(e.game, k.kit.pressSound);
            st->model.reset();
            show();
        });
        addControl(k.enterKey, [e, st, &k, show] {
            sound(e.game, k.kit.pressSound);
            if (isDone(e.game, k.kit)) {
                return;
            }
            // A right code with the gate still closed takes the same branch as a wrong one, so it
            // too is emptied under emptyOnWrong.
            if (st->model.matches(k.code, k.compareDisplay) && gateOpen(e.game, k.kit.gate)) {
                for (const auto& weak : st->controls) {
                    if (auto c = weak.lock()) {
                        // The list mixes digit keys with enter and reset, which may use another
                        // press, so both kinds are taken off each control.
                        disarm(*c, k.kit.press);
                        disarm(*c, k.enterPress.value_or(k.kit.press));
                    }
                }
                solveCommon(e, k.kit);
            } else if (k.emptyOnWrong) {
                st->model.reset();
                show();
            }
        });
    };
    if (k.entryTest) {
        bindEntry(env, k.kit, armKeys);
    } else {
        // Without the entry test this hook does the arming itself, on the named frame or else on
        // frame 1.
        const int at = k.kit.armAt.empty() ? 1 : env.clip.frameOf(k.kit.armAt);
        env.hooks.at(at, [e, armKeys] {
            e.clip.stop();
            e.game.enabletrue();
            armKeys();
        });
    }
    if (k.showCodeWhenSolved) {
        const int end = endOf(env.clip, k.kit.timeline);
        // Uses the configured code, since the end can be shown on a visit where nothing was typed
        // and the model is empty.
        env.hooks.at(end, [e, &k] { setTextAt(e.clip, k.displayField, k.code); });
    }
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
