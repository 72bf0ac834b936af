#pragma once
// The program's limits and the names and messages that go with them, each defined here once: the
// clipboard host, the engine, the array store and the tests all read them from this header.
#include <cstddef>

namespace vx {

// A plain copy feeds the temporary arrays and the history only when it is shorter than this and
// holds at most this many line feeds, which keeps building them from every copy cheap.
inline constexpr size_t kPlainCopyLengthBound = 20'000;
inline constexpr size_t kMaxPlainCopyLineFeeds = 99;

// The largest text a command is given: longer texts, or texts with more line feeds, get the
// host's too-large notice instead of running.
inline constexpr size_t kMaxCommandLength = 20'000'000;
inline constexpr size_t kMaxCommandLineFeeds = 100'000;

// The clipboard history: a temporary array of the last plain copies under this name.
inline constexpr const wchar_t* kHistoryName = L"&&th";
inline constexpr size_t kHistorySize = 50;

// The largest count a command takes for repeating something (print, duplicate).
inline constexpr int kMaxTimes = 100'000;
inline constexpr const wchar_t* kMaxTimesError = L"error: maximum 100,000 times";

// The longest result put on the clipboard; the notice stands in for a longer one.
inline constexpr size_t kMaxResultLength = 90'000'000;
inline constexpr const wchar_t* kResultTooLargeNotice =
    L"the result is too large(length>90,000,000)to be display, sorry about that.";

// The longest array a command keeps, in characters: four times the longest result. A command whose
// result passes its limit still saves its array; one whose array would pass this too ends with the
// notice followed by this sentence, and the earlier array of the name stays.
inline constexpr size_t kMaxArrayLength = 4 * kMaxResultLength;
inline constexpr const wchar_t* kArrayNotSavedSentence = L" the array was not saved: it is too large as well.";

}  // namespace vx
