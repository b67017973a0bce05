#pragma once
// Pictures and cursors built into the program, found by their names.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <string>

namespace vz {

// The built-in bitmap of that name; a null image when there is none.
QImage BitmapResource(const std::string& name);
// The built-in cursor picture and its hot spot; false when there is none.
bool CursorResource(const std::string& name, QImage& image, QPoint& hotSpot);

// Resolves a name within `dir`: a name that exists as it stands is taken as it
// is; otherwise a relative name is matched without regard to letter case, with
// '\' taken as a path separator. Returns the existing path, or the name as
// given (joined to dir) when nothing matches.
std::string ResolveCaseInsensitive(const std::string& dir, const std::string& name);
bool FileExistsCaseInsensitive(const std::string& dir, const std::string& name);

// How reading a file the user or another program chose ended.
enum class FileRead {
    Ok,
    CannotOpen,  // missing or not readable: the caller reports the error's text
    Refused,     // not a regular file, or larger than the cap for its kind
};
// Reads a whole regular file of at most `cap` bytes. A FIFO, a device or a
// folder is refused without being opened, so nothing blocks or reads forever.
FileRead ReadRegularFile(const std::string& path, std::int64_t cap, QByteArray& bytes, std::string* error = nullptr);

// Far above any screen, far below what a lying header could ask for.
constexpr int kMaxPictureSide = 8192;
constexpr std::int64_t kMaxPictureFileBytes = 64 << 20;

// Loads a picture file chosen by its extension: BMP and JPEG through our own
// readers, ICO through Qt. On failure returns a null image and sets `error`;
// `cannotOpen` tells a file that cannot be read from one that is no valid picture.
QImage LoadPictureFile(const std::string& path, std::string* error = nullptr, bool* cannotOpen = nullptr);
// The same for a picture already in memory; `kind` is the lower-case extension.
QImage DecodePicture(const QByteArray& bytes, const std::string& kind, std::string* error = nullptr);
QImage DecodeJpeg(const unsigned char* data, std::size_t size, std::string* error = nullptr);
// A Windows bitmap: 1, 4, 8, 16, 24 or 32 bits, uncompressed, bit fields or RLE.
// Every pixel of the result comes from the file or, where an RLE stream skips
// some, from colour 0; a bitmap that holds fewer bytes than it promises is an error.
QImage DecodeBmp(const unsigned char* data, std::size_t size, std::string* error = nullptr);

}  // namespace vz
