#pragma once

#include <string>
#include <string_view>

namespace kuvaro {

// The folder that holds path, as open() and opendir() take it: "." for a
// name with no folder in it.
inline std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The name of path within its folder.
inline std::string_view BaseNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace kuvaro
