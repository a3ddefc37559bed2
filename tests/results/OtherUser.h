#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kuvaro {

// The unprivileged user that the permission cases run as: tests run as root,
// and root passes every permission check.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};
std::optional<OtherUser> Nobody();

// How the save helper program (results_save_helper) is run.
struct HelperRun {
    unsigned long fileSizeLimit = 0;  // not 0: no file it writes may grow beyond this
    std::string rowName = "New";      // it saves NewTable(rowName)
    long rounds = 1;                  // that many saves, one after another
    std::vector<std::string> tracer;  // a program it runs under (strace and its options), or none
};

// How the helper ended: its wait status and what it printed.
struct HelperEnd {
    int status = 0;
    std::string output;

    bool finished() const;  // exit status 0: the output is its report
    bool killed() const;    // by SIGKILL, its own or its tracer's
};

// Runs the save helper as the user "nobody", saving into dir, and waits for its
// end. Nothing when it could not be started.
std::optional<HelperEnd> RunSaveHelperAsNobody(const std::string& dir, const HelperRun& run = {});

// Saves the test table into dir as "nobody"; fileSizeLimit, when not 0, caps
// the size of any file it writes. Gives what the helper printed (the error
// text or "saved"), or nothing when it could not be run.
std::optional<std::string> SaveAsNobody(const std::string& dir, unsigned long fileSizeLimit = 0);

}  // namespace kuvaro
