#pragma once
// A command whose handler does not exist yet answers with a plain notice instead of a result.
#include "engine/command.h"
#include "engine/output_budget.h"

#define VX_UNBUILT(handler)                                                                    \
  void handler(std::wstring&, std::vector<std::wstring>& tokens, vx::CommandContext&,          \
               vx::ResultBuilder& result) {                                                    \
    result += L"vx." + tokens.at(0) + L": this command is not built yet";                      \
  }
