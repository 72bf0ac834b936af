/*
 * Turns the command list into constant rows and finds a row by either of its names. Numbered
 * copies the rows at compile time and gives each its position as id; CommandTable then sorts
 * pointers to them by name for Find's binary search. The rows must outlive the table, as the
 * static kCommands does.
 */
#include "engine/command.h"

#include <algorithm>
#include <array>

namespace {

constexpr CommandEntry kListed[] = {
#define VX_ROW(h, l, s, d) {h, -1, l, s, d},
    VX_COMMAND_LIST(VX_ROW)
#undef VX_ROW
};

constexpr auto Numbered() {
  std::array<CommandEntry, std::size(kListed)> rows{};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i] = kListed[i];
    rows[i].id = static_cast<int>(i);
  }
  return rows;
}

constexpr auto kCommands = Numbered();

}  // namespace

namespace vx {

CommandTable::CommandTable(std::span<const CommandEntry> commandRows) : rows(commandRows) {
  for (const CommandEntry& row : rows) {
    byName.emplace_back(row.longName, &row);
    // Commands such as trim and sort have one name for both forms and are entered once.
    if (row.shortName != row.longName) byName.emplace_back(row.shortName, &row);
  }
  std::sort(byName.begin(), byName.end());
}

const CommandEntry* CommandTable::Find(std::wstring_view name) const {
  auto it = std::lower_bound(byName.begin(), byName.end(), name,
                             [](const auto& entry, std::wstring_view key) { return entry.first < key; });
  // lower_bound stops at the first name not below the key, so "g" lands on "gac" and must be
  // rejected here.
  return it != byName.end() && it->first == name ? it->second : nullptr;
}

const CommandTable& ProgramCommands() {
  static const CommandTable table(kCommands);
  return table;
}

}  // namespace vx
