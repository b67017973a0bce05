#include "platform/RealPlatform.h"

#include "platform/Front.h"

#include "platform/HelpWindow.h"
#include "platform/Language.h"
#include "platform/MediaFile.h"
#include "platform/Notifier.h"
#include "platform/Resources.h"
#include "platform/Urgency.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace vz {

// ---- clock --------------------------------------------------------------

std::int64_t RealClock::TickCount() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LocalTime RealClock::Now() const { return ToLocalTime(QDateTime::currentDateTime()); }

// ---- timers -------------------------------------------------------------

namespace {
class QtTimer final : public Timer {
public:
    explicit QtTimer(int intervalMs) {
        SetInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
    }

protected:
    void Restart() override {
        // Animation timers must keep their counts; coarse is fine for the long ones.
        timer_.setTimerType(Interval() < 1000 ? Qt::PreciseTimer : Qt::CoarseTimer);
        timer_.start(Interval());
    }
    void Halt() override { timer_.stop(); }

private:
    QTimer timer_;
};
}  // namespace

std::unique_ptr<Timer> QtTimers::Create(int intervalMs) { return std::make_unique<QtTimer>(intervalMs); }

// ---- waiting ------------------------------------------------------------

void RealWaiter::Pause(unsigned seconds, unsigned milliseconds) {
    const int wait = int(seconds * 1000 + milliseconds);
    if (wait <= 0) return;
    if (OffScreen) {
        QCoreApplication::processEvents();
        return;
    }
    // A nested event loop that sleeps in the dispatcher until the deadline.
    QEventLoop loop;
    QTimer::singleShot(wait, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void RealWaiter::Sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// ---- sound --------------------------------------------------------------

struct SdlSound::Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> raw;  // backing store of a synthesised chunk
};

namespace {
// SDL_mixer's end-of-channel callback carries no context: the write end of the
// pipe of the sound service that opened the device. Only a write happens in the
// callback, never a call back into SDL_mixer.
std::atomic<int> g_endedFd{-1};

void OnChannelEnded(int) {
    const int fd = g_endedFd.load();
    const char byte = 1;
    if (fd < 0) return;
    [[maybe_unused]] const auto n = ::write(fd, &byte, 1);  // a full pipe already says it
}

void Drain(int fd) {
    char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
}

std::uint32_t U16(const char* p) { return std::uint32_t(uchar(p[0])) | std::uint32_t(uchar(p[1])) << 8; }
std::uint32_t U32(const char* p) { return U16(p) | U16(p + 2) << 16; }

// The most bytes a WAV in memory decodes to in the device's format, from its
// headers; nothing when it is no WAV, or its data chunk claims more than the
// file holds (a truncated or lying file). Formats other than PCM, float and
// the 8-bit laws are counted at four bits a sample, the fewest SDL decodes.
std::optional<std::uint64_t> DecodedWaveBytes(const QByteArray& wav, int freq, int channels, int sampleBytes) {
    const char* d = wav.constData();
    const std::uint64_t size = std::uint64_t(wav.size());
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return std::nullopt;
    std::uint32_t tag = 0, fileChannels = 0, rate = 0, bits = 0;
    for (std::uint64_t pos = 12; pos + 8 <= size;) {
        const std::uint64_t length = U32(d + pos + 4), body = pos + 8;
        if (length > size - body) return std::nullopt;
        if (std::memcmp(d + pos, "fmt ", 4) == 0 && length >= 16) {
            tag = U16(d + body);
            fileChannels = U16(d + body + 2);
            rate = U32(d + body + 4);
            bits = U16(d + body + 14);
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            if (fileChannels == 0 || rate == 0) return std::nullopt;
            const bool whole = tag == 1 || tag == 3 || tag == 6 || tag == 7 || tag == 0xfffe;
            const std::uint64_t sampleBits = whole ? std::max<std::uint32_t>(bits, 8) : 4;
            const std::uint64_t frames = length * 8 / (sampleBits * fileChannels);
            return (frames * std::uint64_t(freq) / rate + 1) * std::uint64_t(channels) * std::uint64_t(sampleBytes);
        }
        pos = body + length + (length & 1);
    }
    return std::nullopt;
}
}  // namespace

SdlSound::SdlSound(std::string dir, int quietMs) : dir_(std::move(dir)), quietMs_(quietMs) {
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the game stops ending on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The name a mixer shows for the game's sounds, where SDL would say "SDL Application" or the
    // binary's name. Read when the audio starts, so set before; the environment still overrides.
    static constexpr const char* kSoundName = "Virtual Zibble";
#ifdef SDL_HINT_APP_NAME
    SDL_SetHint(SDL_HINT_APP_NAME, kSoundName);
#endif
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kSoundName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kSoundName);
    if (::pipe2(ended_, O_CLOEXEC | O_NONBLOCK) != 0) ended_[0] = ended_[1] = -1;
    rest_.setSingleShot(true);
    QObject::connect(&rest_, &QTimer::timeout, [this] {
        if (open_ && Mix_Playing(0)) rest_.start(quietMs_);
        else Close();
    });
    present_ = Open();  // no wave-output device: the game runs silently
    if (present_) rest_.start(quietMs_);
}

SdlSound::~SdlSound() {
    Close();
    FreeChunks();
    int mine = ended_[1];
    g_endedFd.compare_exchange_strong(mine, -1);
    for (const int fd : ended_)
        if (fd >= 0) ::close(fd);
}

namespace {

// How long opening the sound device may take before the game plays silently.
constexpr auto kDeviceOpenTime = std::chrono::seconds(5);

// SDL's audio start and the mixer's device, or nothing: false, with all closed.
bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void CloseMixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

// A sound server may hold the opening without end: SDL's PipeWire driver waits
// for a stream that no session manager ever links. The first opening runs on a
// thread of its own; one that has not ended in time is left to itself, closes
// what it opens should it ever end, and the game plays silently from then on.
// Once the device has opened, the server is known to play: later openings
// (after each rest) are made here.
bool SdlSound::OpenDevice() {
    if (stuck_) return false;
    if (openedOnce_) return OpenMixer();
    struct Opening {
        std::mutex lock;
        std::condition_variable ended;
        bool done = false, opened = false, abandoned = false;
    };
    auto opening = std::make_shared<Opening>();
    std::thread([opening] {
        const bool opened = OpenMixer();
        const std::lock_guard<std::mutex> hold(opening->lock);
        if (opening->abandoned && opened) CloseMixer();
        opening->opened = opened && !opening->abandoned;
        opening->done = true;
        opening->ended.notify_all();
        SDL_TLSCleanup();  // SDL's own data for this thread, which SDL did not make
    }).detach();
    std::unique_lock<std::mutex> hold(opening->lock);
    if (opening->ended.wait_for(hold, kDeviceOpenTime, [&] { return opening->done; })) {
        openedOnce_ = opening->opened;
        return opening->opened;
    }
    opening->abandoned = true;
    stuck_ = true;
    std::fprintf(stderr, "Virtual Zibble: the sound device did not open within %lld s; the game plays silently\n",
                 static_cast<long long>(kDeviceOpenTime.count()));
    return false;
}

bool SdlSound::Open() {
    if (open_) return true;
    if (!OpenDevice()) return false;
    Mix_AllocateChannels(1);
    Mix_Volume(-1, mixVolume_);  // a channel opens at full volume
    g_endedFd = ended_[1];
    Mix_ChannelFinished(OnChannelEnded);
    open_ = true;
    int freq = 22050, channels = 1;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&freq, &format, &channels);
    if (freq == freq_ && format == format_ && channels == channels_) return true;
    // Chunks are converted for the device when loaded: another device's format needs them again.
    FreeChunks();
    freq_ = freq;
    format_ = format;
    channels_ = channels;
    // The default sound for a missing file: a short soft beep in the device's own format.
    beep_ = new Chunk;
    const int samples = freq * 15 / 100;
    beep_->raw.resize(std::size_t(samples) * std::size_t(channels) * 2);
    auto* out = reinterpret_cast<Sint16*>(beep_->raw.data());
    for (int i = 0; i < samples; ++i) {
        const double env = std::min(1.0, std::min(i, samples - i) / (freq * 0.01));
        const auto v = Sint16(std::sin(2 * M_PI * 880.0 * i / freq) * 6000 * env);
        for (int c = 0; c < channels; ++c) *out++ = v;
    }
    if (format == AUDIO_S16SYS) beep_->chunk = Mix_QuickLoad_RAW(beep_->raw.data(), Uint32(beep_->raw.size()));
    return true;
}

void SdlSound::Close() {
    rest_.stop();
    if (!open_) return;
    Mix_HaltChannel(-1);
    CloseMixer();
    open_ = false;
}

void SdlSound::FreeChunks() {
    for (auto& [name, c] : cache_) {
        if (c) Mix_FreeChunk(c->chunk);
        delete c;
    }
    cache_.clear();
    if (beep_ && beep_->chunk) Mix_FreeChunk(beep_->chunk);
    delete beep_;
    beep_ = nullptr;
}

int SdlSound::LengthMs(const Chunk& c) const {
    const int bytesPerSecond = freq_ * channels_ * int(SDL_AUDIO_BITSIZE(format_) / 8);
    return bytesPerSecond > 0 ? int(std::int64_t(c.chunk->alen) * 1000 / bytesPerSecond) : 0;
}

SdlSound::Chunk* SdlSound::Load(const std::string& name) {
    const std::string path = MediaPath(dir_, name);
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    Chunk* c = nullptr;
    QByteArray bytes;
    // Only a WAV reaches SDL_mixer, which would decode any kind it knows, at any length.
    const auto decoded = ReadRegularFile(path, kMaxSoundFileBytes, bytes) == FileRead::Ok
                             ? DecodedWaveBytes(bytes, freq_, channels_, SDL_AUDIO_BITSIZE(format_) / 8)
                             : std::nullopt;
    if (decoded && *decoded <= std::uint64_t(kMaxSoundDecodedBytes)) {
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1)) {
            c = new Chunk;
            c->chunk = chunk;
        }
    }
    cache_[path] = c;  // a missing file is remembered as missing
    return c;
}

void SdlSound::Play(const std::string& name) {
    if (!present_ || !Open()) return;
    Chunk* c = Load(name);
    if (!c) c = beep_;
    const bool playing = c && c->chunk && Mix_PlayChannel(0, c->chunk, 0) == 0;
    rest_.start((playing ? LengthMs(*c) : 0) + quietMs_);
}

void SdlSound::PlaySync(const std::string& name) {
    if (!present_ || !Open()) return;
    Chunk* c = Load(name);
    if (c && c->chunk) {
        Mix_HaltChannel(0);  // its end is told now, not mistaken for this sound's
        Drain(ended_[0]);
        // The device takes up to one buffer (1024 samples) before the sound starts.
        if (Mix_PlayChannel(0, c->chunk, 0) == 0) WaitForEnd(LengthMs(*c) + 1024 * 1000 / std::max(freq_, 1) + 1);
    }
    rest_.start(quietMs_);
}

void SdlSound::SetVolume(int percent, bool muted) {
    // Muted is a volume of 0: the channel still plays, silently, and ends when
    // the sound would have, so a synchronous sound keeps its length.
    mixVolume_ = muted ? 0 : std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
    if (open_) Mix_Volume(-1, mixVolume_);
}

// Sleeps until the channel ends, the time is up or a stop request comes; the
// request is left for the event loop, which ends the game.
void SdlSound::WaitForEnd(int ms) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(ms);
    while (Mix_Playing(0)) {
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return;
        pollfd fds[2] = {{ended_[0], POLLIN, 0}, {StopFd, POLLIN, 0}};  // poll skips a descriptor of -1
        const int n = ::poll(fds, 2, int(left));
        if (n < 0 && errno != EINTR) return;
        if (fds[1].revents) return;
        if (fds[0].revents) Drain(ended_[0]);
    }
}

// ---- dialogs ------------------------------------------------------------

namespace {
QString DialogText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace('\r', '\n');
    return s;
}

// A box belongs to the window in use: the room is disabled while a game window is open.
QWidget* BoxParent(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    QWidget* parent = active ? active : fallback;
    return parent && parent->isEnabled() ? parent : nullptr;
}

int RunBox(QWidget* parent, const QString& title, QMessageBox::Icon icon, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, DialogText(text), buttons, BoxParent(parent));
    // Its own loop rather than exec(): a box hidden behind the window it holds
    // is mapped again, and hiding a box would end exec().
    box.setProperty(kMayRemap, true);
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec(QEventLoop::DialogExec);
    return box.standardButton(box.clickedButton());
}
}  // namespace

void QtDialogs::Message(const std::string& text) { RunBox(Parent, Title, QMessageBox::NoIcon, text, QMessageBox::Ok); }
void QtDialogs::Information(const std::string& text) {
    RunBox(Parent, Title, QMessageBox::Information, text, QMessageBox::Ok);
}
void QtDialogs::Error(const std::string& text) { RunBox(Parent, Title, QMessageBox::Critical, text, QMessageBox::Ok); }
bool QtDialogs::AskYesNo(const std::string& text) {
    return RunBox(Parent, Title, QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::OpenFile(const std::string& filter, const std::string& defaultExt,
                                               const std::string& startDir) {
    // "Name|*.a|Other|*.b; *.c" becomes Qt's "Name (*.a);;Other (*.b *.c)".
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList qtFilters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        patterns = patterns.simplified();
        qtFilters << (parts[i].contains('(') ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    QFileDialog dialog(Parent, QString(), QString::fromStdString(startDir), qtFilters.join(";;"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(defaultExt).remove(0, defaultExt.rfind('.') == 0 ? 1 : 0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

// ---- cursors ------------------------------------------------------------

QtCursors::~QtCursors() {
    if (overridden_ && qApp) QGuiApplication::restoreOverrideCursor();
}

void QtCursors::Load(int slot, const std::string& resourceName) {
    QImage image;
    QPoint hot;
    if (CursorResource(resourceName, image, hot)) {
        // Qt does not scale a picture cursor with the windows: at a zoom, or on a
        // desktop that scales, it is scaled here the same way, pixel for pixel.
        // X11 takes the picture and its hot spot in the screen's pixels. Wayland
        // takes the hot spot in the surface's units, which Qt's own factor
        // enlarges, and the picture at the screen's scale.
        const qreal scale = qApp->devicePixelRatio();
        QPixmap picture = QPixmap::fromImage(image);
        if (scale != 1) {
            const QSize size(qRound(image.width() * scale), qRound(image.height() * scale));
            picture = QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            const bool x11 = OnX11();
            const qreal hotScale = x11 ? scale : ToolkitScale;
            picture.setDevicePixelRatio(x11 ? scale : scale / ToolkitScale);
            hot = QPoint(qRound(hot.x() * hotScale), qRound(hot.y() * hotScale));
        }
        slots_[slot] = QCursor(picture, hot.x(), hot.y());
    } else {
        slots_[slot] = QCursor(Qt::ArrowCursor);
    }
}

void QtCursors::SetCurrent(int slot) {
    current_ = slot;
    const auto it = slots_.find(slot);
    const QCursor cursor = it != slots_.end() ? it->second : QCursor(Qt::ArrowCursor);
    if (!overridden_) {
        QGuiApplication::setOverrideCursor(cursor);
        overridden_ = true;
    } else {
        QGuiApplication::changeOverrideCursor(cursor);
    }
}

// ---- help ---------------------------------------------------------------

RealHelp::RealHelp(std::string path) : path_(std::move(path)) {}
RealHelp::~RealHelp() = default;

void RealHelp::ShowContext(int context) {
    if (!window_) window_ = std::make_unique<HelpWindow>();
    window_->Open(path_, context);
}

// ---- screen -------------------------------------------------------------

QtScreen::QtScreen() = default;
QtScreen::~QtScreen() = default;

int QtScreen::BitsPerPixel() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 32;
}

void QtScreen::RestoreMainWindow(const std::string& words) {
    if (!MainWindow) return;
    // An X11 window manager restores a minimized window when asked. A Wayland
    // client is never told that it is minimized and may not restore itself: a
    // room the player is not in is marked urgent and the pet's words are posted.
    if (MainWindow->isMinimized()) MainWindow->showNormal();
    if (OnX11() || QGuiApplication::applicationState() == Qt::ApplicationActive) return;
    MarkUrgent(*MainWindow);
    Notify(words);
}

bool QtScreen::MainWindowActive() const { return MainWindow && MainWindow->isActiveWindow(); }

void QtScreen::Notify(const std::string& words) {
    if (!notifier_ && MakeNotifier) notifier_ = MakeNotifier();
    if (notifier_) notifier_->Post(QString::fromStdString(words));
}

// ---- all together -------------------------------------------------------

namespace {
// The help in the language the game speaks (zibble.de.hlp), where there is one.
std::string HelpPath(const std::string& workDir) {
    const QString language = ShownLanguage();
    if (language != QLatin1String("en")) {
        const std::string own = MediaPath(workDir, "zibble." + language.toStdString() + ".hlp");
        if (QFileInfo(QString::fromStdString(own)).isFile()) return own;
    }
    return MediaPath(workDir, "zibble.hlp");
}
}  // namespace

RealPlatform::RealPlatform(const std::string& workDir)
    : sound_(workDir),
      help_(HelpPath(workDir)),
      platform_{clock_, timers_, waiter_, random_, sound_, dialogs_, cursors_, help_, video_, screen_} {}

}  // namespace vz
