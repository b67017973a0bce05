// The clip decoder as a module of its own: FFmpeg and the many libraries it
// brings are mapped only when a clip is about to play (see ClipModule.h). The
// program reads the clip safely and hands the module its bytes.
#include "platform/ClipDecoder.h"

extern "C" __attribute__((visibility("default"))) void* VzClipDecoder() {
    return reinterpret_cast<void*>(&vz::DecodeClip);
}
