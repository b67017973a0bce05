/*
 * Shows a fixed, black, frameless window with a dissolving title picture, centred on the primary
 * screen's free area. showEvent records the tick at which it appeared. closeEvent then blocks
 * until more than two seconds have passed since that tick, and only after that runs AfterClose, so
 * the picture stays up for a minimum time however soon the close comes.
 */
#include "app/SplashScreen.h"

#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/Resources.h"
#include "platform/widgets/Controls.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace vz {

TSplash::TSplash(Platform& platform) : QWidget(nullptr), platform_(platform) {
    setWindowTitle(QTr("Room", "Splash", "the start-up picture's window"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(351, 66);
    KeepDesignFont(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    HarmFade1 = new Dissolve(this, platform);
    HarmFade1->setGeometry(0, 0, 350, 64);
    HarmFade1->SetTarget(BitmapResource("SPLASH"));
    HarmFade1->setAccessibleName(QTr("Room", "Virtual Zibble by Zibble Games"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(351 / 2, 66 / 2));
}

void TSplash::FormShow() { ShownAt = platform_.clock.TickCount(); }

bool TSplash::FormCloseQuery() {
    // Held more than two seconds in all, without handling any event meanwhile.
    const std::int64_t waited = platform_.clock.TickCount() - ShownAt;
    // For example, if it is closed 500 ms after showing, it sleeps 1501 ms to end at 2001. From
    // 2001 ms on, it returns at once.
    if (waited <= 2000) platform_.waiter.Sleep(int(2001 - waited));
    return true;
}

void TSplash::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormShow();
}

void TSplash::closeEvent(QCloseEvent* e) {
    FormCloseQuery();
    e->accept();
    if (AfterClose) AfterClose();
}

}  // namespace vz
