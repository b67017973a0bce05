// Picture loading takes any bytes: the first byte picks JPEG (bit 0), ICO
// (bit 1) or BMP, and the whole picture or the room's wallpaper size (bit 2);
// an invalid picture must be an error, never a crash, and no picture may be
// larger than the readers' limit. Run with -rss_limit_mb: a lying header must
// never cost memory the picture's size does not justify.
#include "platform/Resources.h"

#include <QImage>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char* kind = (data[0] & 1) ? "jpg" : (data[0] & 2) ? "ico" : "bmp";
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    std::string error;
    const QSize cover = (data[0] & 4) ? vz::kShownWallpaperSize : QSize();
    const QImage image = vz::DecodePicture(bytes, kind, &error, cover);
    if (image.isNull() == error.empty()) __builtin_trap();  // exactly one of picture or error
    if (image.width() > vz::kMaxPictureSide || image.height() > vz::kMaxPictureSide) __builtin_trap();
    return 0;
}
