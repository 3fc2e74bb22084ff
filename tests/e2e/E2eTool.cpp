// Helper for the end-to-end test of the real program under a virtual X server.
//   e2e_tool close WINDOW_ID   asks the window to close, as a window manager's close button does
//   e2e_tool carriage PNG      prints "x y blue": the pen point found in a screenshot of the
//                              window, in carriage steps, and the number of trace pixels on the paper
//   e2e_tool pixel PNG X Y     prints the pixel's colour as rrggbb in hex
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Xlib last: its macros (Status, CursorShape, ...) clash with Qt's names.
#include <X11/Xlib.h>

namespace {

int Close(const char* idText) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  const Window w = Window(std::strtoul(idText, nullptr, 0));
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
  return 0;
}

// The machine picture starts at (8, 8) of the client area; the carriage body is orange
// ($0000C0FF) and sits centred on the pen point. The gantry's orange end blocks lie outside the
// columns searched.
int Carriage(const char* path) {
  const QImage img(path);
  if (img.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", path);
    return 2;
  }
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  long blue = 0;
  for (int y = 8; y < 8 + 940 && y < img.height(); ++y) {
    for (int x = 8 + 92; x < 8 + 808 && x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (qRed(p) == 255 && qGreen(p) == 192 && qBlue(p) == 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
      if (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 255 && x >= 8 + 130 && x <= 8 + 771 && y >= 8 + 140 &&
          y <= 8 + 781)
        ++blue;
    }
  }
  if (maxX < 0) {
    std::printf("none none %ld\n", blue);
    return 1;
  }
  // The body's orange spans picture columns 2..77 of the carriage: centre at 40 less half a pixel.
  const int cx = (minX + maxX + 1) / 2 - 8;
  const int cy = (minY + maxY + 1) / 2 - 8;
  std::printf("%d %d %ld\n", cx - 450, cy - 460, blue);
  return 0;
}

int Pixel(const char* path, const char* x, const char* y) {
  const QImage img(path);
  const QPoint p(std::atoi(x), std::atoi(y));
  if (img.isNull() || !img.valid(p)) {
    std::fprintf(stderr, "cannot read %s at (%s, %s)\n", path, x, y);
    return 2;
  }
  std::printf("%06x\n", unsigned(img.pixel(p) & 0xFFFFFFu));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "close") == 0) return Close(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "carriage") == 0) return Carriage(argv[2]);
  if (argc == 5 && std::strcmp(argv[1], "pixel") == 0) return Pixel(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "usage: e2e_tool close WINDOW_ID | carriage PNG | pixel PNG X Y\n");
  return 2;
}
