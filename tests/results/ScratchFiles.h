#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

#include "OtherUser.h"

namespace kuvaro {

// Lays down a file holding bytes.
inline void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

// Gives the entry (a link itself, not what it leads to) to the user nobody.
inline void OwnByNobody(const std::string& path) {
    const auto nobody = Nobody();
    ASSERT_TRUE(nobody);
    ASSERT_EQ(::lchown(path.c_str(), nobody->uid, nobody->gid), 0);
}

// Unchanged for ten minutes, twice the age that makes a leftover stale. A
// link's own times are changed, not its target's.
inline void MakeOld(const std::string& path) {
    const timespec tenMinutesAgo{::time(nullptr) - 600, 0};
    const timespec times[2] = {tenMinutesAgo, tenMinutesAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

}  // namespace kuvaro
