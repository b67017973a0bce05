// Launch timing without polling: watches the X server for top-level windows
// being mapped, starts a program and prints the milliseconds from its launch
// until a window of each given title was mapped, then ends it with SIGTERM.
// Usage: vz_mapwatch TITLE [TITLE...] -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Reads the UTF-8 _NET_WM_NAME property first, up to 1024 units of 32 bits (4096 bytes). Only when
// that gives an empty title does it fall back to the older WM_NAME through XFetchName. Returns
// empty when the window has neither name.
std::string Title(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data) {
        // For 8-bit data, count is the number of bytes returned, so the title is taken by length
        // rather than up to a terminating NUL.
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    char* name = nullptr;
    if (title.empty() && XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// A window destroyed before we could read it is not an error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Sends SIGTERM, then checks for exit up to 100 times, 50 ms apart (about 5 seconds), before
// SIGKILL and a blocking waitpid that reaps the child.
void End(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        usleep(50000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> titles;
    int i = 1;
    // Every argument before the first "--" is a title; i stops on "--" or at argc.
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) titles.emplace_back(argv[i]);
    // There must be at least one title and a program after "--". For "A --", i is 2 and argc is 3,
    // so i + 1 >= argc and the usage is printed.
    if (titles.empty() || i + 1 >= argc) {
        std::fprintf(stderr, "usage: %s TITLE [TITLE...] -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    char** program = argv + i + 1;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Xlib's default handler ends the process on an error, such as BadWindow from Title on a
    // window already destroyed.
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The root's SubstructureNotify selection must reach the server before the fork, or a window
    // mapped early could go unreported.
    XSync(display, False);

    // The clock starts before fork, so each figure includes the fork and exec.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Only the figures go to our output.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp(program[0], program);
        // This is reached only when execvp fails. _exit skips the parent's atexit handlers and
        // stdio buffers copied by fork.
        _exit(127);
    }
    // seen holds each title's milliseconds, -1 until mapped; left counts titles still missing.
    std::vector<long> seen(titles.size(), -1);
    std::size_t left = titles.size();
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (left > 0) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Stops after 30 seconds, or once the child has exited by itself; both leave left above
        // zero.
        if (elapsed > std::chrono::seconds(30) || waitpid(child, nullptr, WNOHANG) == child) break;
        if (!XPending(display)) {
            // XPending found nothing queued, so this waits at most 100 ms on the connection's
            // socket. The timeout and child checks therefore run again at least that often.
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start).count());
        const std::string title = Title(display, event.xmap.window);
        // One mapped window fills every equal title still unseen: for titles "A A", a single "A"
        // window sets both. Each title keeps its first time only.
        for (std::size_t t = 0; t < titles.size(); ++t)
            if (seen[t] < 0 && titles[t] == title) {
                seen[t] = ms;
                --left;
            }
    }
    End(child);
    if (left > 0) {
        std::fprintf(stderr, "vz_mapwatch: not every window was mapped within 30 s\n");
        return 1;
    }
    // Prints space-separated in title order, for example "412 530".
    for (std::size_t t = 0; t < seen.size(); ++t) std::printf(t ? " %ld" : "%ld", seen[t]);
    std::printf("\n");
    return 0;
}
