/*
 * Arms a button when its view is bound and runs its configured effects, in a fixed order, at each
 * press. The arming flags are read once at binding, while `pressUnless` and `goToWhen` are read at
 * the press, so they follow changes made since.
 */
#include "engine/kit/kinds/press_button.h"

#include "engine/hints/hints.h"
#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const PressButton& k) {
    refs.child(k.button);
    refs.child(k.plays);
    refs.flags(k.armWhen);
    refs.flags(k.armUnless);
    refs.flags(k.pressUnless);
    refs.flags(k.sets);
    refs.flags(k.goToWhen);
}

namespace detail {

using platform::Clip;

namespace {

void press(KitFace& game, Clip& clip, platform::DisplayObject& button, const PressButton& k) {
    if (anySet(game, k.pressUnless)) {
        return;
    }
    // A button that is not a clip has no frames to show, so the face is skipped.
    if (auto* face = dynamic_cast<Clip*>(&button); face != nullptr && k.pressedFace > 0) {
        face->gotoAndStop(k.pressedFace);
    }
    // Stored before `goToWhen` is tested below, so a flag set by this very press can already open
    // the way.
    for (const auto& flag : k.sets) {
        setFlag(game, flag);
    }
    if (k.hidesOverlays) {
        game.GlowVisFalseFun();
    }
    if (k.inputOff) {
        game.enablefalse();
    }
    if (auto played = k.plays.empty() ? nullptr : clip.child<Clip>(k.plays)) {
        played->gotoAndPlay(2);
    }
    if (k.once) {
        // Names the same press and handler as the arming in bindKind, so that this handler is the
        // one removed.
        disarm(button, k.press, k.handler);
    }
    if (k.message > 0) {
        game.MTxtFun(k.message, k.messageTime);
    }
    // The clue page also stands in when no destination is given, not only when its flags are
    // missing.
    if (!k.goTo.empty() && allSet(game, k.goToWhen)) {
        game.navigate(k.goTo);
    } else if (k.cluePageElse > 0) {
        game.hints().showCluePage(k.cluePageElse);
    }
}

} // namespace

void bindKind(const Env& env, const PressButton& k) {
    auto button = k.button.empty() ? env.clip.shared_from_this() : env.clip.child(k.button);
    if (!button || !allSet(env.game, k.armWhen) || anySet(env.game, k.armUnless)) {
        return;
    }
    // The button is still armed in this state, but its presses do nothing; it only shows its
    // pressed face.
    if (k.pressedFace > 0 && anySet(env.game, k.pressUnless)) {
        setFace(std::dynamic_pointer_cast<Clip>(button), k.pressedFace);
    }
    KitFace* game = &env.game;
    Clip* clip = &env.clip;
    platform::DisplayObject* b = button.get();
    arm(*button, k.press, k.handler, [game, clip, b, &k] { press(*game, *clip, *b, k); });
}

} // namespace detail
} // namespace engine::kit
