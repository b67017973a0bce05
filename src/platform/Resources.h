#pragma once
// Pictures and cursors built into the program, found by their names; picture
// files read through the safe reader.
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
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

// Far above any screen, far below what a lying header could ask for.
constexpr int kMaxPictureSide = 8192;

// The room's wallpaper area: a picture is decoded no larger than it needs to cover it.
inline constexpr QSize kShownWallpaperSize{225, 163};

// Loads a picture file chosen by its extension: BMP and JPEG through our own
// readers, ICO through Qt. A large picture comes at a reduced size that still
// covers `cover` (JPEG by libjpeg's DCT scaling to 1/2, 1/4 or 1/8, BMP by
// every n-th row and column; a multi-scan JPEG too large for libjpeg's
// coefficient memory at 1/8 from its DC coefficients); one under twice
// `cover` in either direction comes whole, pixel for pixel.
// On failure returns a null image and sets `error`; `cannotOpen` tells a file
// that cannot be read from one that is no valid picture.
QImage LoadPictureFile(const std::string& path, std::string* error = nullptr, bool* cannotOpen = nullptr,
                       QSize cover = kShownWallpaperSize);
// The same for a picture already in memory; `kind` is the lower-case extension.
// An empty `cover` asks for the whole picture.
QImage DecodePicture(const QByteArray& bytes, const std::string& kind, std::string* error = nullptr,
                     QSize cover = {});
QImage DecodeJpeg(const unsigned char* data, std::size_t size, std::string* error = nullptr, QSize cover = {});
// A Windows bitmap: 1, 4, 8, 16, 24 or 32 bits, uncompressed, bit fields or RLE.
// Every pixel of the result comes from the file or, where an RLE stream skips
// some, from colour 0; a bitmap that holds fewer bytes than it promises is an error.
QImage DecodeBmp(const unsigned char* data, std::size_t size, std::string* error = nullptr, QSize cover = {});

}  // namespace vz
