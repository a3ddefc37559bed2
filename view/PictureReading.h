#pragma once

#include <string>
#include <vector>

namespace kuvaro {

// Texture pictures larger than this on a side are refused before decoding:
// the game's pictures are small, and a damaged header must not make the
// reader allocate gigabytes.
constexpr int LargestPictureSide = 4096;

// A picture as OpenGL takes it: three bytes a pixel (red, green, blue), rows
// packed without filler, the picture's bottom row first.
struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Reads a BMP file; throws PictureError (with the file's full path) when the
// file is missing, is no regular file, is not a readable BMP picture (one cut
// short included) or has an unusable size.
PicturePixels ReadPicture(const std::string& fileName);

}  // namespace kuvaro
