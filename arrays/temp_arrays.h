#pragma once
// Plain copies feed the clipboard history and the temporary arrays; copied file lists feed "tfile".
#include <mutex>
#include <string>

class CCommandProcessor;

void BuildTempArrays(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock);
// text: the copied files' full paths, each followed by "\r\n".
void StoreDroppedFiles(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock);
