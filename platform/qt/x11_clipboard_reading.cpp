// Reading another program's clipboard: the list of targets first, then a file list or a text in the
// best target offered, each answer taken as it comes (whole, or in pieces), a text converted to the
// engine's form piece by piece while the owner sends the next one. Bounded whatever the owner does:
// a list of targets is capped, a file list and a text keep no more than the program can be given,
// and the whole reading has one deadline.
#include <algorithm>
#include <cstring>

#include "engine/limits.h"

#include "platform/qt/x11_clipboard_impl.h"
#include "platform/uri_list.h"

namespace vx {

using x11::Clock;
using x11::Own;

ClipboardContent X11Clipboard::Impl::OwnContent() {
  std::shared_ptr<const x11::Offer> current = CurrentOffer();
  if (!current) return {};
  // The program's own text: its print is known, and it is converted back only if it is used.
  ClipboardContent content;
  content.kind = ClipboardContent::Kind::kText;
  content.print = current->print;
  content.makeText = [bytes = current->utf8] {
    EngineTextBuilder builder(bytes->size);
    builder.AddUtf8(std::string_view(bytes->data.get(), bytes->size));
    return TextContent(builder);
  };
  return content;
}

void X11Clipboard::Impl::StartReading(std::function<void(ClipboardContent)> deliver) {
  reading = std::make_unique<x11::Reading>();
  reading->deliver = std::move(deliver);
  reading->end = Clock::now() + readingTime;
  if (broken) return FailReading();
  auto owner = Own(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atoms.clipboard), nullptr));
  if (!owner || owner->owner == XCB_NONE) return FailReading();
  if (owner->owner == window) return EndReading(OwnContent());
  reading->owner = owner->owner;
  reading->requestor = xcb_generate_id(x);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(x, XCB_COPY_FROM_PARENT, reading->requestor, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  Ask(atoms.targets);
}

void X11Clipboard::Impl::Ask(xcb_atom_t target) {
  reading->asked = target;
  reading->inPieces = false;
  reading->typed = false;
  reading->skipped = false;
  reading->heldNul = false;
  reading->text.reset();
  reading->fileList.reset();
  if (target == atoms.uriList) reading->fileList.emplace();
  AwaitOwner();
  xcb_convert_selection(x, reading->requestor, atoms.clipboard, target, atoms.property, XCB_CURRENT_TIME);
  xcb_flush(x);
}

void X11Clipboard::Impl::AwaitOwner() {
  reading->deadline = std::min(Clock::now() + x11::kPeerTimeout, reading->end);
}

void X11Clipboard::Impl::AskNext() {
  if (reading->wanted.empty()) {
    // Something is there, but nothing this program reads.
    ClipboardContent content;
    content.kind = ClipboardContent::Kind::kNone;
    return EndReading(std::move(content));
  }
  xcb_atom_t next = reading->wanted.front();
  reading->wanted.erase(reading->wanted.begin());
  Ask(next);
}

void X11Clipboard::Impl::ChooseTargets(std::string_view atomList) {
  std::vector<xcb_atom_t> offered(atomList.size() / sizeof(xcb_atom_t));
  std::memcpy(offered.data(), atomList.data(), offered.size() * sizeof(xcb_atom_t));
  if (offered.empty()) return EndReading({});
  auto offers = [&](xcb_atom_t atom) { return std::find(offered.begin(), offered.end(), atom) != offered.end(); };
  // A file list first, then text: UTF-8 under its MIME name, as UTF8_STRING, as plain text, then
  // Latin-1, and last whatever the owner makes of TEXT.
  for (xcb_atom_t target : {atoms.uriList, atoms.textPlainUtf8, atoms.utf8String, atoms.textPlain,
                            xcb_atom_t(XCB_ATOM_STRING), atoms.text}) {
    if (offers(target)) reading->wanted.push_back(target);
  }
  AskNext();
}

void X11Clipboard::Impl::OnSelectionNotify(const xcb_selection_notify_event_t& notify) {
  if (!reading || notify.requestor != reading->requestor || notify.selection != atoms.clipboard ||
      notify.target != reading->asked) {
    return;
  }
  if (notify.property == XCB_NONE) {
    // Refused. An owner that keeps its list of targets to itself may still give text.
    if (reading->asked == atoms.targets) {
      reading->wanted = {atoms.utf8String, XCB_ATOM_STRING};
    }
    return AskNext();
  }
  switch (TakeAnswer()) {
    case Taken::kEnded:
      return;
    case Taken::kInPieces:
      reading->inPieces = true;
      AwaitOwner();
      // The size announced is a lower bound, and some owners announce none: room for the longest
      // text that is kept is set aside instead, address space only until it is written.
      if (reading->asked != atoms.targets && reading->asked != atoms.uriList) {
        reading->text = std::make_unique<EngineTextBuilder>(0, kMaxCommandLength);
      }
      return;
    case Taken::kEmptyPiece:
    case Taken::kData:
      return EndStep();
  }
}

void X11Clipboard::Impl::OnNextPiece() {
  // An owner that keeps its pieces coming is stopped here too: its pieces may never leave the
  // thread the time to look at the clock between them.
  if (Clock::now() >= reading->end) return FailReading();
  AwaitOwner();
  // An empty piece ends the text.
  if (TakeAnswer() == Taken::kEmptyPiece) EndStep();
}

X11Clipboard::Impl::Taken X11Clipboard::Impl::TakeAnswer() {
  // Taken a chunk at a time, and the next chunk asked for before one is taken in. Taking the last
  // chunk deletes the property, which is also what asks an owner that sends in pieces for the
  // first or the next: it is on its way with it while this one is converted.
  constexpr uint32_t kChunkUnits = x11::kChunkBytes / 4;
  auto chunk = [&](uint32_t offset) {
    return xcb_get_property(x, 1, reading->requestor, atoms.property, XCB_GET_PROPERTY_TYPE_ANY, offset, kChunkUnits);
  };
  xcb_get_property_cookie_t next = chunk(0);
  size_t answer = 0;  // the whole answer's bytes, as its first chunk tells
  for (uint32_t offset = 0;; offset += kChunkUnits) {
    auto reply = Own(xcb_get_property_reply(x, next, nullptr));
    if (!reply) {
      FailReading();
      return Taken::kEnded;
    }
    if (!reading->inPieces && reply->type == atoms.incr) return Taken::kInPieces;
    const bool more = reply->bytes_after > 0;
    if (more) next = chunk(offset + kChunkUnits);
    const size_t length = size_t(xcb_get_property_value_length(reply.get()));
    if (offset == 0) answer = length + reply->bytes_after;
    // The empty piece that ends a text in pieces is no data of the text.
    if (reading->inPieces && offset == 0 && !more && length == 0) return Taken::kEmptyPiece;
    const bool taken = Take(std::string_view(static_cast<const char*>(xcb_get_property_value(reply.get())), length),
                            reply->type, answer);
    if (!taken || (more && Clock::now() >= reading->end)) {
      if (more) xcb_discard_reply(x, next.sequence);
      FailReading();
      return Taken::kEnded;
    }
    if (!more) return Taken::kData;
  }
}

bool X11Clipboard::Impl::Take(std::string_view bytes, xcb_atom_t type, size_t answer) {
  x11::Reading& r = *reading;
  if (r.asked == atoms.targets) {
    // Past the cap it is no list of targets, and the copy is not read.
    if (r.targetList.size() + bytes.size() > x11::kMaxTargets * sizeof(xcb_atom_t)) return false;
    r.targetList.append(bytes);
    return true;
  }
  if (r.fileList) {
    r.fileList->Add(bytes);
    return true;
  }
  if (!r.typed) {
    // The type of the data, not the target asked for, tells its encoding (TEXT may come as
    // either). COMPOUND_TEXT is not read: the next target is asked for instead.
    r.typed = true;
    r.latin1 = type == XCB_ATOM_STRING || type == atoms.text;
    if (type == atoms.compoundText) {
      r.text.reset();
      r.skipped = true;
    } else if (!r.text) {
      // Sized for the whole answer, not for its first chunk: a text grown chunk by chunk would be
      // copied whole each time its room doubled. A LF takes a CR with it, and most texts have far
      // fewer line feeds than one in eight bytes.
      r.text = std::make_unique<EngineTextBuilder>(answer + answer / 8);
    }
  }
  if (r.skipped) return true;
  // Owners of C strings may end the text with a NUL that is not part of it.
  if (r.heldNul) r.latin1 ? r.text->AddLatin1(std::string_view("\0", 1)) : r.text->AddUtf8(std::string_view("\0", 1));
  r.heldNul = !bytes.empty() && bytes.back() == '\0';
  if (r.heldNul) bytes.remove_suffix(1);
  r.latin1 ? r.text->AddLatin1(bytes) : r.text->AddUtf8(bytes);
  return true;
}

void X11Clipboard::Impl::EndStep() {
  x11::Reading& r = *reading;
  if (r.asked == atoms.targets) {
    std::string list = std::move(r.targetList);
    r.targetList.clear();
    return ChooseTargets(list);
  }
  if (r.fileList) {
    if (std::optional<ClipboardContent> files = FileListContent(*r.fileList)) return EndReading(std::move(*files));
    // Not all local files: read as text.
    r.fileList.reset();
    return AskNext();
  }
  if (r.skipped) return AskNext();
  if (!r.text) r.text = std::make_unique<EngineTextBuilder>();  // an empty text
  EndReading(TextContent(*r.text));
}

void X11Clipboard::Impl::EndReading(ClipboardContent content) {
  std::unique_ptr<x11::Reading> ended = std::move(reading);
  if (ended->requestor != XCB_NONE && !broken) {
    xcb_destroy_window(x, ended->requestor);
    xcb_flush(x);
  }
  ended->deliver(std::move(content));
}

}  // namespace vx
