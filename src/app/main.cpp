// Virtual Zibble: the start-up order of the program.
#include "app/About.h"
#include "app/Comforts.h"
#include "app/Identity.h"
#include "app/RestoreBox.h"
#include "app/SplashScreen.h"
#include "app/Zibble.h"
#include "games/Difficulty.h"
#include "games/MM.h"
#include "games/Shootsource.h"
#include "games/memory.h"
#include "pet/NamePet.h"
#include "platform/Front.h"
#include "platform/Language.h"
#include "platform/OwnFrames.h"
#include "platform/Notifier.h"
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
#include <cstdlib>
#include <functional>
#include <mutex>
#include <utility>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};

// Qt ends the program with exit() when the display's connection breaks (the X
// server or the Wayland compositor gone): the pet is saved there, as a stop
// request saves it, while the process can still run.
// Whichever thread meets the end first saves; any other waits for that save
// before it lets the process end.
std::function<void()> g_atExit;
std::once_flag g_savedAtExit;
void SaveAtExit() {
    std::call_once(g_savedAtExit, [] {
        if (auto atExit = std::exchange(g_atExit, nullptr)) atExit();
    });
}

QtMessageHandler g_qtMessages = nullptr;
// Qt's Wayland layer ends the program with _exit() when the compositor goes
// away, after saying so, on its event thread or the main one: the pet is saved
// as it says so.
void WatchQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && (text.startsWith(QLatin1String("The Wayland connection broke")) ||
                                 text.startsWith(QLatin1String("The Wayland connection experienced a fatal error")))) {
        SaveAtExit();
    }
    if (g_qtMessages) g_qtMessages(type, context, text);
}

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &byte, 1);
}

// --help and --version answer and end before any window or file is touched.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Virtual Zibble %s\n", VZ_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(
                "Usage: virtual-zibble [--help] [--version]\n"
                "\n"
                "Virtual Zibble %s: look after a small green alien in its room.\n"
                "\n"
                "The game keeps the saved pet (Stats.TXT, preferences.TXT) in its working\n"
                "directory and reads its sounds, clips, help and wallpaper where they are\n"
                "installed (a whole copy in the working directory comes first). The\n"
                "virtual-zibble command starts it in $XDG_DATA_HOME/virtual-zibble\n"
                "(~/.local/share/virtual-zibble), or in $VZ_HOME when that is set, and\n"
                "makes that folder private to you.\n"
                "\n"
                "  -h, --help     show this help and exit\n"
                "      --version  show the version and exit\n",
                VZ_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

// The launcher could not set up the player's folder: it says why here, in a
// box, for a start from the desktop shows no standard error. The arguments:
// what failed ("made" or "opened"), the folder, and the system's words for why.
std::optional<int> ShowCannotStart(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[1], "--cannot-start") != 0) return std::nullopt;
    QApplication app(argc, argv);
    vz::Settings read;
    read.Load(vz::Settings::DefaultPath());
    vz::UseLanguage(vz::LanguageChoice(read.Language));
    vz::SetUpIdentity();
    QApplication::setApplicationDisplayName(QString());
    const QString folder = QString::fromLocal8Bit(argv[3]);
    const QString why = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    const QString reason =
        std::strcmp(argv[2], "made") == 0
            ? vz::QTr("Launcher", "The folder for your pet cannot be made: %1 (%2).").arg(why, folder)
            : vz::QTr("Launcher", "The folder for your pet cannot be opened (%1).").arg(folder);
    QMessageBox::critical(nullptr, QStringLiteral("Virtual Zibble"),
                          vz::QTr("Launcher", "Virtual Zibble cannot start.") + QStringLiteral("\n\n") + reason);
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (const auto answered = AnswerCommandLine(argc, argv)) return *answered;
    if (const auto shown = ShowCannotStart(argc, argv)) return *shown;
    // A file-size limit makes a save's write fail with EFBIG instead of killing the game.
    ::signal(SIGXFSZ, SIG_IGN);
    // The options are read once, before the application: the zoom is set for it.
    vz::Settings early;
    early.Load(vz::Settings::DefaultPath());
    vz::StartZoom zoom(early);
    QApplication app(argc, argv);
    zoom.AfterApplication(argv);
    vz::UseLanguage(vz::LanguageChoice(early.Language));
    const QString title = QString::fromLatin1(vz::kGameTitle);
    vz::SetUpIdentity();
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(vz::DesignFont());
    vz::FrameFixedWindows();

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
    real.CursorService().ToolkitScale = zoom.ToolkitScale();

    vz::TForm1 form(platform, workDir);
    form.comforts->Open(vz::ComfortsSetup::Players(early, zoom.Zoom()));  // the volume before the splash's sound
    real.DialogService().Parent = &form;
    real.ScreenService().MainWindow = &form;
    vz::TInputName* nameDialog = nullptr;
    auto showGame = [&form, &nameDialog](const QString& token) {
        // The window the player is to answer: a box, the game window holding the
        // room, the room, or before the first pet has a name, the name dialog.
        QWidget* window = QApplication::activeModalWidget();
        if (!window && form.isVisible())
            window = !form.isEnabled() && form.OpenGameWindow ? &vz::WindowInHand(*form.OpenGameWindow) : &form;
        if (!window) window = nameDialog && nameDialog->isVisible() ? static_cast<QWidget*>(nameDialog) : &form;
        if (window != &form && form.isMinimized()) form.showNormal();
        vz::BringToFront(*window, token);
    };
    onlyOne.OnRaiseRequest = showGame;
    real.ScreenService().MakeNotifier = [showGame] {
        auto notifier = std::make_unique<vz::Notifier>(QDBusConnection::sessionBus());
        notifier->OnClicked = showGame;
        return notifier;
    };
    vz::KeepBoxesInFront();

    // SIGTERM, SIGHUP, SIGINT and the session's end save the pet and end the
    // game, whatever box, dialog or wait is open. Set up before the first box of
    // the start-up; a request before the pet is loaded ends at once, with no file
    // touched. A save that fails here cannot wait for a box: it is said on
    // standard error and the game ends with status 1, the old files whole.
    bool petLoaded = false;
    int stopStatus = -1;
    auto stop = [&form, &petLoaded, &stopStatus] {
        if (stopStatus >= 0) return;
        if (!petLoaded) ::_exit(0);
        const auto error = form.CloseForStop();
        if (error) std::fprintf(stderr, "Virtual Zibble: the pet could not be saved: %s\n", error->c_str());
        stopStatus = error ? 1 : 0;
        QCoreApplication::exit(stopStatus);  // leaves every nested loop too, unlike quit()
    };
    std::unique_ptr<QSocketNotifier> signalNotifier;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        signalNotifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
        QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, [stop] {
            char byte;
            [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &byte, 1);
            stop();
        });
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
        real.SoundService().StopFd = g_signalPipe[0];  // a yawn that holds the program gives way to a stop
    }
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [stop](QSessionManager&) { stop(); });
    g_atExit = [&form, &petLoaded, &stopStatus] {
        if (!petLoaded || stopStatus >= 0) return;
        const auto error = form.CloseForStop();
        if (error)
            std::fprintf(stderr, "Virtual Zibble: the display was lost and the pet could not be saved: %s\n",
                         error->c_str());
        else
            std::fprintf(stderr, "Virtual Zibble: the display was lost; the pet was saved\n");
    };
    std::atexit(SaveAtExit);
    g_qtMessages = qInstallMessageHandler(WatchQtMessages);

    // The room's first mood picture is chosen off screen: its two short waits
    // would only hold back the splash.
    real.WaiterService().OffScreen = true;
    form.FormCreate();
    real.WaiterService().OffScreen = false;
    petLoaded = true;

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
    vz::TRestoreBox restoreBox(form);
    vz::TInputName inputName(form);
    vz::TMMForm mmForm(form);
    vz::TDifficultyForm difficultyForm;  // made before the game window that holds it
    vz::TSaucerForm saucerForm(form, difficultyForm);
    nameDialog = &inputName;
    aboutBox.OpenFrom(form.AboutVirtualZibble1);

    const bool noPet = form.pet.PetName == vz::kNoPetName;
    splash.AfterClose = [&] {
        if (form.pet.PetName == vz::kNoPetName) inputName.show();
    };
    splash.close();
    if (noPet) form.Movie->SetFileName("intro.avi");
    else form.show();
    zoom.SayIfFitted(form, platform);

    // A name dialog or a game window must not keep the program alive once the room has closed.
    form.OnClosed = [] { QCoreApplication::exit(0); };

    if (stopStatus >= 0) {
        g_atExit = nullptr;
        return stopStatus;  // stopped during the start-up, before the event loop ran
    }
    const int status = app.exec();
    g_atExit = nullptr;  // ended by a close or a stop request: saved already
    return status;
}
