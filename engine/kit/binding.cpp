#include "engine/kit/binding.h"

#include "engine/game_mc.h"
#include "engine/kit/kinds.h"

namespace engine::kit {

using platform::Clip;

namespace {

using Rows = std::vector<const Instance*>;

void bindRows(GameMc& game, Clip& clip, const Rows& rows) {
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
    void firstShowing() override {
        for (platform::DisplayObject* p = parent(); p != nullptr; p = p->parent()) {
            if (auto* game = dynamic_cast<GameMc*>(p)) {
                bindRows(*game, *this, rows_);
                break;
            }
        }
    }

private:
    Rows rows_;
};

template <class K> const Common* commonOf(const K& k) {
    if constexpr (requires { k.kit; }) {
        return &k.kit;
    } else {
        return nullptr;
    }
}

} // namespace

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
    static const std::string none;
    const Common* c = std::visit([](const auto& k) { return commonOf(k); }, instance);
    return c != nullptr ? c->doneFlag : none;
}

std::vector<std::string> pathsOf(const Instance& instance) {
    const Place& at = placeOf(instance);
    std::vector<std::string> paths{at.path};
    auto add = [&](const std::string& child) {
        if (!child.empty()) {
            paths.push_back(at.path + "." + child);
        }
    };
    auto numbered = [&](const std::string& prefix, std::size_t n, std::size_t first = 1) {
        for (std::size_t j = first; j < first + n; ++j) {
            add(prefix + std::to_string(j));
        }
    };
    std::visit(
        [&](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, DialLock>) {
                numbered(k.dialPrefix, k.target.size(), static_cast<std::size_t>(k.firstDial));
                if (!k.pressPrefix.empty())
                    numbered(k.pressPrefix, k.target.size());
                if (!k.stepPrefix.empty())
                    numbered(k.stepPrefix, k.target.size());
                add(k.handle);
            } else if constexpr (std::is_same_v<K, PressOrderPanel>) {
                for (const auto& b : k.buttons)
                    add(b);
                add(k.progressClip);
            } else if constexpr (std::is_same_v<K, TileSwapBoard>) {
                numbered(k.tilePrefix, 9);
            } else if constexpr (std::is_same_v<K, HexSlideBoard>) {
                numbered(k.cellPrefix, 19);
            } else if constexpr (std::is_same_v<K, RingRotationBoard>) {
                numbered(k.cellPrefix, 25);
                numbered(k.ringPrefix, 3);
            } else if constexpr (std::is_same_v<K, TokenGrid>) {
                numbered(k.cellPrefix, 25);
            } else if constexpr (std::is_same_v<K, SocketSet>) {
                for (const auto& s : k.sockets)
                    add(s.child);
            } else if constexpr (std::is_same_v<K, JigsawFrame>) {
                for (const auto& p : k.pieces)
                    add(p.picture);
            } else if constexpr (std::is_same_v<K, ClickReveal> || std::is_same_v<K, DrawerClip>) {
                add(k.part);
            } else if constexpr (std::is_same_v<K, ItemUseClip>) {
                add(k.pressPlays.part);
                add(k.pressPlays.plays);
            }
        },
        instance);
    return paths;
}

std::vector<std::string> flagsOf(const Instance& instance) {
    std::vector<std::string> flags;
    auto add = [&flags](const std::string& f) {
        if (!f.empty()) {
            flags.push_back(f);
        }
    };
    auto addAll = [&add](const std::vector<std::string>& list) {
        for (const auto& f : list)
            add(f);
    };
    // prefix + 1 .. prefix + n
    auto numbered = [&add](const std::string& prefix, int n) {
        for (int j = 1; j <= n; ++j)
            add(prefix + std::to_string(j));
    };
    auto addPickups = [&add, &addAll](const std::vector<Pickup>& pickups) {
        for (const auto& p : pickups) {
            add(p.takenFlag);
            addAll(p.gate);
        }
    };
    auto addConsume = [&add](const std::vector<Consume>& items) {
        for (const auto& c : items)
            add(c.when);
    };
    auto addTimeline = [&](const Timeline& t) {
        addPickups(t.pickups);
        addAll(t.endFlags);
        addAll(t.endWhen);
        for (const auto& step : t.steps) {
            addAll(step.setFlags);
            addConsume(step.consume);
            addAll(step.lent.flags);
            numbered(step.lent.prefix, step.lent.count);
            numbered(step.sockets.prefix, step.sockets.count);
        }
    };
    std::visit(
        [&](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (requires { k.kit; }) {
                add(k.kit.doneFlag);
                addAll(k.kit.doneAlso);
                addAll(k.kit.doneWhenAll);
                addAll(k.kit.gate.flags);
                addAll(k.kit.gate.armWhen);
                addConsume(k.kit.solve.consume);
                addTimeline(k.kit.timeline);
            }
            if constexpr (std::is_same_v<K, PickupClip>) {
                addPickups(k.pickups);
            } else if constexpr (std::is_same_v<K, StagedClip>) {
                addTimeline(k.timeline);
                for (const auto& p : k.pictures)
                    add(p.flag);
                for (const auto& stage : k.stages) {
                    addAll(stage.when);
                    addAll(stage.playOnWhen);
                    addAll(stage.sets);
                    addAll(stage.pressSets);
                    addPickups(stage.pickups);
                    addConsume(stage.consume);
                }
            } else if constexpr (std::is_same_v<K, DrawerClip>) {
                addConsume(k.consume);
            } else if constexpr (std::is_same_v<K, ClueClip>) {
                add(k.flag);
                addAll(k.playsWhen);
                addTimeline(k.timeline);
                add(k.shownWhen);
            } else if constexpr (std::is_same_v<K, TakenHider>) {
                addAll(k.hideWhen);
                addAll(k.showWhen);
            } else if constexpr (std::is_same_v<K, TaskClip>) {
                add("task" + std::to_string(k.task));
            } else if constexpr (std::is_same_v<K, SocketSet>) {
                numbered(k.prefix, static_cast<int>(k.sockets.size()));
                add(k.usedList);
            } else if constexpr (std::is_same_v<K, JigsawFrame>) {
                for (const auto& p : k.pieces)
                    add(p.flag);
            }
        },
        instance);
    return flags;
}

void registerClasses(platform::ClassSpace& space, const Instances& rows) {
    std::map<std::string, Rows> byClass;
    for (const Instance& row : rows) {
        const std::string& name = placeOf(row).className;
        if (!name.empty()) {
            byClass[name].push_back(&row);
        }
    }
    for (auto& [name, list] : byClass) {
        space.add(name, [rowsOfClass = list] { return std::make_shared<KitClip>(rowsOfClass); });
    }
}

void bindView(GameMc& game, const std::string& view) {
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

bool drop(GameMc& game, int item, int slot) {
    return detail::dropOnKit(game, item, slot);
}

void check(GameMc& game, const std::string& path) {
    const std::string view = game.currentLabel();
    for (const Instance& row : game.level().kit) {
        const Place& at = placeOf(row);
        auto receiver = at.view == view && at.path == path ? game.child<Clip>(path) : nullptr;
        if (!receiver) {
            continue;
        }
        if (const auto* s = std::get_if<SocketSet>(&row)) {
            detail::socketFilled(game, *receiver, *s);
        } else if (const auto* j = std::get_if<JigsawFrame>(&row)) {
            detail::jigsawPlaced(game, *receiver, *j);
        }
    }
}

void solve(GameMc& game, const Instance& instance) {
    const Common* kit = std::visit([](const auto& k) { return commonOf(k); }, instance);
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

std::string stopLabel(const GameMc& game, const Instance& instance) {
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

} // namespace engine::kit
