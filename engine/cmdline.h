/*
 * Keeps declared options as polymorphic objects, either flags or typed values that start at a
 * default. The add overloads choose the value type from the default argument, parse fills the
 * objects through their two set overloads, and exist and get then look them up by long name.
 * Conversion failures travel as exceptions from lexical_cast up to option_with_value, which turns
 * them into a false return that the parser reports as a message.
 */
#pragma once
// The option parser every command handler builds for one run: positional placeholders, one-letter
// options, a usage text. Mistakes in the user's arguments are collected as messages; mistakes in a
// handler's own declarations or queries are thrown as cmdline_error.
#include <exception>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace cmdline {

// The text is wide, so it travels in msg; what() returns an empty string, and a catch site has to
// read msg to show anything.
class cmdline_error : public std::exception {
 public:
  explicit cmdline_error(std::wstring message) : msg(std::move(message)) {}
  const char* what() const noexcept override { return ""; }
  std::wstring msg;
};

// option_with_value::set catches this as a std::exception, so during parse it becomes an
// invalid-value message.
class bad_lexical_cast : public std::exception {
 public:
  const char* what() const noexcept override { return "bad lexical cast"; }
};

// The general template has no body: a new option type needs its own specialization here, or its
// use will not link.
template <class T>
std::wstring readable_typename();
template <>
inline std::wstring readable_typename<bool>() { return L"bool"; }
template <>
inline std::wstring readable_typename<int>() { return L"int"; }
template <>
inline std::wstring readable_typename<std::wstring>() { return L"string"; }

// Whole-text conversion through a wide string stream; anything left over is an error.
template <class T>
T lexical_cast(const std::wstring& text) {
  // Strings bypass the stream because >> would stop at the first space and fail on empty text.
  if constexpr (std::is_same_v<T, std::wstring>) {
    return text;
  } else {
    std::wistringstream in(text);
    T value{};
    // For int, "12" leaves nothing and passes, while "12a" and "12 " leave a character and throw,
    // as do empty text and numbers out of range. For bool the stream reads 1 or 0, so the word
    // "true" is refused.
    if (!(in >> value) || in.peek() != std::char_traits<wchar_t>::eof()) throw bad_lexical_cast();
    return value;
  }
}

template <class T>
struct default_reader {
  T operator()(const std::wstring& text) const { return lexical_cast<T>(text); }
};

// A bool prints as 1 or 0, the same form lexical_cast reads back.
template <class T>
std::wstring default_text(const T& value) {
  std::wostringstream out;
  out << value;
  return out.str();
}

class parser {
 public:
  // Lets the parser hold options of different value types in one map. Both set overloads return
  // false to refuse, and the parser words the message.
  class option_base {
   public:
    virtual ~option_base() = default;
    virtual bool has_value() const = 0;
    virtual bool set(const std::wstring& value) = 0;
    virtual bool set() = 0;
    virtual bool has_set() const = 0;
    virtual bool valid() const = 0;
    virtual bool must() const = 0;
    virtual const std::wstring& name() const = 0;
    virtual wchar_t short_name() const = 0;
    virtual const std::wstring& description() const = 0;
    virtual std::wstring short_description() const = 0;
  };

  // What every option shares: its name, letter, shown description and whether it was given.
  class named_option : public option_base {
   public:
    named_option(std::wstring name, wchar_t letter, std::wstring desc)
        : nam(std::move(name)), snam(letter), desc(std::move(desc)) {}
    bool has_set() const override { return has; }
    bool valid() const override { return true; }  // no option is required
    bool must() const override { return false; }
    const std::wstring& name() const override { return nam; }
    wchar_t short_name() const override { return snam; }
    const std::wstring& description() const override { return desc; }

   protected:
    std::wstring nam;
    wchar_t snam;
    std::wstring desc;
    // Turns true only on a successful set, so exist is false for an option that merely holds its
    // default.
    bool has = false;
  };

  class option_without_value : public named_option {
   public:
    using named_option::named_option;
    bool has_value() const override { return false; }
    bool set(const std::wstring&) override { return false; }
    // An assignment on purpose: it marks the flag as given and returns true.
    bool set() override { return has = true; }
    std::wstring short_description() const override { return L"--" + nam; }
  };

  template <class T>
  class option_with_value : public named_option {
   public:
    // The type and default become part of the shown text: description "lines" with int default 3
    // gives "lines (int [=3])".
    option_with_value(std::wstring name, wchar_t letter, const std::wstring& description, T def)
        : named_option(std::move(name), letter,
                       description + L" (" + readable_typename<T>() + L" [=" + default_text(def) + L"]" + L")"),
          def(def),
          actual(def) {}
    // The reference points into the option, so it is valid only while the parser lives, and a
    // later set changes what it shows.
    const T& get() const { return actual; }
    bool has_value() const override { return true; }
    bool set(const std::wstring& value) override {
      try {
        // The conversion finishes before anything is stored, so a refused value leaves the earlier
        // one and the given state alone. When an option is repeated, the last accepted value
        // stays.
        actual = read(value);
        this->has = true;
      } catch (const std::exception&) {
        return false;
      }
      return true;
    }
    bool set() override { return false; }
    std::wstring short_description() const override { return L"--" + this->nam + L"=" + readable_typename<T>(); }

   protected:
    virtual T read(const std::wstring& text) = 0;

   private:
    T def;
    T actual;
  };

  // A custom Reader must be default-constructible and callable with the text. It rejects bad input
  // by throwing something derived from std::exception; other types would escape set.
  template <class T, class Reader = default_reader<T>>
  class option_with_value_with_reader : public option_with_value<T> {
   public:
    using option_with_value<T>::option_with_value;

   protected:
    T read(const std::wstring& text) override { return Reader()(text); }
  };

  parser() = default;
  // ordered points at objects that options owns, so a member-wise copy could not work.
  parser(const parser&) = delete;
  parser& operator=(const parser&) = delete;

  // A flag.
  void add(const std::wstring& name, wchar_t letter, const std::wstring& description);
  // Valued options: wide string, bool (true/false as 1/0) and int.
  void add(const std::wstring& name, wchar_t letter, const std::wstring& description, const std::wstring& def) {
    add_valued<std::wstring>(name, letter, description, def);
  }
  // Without this overload a wide literal default would pick the bool one, since pointer to bool is
  // a standard conversion and ranks above building a std::wstring.
  void add(const std::wstring& name, wchar_t letter, const std::wstring& description, const wchar_t* def) {
    add_valued<std::wstring>(name, letter, description, def);
  }
  void add(const std::wstring& name, wchar_t letter, const std::wstring& description, bool def) {
    add_valued<bool>(name, letter, description, def);
  }
  void add(const std::wstring& name, wchar_t letter, const std::wstring& description, int def) {
    add_valued<int>(name, letter, description, def);
  }

  bool parse(const std::vector<std::wstring>& args);
  bool exist(const std::wstring& name) const;

  // T must be exactly the type the option was added with: get<int> on a bool option or on a flag
  // throws instead of converting.
  template <class T>
  const T& get(const std::wstring& name) const {
    auto it = options.find(name);
    if (it == options.end()) throw cmdline_error(L"there is no flag: --" + name);
    auto* p = dynamic_cast<const option_with_value<T>*>(it->second.get());
    if (!p) throw cmdline_error(L"type mismatch flag '" + name + L"'");
    return p->get();
  }

  // The nth positional argument with one leading "^" removed; the caller checks n < rest().size().
  std::wstring rest_at(size_t n) const;
  // Arguments as typed, with any leading caret still in place, unlike rest_at.
  const std::vector<std::wstring>& rest() const { return rest_args; }
  std::wstring error() const { return errors.empty() ? std::wstring() : errors.front(); }
  const std::vector<std::wstring>& error_full() const { return errors; }
  std::wstring usage() const;

  // These texts are filled in by the handler and shown by usage; parse fills prog_name if it is
  // still empty.
  std::vector<std::wstring> param_names;
  std::wstring footer;
  std::wstring help_text;
  std::wstring prog_name;

 private:
  // Registers the option in both containers, which must always gain an entry together: options for
  // lookup, ordered for the usage text.
  template <class T>
  void add_valued(const std::wstring& name, wchar_t letter, const std::wstring& description, const T& def) {
    if (options.count(name)) throw cmdline_error(L"multiple definition: " + name);
    auto option = std::make_unique<option_with_value_with_reader<T>>(name, letter, description, def);
    ordered.push_back(option.get());
    options.emplace(name, std::move(option));
  }
  void set_option(const std::wstring& name);
  void set_option(const std::wstring& name, const std::wstring& value);

  std::map<std::wstring, std::unique_ptr<option_base>> options;
  // Declaration order for usage, since the map sorts by name. The pointers do not own their
  // options.
  std::vector<option_base*> ordered;
  std::vector<std::wstring> rest_args;
  std::vector<std::wstring> errors;
};

}  // namespace cmdline
