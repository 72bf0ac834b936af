/*
 * Sorts a command's arguments into option values, positional arguments and error messages, and
 * formats the usage text. Options must be added before parse, which maps letters to long names and
 * then walks the arguments, handing each recognized option to set_option. Bad arguments add a
 * message and the walk goes on, so one parse can report several. parse clears old messages and
 * positionals but leaves option values and their given state as they were.
 */
#include "engine/cmdline.h"

#include <algorithm>

namespace cmdline {

// The duplicate check comes before either container changes. ordered takes the raw pointer before
// ownership moves into options.
void parser::add(const std::wstring& name, wchar_t letter, const std::wstring& description) {
  if (options.count(name)) throw cmdline_error(L"multiple definition: " + name);
  auto option = std::make_unique<option_without_value>(name, letter, description);
  ordered.push_back(option.get());
  options.emplace(name, std::move(option));
}

bool parser::exist(const std::wstring& name) const {
  auto it = options.find(name);
  if (it == options.end()) throw cmdline_error(L"there is no flag: --" + name);
  return it->second->has_set();
}

// The caret lets a positional start with a dash: parse keeps "^-x" as a positional and this
// returns "-x". Only one is removed, so "^^a" gives "^a".
std::wstring parser::rest_at(size_t n) const {
  std::wstring value = rest_args[n];
  if (!value.empty() && value.front() == L'^') value.erase(0, 1);
  return value;
}

void parser::set_option(const std::wstring& name) {
  auto it = options.find(name);
  if (it == options.end()) {
    errors.push_back(L"undefined option: --" + name);
    return;
  }
  if (!it->second->set()) errors.push_back(L"option needs value: --" + name);
}

void parser::set_option(const std::wstring& name, const std::wstring& value) {
  auto it = options.find(name);
  if (it == options.end()) {
    errors.push_back(L"undefined option: --" + name);
    return;
  }
  // A flag refuses any value, so --name=1 on a flag ends here too.
  if (!it->second->set(value)) errors.push_back(L"option value is invalid: --" + name + L"=" + value);
}

bool parser::parse(const std::vector<std::wstring>& args) {
  errors.clear();
  rest_args.clear();
  if (args.empty()) {
    errors.push_back(L"argument number must be longer than 0");
    return false;
  }
  // A name the handler set beforehand wins over the typed one.
  if (prog_name.empty()) prog_name = args[0];

  std::map<wchar_t, std::wstring> lookup;
  for (const auto& [name, option] : options) {
    // Letter 0 means the option has no short form, so several options may share it.
    if (name.empty() || option->short_name() == 0) continue;
    wchar_t letter = option->short_name();
    if (lookup.count(letter)) {
      errors.push_back(std::wstring(L"short option '") + letter + L"' is ambiguous");
      return false;
    }
    lookup[letter] = name;
  }

  for (size_t i = 1; i < args.size(); ++i) {
    const std::wstring& arg = args[i];
    if (arg.compare(0, 2, L"--") == 0) {
      // The search starts after the dashes and stops at the first equals sign: --a=b=c gives name
      // a and value b=c, and --a= gives an empty value.
      size_t eq = arg.find(L'=', 2);
      if (eq != std::wstring::npos) {
        set_option(arg.substr(2, eq - 2), arg.substr(eq + 1));
        continue;
      }
      std::wstring name = arg.substr(2);
      auto it = options.find(name);
      if (it == options.end()) {
        errors.push_back(L"undefined option: --" + name);
      } else if (it->second->has_value()) {
        if (i + 1 >= args.size()) {
          errors.push_back(L"option needs value: --" + name);
        } else {
          // The next argument is taken as the value whatever it looks like, even when it starts
          // with a dash.
          ++i;
          set_option(name, args[i]);
        }
      } else {
        set_option(name);
      }
    } else if (!arg.empty() && arg[0] == L'-') {
      for (size_t j = 1; j < arg.size(); ++j) {
        wchar_t letter = arg[j];
        auto found = lookup.find(letter);
        if (found == lookup.end()) {
          errors.push_back(std::wstring(L"undefined short option: -") + letter);
          continue;
        }
        const std::wstring& name = found->second;
        bool last = j + 1 == arg.size();
        // Only the last letter of a group can take the next argument: in "-ab 3", b may receive 3
        // but a may not. A valued option elsewhere in the group, or with nothing after it, gets
        // the "needs value" message.
        if (last && i + 1 < args.size() && options.at(name)->has_value()) {
          ++i;
          set_option(name, args[i]);
        } else {
          set_option(name);
        }
      }
    } else {
      rest_args.push_back(arg);
    }
  }
  return errors.empty();
}

std::wstring parser::usage() const {
  std::wostringstream out;
  out << L"usage: " << prog_name << L" ";
  for (const auto& placeholder : param_names) out << placeholder << L" ";
  out << L"[-options] ... " << footer << L"\r\n";
  out << L"options:" << L"\r\n";
  size_t width = 0;
  for (const auto* option : ordered) width = std::max(width, option->name().size());
  for (const auto* option : ordered) {
    if (option->short_name()) out << L"  -" << option->short_name() << L", ";
    else out << L"      ";
    out << L"--" << option->name();
    // Padding to the longest name plus four lines the descriptions up in one column.
    out << std::wstring(width + 4 - option->name().size(), L' ');
    out << option->description() << L"\r\n";
  }
  out << help_text << L"\r\n";
  return out.str();
}

}  // namespace cmdline
