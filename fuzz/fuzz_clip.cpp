// The game's clip decoder takes any bytes as an AVI: a damaged clip must be
// refused, never a crash, and no frame may pass the size limit. Run with
// -rss_limit_mb and -malloc_limit_mb: a clip must never hold more memory than
// its budget. DecodeClip applies FFmpeg's caps here as in the decoder child;
// the child's kernel limits cannot (a sanitizer's shadow memory alone is
// beyond any data limit, and processor time adds up over every clip here),
// so fuzz/run.sh gives each clip a timeout instead.
#include "platform/ClipDecoder.h"

#include <cstdint>

extern "C" {
#include <libavutil/log.h>
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    av_log_set_level(AV_LOG_QUIET);  // damaged input is the point here, not news
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto clip = vz::DecodeClip(bytes, 1, 30);
    if (!clip) return 0;
    if (clip->Frames.empty() || clip->Frames.size() > 30) __builtin_trap();
    for (const QImage& frame : clip->Frames)
        if (frame.isNull() || std::int64_t(frame.width()) * frame.height() > vz::kMaxClipFramePixels) __builtin_trap();
    return 0;
}
