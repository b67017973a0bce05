// Picture loading takes any bytes: the first byte picks JPEG (through libjpeg)
// or BMP (through Qt); an invalid picture must be an error, never a crash.
#include "platform/Resources.h"

#include <QImage>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    if (data[0] & 1) {
        std::string error;
        const QImage image = vz::DecodeJpeg(data + 1, size - 1, &error);
        if (image.isNull() == error.empty()) __builtin_trap();  // exactly one of picture or error
    } else {
        QImage image;
        image.loadFromData(data + 1, int(size - 1), "BMP");
    }
    return 0;
}
