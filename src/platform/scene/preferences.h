#pragma once

#include <string>

#include "platform/base/node.h"
#include "platform/base/ordered.h"

namespace varnokast {

/// Small values that last from one run to the next. Changes are written at the end of the frame that made them.
/// Reading a key that is absent, or that holds another kind of value, gives the fallback.
class Preferences {
 public:
  /// A file that cannot be read is set aside, with a warning. Without a file, nothing is stored.
  explicit Preferences(std::string file);
  ~Preferences() { SaveIfChanged(); }

  bool Has(const std::string& key) const { return values.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void Delete(const std::string& key);
  void DeleteAll();

  /// Writes now rather than at the end of the frame.
  void SaveIfChanged();

 private:
  void Load();
  void Set(const std::string& key, Node value);

  template <class T>
  T Get(const std::string& key, const T& fallback) const;

  std::string file;
  OrderedMap<std::string, Node> values;
  bool changed = false;
};

/// The preferences of the current runtime.
Preferences& Prefs();

}  // namespace varnokast
