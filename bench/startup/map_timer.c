// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* Starts a program and reports the time until its first top-level window is mapped (the first
 * MapNotify on the root window of a window whose _NET_WM_PID is the program's), then, after a
 * settling pause, stops it and reports its peak resident memory.
 *
 *   map_timer SETTLE_MS PROGRAM [ARGUMENTS...]   prints "<milliseconds> <peak RSS in KiB>"
 *
 * Run it on an X server without a window manager, so that top-level maps reach the root. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static long windowPid(Display* display, Window window, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != NULL && format == 32 && count == 1)
        pid = (long)*(unsigned long*)data;
    if (data != NULL)
        XFree(data);
    return pid;
}

static int ignoreErrors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0; /* a window may be gone before its property is read */
}

/* Waits for the program's first map; returns its time in ms after start, or -1. */
static double waitForMap(Display* display, pid_t child, double started) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const int connection = ConnectionNumber(display);
    while (nowMs() - started < 20000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                windowPid(display, event.xmap.window, pidAtom) == child)
                return nowMs() - started;
        }
        if (waitpid(child, NULL, WNOHANG) == child)
            return -1;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        struct timeval pause = {0, 50000};
        select(connection + 1, &readable, NULL, NULL, &pause);
    }
    return -1;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: map_timer SETTLE_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const int settleMs = atoi(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "map_timer: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double started = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const double mapped = waitForMap(display, child, started);
    if (mapped >= 0)
        usleep(settleMs * 1000);
    kill(child, SIGTERM);
    int status;
    struct rusage usage;
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (mapped < 0) {
        fprintf(stderr, "map_timer: %s mapped no window\n", argv[2]);
        return 1;
    }
    printf("%.2f %ld\n", mapped, usage.ru_maxrss);
    return 0;
}
