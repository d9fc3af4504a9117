// Keypads: digits typed into a display, checked at the enter key.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct KeypadLock {
    Common kit;
    std::string code;
    int displayLimit = 3;
    bool compareDisplay = true; // false: the entered text
    bool emptyOnWrong = false;
    bool showCodeWhenSolved = false;
    std::string keyPrefix = "Le"; // Le1..Le9 type 1..9, Le10 types 0
    std::string resetKey = "reset1";
    std::string enterKey = "ok";
    std::string displayField = "password_txt";
    // false: no entry test (its view cannot be reached once solved): input on and the keys armed.
    bool entryTest = true;
    std::optional<Press> enterPress; // the enter and reset keys' press; unset: the digit keys' press
};

namespace detail {
void bindKind(const Env& env, const KeypadLock& k);
} // namespace detail

} // namespace engine::kit
