#pragma once

#include <string>
#include <utility>

namespace kavrel {

// Outcome of an operation that may fail; the message is the Turkish text the user sees.
class Status {
public:
    static Status ok() { return Status(); }
    static Status fail(std::string message) { return Status(std::move(message)); }

    bool isOk() const { return !failed_; }
    explicit operator bool() const { return !failed_; }
    const std::string& message() const { return message_; }

private:
    Status() = default;
    explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

    bool failed_ = false;
    std::string message_;
};

// Turkish description of a system error number, for messages such as
// "... yazılamadı: <path> (<reason>)".
std::string systemErrorText(int errnum);

}  // namespace kavrel
