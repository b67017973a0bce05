#include "platform/ClipModule.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <dlfcn.h>

namespace vz {

ClipModule::ClipModule(std::vector<std::string> candidates) : candidates_(std::move(candidates)) {}

// The decoder's code lives in the module, which stays loaded to the end of the run.
ClipModule::~ClipModule() = default;

std::vector<std::string> ClipModule::Candidates(const std::string& programDir) {
    return {programDir + "/" VZ_CLIPS_MODULE_NAME,
            programDir + "/" VZ_CLIPS_MODULE_FROM_BINDIR "/" VZ_CLIPS_MODULE_NAME};
}

std::vector<std::string> ClipModule::BesideProgram() {
    return Candidates(QCoreApplication::applicationDirPath().toStdString());
}

VideoDecoder* ClipModule::Loaded() {
    if (decoder_) return decoder_.get();
    std::string errors;
    for (const std::string& file : candidates_) {
        void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            errors += std::string("\n  ") + dlerror();
            continue;
        }
        using Create = VideoDecoder* (*)();
        if (auto create = reinterpret_cast<Create>(dlsym(module, "VzCreateClipDecoder"))) {
            decoder_.reset(create());
            return decoder_.get();
        }
        errors += "\n  " + file + ": no clip decoder in it";
        dlclose(module);
    }
    qWarning("No clip decoder module could be loaded; clips will not play:%s", errors.c_str());
    return nullptr;
}

std::optional<DecodedClip> ClipModule::Decode(const std::string& path, int first, int last) {
    VideoDecoder* decoder = Loaded();
    if (!decoder) return std::nullopt;
    return decoder->Decode(path, first, last);
}

}  // namespace vz
