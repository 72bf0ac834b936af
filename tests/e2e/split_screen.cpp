// Splits the X server's screen into monitors side by side, as a desktop with two monitors shows it
// to programs (RandR) and to window managers (Xinerama, which the server answers from RandR):
// vx-split-screen WIDTH... gives monitors of those widths, left to right, each as high as the
// screen; the first is the primary one and holds the screen's output. The server keeps a client's
// monitors only while its connection lasts: this prints "ready" once they are in place and stays
// until it is killed or the server ends.
#include <poll.h>
#include <sys/uio.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "vx-split-screen: %s\n", what);
  std::exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) Fail("usage: vx-split-screen WIDTH WIDTH...");
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) Fail("no X server");
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  Owned<xcb_randr_query_version_reply_t> version(
      xcb_randr_query_version_reply(x, xcb_randr_query_version(x, 1, 5), nullptr), &std::free);
  if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5)) {
    Fail("the X server has no RandR 1.5");
  }
  // The screen's output goes to the first monitor: the server lists an output that no monitor holds
  // as a monitor of its own, the whole screen.
  Owned<xcb_randr_get_screen_resources_current_reply_t> resources(
      xcb_randr_get_screen_resources_current_reply(x, xcb_randr_get_screen_resources_current(x, screen->root),
                                                   nullptr),
      &std::free);
  if (!resources || xcb_randr_get_screen_resources_current_outputs_length(resources.get()) < 1) {
    Fail("the screen has no output");
  }
  const xcb_randr_output_t output = xcb_randr_get_screen_resources_current_outputs(resources.get())[0];

  int16_t left = 0;
  for (int i = 1; i < argc; ++i) {
    const int width = std::atoi(argv[i]);
    if (width <= 0) Fail("a width is not a number of pixels");
    const std::string name = "monitor-" + std::to_string(i);
    Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(name.size()), name.c_str()), nullptr), &std::free);
    if (!atom) Fail("no atom for a monitor's name");
    // The monitor's record is followed by its outputs.
    struct {
      xcb_randr_monitor_info_t info;
      xcb_randr_output_t outputs[1];
    } monitor{};
    monitor.info.name = atom->atom;
    monitor.info.primary = i == 1;
    monitor.info.nOutput = i == 1 ? 1 : 0;
    monitor.info.x = left;
    monitor.info.y = 0;
    monitor.info.width = uint16_t(width);
    monitor.info.height = screen->height_in_pixels;
    // About 96 dots per inch.
    monitor.info.width_in_millimeters = uint32_t(width * 254 / 960);
    monitor.info.height_in_millimeters = uint32_t(screen->height_in_pixels * 254 / 960);
    monitor.outputs[0] = output;
    // Sent by hand: the library's own call hands the connection one part more than it fills in.
    xcb_randr_set_monitor_request_t request{};
    request.window = screen->root;
    iovec parts[4] = {{}, {}, {&request, sizeof request},
                      {&monitor, sizeof monitor.info + monitor.info.nOutput * sizeof(xcb_randr_output_t)}};
    xcb_protocol_request_t protocol{};
    protocol.count = 2;
    protocol.ext = &xcb_randr_id;
    protocol.opcode = XCB_RANDR_SET_MONITOR;
    protocol.isvoid = 1;
    const xcb_void_cookie_t sent{xcb_send_request(x, XCB_REQUEST_CHECKED, parts + 2, &protocol)};
    if (xcb_generic_error_t* error = xcb_request_check(x, sent); error != nullptr || xcb_connection_has_error(x)) {
      Fail("the X server refused a monitor");
    }
    left = int16_t(left + width);
  }
  std::printf("ready\n");
  std::fflush(stdout);
  // Held until the connection ends.
  pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
  while (poll(&connection, 1, -1) >= 0) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
    if (xcb_connection_has_error(x)) break;
  }
  xcb_disconnect(x);
  return 0;
}
