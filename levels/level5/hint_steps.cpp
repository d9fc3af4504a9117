// Level 5's step hint lists of the close-ups and inner views and its item hint paths.
#include "engine/hints/hint_table.h"
#include "levels/level5/level5.h"

namespace level5 {

using namespace engine;

std::vector<ViewHints> closeupHints() {
    return {};
}

std::vector<ItemPath> itemPaths() {
    return {};
}

} // namespace level5
