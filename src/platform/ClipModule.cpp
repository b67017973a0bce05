#include "platform/ClipModule.h"

#include "platform/ClipDecoder.h"
#include "platform/Resources.h"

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

ClipModule::DecodeBytes ClipModule::Loaded() {
    if (decode_) return decode_;
    std::string errors;
    for (const std::string& file : candidates_) {
        void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            errors += std::string("\n  ") + dlerror();
            continue;
        }
        using Entry = void* (*)();
        if (auto entry = reinterpret_cast<Entry>(dlsym(module, "VzClipDecoder"))) {
            decode_ = reinterpret_cast<DecodeBytes>(entry());
            return decode_;
        }
        errors += "\n  " + file + ": no clip decoder in it";
        dlclose(module);
    }
    qWarning("No clip decoder module could be loaded; clips will not play:%s", errors.c_str());
    return nullptr;
}

std::optional<DecodedClip> ClipModule::Decode(const std::string& path, int first, int last) {
    // Read here, safely, before FFmpeg is even loaded: a FIFO, a device or a
    // file far beyond a clip's size is refused like an unplayable clip.
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxClipFileBytes, bytes) != FileRead::Ok) return std::nullopt;
    const DecodeBytes decode = Loaded();
    if (!decode) return std::nullopt;
    return decode(bytes, first, last);
}

}  // namespace vz
