#pragma once
// The clip decoder, loaded from its module when the first clip is about to
// play. FFmpeg and the libraries it brings would otherwise be mapped and
// relocated by every start, yet a start with a saved pet plays no clip.
#include "platform/Platform.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace vz {

class ClipModule final : public VideoDecoder {
public:
    // The module files to try, in order; the first that loads is kept for the run.
    explicit ClipModule(std::vector<std::string> candidates);
    ~ClipModule() override;
    // Beside the program (a build tree), then in the library directory of the
    // prefix the program is installed in.
    static std::vector<std::string> Candidates(const std::string& programDir);
    static std::vector<std::string> BesideProgram();
    // A clip that is no regular file of a clip's size, or a module that cannot
    // be loaded, makes the clip unplayable.
    std::optional<DecodedClip> Decode(const std::string& path, int first, int last) override;

private:
    using DecodeBytes = std::optional<DecodedClip> (*)(const QByteArray& bytes, int first, int last);
    DecodeBytes Loaded();
    std::vector<std::string> candidates_;
    DecodeBytes decode_ = nullptr;
};

}  // namespace vz
