#pragma once
// Clips are decoded in a short-lived child process, vzclipd, which streams the
// frames to the game one at a time: FFmpeg and the hundred libraries it brings
// are never mapped by the game, and the game holds only the frame on show.
#include "platform/Platform.h"

#include <string>

namespace vz {

class ClipProcess final : public VideoDecoder {
public:
    // How long the game waits for the child, on the GUI thread: for its header
    // (the request sent and the whole clip decoded), and for each frame after.
    struct Limits {
        int HeaderMs = 5000;
        int FrameMs = 2000;
    };
    explicit ClipProcess(std::string program, Limits limits);
    explicit ClipProcess(std::string program) : ClipProcess(std::move(program), Limits{}) {}
    // The decoder beside the program: in the build tree, and in libexec of an
    // installed prefix, where the game lies too.
    static std::string In(const std::string& programDir);
    static std::string BesideProgram();
    // A clip that is no regular file of a clip's size, a decoder that cannot be
    // started, or one that refuses the clip, hangs, dies or lies before its
    // header makes the clip unplayable. The frames come from Stream.
    std::optional<DecodedClip> Decode(const std::string& path, int first, int last) override;

private:
    std::string program_;
    Limits limits_;
    bool warned_ = false;
};

}  // namespace vz
