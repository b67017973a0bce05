#pragma once
// The one way the game reads a file from disk: saves, pictures, sounds, help
// and clips. Whatever lies in the player's folder (a FIFO, a device, a link to
// /dev/zero, a sparse giant) is refused without blocking and without reading
// more than the cap that fits the file's kind; what is read lands in memory,
// and only then does a library see it.
#include <QByteArray>
#include <cstdint>
#include <string>

namespace vz {

// How reading a file ended.
enum class FileRead {
    Ok,
    CannotOpen,  // missing or not readable: the caller reports the error's text
    Refused,     // not a regular file, or larger than the cap for its kind
};

// The caps, each far above any file of ours of that kind and far below what
// would slow or flood the game. Clips have theirs beside their decoder.
constexpr std::int64_t kMaxSaveFileBytes = 64 << 10;      // a pet is a few dozen bytes
constexpr std::int64_t kMaxPictureFileBytes = 64 << 20;   // a large photo
constexpr std::int64_t kMaxSoundFileBytes = 4 << 20;      // ours are under 64 kB; 95 s of 22 kHz mono
constexpr std::int64_t kMaxHelpFileBytes = 256 << 10;     // ours is 8 kB
// A sound as the device plays it: 87 s at 48 kHz stereo, and never more than
// SDL_mixer's conversion can hold in a few dozen MB.
constexpr std::int64_t kMaxSoundDecodedBytes = 16 << 20;

// Reads a whole regular file of at most `cap` bytes. The file's type is checked
// before the open, which never blocks (a FIFO, a device, a folder are refused
// unopened), and again on the open descriptor, in case the name was swapped in
// between; a file that grows while it is read is read no further than its cap.
FileRead ReadRegularFile(const std::string& path, std::int64_t cap, QByteArray& bytes, std::string* error = nullptr);
// The same checks without reading: whether ReadRegularFile would open the file.
FileRead CheckRegularFile(const std::string& path, std::int64_t cap, std::string* error = nullptr);
// The same checks, of any size; the first `count` bytes (fewer in a shorter file) and the file's size.
FileRead ReadRegularFileHead(const std::string& path, std::size_t count, QByteArray& head, std::int64_t& size);

}  // namespace vz
