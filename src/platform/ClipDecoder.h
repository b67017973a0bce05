#pragma once
// AVI clips through FFmpeg, with the memory they may take bounded: a clip is
// read whole into memory from a regular file of limited size, every frame is
// checked against a size limit before the codec allocates it, and the decoded
// frames together stay under a budget. A clip beyond any of these is refused
// like one that cannot be played.
#include "platform/Platform.h"

#include <QByteArray>
#include <optional>

namespace vz {

constexpr std::int64_t kMaxClipFileBytes = 32 << 20;
constexpr std::int64_t kMaxClipFramePixels = 2048 * 2048;
constexpr std::int64_t kMaxClipFramesBytes = 64 << 20;

// Frames first..last (1-based, inclusive; last <= 0 for all) of an AVI clip held in memory.
std::optional<DecodedClip> DecodeClip(const QByteArray& bytes, int first, int last);

}  // namespace vz
