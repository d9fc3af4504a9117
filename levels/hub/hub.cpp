/*
 * Each call starts from the engine's defaults, overwrites the fields the hub levels share and
 * returns the result by value. A level must set its own values after the call, since taking the
 * bundle again would put these back.
 */
#include "levels/hub/hub.h"

namespace hub {

engine::Settings settings(int levelId) {
    engine::Settings s;
    s.levelId = levelId;
    s.saveMarker = engine::SaveMarker::Saved;
    s.playAgainTarget = "start1";
    s.finalOnResume = true;
    s.visitedHotspotRecord = true;
    s.landing = engine::Landing::Slot;
    s.hiddenSlotFollow = true;
    s.pickupCount = engine::PickupCount::End;
    s.taskCount = 3;
    s.taskButtonHidesHints = true;
    s.musicVolume = 0.6;
    return s;
}

engine::HintSettings hintSettings() {
    engine::HintSettings h;
    h.showOnce = false;
    h.chargeReset = false;
    h.cluePages = engine::CluePageChoice::Field;
    h.clueClose = engine::ClueClose::BtnClose;
    h.hintcloseSound = "ClickSnd1";
    h.goToTarget = engine::GoToTarget::BackFrame;
    h.goToSetsBackFrame = true;
    return h;
}

} // namespace hub
