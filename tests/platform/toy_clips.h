// Scripted toy clips for the display-runtime tests: each logs its frame actions and its removal.
#pragma once

#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace toy {

using Log = std::vector<std::string>;

// A clip that writes "<name><frame>" for each frame action it runs and "-<name>" when removed.
class Logged : public platform::Clip {
public:
    Logged(Log& log, std::string tag, int frames) : log_(log), tag_(std::move(tag)) {
        setTotalFrames(frames);
        setName(tag_);
        for (int f = 1; f <= frames; ++f) {
            frameAction(f, [this, f] {
                log_.push_back(tag_ + std::to_string(f));
                if (auto extra = extras_.find(f); extra != extras_.end()) {
                    extra->second();
                }
            });
        }
    }
    // Runs after the logged line of frame f.
    void also(int f, std::function<void()> fn) { extras_[f] = std::move(fn); }

protected:
    void removed() override {
        log_.push_back("-" + tag_);
        Clip::removed();
    }

private:
    Log& log_;
    std::string tag_;
    std::map<int, std::function<void()>> extras_;
};

inline std::shared_ptr<Logged> logged(Log& log, std::string tag, int frames = 1) {
    return std::make_shared<Logged>(log, std::move(tag), frames);
}

// Places a new Logged clip (made afresh at each entry) over frames from..to of parent.
inline void placeLogged(platform::Clip& parent, Log& log, const std::string& tag, int from, int to,
                        int frames = 1) {
    parent.place({tag, from, to, [&log, tag, frames] { return logged(log, tag, frames); }});
}

inline std::shared_ptr<platform::DisplayObject> box(std::string name, double x, double y, double w,
                                                    double h) {
    auto b = std::make_shared<platform::DisplayObject>();
    b->setName(std::move(name));
    b->setPosition(x, y);
    b->setSize({w, h});
    return b;
}

} // namespace toy
