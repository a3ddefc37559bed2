#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace kuvaro {

// The unprivileged user that the permission cases run as: tests run as root,
// and root passes every permission check.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};
std::optional<OtherUser> Nobody();

// Runs the save helper program (results_save_helper) as the user "nobody",
// saving the test table into dir; fileSizeLimit, when not 0, caps the size of
// any file it writes. Gives what the helper printed (the error text or
// "saved"), or nothing when it could not be run.
std::optional<std::string> SaveAsNobody(const std::string& dir, unsigned long fileSizeLimit = 0);

}  // namespace kuvaro
