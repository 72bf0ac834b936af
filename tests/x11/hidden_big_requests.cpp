#include "hidden_big_requests.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace vx::test {

namespace {

constexpr uint8_t kQueryExtension = 98;
constexpr char kBigRequests[] = "BIG-REQUESTS";

uint16_t Get16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint32_t Get32(const std::string& b, size_t at) { return uint32_t(Get16(b, at)) | uint32_t(Get16(b, at + 2)) << 16; }
size_t Padded(size_t n) { return (n + 3) & ~size_t(3); }

bool SendAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= size_t(sent);
  }
  return true;
}

// One direction of the connection: bytes come in any cut, and leave as whole messages.
struct Stream {
  std::string pending;
  bool setupDone = false;
};

// The client's side: counts its requests (the server numbers them from 1), and notes the number of
// its question for BIG-REQUESTS. Gives the length of the first whole message, or none yet.
std::optional<size_t> NextRequest(Stream& s, uint16_t& sequence, std::optional<uint16_t>& asked) {
  const std::string& b = s.pending;
  if (!s.setupDone) {
    if (b.size() < 12) return std::nullopt;
    const size_t length = 12 + Padded(Get16(b, 6)) + Padded(Get16(b, 8));
    if (b.size() < length) return std::nullopt;
    s.setupDone = true;
    return length;
  }
  if (b.size() < 4) return std::nullopt;
  const size_t length = size_t(Get16(b, 2)) * 4;  // no big requests: the client was told of none
  if (length < 4 || b.size() < length) return std::nullopt;
  ++sequence;
  if (uint8_t(b[0]) == kQueryExtension && length >= 8) {
    const size_t nameLength = Get16(b, 4);
    if (8 + nameLength <= length && b.compare(8, nameLength, kBigRequests) == 0) asked = sequence;
  }
  return length;
}

// The server's side: the answer to that question says "not present".
std::optional<size_t> NextAnswer(Stream& s, const std::optional<uint16_t>& asked) {
  std::string& b = s.pending;
  if (!s.setupDone) {
    if (b.size() < 8) return std::nullopt;
    const size_t length = 8 + size_t(Get16(b, 6)) * 4;
    if (b.size() < length) return std::nullopt;
    s.setupDone = true;
    return length;
  }
  if (b.size() < 32) return std::nullopt;
  const uint8_t type = uint8_t(b[0]) & 0x7F;
  size_t length = 32;
  if (type == 1 || type == 35) length += size_t(Get32(b, 4)) * 4;  // a reply, or a generic event
  if (b.size() < length) return std::nullopt;
  if (type == 1 && asked && Get16(b, 2) == *asked) b[8] = 0;  // present
  return length;
}

}  // namespace

HiddenBigRequests::HiddenBigRequests() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] != ':') return;
  // A number of its own, claimed as an X server claims it: by its lock file.
  for (int n = 2000 + getpid() % 1000, tries = 0; tries < 1000 && name.empty(); ++tries, n = 2000 + (n - 1999) % 1000) {
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (fd < 0) continue;
    close(fd);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The abstract socket, which libxcb tries first: nothing to remove afterwards.
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
    std::memcpy(address.sun_path + 1, path.data(), path.size());
    listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size())) == 0 &&
        listen(listening, 1) == 0) {
      name = ":" + std::to_string(n);
      lockFile = lock;
    } else {
      close(listening);
      listening = -1;
      unlink(lock.c_str());
    }
  }
  if (name.empty() || pipe2(stop, O_CLOEXEC) != 0) return;
  relaying = std::thread([this] {
    pollfd waits[2] = {{listening, POLLIN, 0}, {stop[0], POLLIN, 0}};
    if (poll(waits, 2, -1) <= 0 || !(waits[0].revents & POLLIN)) return;
    const int client = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) Relay(client);
  });
}

HiddenBigRequests::~HiddenBigRequests() {
  if (relaying.joinable()) {
    [[maybe_unused]] ssize_t told = write(stop[1], "x", 1);
    relaying.join();
  }
  for (int fd : {listening, stop[0], stop[1]}) {
    if (fd >= 0) close(fd);
  }
  if (!lockFile.empty()) unlink(lockFile.c_str());
}

void HiddenBigRequests::Relay(int client) {
  const std::string display = std::getenv("DISPLAY");
  const std::string path = "/tmp/.X11-unix/X" + display.substr(1, display.find('.') - 1);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), std::min(path.size(), sizeof address.sun_path - 1));
  const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(server);
    close(client);
    return;
  }
  Stream fromClient, fromServer;
  uint16_t sequence = 0;
  std::optional<uint16_t> asked;
  char buffer[65536];
  for (bool open = true; open;) {
    pollfd waits[3] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop[0], POLLIN, 0}};
    if (poll(waits, 3, -1) <= 0 || waits[2].revents != 0) break;
    for (int side = 0; side < 2 && open; ++side) {
      if (waits[side].revents == 0) continue;
      const ssize_t got = recv(waits[side].fd, buffer, sizeof buffer, 0);
      if (got <= 0) {
        open = false;
        break;
      }
      Stream& s = side == 0 ? fromClient : fromServer;
      s.pending.append(buffer, size_t(got));
      for (;;) {
        const std::optional<size_t> whole = side == 0 ? NextRequest(s, sequence, asked) : NextAnswer(s, asked);
        if (!whole) break;
        if (!SendAll(side == 0 ? server : client, s.pending.data(), *whole)) open = false;
        s.pending.erase(0, *whole);
      }
    }
  }
  close(server);
  close(client);
}

}  // namespace vx::test
