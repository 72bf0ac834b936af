// Waits until the CLIPBOARD selection has been taken a given number of times, then exits. Used by
// bench/clipboard_e2e.sh to learn, without asking the clipboard's owner anything, when the result
// of a copied command is there: polling the owner disturbs the very transfer being timed.
// Prints "ready" once it listens; exits 1 after the time-out (seconds, default 60).
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <poll.h>

int main(int argc, char** argv) {
  const int changes = argc > 1 ? std::atoi(argv[1]) : 1;
  const int timeoutSeconds = argc > 2 ? std::atoi(argv[2]) : 60;
  int screenNumber = 0;
  xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x)) return 2;
  const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(x, &xcb_xfixes_id);
  if (fixes == nullptr || !fixes->present) return 2;
  free(xcb_xfixes_query_version_reply(x, xcb_xfixes_query_version(x, 5, 0), nullptr));
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  xcb_window_t window = xcb_generate_id(x);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const char name[] = "CLIPBOARD";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), nullptr);
  if (atom == nullptr) return 2;
  xcb_xfixes_select_selection_input(x, window, atom->atom, XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
  free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the selection is in place
  std::puts("ready");
  std::fflush(stdout);
  const time_t deadline = time(nullptr) + timeoutSeconds;
  int seen = 0;
  while (seen < changes) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7F) == fixes->first_event + XCB_XFIXES_SELECTION_NOTIFY) ++seen;
      free(event);
    }
    if (seen >= changes) break;
    if (xcb_connection_has_error(x) || time(nullptr) >= deadline) return 1;
    pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&wait, 1, 1000);
  }
  xcb_disconnect(x);
  return 0;
}
