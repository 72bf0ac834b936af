/*
 * Decides whether a copied text ends in a command, then cuts the command off and runs it against
 * what remains. Both steps work on the same string: recognition removes the blank tail in place,
 * and dispatch relies on that, because it takes whatever follows the last line break as the
 * command. The arguments are split into tokens and go with the body to the handler found in the
 * table. Failures end up as text in the result.
 */
#include "engine/dispatch.h"

#include <new>

#include "engine/cmdline.h"
#include "engine/command.h"
#include "engine/command_context.h"
#include "engine/convert.h"
#include "engine/output_budget.h"
#include "engine/text.h"

namespace {

const std::wstring kPrefix = L"vx.";
constexpr const wchar_t* kUnclosedQuote = L"quote is not closed in argument.";

// A fresh string, so that the memory of a large result goes with it.
void SayResultTooLarge(std::wstring& result, bool arrayGivenUp = false) {
  result = std::wstring(vx::kResultTooLargeNotice);
  if (arrayGivenUp) result += vx::kArrayNotSavedSentence;
}

}  // namespace

// For "a\r\n vx.help \r\n" the end moves back to just after "help" and the last line trims to
// "vx.help". The blank in front of the command stays in the text.
bool IsCommandLine(std::wstring& text) {
  // Only the tail of the text is looked at, so a huge copy costs no more than a small one.
  size_t end = text.size();
  while (end > 0 && vx::IsBlank(text[end - 1])) --end;
  std::wstring_view head(text.data(), end);
  size_t lastBreak = head.find_last_of(L"\r\n");
  size_t lineStart = lastBreak == std::wstring_view::npos ? 0 : lastBreak + 1;
  std::wstring_view lastLine = vx::TrimView(head.substr(lineStart));
  if (lastLine.size() >= 3 && lastLine.substr(0, 3) == kPrefix) {
    text.resize(end);
    return true;
  }
  return false;
}

// A closing quote ends a token, so '' gives an empty one and 'ab'cd gives two. Unquoted characters
// directly before an opening quote stay in current and join the quoted part: ab'c d' is the single
// token "abc d".
bool SplitArguments(const std::wstring& args, std::wstring& errorText, std::vector<std::wstring>& tokens) {
  std::wstring current;
  bool inQuote = false;
  for (size_t i = 0; i < args.size(); ++i) {
    wchar_t c = args[i];
    if (c == L'\'') {
      if (inQuote) {
        tokens.push_back(current);
        current.clear();
      }
      inQuote = !inQuote;
    } else if (inQuote) {
      // Escapes count only inside quotes. An unlisted one yields the character itself, which is
      // how \' puts a quote into a token.
      if (c == L'\\') {
        if (i + 1 >= args.size()) {
          errorText += kUnclosedQuote;
          return false;
        }
        wchar_t e = args[++i];
        switch (e) {
          case L'a': current += L'\a'; break;
          case L'b': current += L'\b'; break;
          case L'f': current += L'\f'; break;
          case L'n': current += L'\n'; break;
          case L'r': current += L'\r'; break;
          case L't': current += L'\t'; break;
          case L'v': current += L'\v'; break;
          default: current += e; break;
        }
      } else {
        current += c;
      }
    } else if (c == L' ' || c == L'\t') {
      continue;
    } else {
      current += c;
      if (i + 1 == args.size() || args[i + 1] == L' ' || args[i + 1] == L'\t') {
        tokens.push_back(current);
        current.clear();
      }
    }
  }
  if (inQuote) {
    errorText += kUnclosedQuote;
    return false;
  }
  return true;
}

void DispatchCommand(vx::CommandContext& processor, std::wstring& text, std::wstring& result) {
  DispatchCommandIn(vx::ProgramCommands(), processor, text, result);
}

void DispatchCommandIn(const vx::CommandTable& table, vx::CommandContext& processor, std::wstring& text,
                     std::wstring& result) {
  try {
    size_t lastBreak = text.find_last_of(L"\r\n");
    std::wstring commandLine = lastBreak == std::wstring::npos ? text : text.substr(lastBreak + 1);
    text.resize(lastBreak == std::wstring::npos ? 0 : lastBreak + 1);
    vx::Trim(commandLine);
    std::wstring args = commandLine.size() >= kPrefix.size() ? commandLine.substr(kPrefix.size()) : std::wstring();
    std::wstring name = args.substr(0, args.find_first_of(L" \t"));

    const CommandEntry* found = table.Find(name);
    if (!found) {
      result += L"unknown command: " + name;
      return;
    }
    std::vector<std::wstring> tokens;
    std::wstring errorText;
    // args still starts with the command name, so handlers find it at tokens[0].
    if (!SplitArguments(args, errorText, tokens)) {
      result += errorText;
      return;
    }
    // Drops the one break between body and command: "a\r\nvx.x" hands over "a". A lone \n stays.
    // The size test keeps size() - 2 from wrapping around.
    if (text.size() > 1 && text.compare(text.size() - 2, 2, L"\r\n") == 0) text.resize(text.size() - 2);
    // The handler writes through a builder that gives the result up before it passes the
    // clipboard's limit; a handler that saves an array still runs to its end.
    vx::ResultBuilder out(result);
    found->handler(text, tokens, processor, out);
    if (out.TooLarge()) SayResultTooLarge(result);
  } catch (const vx::ResultTooLarge&) {
    SayResultTooLarge(result);
  } catch (const vx::ArrayTooLarge&) {
    SayResultTooLarge(result, true);
  } catch (const cmdline::cmdline_error& e) {
    // Failures assign instead of appending, so partial output does not remain in front of the
    // message.
    result = e.msg;
  } catch (const vx::DatabaseError& e) {
    result = L"SQLITE Exception:" + std::to_wstring(e.code) + e.message;
  } catch (const std::bad_alloc&) {
    result = L"error: bad allocation";
  } catch (const std::exception& e) {
    result = L"error: " + vx::WidenMessage(e.what());
  } catch (...) {
    result = L"unknown exception!";
  }
}
