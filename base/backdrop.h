// A backdrop for a panel or popup shown over a page: bands around the panel that cover the rest of
// the stage and take every press there, so nothing beneath answers while the panel shows. The bands
// dim what they cover, so the player sees that the page behind is out of reach. They are children
// of the panel, so they show and hide with it, whoever shows or hides it.
#pragma once

#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"

#include <string>
#include <string_view>

namespace shell {

inline constexpr std::string_view kBackdropName = "backdrop";
// The bands are this colour at this opacity: the page stays recognisable behind them.
inline constexpr platform::Colour kBackdropColour = 0x000000;
inline constexpr double kBackdropDim = 0.5;

// Gives the panel its backdrop once (a second call does nothing). The panel's place on the stage
// must be set: the bands are laid out around where it is now.
void addBackdrop(platform::DisplayObject& panel);

// A clip that gets its backdrop when it is first shown: the base of a panel class with behaviour.
class BackdropPanel : public platform::Clip {
protected:
    void show() override;
};

// Makes className of the art a BackdropPanel, for a panel whose art has no behaviour of its own.
void coverWithBackdrop(platform::ClassSpace& classes, std::string className);

} // namespace shell
