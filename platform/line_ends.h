#pragma once
// The engine speaks CR LF, the Linux clipboard LF: the clipboard layer translates at the edge.
#include <string>
#include <string_view>

namespace vx {

// Every LF that does not follow a CR becomes CR LF; lone CRs and CR LF pairs stay.
std::wstring ToEngineLineEnds(std::wstring_view text);
// Every CR LF becomes LF; lone CRs and lone LFs stay.
std::wstring ToPlatformLineEnds(std::wstring_view text);

}  // namespace vx
