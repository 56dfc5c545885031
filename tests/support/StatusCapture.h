#pragma once
// Collects the status-line texts that the bus and the register map report,
// for as long as it lives; the previous sink comes back afterwards.
#include <string>
#include <vector>

#include "bus/BusStatus.h"

namespace qvn::test {

class StatusCapture {
public:
    StatusCapture() {
        previous_ = qvn::bus::SetStatusSink([this](const std::string& t, bool) { texts.push_back(t); });
    }
    ~StatusCapture() { qvn::bus::SetStatusSink(previous_); }
    StatusCapture(const StatusCapture&) = delete;
    StatusCapture& operator=(const StatusCapture&) = delete;

    std::vector<std::string> texts;

private:
    qvn::bus::StatusSink previous_;
};

}  // namespace qvn::test
