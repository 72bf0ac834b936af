#pragma once
// What a command needs from the state around it: arrays by name (to read and to save) and the
// built-in regular expressions. The engine declares it; the command processor of the array store
// implements it, so the engine and the commands never reach into the store themselves.
#include <cstdint>
#include <map>
#include <string>

#include "engine/vorn_array.h"

namespace vx {

// Name to pattern, compared exactly.
using BuiltInRegexTable = std::map<std::wstring, std::wstring>;

class CommandContext {
 public:
  // Resolves a name; on success stores the array in arrays[name], sets length (items of a oneDim
  // array, rows of a twoDim one) and returns true. Throws DatabaseError when the store fails.
  virtual bool FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length) = 0;
  // Keeps a finished array under the name; returns at once. A command makes the array it saves with
  // ResultBuilder::NewArray, so that a result past the clipboard's limit does not end it before
  // its save.
  virtual void SaveArray(const std::wstring& name, VornArrayPtr array) = 0;
  virtual const BuiltInRegexTable& BuiltInRegexes() const = 0;

 protected:
  ~CommandContext() = default;
};

// A failure of the database behind a context, with the database layer's code and message. It ends
// the command; the dispatcher reports it.
struct DatabaseError {
  int code = 0;
  std::wstring message;
};

}  // namespace vx
