/*
 * Builds the game's icon from each size it carries and gives the application its name, desktop
 * file name and that icon, which windows made afterwards take up.
 */
#include "app/Identity.h"

#include <QApplication>
#include <QString>

namespace vz {

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/virtual-zibble.png").arg(size), QSize(size, size));
    return icon;
}

void SetUpIdentity() {
    QApplication::setApplicationName(QString::fromLatin1(kWindowClass));
    QApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(AppIcon());
}

}  // namespace vz
