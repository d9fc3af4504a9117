// The main screen's frame numbers, one page each.
#pragma once

namespace shell {

// Frame numbers are part of the contract: other code compares the current frame with them.
enum ShellFrame : int {
    kLogoFrame = 1,
    kDeclaration = 2,
    kPurchase = 3,
    kGanalytics = 4,
    kAdmob = 5,
    kPromote = 6,
    kCoremob = 7,
    kNative = 8,
    kHelpPage = 9,
    kGameSelection = 10,
    kGamePage = 11,
    kLangPage = 12,
    kUnusedPage = 13,
};
inline constexpr int kMainScreenFrames = 13;

} // namespace shell
