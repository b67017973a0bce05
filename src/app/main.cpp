// Virtual Zibble: the start-up order of the program.
#include "app/About.h"
#include "app/SplashScreen.h"
#include "app/Zibble.h"
#include "games/Difficulty.h"
#include "games/MM.h"
#include "games/Shootsource.h"
#include "games/memory.h"
#include "pet/NamePet.h"
#include "platform/RealPlatform.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/Controls.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QThread>
#include <QWindow>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &byte, 1);
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Virtual Zibble 2.21");
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);  // the design's 8-point sans serif
    QApplication::setFont(font);

    // A second start shows the running game and ends before it touches anything.
    vz::SingleInstance onlyOne(title);
    if (onlyOne.AnotherRunning()) {
        if (onlyOne.Problem().isEmpty()) return 0;
        QMessageBox::warning(nullptr, title, onlyOne.Problem());  // a copy that does not answer
        return 1;
    }

    const std::string workDir = QDir::currentPath().toStdString();
    vz::RealPlatform real(workDir);
    vz::Platform& platform = real.Get();

    vz::TForm1 form(platform, workDir);
    real.DialogService().Parent = &form;
    real.ScreenService().MainWindow = &form;
    vz::TInputName* nameDialog = nullptr;
    onlyOne.OnRaiseRequest = [&form, &nameDialog] {
        // Before the first pet has a name, the name dialog is the game's only window.
        QWidget* window = form.isVisible() || !nameDialog || !nameDialog->isVisible() ? static_cast<QWidget*>(&form)
                                                                                       : nameDialog;
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
    };
    form.FormCreate();

    // Shutdown, logout, SIGTERM and SIGHUP close the room as a user's close does. Set up
    // before the start-up goes on, so that a signal meanwhile waits for the event loop.
    auto closeRoom = [&form] {
        if (form.FormCloseQuery()) QCoreApplication::quit();
    };
    std::unique_ptr<QSocketNotifier> signalNotifier;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) == 0) {
        signalNotifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
        QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, [closeRoom] {
            char byte;
            [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &byte, 1);
            closeRoom();
        });
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
    }
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [closeRoom](QSessionManager&) { closeRoom(); });


    vz::TSplash splash(platform);
    vz::TMemoryForm memoryForm(form);
    splash.show();
    // The dissolve paints straight to the screen: wait (briefly) until the window is mapped.
    for (int i = 0; i < 100 && !(splash.windowHandle() && splash.windowHandle()->isExposed()); ++i) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    splash.repaint();
    splash.HarmFade1->Execute(unsigned(platform.clock.TickCount()));
    platform.sound.Play("cool.wav");

    vz::TAboutBox aboutBox;
    vz::TInputName inputName(form);
    vz::TMMForm mmForm(form);
    vz::TDifficultyForm difficultyForm;  // made before the game window that holds it
    vz::TSaucerForm saucerForm(form, difficultyForm);
    form.InputName = &inputName;
    form.MMForm = &mmForm;
    form.MemoryForm = &memoryForm;
    form.SaucerForm = &saucerForm;
    nameDialog = &inputName;
    form.AboutBox = &aboutBox;

    const bool noPet = form.pet.PetName == vz::kNoPetName;
    splash.AfterClose = [&] {
        if (form.pet.PetName == vz::kNoPetName) inputName.show();
    };
    splash.close();
    if (noPet) form.Movie->SetFileName("intro.avi");
    else form.show();

    form.IsMainWindow = true;
    form.OnClosed = [] { QCoreApplication::quit(); };

    return app.exec();
}
