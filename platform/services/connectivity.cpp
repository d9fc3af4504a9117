/*
 * Reports network presence to one status listener, either by repeated HTTP requests or from a
 * behaviour flag. Both monitors funnel their answers through report(), which drops repeats. The
 * probing monitor runs a loop: probe() sends a request, answered() arms the timer for the next
 * one.
 */
#include "platform/services/connectivity.h"

namespace platform {

void ConnectivityMonitor::report(bool available) {
    const bool changed = !reported_ || available != available_;
    available_ = available;
    reported_ = true;
    if (changed && status) {
        // Calls a copy, so the listener may replace or clear status while it is running.
        auto listener = status;
        listener(available);
    }
}

ProbeMonitor::ProbeMonitor(Scheduler& scheduler, Http& http, std::string address, Millis interval)
    : scheduler_(scheduler), http_(http), address_(std::move(address)), interval_(interval) {}

ProbeMonitor::~ProbeMonitor() {
    stop();
}

void ProbeMonitor::start() {
    if (running_) {
        return;
    }
    running_ = true;
    // Makes the first answer of this run count as a change, even if it equals the last one.
    reported_ = false;
    probe();
}

void ProbeMonitor::stop() {
    running_ = false;
    http_.cancel(request_);
    scheduler_.cancel(next_);
    request_ = 0;
    next_ = 0;
}

void ProbeMonitor::probe() {
    next_ = 0;
    request_ = http_.getText(address_, kListDownload,
                             {nullptr, [this](std::string) { answered(true); },
                              [this](const HttpError& error) { answered(error.status != 0); }});
}

void ProbeMonitor::answered(bool available) {
    request_ = 0;
    // The next probe is armed before reporting, so a listener that calls stop() also cancels it.
    next_ = scheduler_.after(
        interval_, [this] { probe(); }, this);
    report(available);
}

LocalConnectivityMonitor::LocalConnectivityMonitor(Scheduler& scheduler, StandInBehaviours& behaviours)
    : scheduler_(scheduler), behaviours_(behaviours) {
    listener_ = behaviours_.listen([this](const std::string& name) {
        if (running_ && name == "connectivity.available") {
            answerSoon();
        }
    });
}

LocalConnectivityMonitor::~LocalConnectivityMonitor() {
    behaviours_.unlisten(listener_);
    scheduler_.cancelOwnedBy(this);
}

void LocalConnectivityMonitor::start() {
    if (running_) {
        return;
    }
    running_ = true;
    reported_ = false;
    answerSoon();
}

void LocalConnectivityMonitor::stop() {
    running_ = false;
    scheduler_.cancelOwnedBy(this);
}

void LocalConnectivityMonitor::answerSoon() {
    // The flag is read when the timer fires, not when the change was announced.
    scheduler_.after(
        behaviours_.integer("connectivity.answerMs"),
        [this] { report(behaviours_.flag("connectivity.available")); }, this);
}

} // namespace platform
