#pragma once

namespace kavrel {

struct DateTime {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;
};

// The clock is injected so documents can be compared byte for byte in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// Local time of the machine.
class SystemClock : public Clock {
public:
    DateTime now() const override;
};

}  // namespace kavrel
