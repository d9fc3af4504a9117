// A downloaded-module fixture. It tells the test executable (which exports these hooks) when its
// library is opened and when its root is made, so tests can prove that refused bytes never ran.
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/services/module.h"

extern "C" void services_test_module_opened(const char* name);
extern "C" void services_test_module_root_made(const char* name);

namespace {

struct OpenedMark {
    OpenedMark() { services_test_module_opened(FIXTURE_MODULE_NAME); }
};
const OpenedMark openedMark;

class FixtureDefinition : public platform::ModuleDefinition {
public:
    void registerClasses(platform::ClassSpace& space) override { space.add<platform::Clip>("FixtureMark"); }
    std::shared_ptr<platform::DisplayObject> createRoot() override {
        services_test_module_root_made(FIXTURE_MODULE_NAME);
        auto root = std::make_shared<platform::Clip>();
        root->setName(FIXTURE_MODULE_NAME);
        return root;
    }
};

} // namespace

GAME_MODULE_ENTRY_POINT(FixtureDefinition)
