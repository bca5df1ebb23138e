// Times a program from its start to the map of its main window on the X
// display: the window whose title contains the given text. Started with no
// window manager, a top-level window is a child of the root window, so its
// map arrives as a MapNotify of the root's substructure.
//
//   startup_map_timer TITLE PROGRAM [ARGS...]
//
// Prints the milliseconds on stdout, wall time and then the time the
// program's threads spent on a processor up to the map (which under a busy
// machine shows the work without the waiting for a core); then ends the
// program (SIGTERM) and waits for it. Exit status 1 when the window did not map within 20 s or
// the program ended first.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <dirent.h>
#include <fstream>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string windowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const auto& [property, type] : {std::pair{netName, utf8}, std::pair{Atom(XA_WM_NAME), Atom(AnyPropertyType)}}) {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count, &after,
                               &data)
                == Success
            && data) {
            std::string title(reinterpret_cast<const char*>(data), count);
            XFree(data);
            if (!title.empty())
                return title;
        }
    }
    return {};
}

// The processor time of every thread of `pid` so far, from the scheduler's
// own nanosecond count.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double onCpu = 0;
            if (stat >> onCpu)
                ns += onCpu;
        }
        closedir(dir);
    }
    return ns / 1e6;
}

void endChild(pid_t child)
{
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 2;
    }

    const auto deadline = start + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "the program ended before its window mapped\n");
                return 1;
            }
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.event != root)
            continue;
        const auto mapped = std::chrono::steady_clock::now();
        const double cpu = cpuMs(child);
        if (windowTitle(display, event.xmap.window).find(wanted) == std::string::npos)
            continue;
        std::printf("%.1f %.1f\n", std::chrono::duration<double, std::milli>(mapped - start).count(), cpu);
        endChild(child);
        return 0;
    }
    std::fprintf(stderr, "no window titled \"%s\" mapped within 20 s\n", wanted.c_str());
    endChild(child);
    return 1;
}
