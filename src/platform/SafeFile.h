#pragma once
// The one way the game reads a file from disk: saves, pictures, sounds, help
// and clips; and the one way it writes one, whole or not at all. Whatever lies in the player's folder (a FIFO, a device, a link to
// /dev/zero, a sparse giant) is refused without blocking and without reading
// more than the cap that fits the file's kind; what is read lands in memory,
// and only then does a library see it.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

class QString;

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

// Reads one of the game's small text files whole; false when it cannot.
bool ReadSmallFile(const std::string& path, std::string& text);

// ---- writing ------------------------------------------------------------

// The system calls of a save, one by one, so that a test can make each fail
// in turn as a full disk, a quota or a yanked drive would.
struct SaveSteps {
    int (*Create)(char* pathTemplate) = nullptr;  // mkstemp
    ssize_t (*Write)(int fd, const void* data, std::size_t size) = nullptr;
    int (*Sync)(int fd) = nullptr;
    int (*Close)(int fd) = nullptr;
    int (*Rename)(const char* from, const char* to) = nullptr;
    static SaveSteps System();
};

// How a save ended: the error's text and its errno, or nothing.
struct SaveError {
    std::string Text;
    int Code = 0;
    // A full disk or a quota: room the game's own copies take can make the save fit.
    bool ForRoom() const;
};

// Writes `text` beside `path` and renames it over the old file once every byte
// is on the disk; on any failure the old file stays whole and the error's text
// comes back. The file gets `mode` (a pet is the player's alone).
// `beforeReplace` runs once every byte is written, just before the rename: the
// file about to be replaced is still there, whole.
std::optional<std::string> SaveWholeFile(const SaveSteps& steps, const std::string& path, const std::string& text,
                                         mode_t mode = 0600);
std::optional<SaveError> SaveFile(const SaveSteps& steps, const std::string& path, const std::string& text,
                                  mode_t mode = 0600, const std::function<void()>& beforeReplace = {});
// Reads one of the game's small text files whole; false when it cannot.
bool ReadSmallFile(const std::string& path, std::string& text);
// Removes temporary save files that a kill at the wrong moment left behind:
// our temporary names are a file's own name and six characters from mkstemp.
void RemoveStaleSaveFiles(const std::string& dir, const std::function<bool(const QString& savedName)>& ours);
// The temporary files of the one file at `path`.
void RemoveStaleSaveFilesOf(const std::string& path);

}  // namespace vz
