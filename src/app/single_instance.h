#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace kavrel {

// Keeps a second copy of the program from working on the same program folder
// while one runs. The running copy holds a lock file in the folder; a lock
// left by a copy that crashed is taken over, because its process is gone.
class SingleInstance {
public:
    static constexpr const char* kLockName = "kavrel.lock";

    explicit SingleInstance(const QString& programFolder);

    bool anotherIsRunning() const { return anotherIsRunning_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool anotherIsRunning_ = false;
};

}  // namespace kavrel
