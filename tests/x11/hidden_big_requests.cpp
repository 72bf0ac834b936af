#include "hidden_big_requests.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vx::test {

namespace {

constexpr uint8_t kQueryExtension = 98;
constexpr char kBigRequests[] = "BIG-REQUESTS";

uint16_t Get16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint32_t Get32(const std::string& b, size_t at) { return uint32_t(Get16(b, at)) | uint32_t(Get16(b, at + 2)) << 16; }
size_t Padded(size_t n) { return (n + 3) & ~size_t(3); }

// The client's side: counts its requests (the server numbers them from 1), and notes the number of
// its question for BIG-REQUESTS. Gives the length of the first whole message, or none yet.
std::optional<size_t> NextRequest(const std::string& b, bool& setupDone, uint16_t& sequence,
                                  std::optional<uint16_t>& asked) {
  if (!setupDone) {
    if (b.size() < 12) return std::nullopt;
    const size_t length = 12 + Padded(Get16(b, 6)) + Padded(Get16(b, 8));
    if (b.size() < length) return std::nullopt;
    setupDone = true;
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
std::optional<size_t> NextAnswer(std::string& b, bool& setupDone, const std::optional<uint16_t>& asked) {
  if (!setupDone) {
    if (b.size() < 8) return std::nullopt;
    const size_t length = 8 + size_t(Get16(b, 6)) * 4;
    if (b.size() < length) return std::nullopt;
    setupDone = true;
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

// One client's connection: its requests counted, and the answer to its question for BIG-REQUESTS
// changed.
class Hiding : public DisplayRelay::Filter {
 public:
  std::optional<size_t> FromClient(std::string& pending) override {
    return NextRequest(pending, clientSetUp, sequence, asked);
  }
  std::optional<size_t> FromServer(std::string& pending) override { return NextAnswer(pending, serverSetUp, asked); }

 private:
  bool clientSetUp = false, serverSetUp = false;
  uint16_t sequence = 0;
  std::optional<uint16_t> asked;
};

}  // namespace

HiddenBigRequests::HiddenBigRequests() : relay([] { return std::make_unique<Hiding>(); }) {}

}  // namespace vx::test
