#pragma once
// Where the game reads its media from: the sounds, the two clips, the help and
// the beach wallpaper. They are installed once, in the prefix's
// share/virtual-zibble, and stay there; a folder laid out with the media beside
// the saves (a build tree's run, the tests) keeps working, and a copy an earlier
// version left in the player's folder is still read when it is whole.
#include <string>

namespace vz {

// The media folder of the installed game, found from where the program lies;
// empty when the program does not lie in an installed prefix (a build tree).
std::string InstalledMediaDir();

// The path to read media file `name` from: the working folder's copy when a
// good one is there, otherwise the installed one. A copy is not good when it
// is no regular file, is empty, or is shorter than its own header says (cut
// short by a full disk). When neither is there, the working folder's path, so
// the file is missing as before. `name` is relative to `workDir`, matched
// without regard to case with '\' as a separator, or an absolute path inside
// it. Only the headers are read: reading the file is the caller's.
std::string MediaPath(const std::string& workDir, const std::string& name,
                      const std::string& installedDir = InstalledMediaDir());

}  // namespace vz
