#pragma once
// Plain copies feed the clipboard history and the temporary arrays; copied file lists feed "tfile".
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CCommandProcessor;

// Numbers copies in the order they were made. The clipboard reader takes a ticket when it reads a
// copy and hands it to the worker, so that workers finishing out of order still leave the history
// and the arrays as the copies came.
uint64_t TakeCopyTicket();

void BuildTempArrays(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock, uint64_t ticket);
// text: the copied files' full paths, each followed by "\r\n".
void StoreDroppedFiles(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock,
                       uint64_t ticket);

// For callers that handle copies one at a time: the ticket is taken on entry.
void BuildTempArrays(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock);
void StoreDroppedFiles(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock);

// Cuts at each line feed and drops one carriage return at the end of each piece; a line feed at the
// very end makes no empty last line, and an empty text has no lines.
std::vector<std::wstring_view> SplitCopiedLines(std::wstring_view text);
