#pragma once

#include "common/clock.h"

namespace kavrel::test {

// Always the same moment, so documents compare byte for byte.
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime t = {2024, 3, 7, 9, 5, 3}) : t_(t) {}
    DateTime now() const override { return t_; }
    void set(DateTime t) { t_ = t; }

private:
    DateTime t_;
};

}  // namespace kavrel::test
