// vzclipd: decodes one clip for the game and exits. FFmpeg and the hundred
// libraries it brings live in this short-lived process, never in the game's.
// Standard input and output are one socket to the game (see ClipWire.h); the
// child reads the request, decodes, then writes the frames one at a time,
// blocking until the game takes each, and exits when done or when the game
// closes its end. It runs under limits of its own (ClipDecoder.h): a clip that
// lies its way past FFmpeg's caps ends the child, as a clip it refuses does.
#include "platform/ClipDecoder.h"
#include "platform/ClipWire.h"

#include <cerrno>
#include <cstddef>

#include <sys/socket.h>
#include <unistd.h>

namespace {

bool ReadAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

// MSG_NOSIGNAL: a game that went away ends the child by an error, not SIGPIPE.
bool SendAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

int main() {
    // The game closes the rest when it starts us; this holds if anyone else does.
    ::close_range(3, ~0U, 0);
    // Under limits of its own before it reads a byte of the clip; one it cannot set, it does not decode under.
    if (!vz::LimitClipChild()) return 2;
    using namespace vz::clipwire;
    Request request;
    if (!ReadAll(0, &request, sizeof request) || request.Magic != kRequestMagic ||
        request.Size > std::uint64_t(vz::kMaxClipFileBytes))
        return 2;
    QByteArray bytes(qsizetype(request.Size), Qt::Uninitialized);
    if (!ReadAll(0, bytes.data(), std::size_t(bytes.size()))) return 2;
    auto clip = vz::DecodeClip(bytes, request.First, request.Last);
    bytes = QByteArray();
    if (!clip) return 1;
    Header header;
    header.Frames = std::uint32_t(clip->Frames.size());
    header.FramesPerSecond = clip->FramesPerSecond;
    if (!SendAll(1, &header, sizeof header)) return 3;
    for (QImage& frame : clip->Frames) {
        const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
        FrameHeader size{std::uint32_t(pixels.width()), std::uint32_t(pixels.height())};
        if (!SendAll(1, &size, sizeof size)) return 3;
        for (int y = 0; y < pixels.height(); ++y)
            if (!SendAll(1, pixels.constScanLine(y), std::size_t(pixels.width()) * 4)) return 3;
        frame = QImage();  // sent: no need to keep it
    }
    return 0;
}
