#pragma once

#include <array>
#include <unordered_map>

#include "platform/localization/localized_text.h"
#include "platform/scene/runtime.h"

namespace varnokast {

/// The selected language and the text tables, each read when first needed.
class Localization {
 public:
  /// A locale's index is its place here.
  static constexpr std::array<std::string_view, 2> kLocales = {"es", "en"};

  Event<> onLocaleChanged;

  static Localization& Current() { return Runtime::Current().Get<Localization>(); }

  int Locale() const { return locale; }
  /// An index that names no locale changes nothing.
  void SetLocale(int index);
  /// Selects by a system name such as "en_GB.UTF-8". Any language but Spanish gets English; no name changes nothing.
  void SetLocaleOfSystem(std::string_view name);

  /// Null for a key that no table has. Throws a DataError for a table with a missing or mismatched translation.
  const std::string* Find(const std::string& key);

 private:
  using Entry = std::array<std::string, kLocales.size()>;

  void ReadTable(const std::string& table);

  int locale = 0;
  std::unordered_map<std::string, Entry> entries;
};

}  // namespace varnokast
