// The shell's core for tests of its state and areas, standing on one of the main screen's pages.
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

} // namespace shell::run
