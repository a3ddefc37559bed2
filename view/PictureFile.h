#pragma once

#include <QByteArray>
#include <string>

namespace kuvaro {

// Reads a picture file whole, before any decoding, so that the decoder sees
// exactly the bytes that were checked. Throws PictureError with fullPath:
// "file not found" when there is no such file, "not a regular file" for a
// directory, a pipe or a device (a pipe could block the start for ever), and
// "not a readable BMP picture" when it cannot be read or is larger than any
// usable picture.
QByteArray ReadPictureFile(const std::string& fileName, const std::string& fullPath);

// Throws the PictureError of the picture at fullPath, with the reason (a text
// marked QT_TRANSLATE_NOOP("Picture", ...)) in the player's language.
[[noreturn]] void RefusePicture(const std::string& fullPath, const char* reason);

// The number of bytes a BMP file must hold for the pixels its headers promise,
// or 0 when the headers do not tell (compressed pixels of unknown length,
// sizes beyond any usable picture, or no BMP at all: the decoder refuses those).
qint64 PromisedBmpLength(const QByteArray& bytes);

// The path made absolute against the working folder and cleaned of "." and
// ".." steps, still as bytes (a folder's name need not be valid text); for
// messages that name a picture.
std::string AbsoluteCleanPath(const std::string& path);

}  // namespace kuvaro
