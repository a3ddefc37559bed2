#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace kuvaro {

// A picture that cannot be used for a texture: missing, unreadable, not a BMP
// or of an absurd size. Carries the file's full path and the reason.
class PictureError : public std::runtime_error {
public:
    PictureError(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason),
          path_(std::move(path)),
          reason_(std::move(reason)) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// Both need the window's context current. SetupScene builds the light, the
// texture filters and display lists 1..8 from the pictures in `directory`
// (with its trailing "/"); it throws PictureError.
void SetupScene(const std::string& directory);
void LoadTexture(const std::string& fileName);
// glDeleteLists(1, 8).
void DeleteSceneLists();

}  // namespace kuvaro
