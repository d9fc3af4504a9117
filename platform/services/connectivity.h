// Whether the network is there: a monitor probes a public web page and reports available or not. The
// first answer after start is always reported, later ones only when they change.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/services/http.h"
#include "platform/services/stand_ins.h"

#include <functional>
#include <string>

namespace platform {

class ConnectivityMonitor {
public:
    virtual ~ConnectivityMonitor() = default;
    virtual void start() = 0;
    virtual void stop() = 0; // nothing is reported after stop
    virtual bool running() const = 0;
    virtual bool available() const = 0; // the last answer; false before the first

    std::function<void(bool available)> status;

protected:
    void report(bool available);

    bool available_ = false;
    bool reported_ = false;
};

// Any HTTP answer from the probe address, even an error status, means the network is there.
class ProbeMonitor final : public ConnectivityMonitor {
public:
    ProbeMonitor(Scheduler& scheduler, Http& http, std::string address, Millis interval = 5000);
    ~ProbeMonitor() override;

    void start() override;
    void stop() override;
    bool running() const override { return running_; }
    bool available() const override { return available_; }

private:
    void probe();
    void answered(bool available);

    Scheduler& scheduler_;
    Http& http_;
    std::string address_;
    Millis interval_;
    bool running_ = false;
    HttpRequestId request_ = 0;
    TimerId next_ = 0;
};

// Answers the behaviour "connectivity.available", after "connectivity.answerMs", and its changes.
class LocalConnectivityMonitor final : public ConnectivityMonitor {
public:
    LocalConnectivityMonitor(Scheduler& scheduler, StandInBehaviours& behaviours);
    ~LocalConnectivityMonitor() override;

    void start() override;
    void stop() override;
    bool running() const override { return running_; }
    bool available() const override { return available_; }

private:
    void answerSoon();

    Scheduler& scheduler_;
    StandInBehaviours& behaviours_;
    int listener_ = 0;
    bool running_ = false;
};

} // namespace platform
