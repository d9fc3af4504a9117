/*
 * Spells a word from letter buttons and checks it on submit. Each entry starts with an empty model
 * and arms the controls; every press changes the model first and then rewrites both text fields
 * from it. Entry and press handlers share one state, which also lists the armed controls so that a
 * right answer can disarm them.
 */
#include "engine/kit/kinds/word_lock.h"

#include "engine/api/text.h"
#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"
#include "engine/kit/models.h"

namespace engine::kit {

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const WordLock& k) {
    struct State {
        WordModel model;
        std::vector<std::weak_ptr<platform::DisplayObject>> controls;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    auto show = [e, st] {
        setTextAt(e.clip, "password_txt", st->model.word());
        setTextAt(e.clip, "feedback_txt", st->model.verdict());
    };
    bindEntry(env, k.kit, [e, st, &k, show] {
        st->model = WordModel();
        st->controls.clear();
        show();
        auto add = [&](const std::string& name, std::function<void()> fn) {
            armKept(e.clip, name, k.kit.press, st->controls, std::move(fn));
        };
        // At most eight letters, since a9 is the clear button: index 0 arms a1, index 7 arms a8.
        for (std::size_t j = 0; j < k.letters.size() && j < 8; ++j) {
            add("a" + std::to_string(j + 1), [e, st, &k, show, j] {
                sound(e.game, "ClickSnd1");
                st->model.letter(k.letters[j]);
                show();
            });
        }
        add("a9", [e, st, show] {
            sound(e.game, "ClickSnd1");
            st->model.clear();
            show();
        });
        add("btn_submit", [e, st, &k, show] {
            sound(e.game, "ClickSnd1");
            if (isDone(e.game, k.kit)) {
                return;
            }
            // The gate goes into the check itself, and the verdict is shown whether or not the
            // word was right.
            const bool right = st->model.submit(k.answer, gateOpen(e.game, k.kit.gate));
            show();
            if (right) {
                for (const auto& weak : st->controls) {
                    if (auto c = weak.lock())
                        disarm(*c, k.kit.press);
                }
                solveCommon(e, k.kit);
            }
        });
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
