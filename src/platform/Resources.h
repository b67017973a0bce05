#pragma once
// Pictures and cursors built into the program, found by their names.
#include <QImage>
#include <QPoint>
#include <string>

namespace vz {

// The built-in bitmap of that name; a null image when there is none.
QImage BitmapResource(const std::string& name);
// The built-in cursor picture and its hot spot; false when there is none.
bool CursorResource(const std::string& name, QImage& image, QPoint& hotSpot);

// Resolves a relative name within `dir` without regard to letter case, with
// '\' taken as a path separator. Returns the existing path, or the name as
// given (joined to dir) when nothing matches.
std::string ResolveCaseInsensitive(const std::string& dir, const std::string& name);
bool FileExistsCaseInsensitive(const std::string& dir, const std::string& name);

// Loads a picture file chosen by its extension: BMP and ICO through Qt, JPEG
// through libjpeg. On failure returns a null image and sets `error`.
QImage LoadPictureFile(const std::string& path, std::string* error = nullptr);
QImage DecodeJpeg(const unsigned char* data, std::size_t size, std::string* error = nullptr);

}  // namespace vz
