/*
 * Keeps the chosen language and looks up texts by keys such as "home.play". The part before the
 * first dot names the table, which is read and checked when a key is not yet among the entries.
 * Each entry holds all translations, so a change of language reads nothing again.
 */
#include "platform/localization/localization.h"

#include <set>

#include "platform/content/content.h"

namespace varnokast {
namespace {

// "{0} of {1:.1f}" gives "{0" and "{1": the format is left out, and being a set it ignores order
// and repetition, which may differ between languages.
std::set<std::string> ArgumentsOf(const std::string& text) {
  std::set<std::string> arguments;
  for (size_t start = 0; (start = text.find('{', start)) != std::string::npos; ++start) {
    arguments.insert(text.substr(start, text.find_first_of(":}", start) - start));
  }
  return arguments;
}

}  // namespace

void Localization::SetLocale(int index) {
  if (index == locale || index < 0 || index >= std::ssize(kLocales)) return;
  locale = index;
  onLocaleChanged.Raise();
}

void Localization::SetLocaleOfSystem(std::string_view name) {
  if (!name.empty()) SetLocale(name.starts_with(kLocales[0]) ? 0 : 1);
}

const std::string* Localization::Find(const std::string& key) {
  if (!entries.contains(key)) ReadTable(key.substr(0, key.find('.')));
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : &entry->second[locale];
}

void Localization::ReadTable(const std::string& table) {
  ContentLibrary& library = Content::Current().Library();
  const std::string id = "texts/" + table;
  if (!library.Has(id)) return;

  for (const auto& [name, translations] : library.Document(id).Entries()) {
    translations.AllowOnly({kLocales[0], kLocales[1]});
    Entry entry;
    for (size_t index = 0; index < kLocales.size(); ++index) {
      entry[index] = ReadAs<std::string>(translations[kLocales[index]]);
      if (entry[index].empty()) translations.Fail(fmt::format("'{}' has no '{}' translation", name, kLocales[index]));
      if (ArgumentsOf(entry[index]) != ArgumentsOf(entry[0])) {
        translations.Fail(fmt::format("the translations of '{}' take different arguments", name));
      }
    }
    // A key missing from its table causes another reading. Entries already there are left alone,
    // so pointers that `Find` gave out stay valid.
    entries.try_emplace(table + "." + name, std::move(entry));
  }
}

}  // namespace varnokast
