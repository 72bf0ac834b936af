/*
 * Supplies option rows and sample lines for the column commands' ColumnCommand tables. The frame
 * recognises an option by its name, so a changed name here also needs changing in the lookups of
 * ColumnRun. A row with std::nullopt as its default becomes a flag; the rest take a value.
 */
#pragma once
// The option rows and sample lines that several column commands share, worded as their usage
// texts show them.
#include <string>
#include <vector>

#include "commands/columns/column_frame.h"

namespace vx::columns {

// The name equals the default of ColumnCommand::specOption, through which Resolve reads the value.
// def must not be null, as a std::wstring is built from it.
inline OptionRow ColumnOption(const wchar_t* def, const wchar_t* description =
                                                      L"[<nth>][<columnType>], especially when the <nth> is negative") {
  return {L"column", L'c', description, std::wstring(def)};
}
inline const OptionRow kFromOption{L"from", L'f', L"[<nth>][<columnType>], especially when the <nth> is negative",
                                   L"1@pw"};
// -1 counts from the end, so together with kFromOption the defaults reach from the first column to
// the last.
inline const OptionRow kToOption{L"to", L't', L"[<mth>][<columnType>], especially when the <mth> is negative",
                                 L"-1@pw"};
// The frame registers this option with the integer 0, not this text; group 0 is the whole match.
inline const OptionRow kGroupCaptureOption{L"groupCapture", L'g',
                                           L"group capture (when the <columnType> is /<regex>/[<mode>]) ", L"0"};
inline const OptionRow kIgnoreCaseOption{L"ignoreCase", L'i', L"ignore case (for the <columnType>)", std::nullopt};
// The wording a few commands show.
inline const OptionRow kIgnoreCaseShortOption{L"ignoreCase", L'i', L"ignore case (for <columnType>)", std::nullopt};
inline const OptionRow kWholeWordOption{L"wholeWord", L'w', L"whole word (when the <columnType> is :<literalString>) ",
                                        std::nullopt};
// Read into spec.include, which moves the cut of a range to the column's other edge.
inline const OptionRow kIncludeOption{L"include", L'd', L"include the nth column", std::nullopt};

inline const std::vector<std::wstring> kSessionLines{
    L"$('#sessionModal [name=\"session-id\"]').text(sessionId);",
    L"$('#sessionModal [name=\"session-name\"]').text(sessionName);",
    L"$('#sessionModal [name=\"session-type\"]').val(sessionType);"};

inline const std::vector<std::wstring> kCommentLines{L"private int id;//this is comment1",
                                                     L"private string name;//this is comment2",
                                                     L"private string type;//this is comment3"};

}  // namespace vx::columns
