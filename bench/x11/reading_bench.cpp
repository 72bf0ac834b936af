// Reading another program's copy that it answers in one property, on a real X server (run under
// one, e.g. `xvfb-run -a build/bench/vx-x11-bench`): the time from asking for the clipboard to the
// engine's text, and the page faults of the reading. Owners put up to 16 MiB in one property
// (xclip, the toolkits); the copy here is 15 MiB of lines of 199 characters.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "host_fakes.h"
#include "platform/qt/x11_clipboard.h"
#include "platform/qt/x11_selection_protocol.h"

namespace {

// Another program that owns the clipboard and answers every request for text with the whole text
// in one property, until it is stopped.
class OneProperty {
 public:
  explicit OneProperty(std::string text) : text(std::move(text)), x(xcb_connect(nullptr, nullptr)) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    window = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    clipboard = vx::InternAtom(x, "CLIPBOARD");
    targets = vx::InternAtom(x, "TARGETS");
    utf8 = vx::InternAtom(x, "UTF8_STRING");
    xcb_set_selection_owner(x, window, clipboard, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    serving = std::thread([this] { Serve(); });
  }
  ~OneProperty() {
    stopped = true;
    serving.join();
    xcb_disconnect(x);
  }

 private:
  void Serve() {
    while (!stopped) {
      xcb_generic_event_t* e = xcb_poll_for_event(x);
      if (e == nullptr) {
        pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&wait, 1, 50);
        continue;
      }
      if ((e->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
        auto& request = reinterpret_cast<xcb_selection_request_event_t&>(*e);
        if (request.target == targets) {
          xcb_atom_t offered[] = {targets, utf8};
          xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32, 2,
                              offered);
        } else {
          xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, utf8, 8,
                              uint32_t(text.size()), text.data());
        }
        vx::NotifySelectionReader(x, request, request.property);
      }
      std::free(e);
    }
  }

  const std::string text;
  xcb_connection_t* x;
  xcb_window_t window;
  xcb_atom_t clipboard, targets, utf8;
  std::atomic<bool> stopped{false};
  std::thread serving;
};

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void BM_ReadOnePropertyOf15MiB(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no X server: run under xvfb-run");
    return;
  }
  std::string text;
  while (text.size() + 200 <= (size_t(15) << 20)) text += std::string(199, 'x') + '\n';
  const size_t bytes = text.size();
  vx::test::FakeLoop loop;
  std::unique_ptr<vx::X11Clipboard> clipboard = vx::X11Clipboard::Open(nullptr, loop);
  OneProperty owner(std::move(text));
  long faults = 0;
  for (auto _ : state) {
    std::optional<vx::ClipboardContent> found;
    const long before = MinorFaults();
    clipboard->ReadAsync([&](vx::ClipboardContent content) { found = std::move(content); });
    loop.PumpUntil([&] { return found.has_value(); });
    faults += MinorFaults() - before;
    if (!found || found->text.size() != bytes + bytes / 200) {
      state.SkipWithError(("the copy was not read whole: " + std::to_string(found ? found->text.size() : 0) +
                           " characters").c_str());
      break;
    }
    state.PauseTiming();
    found.reset();
    state.ResumeTiming();
  }
  state.counters["page faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_ReadOnePropertyOf15MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
