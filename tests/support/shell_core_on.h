// The shell's core for tests of its state and areas, standing on one of the main screen's pages, and
// its start-up read.
#pragma once

#include "base/shell_core.h"
#include "base/shell_frames.h"

namespace shell::run {

template <int Frame> class ShellCoreOn : public ShellCore {
public:
    using ShellCore::ShellCore;

protected:
    int shellFrame() const override { return Frame; }
};

// One start up to the end of the start-up read: the main save file named, the initial values applied
// and the save files read, as the pages "logo" and "declaration" do.
inline void startUp(ShellCore& core, const DeclarationInputs& inputs = {.appVersion = "1.0"}) {
    core.old_f = kMainSaveFile;
    core.applyInitialValues(inputs);
    core.readSavedState();
}

} // namespace shell::run
