#include "app/Comforts.h"

#include "app/Autostart.h"
#include "platform/Front.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "platform/SessionLock.h"
#include "platform/widgets/Controls.h"

#include <QApplication>
#include <QDBusConnection>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <unistd.h>

namespace vz {

// While the room is kept on top, every other window of the game (the game
// windows, their boxes and the difficulty chooser, message boxes, the name
// dialog, the restore box, the help, About) is kept on top too as it is shown:
// the window manager stacks the newest of that layer first, so a window the
// room opens comes up above it and takes the keyboard. One that belongs to no
// window of its own is also made transient for the room.
class AboveRoom final : public QObject {
public:
    explicit AboveRoom(QWidget& room) : room_(room) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) Tie(*static_cast<QWidget*>(watched));
        return false;
    }
    void Tie(QWidget& w) {
        const Qt::WindowType type = w.windowType();
        if (&w == &room_ || !w.isWindow() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)) return;
        w.winId();
        QWindow* window = w.windowHandle();
        if (!window || !room_.windowHandle()) return;
        if (!w.parentWidget() && (!window->transientParent() || w.property(kTransient).toBool())) {
            window->setTransientParent(room_.windowHandle());
            w.setProperty(kTransient, true);
        }
        if (!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            SetFlags(w, w.windowFlags() | Qt::WindowStaysOnTopHint);
            w.setProperty(kOnTop, true);
        }
    }
    static void Untie(QWidget& w) {
        if (w.property(kTransient).toBool() && w.windowHandle()) w.windowHandle()->setTransientParent(nullptr);
        if (w.property(kOnTop).toBool()) SetFlags(w, w.windowFlags() & ~Qt::WindowStaysOnTopHint);
        w.setProperty(kTransient, QVariant());
        w.setProperty(kOnTop, QVariant());
    }
    // Through the native window, which stays mapped: QWidget::setWindowFlags would hide it.
    static void SetFlags(QWidget& w, Qt::WindowFlags flags) {
        if (QWindow* window = w.windowHandle()) {
            w.overrideWindowFlags(flags);
            window->setFlags(flags);
        } else {
            w.setWindowFlags(flags);
        }
    }

private:
    static constexpr const char* kTransient = "vzTransientForRoom";
    static constexpr const char* kOnTop = "vzOnTopWithRoom";
    QWidget& room_;
};

ComfortsSetup ComfortsSetup::Players(const Settings& read, int runningZoom) {
    ComfortsSetup setup;
    setup.SettingsPath = Settings::DefaultPath();
    setup.AutostartPath = Settings::AutostartPath();
    setup.LauncherPath = InstalledLauncher();
    setup.Read = read;
    setup.RunningZoom = runningZoom;
    setup.RunningLanguage = read.Language;
    setup.MakeLockWatcher = [] {
        return std::make_unique<SessionLockWatcher>(QDBusConnection::sessionBus(), QDBusConnection::systemBus(),
                                                    qEnvironmentVariable("XDG_SESSION_ID"));
    };
    return setup;
}

Comforts::Comforts(QWidget& room, QMenu& preferences, Platform& platform, SaveSteps& steps,
                   std::vector<Timer*> petClock)
    : QObject(&room), CanStayOnTop(OnX11()), room_(room), platform_(platform), steps_(steps),
      petClock_(std::move(petClock)) {
    BuildMenu(preferences);
}

Comforts::~Comforts() {
    if (aboveRoom_) qApp->removeEventFilter(aboveRoom_.get());
}

// At the end of the Preferences menu, after the game's own preferences.
void Comforts::BuildMenu(QMenu& preferences) {
    preferences.addSeparator();
    AwayMode1 = AddMenuItem(preferences, QTr("Options", "Pet &waits while I'm away"), true, false);
    NeedNotify1 = AddMenuItem(preferences, QTr("Options", "Notif&y me when the pet needs me"), true, false);
    Volume1 = preferences.addMenu(QTr("Options", "V&olume"));  // V is Wallpaper visible's
    Volume100 = AddMenuItem(*Volume1, QTr("Options", "&100%"), true, true);
    Volume75 = AddMenuItem(*Volume1, QTr("Options", "&75%"), true);
    Volume50 = AddMenuItem(*Volume1, QTr("Options", "&50%"), true);
    Volume25 = AddMenuItem(*Volume1, QTr("Options", "&25%"), true);
    Mute1 = AddMenuItem(preferences, QTr("Options", "&Mute sounds"), true, false);
    OnTop1 = AddMenuItem(preferences, QTr("Options", "Always on &top"), true, false);
    StartAtLogin1 = AddMenuItem(preferences, QTr("Options", "Start at &login"), true, false);
    Zoom1 = preferences.addMenu(QTr("Options", "&Zoom"));
    Zoom1x = AddMenuItem(*Zoom1, "&1\u00d7", true, true);
    Zoom2x = AddMenuItem(*Zoom1, "&2\u00d7", true);
    Zoom3x = AddMenuItem(*Zoom1, "&3\u00d7", true);
    Language1 = preferences.addMenu(QTr("Options", "Lan&guage"));  // L is Start at login's
    for (int choice = 0; choice < kLanguageChoices; ++choice)
        Languages[std::size_t(choice)] = AddMenuItem(*Language1, LanguageName(LanguageChoice(choice)), true, choice == 0);
    volumes_ = {{{100, Volume100}, {75, Volume75}, {50, Volume50}, {25, Volume25}}};
    zooms_ = {{{1, Zoom1x}, {2, Zoom2x}, {3, Zoom3x}}};
    ChooseOne(*this, {Volume100, Volume75, Volume50, Volume25});
    ChooseOne(*this, {Zoom1x, Zoom2x, Zoom3x});
    ChooseOne(*this, Languages);

    OnChosen(AwayMode1, *this, [this] { AwayMode1Click(); });
    OnChosen(NeedNotify1, *this, [this] { NeedNotify1Click(); });
    for (const auto& [percent, choice] : volumes_)
        OnChosen(choice, *this, [this, percent = percent] { VolumeClick(percent); });
    OnChosen(Mute1, *this, [this] { Mute1Click(); });
    OnChosen(OnTop1, *this, [this] { OnTop1Click(); });
    OnChosen(StartAtLogin1, *this, [this] { StartAtLogin1Click(); });
    for (const auto& [zoom, choice] : zooms_)
        OnChosen(choice, *this, [this, zoom = zoom] { ZoomClick(zoom); });
    for (int choice = 0; choice < kLanguageChoices; ++choice)
        OnChosen(Languages[std::size_t(choice)], *this, [this, choice] { LanguageClick(LanguageChoice(choice)); });
}

void Comforts::Open(ComfortsSetup setup) {
    SettingsPath = std::move(setup.SettingsPath);
    AutostartPath = std::move(setup.AutostartPath);
    LauncherPath = std::move(setup.LauncherPath);
    RunningZoom = setup.RunningZoom;
    RunningLanguage = setup.RunningLanguage;
    MakeLockWatcher = std::move(setup.MakeLockWatcher);
    if (setup.Read) {
        options = *setup.Read;
    } else {
        options = Settings{};
        options.Load(SettingsPath);
    }
    Apply();
}

void Comforts::Apply() {
    AwayMode1->setChecked(options.AwayMode);
    NeedNotify1->setChecked(options.NeedNotifications);
    if (options.AwayMode && !lockWatcher_ && MakeLockWatcher) {
        lockWatcher_ = MakeLockWatcher();
        if (lockWatcher_) lockWatcher_->OnChanged = [this](bool locked) { SessionLocked(locked); };
    }
    SuspendForAway();
    platform_.sound.SetVolume(options.Volume, options.Muted);
    for (const auto& [percent, choice] : volumes_)
        choice->setChecked(options.Volume == percent);
    Mute1->setChecked(options.Muted);
    KeepOnTop();
    // The entry itself says whether the game starts at login: one removed with
    // the desktop's own startup settings turns the option off.
    const AutostartEntry entry = AutostartPath.empty() ? AutostartEntry::None : FindAutostartEntry(AutostartPath);
    if (!AutostartPath.empty() && (entry == AutostartEntry::Ours) != options.StartAtLogin) {
        options.StartAtLogin = !options.StartAtLogin;
        options.Save(SettingsPath);
    }
    StartAtLogin1->setChecked(options.StartAtLogin);
    // The player's own entry under our name is theirs to keep: the item leaves it alone and says why.
    const bool players = entry == AutostartEntry::Players;
    StartAtLogin1->setEnabled(!players);
    StartAtLogin1->setText(players ? QTr("Options", "Start at &login (your own autostart entry is in place)")
                                   : QTr("Options", "Start at &login"));
    for (const auto& [zoom, choice] : zooms_)
        choice->setChecked(options.Zoom == zoom);
    for (int choice = 0; choice < kLanguageChoices; ++choice)
        Languages[std::size_t(choice)]->setChecked(options.Language == choice);
}

void Comforts::SaveOptions() {
    if (!options.Save(SettingsPath))
        platform_.dialogs.Error(QTr("Options", "Cannot keep the option in %1").arg(QString::fromStdString(SettingsPath)).toStdString());
}

void Comforts::ToggleOption(bool Settings::*option) {
    options.*option = !(options.*option);
    SaveOptions();
    Apply();
}

void Comforts::AwayMode1Click() { ToggleOption(&Settings::AwayMode); }

void Comforts::NeedNotify1Click() { ToggleOption(&Settings::NeedNotifications); }

void Comforts::NotifyNeed(const std::string& words) {
    if (options.NeedNotifications && !platform_.screen.MainWindowActive()) platform_.screen.Notify(words);
}

void Comforts::VolumeClick(int percent) {
    options.Volume = percent;
    SaveOptions();
    Apply();
}

void Comforts::Mute1Click() { ToggleOption(&Settings::Muted); }

void Comforts::OnTop1Click() { ToggleOption(&Settings::AlwaysOnTop); }

void Comforts::StartAtLogin1Click() {
    const bool on = !options.StartAtLogin;
    const auto error = on ? WriteAutostartEntry(steps_, AutostartPath, LauncherPath) : RemoveAutostartEntry(AutostartPath);
    if (error) {
        platform_.dialogs.Error(*error);
    } else {
        options.StartAtLogin = on;
        SaveOptions();
    }
    Apply();
}

// A choice that shows from the next start: kept and checked at once, and said
// when it is new and not what this start already shows.
void Comforts::ChooseForNextStart(int Settings::*option, int value, int running, const std::string& said) {
    const bool changed = value != options.*option;
    options.*option = value;
    SaveOptions();
    Apply();
    if (changed && value != running) platform_.dialogs.Information(said);
}

// Qt draws every window at one scale, fixed when the program starts.
void Comforts::ZoomClick(int zoom) {
    ChooseForNextStart(&Settings::Zoom, zoom, RunningZoom,
                       Tr("Options", "Virtual Zibble is drawn at the new size from its next start."));
}

// The windows are made once, in the language of the start.
void Comforts::LanguageClick(LanguageChoice choice) {
    ChooseForNextStart(&Settings::Language, int(choice), RunningLanguage,
                       Tr("Options", "Virtual Zibble speaks the new language from its next start."));
}

// Where the window system cannot keep the room on top, the item says so. A
// room already made gets the flag through its window, which asks the window
// manager while it stays mapped: QWidget::setWindowFlags would hide it, and on
// its next mapping an X11 window manager may place it a frame's height lower.
void Comforts::KeepOnTop() {
    OnTop1->setEnabled(CanStayOnTop);
    OnTop1->setText(CanStayOnTop ? QTr("Options", "Always on &top")
                                 : QTr("Options", "Always on &top (not allowed by this window system)"));
    const bool on = options.AlwaysOnTop && CanStayOnTop;
    OnTop1->setChecked(on);
    if (room_.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    AboveRoom::SetFlags(room_, room_.windowFlags().setFlag(Qt::WindowStaysOnTopHint, on));
    if (on) {
        if (!aboveRoom_) aboveRoom_ = std::make_unique<AboveRoom>(room_);
        qApp->installEventFilter(aboveRoom_.get());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) aboveRoom_->Tie(*w);
    } else if (aboveRoom_) {
        qApp->removeEventFilter(aboveRoom_.get());
        for (QWidget* w : QApplication::topLevelWidgets()) AboveRoom::Untie(*w);
    }
}

void Comforts::SessionLocked(bool locked) {
    SessionIsLocked = locked;
    SuspendForAway();
}

// While the player is away the tick and the need timers keep their state, as
// the game switches them, but none fires; back, each that is on starts anew.
void Comforts::SuspendForAway() {
    const bool away = options.AwayMode && SessionIsLocked;
    for (Timer* t : petClock_) t->Suspend(away);
}

// ---- the zoom of a start ------------------------------------------------------

namespace {
constexpr const char* kFittedZoom = "VZ_FITTED_ZOOM";

// The largest zoom, up to `zoom`, at which the game's largest fixed windows fit
// the primary screen whole with their frames: the saucers' window is the
// widest, the About box the tallest. Measured at `zoom`, the running one.
int ZoomThatFits(int zoom) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return zoom;
    constexpr double kWidest = 415 + 12, kTallest = 298 + 36;
    const QSize area = screen->availableGeometry().size();
    const double fits = std::min(area.width() * zoom / kWidest, area.height() * zoom / kTallest);
    return std::clamp(int(fits), 1, zoom);
}
}  // namespace

// A zoom too large for the screen was measured by a start before this one,
// which ran the game again at the largest zoom that fits.
StartZoom::StartZoom(const Settings& read) : chosen_(read.Zoom), zoom_(read.Zoom) {
    if (const int fitted = qEnvironmentVariableIntValue(kFittedZoom); fitted >= 1 && fitted < zoom_) {
        zoom_ = fitted;
        fitted_ = true;
    }
    qunsetenv(kFittedZoom);
    desktopScaled_ = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    desktopScale_ = qgetenv("QT_SCALE_FACTOR");
    bool known = false;
    toolkitScale_ = desktopScale_.toDouble(&known);
    if (!known || toolkitScale_ <= 0) toolkitScale_ = 1;
    toolkitScale_ *= zoom_;
    if (zoom_ > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(toolkitScale_));
}

void StartZoom::AfterApplication(char** argv) {
    if (zoom_ <= 1) return;
    if (desktopScaled_) qputenv("QT_SCALE_FACTOR", desktopScale_);
    else qunsetenv("QT_SCALE_FACTOR");
    // Every fixed window must fit the screen whole; the zoom that makes the
    // largest of them too big gives way to the largest that fits.
    if (const int fits = ZoomThatFits(zoom_); fits < zoom_) {
        qputenv(kFittedZoom, QByteArray::number(fits));
        ::execv("/proc/self/exe", argv);
        qunsetenv(kFittedZoom);  // cannot run again: drawn as chosen
    }
}

void StartZoom::SayIfFitted(QObject& context, Platform& platform) const {
    if (!fitted_) return;
    QTimer::singleShot(0, &context, [&platform, chosen = chosen_, zoom = zoom_] {
        platform.dialogs.Information(
            QTr("Options", "At %1\u00d7 Virtual Zibble does not fit this screen, so it is drawn at %2\u00d7.")
                .arg(QString::number(chosen), QString::number(zoom))
                .toStdString());
    });
}

}  // namespace vz
