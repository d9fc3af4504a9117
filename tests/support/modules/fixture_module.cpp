// A downloaded-module fixture. It tells the test executable (which exports these hooks) when its
// library is opened and when its root is made, so tests can prove that refused bytes never ran. The
// hooks are weak: in an executable without them (the game itself) the module opens all the same.
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/services/module.h"

extern "C" [[gnu::weak]] void services_test_module_opened(const char* name);
extern "C" [[gnu::weak]] void services_test_module_root_made(const char* name);

namespace {

struct OpenedMark {
    OpenedMark() {
        if (services_test_module_opened != nullptr) {
            services_test_module_opened(FIXTURE_MODULE_NAME);
        }
    }
};
const OpenedMark openedMark;

class FixtureDefinition : public platform::ModuleDefinition {
public:
    void registerClasses(platform::ClassSpace& space) override { space.add<platform::Clip>("FixtureMark"); }
    std::shared_ptr<platform::DisplayObject> createRoot() override {
        if (services_test_module_root_made != nullptr) {
            services_test_module_root_made(FIXTURE_MODULE_NAME);
        }
        auto root = std::make_shared<platform::Clip>();
        root->setName(FIXTURE_MODULE_NAME);
        return root;
    }
};

} // namespace

GAME_MODULE_ENTRY_POINT(FixtureDefinition)
