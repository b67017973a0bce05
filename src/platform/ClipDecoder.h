#pragma once
// AVI clips through FFmpeg, with the memory they may take bounded: a clip is
// read whole into memory from a regular file of limited size, FFmpeg is asked
// to read no more of it than a clip needs and may allocate no single block
// larger than the clip itself, every frame is checked against a size limit
// before the codec allocates it, and the decoded frames together stay under a
// budget. A clip beyond any of these is refused like one that cannot be played.
#include "platform/Platform.h"

#include <QByteArray>
#include <optional>

namespace vz {

constexpr std::int64_t kMaxClipFileBytes = 32 << 20;
constexpr std::int64_t kMaxClipFramePixels = 2048 * 2048;
constexpr std::int64_t kMaxClipFramesBytes = 64 << 20;
// Every block FFmpeg allocates holds part of the clip or one frame: none needs
// more than the largest clip. A header that lies about a chunk's size asks for more.
constexpr std::size_t kMaxClipAllocationBytes = std::size_t(kMaxClipFileBytes) + (1 << 20);

// The decoder child's own limits, which the kernel enforces whatever FFmpeg
// does. Our clips (225 x 163, 36 frames of Motion JPEG, 300 kB) take about
// 0.1 s of processor time and 10 MB of data beyond the child's own start.
constexpr int kClipChildCpuSeconds = 2;
constexpr std::int64_t kClipChildDataBytes = 192 << 20;
// Sets the limits above on this process, before it reads a clip: processor
// time (SIGXCPU ends it), data size (an allocation beyond it fails; not in a
// sanitizer build, whose shadow memory alone is terabytes of it) and no core
// file. False when one cannot be set.
bool LimitClipChild();

// Frames first..last (1-based, inclusive; last <= 0 for all) of an AVI clip held in memory.
std::optional<DecodedClip> DecodeClip(const QByteArray& bytes, int first, int last);

}  // namespace vz
