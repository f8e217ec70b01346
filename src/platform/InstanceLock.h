#pragma once
// One game per data folder: a run holds an advisory lock on a file of the folder for as
// long as it lives, and a second run on the same folder finds it held before it touches
// anything else there. The lock goes with the process, however it ends.
#include <filesystem>
#include <string>

namespace zorbel {

class InstanceLock {
public:
    enum class State {
        Held,           // this run is the folder's only one
        HeldElsewhere,  // another run (or program) holds it
        Unavailable,    // no lock can be taken here (a read-only folder without the file)
    };

    explicit InstanceLock(std::filesystem::path file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Why the lock is unavailable.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace zorbel
