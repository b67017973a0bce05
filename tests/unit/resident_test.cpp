// What the game costs while it sits beside everything else: the clip decoder
// is a module found wherever the program lies.
#include "platform/ClipModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vz {

TEST(ClipModule, FoundBesideTheProgramOrInTheLibraryDirectoryOfItsPrefix) {
    const QString module = QStringLiteral(VZ_CLIPS_MODULE);
    const std::string intro = std::string(VZ_MEDIA_DIR) + "/intro.avi";
    struct Case {
        const char* moduleDir;  // where the module lies, under a fresh prefix; nullptr: nowhere
        bool plays;
    };
    for (const Case& c : {Case{"bin", true}, Case{VZ_CLIPS_INSTALL_DIR, true}, Case{nullptr, false}}) {
        QTemporaryDir prefix;
        ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral(VZ_INSTALL_BINDIR)));
        if (c.moduleDir) {
            const QString dir = prefix.path() + "/" + c.moduleDir;
            ASSERT_TRUE(QDir().mkpath(dir));
            ASSERT_TRUE(QFile::copy(module, dir + "/" + QFileInfo(module).fileName()));
        }
        ClipModule decoder(ClipModule::Candidates((prefix.path() + "/" VZ_INSTALL_BINDIR).toStdString()));
        const auto clip = decoder.Decode(intro, 1, 2);
        EXPECT_EQ(bool(clip), c.plays) << (c.moduleDir ? c.moduleDir : "no module");
        if (clip) {
            EXPECT_EQ(clip->Frames.size(), 2u);
        }
    }
}

}  // namespace vz
