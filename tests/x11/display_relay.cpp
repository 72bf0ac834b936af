/*
 * Relays bytes and passed file descriptors between clients of its own listening socket and the
 * local display, all on one thread. The constructor claims a display number, listens and starts
 * Run, which polls the listening socket, a control pipe and both ends of each Connection. Other
 * threads reach it in two ways: flags kept under the lock, which Run reads as it goes, and single
 * letters that Tell writes to the pipe to wake the poll. The connections belong to Run alone and
 * so need no lock.
 */
#include "display_relay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vx::test {

namespace {

// libxcb passes at most this many files with one request.
constexpr size_t kMaxPassedFiles = 16;

void CloseAll(std::vector<int>& files) {
  for (int f : files) close(f);
  files.clear();
}

// Takes what has come on the socket, and the files passed along with it; false once the other end
// has gone.
bool Receive(int fd, std::string& pending, std::vector<int>& files) {
  char buffer[65536];
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxPassedFiles)];
  iovec io{buffer, sizeof buffer};
  msghdr message{};
  message.msg_iov = &io;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  // The flag marks passed files close-on-exec as they arrive, so that a process started meanwhile
  // does not inherit them.
  const ssize_t got = recvmsg(fd, &message, MSG_CMSG_CLOEXEC);
  // Zero means the other end has closed and a negative value an error; both end the connection.
  if (got <= 0) return false;
  for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    // The length in the header includes the header itself. Two files give 8 bytes of data after it
    // is taken off, hence a count of 2.
    const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < count; ++i) {
      int passed;
      std::memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof passed);
      files.push_back(passed);
    }
  }
  pending.append(buffer, size_t(got));
  return true;
}

// Sends the bytes, the files waiting going along with the first of them.
bool Send(int fd, const char* data, size_t size, std::vector<int>& files) {
  while (size > 0) {
    iovec io{const_cast<char*>(data), size};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    std::vector<char> control;
    if (!files.empty()) {
      control.assign(CMSG_SPACE(sizeof(int) * files.size()), 0);
      message.msg_control = control.data();
      message.msg_controllen = control.size();
      cmsghdr* c = CMSG_FIRSTHDR(&message);
      c->cmsg_level = SOL_SOCKET;
      c->cmsg_type = SCM_RIGHTS;
      c->cmsg_len = CMSG_LEN(sizeof(int) * files.size());
      std::memcpy(CMSG_DATA(c), files.data(), sizeof(int) * files.size());
    }
    // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE and could end the whole
    // test process.
    const ssize_t sent = sendmsg(fd, &message, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    // The kernel has given the receiver its own descriptors by now, so ours are closed. This also
    // empties the list, so when a send was partial the next round carries the remaining bytes
    // without the files.
    CloseAll(files);
    data += sent;
    size -= size_t(sent);
  }
  return true;
}

// The local display $DISPLAY names, by its socket in the file system; -1 when it does not answer.
int ConnectToDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] != ':') return -1;
  // The screen part is cut off: ":0.1" gives "0" and the socket path ends in X0.
  const std::string number(display + 1, std::strcspn(display + 1, "."));
  const std::string path = "/tmp/.X11-unix/X" + number;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), std::min(path.size(), sizeof address.sun_path - 1));
  const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (server >= 0 && connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return server;
  if (server >= 0) close(server);
  return -1;
}

// One client's connection; held while it has no server side.
struct Connection {
  int client = -1;
  int server = -1;
  std::unique_ptr<DisplayRelay::Filter> filter;
  std::string fromClient, fromServer;
  std::vector<int> clientFiles, serverFiles;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    // The connection owns both sockets and any files not yet passed on, which is why it cannot be
    // copied: a second owner would close them again.
    for (int fd : {client, server}) {
      if (fd >= 0) close(fd);
    }
    CloseAll(clientFiles);
    CloseAll(serverFiles);
  }
  bool Held() const { return server < 0; }
  // Passes on what came from one side; false once either end has gone.
  bool Pass(bool clientSide) {
    std::string& pending = clientSide ? fromClient : fromServer;
    std::vector<int>& files = clientSide ? clientFiles : serverFiles;
    if (!Receive(clientSide ? client : server, pending, files)) return false;
    // One read may bring several messages or only part of one. Each round sends the first whole
    // message and removes it, until the filter finds none; the rest waits in pending for the next
    // read. A filter must not answer 0, since nothing would be removed and the loop would not end.
    for (;;) {
      const std::optional<size_t> whole = clientSide ? filter->FromClient(pending) : filter->FromServer(pending);
      if (!whole) return true;
      if (!Send(clientSide ? server : client, pending.data(), *whole, files)) return false;
      pending.erase(0, *whole);
    }
  }
};

}  // namespace

DisplayRelay::DisplayRelay(std::function<std::unique_ptr<Filter>()> newFilter) : newFilter(std::move(newFilter)) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] != ':') return;
  // A number of its own, claimed as an X server claims it: by its lock file.
  for (int n = 2000 + getpid() % 1000, tries = 0; tries < 1000 && name.empty(); ++tries, n = 2000 + (n - 1999) % 1000) {
    // The search starts at a number taken from the process id, so that test processes running
    // together rarely collide: id 12345 starts at 2345. After 2999 it goes on at 2000, trying each
    // of the thousand numbers at most once.
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    // O_EXCL makes creating the file fail when it exists, so checking and claiming the number are
    // one step.
    const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (fd < 0) continue;
    close(fd);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The abstract socket, which libxcb tries first: nothing to remove afterwards.
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
    // The first byte of sun_path stays zero, which marks an abstract name. Such a name has no
    // terminator, so the length given to bind covers exactly that byte and the path.
    std::memcpy(address.sun_path + 1, path.data(), path.size());
    listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(listening, reinterpret_cast<sockaddr*>(&address),
             socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size())) == 0 &&
        listen(listening, 16) == 0) {
      name = ":" + std::to_string(n);
      lockFile = lock;
    } else {
      close(listening);
      listening = -1;
      unlink(lock.c_str());
    }
  }
  if (name.empty() || pipe2(control, O_CLOEXEC) != 0) {
    // An empty name tells the caller there is no display; the destructor still closes the socket
    // and removes the lock file.
    name.clear();
    return;
  }
  relaying = std::thread([this] { Run(); });
}

DisplayRelay::~DisplayRelay() {
  if (relaying.joinable()) {
    Tell('q');
    // The thread must have ended before the descriptors it polls are closed.
    relaying.join();
  }
  for (int fd : {listening, control[0], control[1]}) {
    if (fd >= 0) close(fd);
  }
  if (!lockFile.empty()) unlink(lockFile.c_str());
}

void DisplayRelay::Hold() {
  std::lock_guard<std::mutex> guard(lock);
  holding = true;
}

void DisplayRelay::Release() {
  {
    std::lock_guard<std::mutex> guard(lock);
    // The flag is cleared before the letter is sent. A client taken under the old flag is then in
    // Run's list by the time the letter is read, while the other order could leave one held for
    // good.
    holding = false;
  }
  Tell('r');
}

void DisplayRelay::OnHeld(std::function<void()> told) {
  std::lock_guard<std::mutex> guard(lock);
  heldTold = std::move(told);
}

bool DisplayRelay::AwaitHeld(int count, std::chrono::seconds limit) {
  std::unique_lock<std::mutex> guard(lock);
  // The count only grows, so connections already released or closed still count.
  return changed.wait_for(guard, limit, [&] { return held >= count; });
}

// This only asks; the connections may still be open when the call returns.
void DisplayRelay::Cut() { Tell('c'); }

void DisplayRelay::Stall() {
  std::lock_guard<std::mutex> guard(lock);
  stalled = true;
}

bool DisplayRelay::AwaitStalledRequest(std::chrono::seconds limit) {
  std::unique_lock<std::mutex> guard(lock);
  return changed.wait_for(guard, limit, [&] { return askedWhileStalled; });
}

void DisplayRelay::Tell(char what) { [[maybe_unused]] ssize_t written = write(control[1], &what, 1); }

void DisplayRelay::Run() {
  std::vector<std::unique_ptr<Connection>> connections;
  for (;;) {
    // The order is fixed: connection i has its client at 2 + 2i and its server at 3 + 2i, so the
    // second connection uses 4 and 5.
    std::vector<pollfd> waits = {{listening, POLLIN, 0}, {control[0], POLLIN, 0}};
    for (const auto& c : connections) {
      // A held client is only watched for going away.
      waits.push_back({c->client, short(c->Held() ? 0 : POLLIN), 0});
      // A held connection has -1 here, which poll skips.
      waits.push_back({c->server, POLLIN, 0});
    }
    if (poll(waits.data(), waits.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waits[1].revents != 0) {
      char told[64];
      const ssize_t count = read(control[0], told, sizeof told);
      for (ssize_t i = 0; i < count; ++i) {
        if (told[i] == 'q') return;
        if (told[i] == 'c') connections.clear();
        if (told[i] != 'r') continue;
        for (auto& c : connections) {
          if (c->Held()) c->server = ConnectToDisplay();
        }
        // A connection still held at this point could not reach the display; dropping it closes
        // its client.
        std::erase_if(connections, [](const auto& c) { return c->Held(); });
      }
      // The letters may have changed the list, so the poll results no longer match it. Data not
      // yet read is reported again by the next poll.
      continue;
    }
    bool stall;
    {
      std::lock_guard<std::mutex> guard(lock);
      stall = stalled;
    }
    for (size_t i = 0; i < connections.size(); ++i) {
      Connection& c = *connections[i];
      const short fromClient = waits[2 + 2 * i].revents, fromServer = waits[3 + 2 * i].revents;
      bool open = true;
      if (stall) {
        if (fromClient != 0) open = !c.Held() && Receive(c.client, c.fromClient, c.clientFiles);
        if (open && fromServer != 0) open = Receive(c.server, c.fromServer, c.serverFiles);
        // A client that hung up has made open false, so only bytes really received count as a
        // request.
        if (fromClient != 0 && open) {
          std::lock_guard<std::mutex> guard(lock);
          askedWhileStalled = true;
          changed.notify_all();
        }
      } else {
        // Nothing was asked for on a held client, so an event there can only be a hang-up or an
        // error, and it is closed.
        if (fromClient != 0) open = !c.Held() && c.Pass(true);
        if (open && fromServer != 0) open = c.Pass(false);
      }
      if (!open) {
        // Closed on both sides, as a link that goes down closes them.
        connections[i].reset();
      }
    }
    // Closed connections stay as null entries during the loop, to keep the indexes in step with
    // waits, and are removed only now.
    std::erase_if(connections, [](const auto& c) { return c == nullptr; });
    if ((waits[0].revents & POLLIN) == 0) continue;
    const int client = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    auto c = std::make_unique<Connection>();
    c->client = client;
    c->filter = newFilter ? newFilter() : std::make_unique<Filter>();
    bool hold;
    std::function<void()> told;
    {
      std::lock_guard<std::mutex> guard(lock);
      hold = holding;
      if (hold) {
        ++held;
        told = heldTold;
      }
    }
    if (hold) {
      changed.notify_all();
      // The callback runs on a copy and outside the lock, so it may call Hold or Release, which
      // take the same lock.
      if (told) told();
    } else {
      c->server = ConnectToDisplay();
      // Leaving here destroys the connection, so the client sees its socket close.
      if (c->server < 0) continue;
    }
    connections.push_back(std::move(c));
  }
}

}  // namespace vx::test
