#pragma once

#include <string>

namespace kuvaro {

// A disk of a few kilobytes (tmpfs) mounted over dir, in a mount namespace of
// this process's own: no other process sees it, and it goes with the process.
// Needs the right to mount; mounted() tells whether it could be had.
class SmallDisk {
public:
    explicit SmallDisk(std::string dir);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Takes all the room left with one file of that name.
    void FillUp(const std::string& fillerName);

private:
    std::string dir_;
    bool mounted_ = false;
};

}  // namespace kuvaro
