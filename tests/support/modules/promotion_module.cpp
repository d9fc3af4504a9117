// A downloaded promotion-module fixture: a panel root with the members the shell wires and the
// promoted game's icon class.
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/services/module.h"

namespace {

std::shared_ptr<platform::Clip> button(const char* name, double x) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    clip->setSize({120, 50});
    clip->setX(x);
    return clip;
}

// Stands in for a real module at the two points a shell uses: registerClasses offers the icon
// class by name, and createRoot builds a new panel tree on each call.
class PromotionDefinition : public platform::ModuleDefinition {
public:
    void registerClasses(platform::ClassSpace& space) override {
        // The lambda runs per request for the class, so each icon is a separate clip.
        // PROMOTION_FIXTURE_TAG has to be a string literal, because it is joined to the name at
        // compile time.
        space.add("newgame1", [] {
            auto icon = std::make_shared<platform::Clip>();
            icon->setName("promotion icon " PROMOTION_FIXTURE_TAG);
            return icon;
        });
    }
    std::shared_ptr<platform::DisplayObject> createRoot() override {
        auto root = std::make_shared<platform::Clip>();
        root->setName("promotion panel " PROMOTION_FIXTURE_TAG);
        root->setSize({800, 480});
        // Only the first entry spells out std::pair; it fixes the element type as const char* and
        // double, which the braced entries after it take on.
        for (auto [name, x] :
             {std::pair{"txt", 0.0}, {"remind_mc", 100.0}, {"close_mc", 250.0}, {"dont_mc", 400.0}}) {
            root->addChild(button(name, x));
        }
        // The inner newReleaseButton is a child of this three-frame clip, not of the root, so it
        // sits two levels below the panel.
        auto animation = button("newReleaseButton_mc", 550);
        animation->setTotalFrames(3);
        animation->addChild(button("newReleaseButton", 0));
        root->addChild(animation);
        return root;
    }
};

} // namespace

GAME_MODULE_ENTRY_POINT(PromotionDefinition)
