/*
 * Attaches the puzzle behaviour described by the level's rows to their clips, and answers
 * questions about a single row. Rows with a class name are bound through registerClasses, when a
 * clip of that class is first shown; rows without one are bound by bindView, path by path. Both
 * routes end in bindRows, which lets each row add to one set of hooks and then installs that set
 * on the clip. Later calls find rows by view or read a row's flag, label and refs, and optional
 * parts of a kind are picked at compile time by requires tests.
 */
#include "engine/kit/binding.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

using platform::Clip;

namespace {

using Rows = std::vector<const Instance*>;

// The rows of one clip share a single Hooks object, installed once after the last row has added to
// it. Installing row by row would let the frame actions of a later row replace those of an earlier
// one.
void bindRows(KitFace& game, Clip& clip, const Rows& rows) {
    detail::Hooks hooks;
    const detail::Env env{game, clip, hooks};
    for (const Instance* row : rows) {
        std::visit([&env](const auto& k) { detail::bindKind(env, k); }, *row);
    }
    hooks.install(clip);
}

// A clip of a kit class: its rows are bound when it is first shown, once its art is applied and it
// sits in the game clip's tree; a scene script's go-to on it before its display shows it, bound.
class KitClip : public Clip {
public:
    explicit KitClip(Rows rows) : rows_(std::move(rows)) {}

protected:
    // The nearest ancestor that is a KitFace supplies the game, so the class factory needs no game
    // of its own. Without such an ancestor the clip stays unbound.
    void firstShowing() override {
        for (platform::DisplayObject* p = parent(); p != nullptr; p = p->parent()) {
            if (auto* game = dynamic_cast<KitFace*>(p)) {
                bindRows(*game, *this, rows_);
                break;
            }
        }
    }

private:
    Rows rows_;
};

// The pointer leads into the row itself and is valid as long as the row; null marks a kind without
// a kit member.
template <class K> const Common* commonOf(const K& k) {
    if constexpr (requires { k.kit; }) {
        return &k.kit;
    } else {
        return nullptr;
    }
}

} // namespace

// A kind with a kit member keeps its place inside it, any other kind must have its own `at`, or
// this does not compile.
const Place& placeOf(const Instance& instance) {
    return std::visit(
        [](const auto& k) -> const Place& {
            if constexpr (requires { k.kit; }) {
                return k.kit.at;
            } else {
                return k.at;
            }
        },
        instance);
}

const std::string& doneFlagOf(const Instance& instance) {
    // Static, so that a reference can be returned for a kind that has no done flag.
    static const std::string none;
    const Common* c = std::visit([](const auto& k) { return commonOf(k); }, instance);
    return c != nullptr ? c->doneFlag : none;
}

namespace {

Refs refsOf(const Instance& instance) {
    Refs refs(placeOf(instance));
    std::visit(
        [&refs](const auto& k) {
            if constexpr (requires { k.kit; }) {
                refs.common(k.kit);
            }
            if constexpr (requires { addRefs(refs, k); }) {
                addRefs(refs, k);
            }
        },
        instance);
    return refs;
}

} // namespace

std::vector<std::string> pathsOf(const Instance& instance) {
    return refsOf(instance).paths;
}

std::vector<std::string> flagsOf(const Instance& instance) {
    return refsOf(instance).flagNames;
}

void registerClasses(platform::ClassSpace& space, const Instances& rows) {
    std::map<std::string, Rows> byClass;
    for (const Instance& row : rows) {
        const std::string& name = placeOf(row).className;
        if (!name.empty()) {
            // The address of the row in the caller's collection is stored, so the loop has to take
            // rows by reference.
            byClass[name].push_back(&row);
        }
    }
    for (auto& [name, list] : byClass) {
        // The list is copied into the factory because byClass is gone when this function returns.
        space.add(name, [rowsOfClass = list] { return std::make_shared<KitClip>(rowsOfClass); });
    }
}

void bindView(KitFace& game, const std::string& view) {
    // Grouped by path first, so that several rows on one clip reach bindRows together.
    std::map<std::string, Rows> byPath;
    for (const Instance& row : game.level().kit) {
        const Place& at = placeOf(row);
        if (at.className.empty() && at.view == view) {
            byPath[at.path].push_back(&row);
        }
    }
    for (auto& [path, list] : byPath) {
        if (auto clip = game.child<Clip>(path); clip && !clip->shown()) {
            bindRows(game, *clip, list);
        }
    }
}

// Rows are tried in level order and the first that uses the item ends the search; a kind without a
// dropOn overload counts as not using it.
bool drop(KitFace& game, int item, int slot) {
    const std::string view = game.currentLabel();
    for (const Instance& row : game.level().kit) {
        if (placeOf(row).view != view) {
            continue;
        }
        const bool used = std::visit(
            [&](const auto& k) {
                if constexpr (requires { detail::dropOn(game, item, slot, k); }) {
                    return detail::dropOn(game, item, slot, k);
                } else {
                    return false;
                }
            },
            row);
        if (used) {
            return true;
        }
    }
    return false;
}

void check(KitFace& game, const std::string& path) {
    const std::string view = game.currentLabel();
    for (const Instance& row : game.level().kit) {
        const Place& at = placeOf(row);
        auto receiver = at.view == view && at.path == path ? game.child<Clip>(path) : nullptr;
        if (!receiver) {
            continue;
        }
        std::visit(
            [&](const auto& k) {
                if constexpr (requires { detail::filled(game, *receiver, k); }) {
                    detail::filled(game, *receiver, k);
                }
            },
            row);
    }
}

void solve(KitFace& game, const Instance& instance) {
    const Common* kit = std::visit([](const auto& k) { return commonOf(k); }, instance);
    // A puzzle already done returns here, so a second call does not consume the items again.
    if (kit == nullptr || game.state().flag(kit->doneFlag)) {
        return;
    }
    detail::setFlag(game, kit->doneFlag);
    auto clip = game.child<Clip>(kit->at.path);
    if (!clip) {
        return;
    }
    for (const char* name : {"skip", "video"}) {
        detail::hideNear(*clip, name);
    }
    detail::consume(game, kit->solve.consume);
    // Owned by the board: leaving the view drops the opening and the flag shows the end next time.
    clip->after(kSkipDelay, [raw = clip.get()] { raw->gotoAndPlay(2); });
}

std::string stopLabel(const KitFace& game, const Instance& instance) {
    const Place& at = placeOf(instance);
    if (game.currentLabel() != at.view) {
        return {};
    }
    auto clip = game.child<Clip>(at.path);
    return clip ? clip->currentLabel() : std::string();
}

bool solved(const LevelState& state, const Instance& instance) {
    const std::string& flag = doneFlagOf(instance);
    return !flag.empty() && state.flag(flag);
}

// A count of 0 skips the prefix check, and with an empty flag list as well the last condition
// gives false: a return that names no use never counts as made. When both are given, both must
// hold.
bool usesMade(const LevelState& state, const LentReturn& lent) {
    const bool prefixed = lent.count == 0 || state.checkvariables(lent.count, lent.prefix);
    return prefixed && state.allSet(lent.flags) && (lent.count > 0 || !lent.flags.empty());
}

// One return with its uses made is enough to list its item, even if another return for the same
// item is still open.
std::set<int> lentUsedUp(const LevelState& state, const Instances& rows) {
    std::set<int> items;
    for (const Instance& row : rows) {
        for (const LentReturn& lent : refsOf(row).lentReturns) {
            if (usesMade(state, lent)) {
                items.insert(lent.item);
            }
        }
    }
    return items;
}

} // namespace engine::kit
