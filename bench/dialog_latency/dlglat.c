// Time from a command to its window on an X display, measured from outside
// the program: sends one key (with modifiers) or one click through XTest and
// polls every millisecond until a viewable window whose _NET_WM_NAME holds
// TITLE is there; prints the milliseconds. TITLE "-" only sends the input.
//
//   dlglat TITLE key ctrl+q        dlglat TITLE click X Y
//
// The XTest calls are declared here: the library ships without its header on
// machines with only the runtime (libxtst6).
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
extern int XTestFakeKeyEvent(Display*, unsigned int, Bool, unsigned long);
extern int XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);
extern int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
static double now(void){struct timespec t; clock_gettime(CLOCK_MONOTONIC,&t); return t.tv_sec*1e3+t.tv_nsec/1e6;}
static Atom netName, utf8;
// A window may go between listing it and asking for its name (a form switch
// destroys the old preview while the poll runs): such a failed request only
// means "not this one", not the end of the measurement.
static int ignoreGone(Display* d, XErrorEvent* e){ (void)d; (void)e; return 0; }
static int found(Display* d, Window w, const char* title, int depth){
    Atom type; int fmt; unsigned long n, after; unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &fmt, &n, &after, &data) == Success && data) {
        int hit = strstr((char*)data, title) != NULL; XFree(data);
        if (hit) { XWindowAttributes a; if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return 1; }
    }
    if (depth > 2) return 0;
    Window root, parent, *kids = NULL; unsigned int nk = 0;
    if (!XQueryTree(d, w, &root, &parent, &kids, &nk)) return 0;
    int r = 0;
    for (unsigned int i = 0; i < nk && !r; ++i) r = found(d, kids[i], title, depth + 1);
    if (kids) XFree(kids);
    return r;
}
int main(int argc, char** argv){
    if (argc < 4) return 2;
    Display* d = XOpenDisplay(NULL); if (!d) return 3;
    XSetErrorHandler(ignoreGone);
    netName = XInternAtom(d, "_NET_WM_NAME", False); utf8 = XInternAtom(d, "UTF8_STRING", False);
    const char* title = argv[1];
    double t0;
    if (!strcmp(argv[2], "click") && argc >= 5) {
        XTestFakeMotionEvent(d, -1, atoi(argv[3]), atoi(argv[4]), 0); XSync(d, False);
        t0 = now(); XTestFakeButtonEvent(d, 1, True, 0); XTestFakeButtonEvent(d, 1, False, 0); XFlush(d);
    } else {
        char buf[64]; strncpy(buf, argv[3], 63); buf[63] = 0;
        KeyCode mods[4]; int nm = 0; char* key = buf; char* plus;
        while ((plus = strchr(key, '+'))) { *plus = 0;
            KeySym ms = !strcmp(key, "ctrl") ? XK_Control_L : !strcmp(key, "alt") ? XK_Alt_L : XK_Shift_L;
            mods[nm++] = XKeysymToKeycode(d, ms); key = plus + 1; }
        KeyCode kc = XKeysymToKeycode(d, XStringToKeysym(key));
        for (int i = 0; i < nm; ++i) XTestFakeKeyEvent(d, mods[i], True, 0);
        XSync(d, False);
        t0 = now(); XTestFakeKeyEvent(d, kc, True, 0); XFlush(d);
        XTestFakeKeyEvent(d, kc, False, 0);
        for (int i = nm - 1; i >= 0; --i) XTestFakeKeyEvent(d, mods[i], False, 0);
        XFlush(d);
    }
    if (!strcmp(title, "-")) { XSync(d, False); return 0; }
    while (!found(d, DefaultRootWindow(d), title, 0)) {
        if (now() - t0 > 10000) { printf("timeout\n"); return 1; }
        struct timespec s = {0, 1000000}; nanosleep(&s, NULL);
    }
    printf("%.0f\n", now() - t0);
    return 0;
}
