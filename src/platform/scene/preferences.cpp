/*
 * Holds the values in memory as nodes, read from a JSON file at construction and written back
 * whole. The setters go through one function that raises `changed` only for a real difference, and
 * saving lowers it again. An empty `file` turns saving off while the values stay usable in memory.
 */
#include "platform/scene/preferences.h"

#include <filesystem>

#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/scene/runtime.h"

namespace varnokast {

Preferences::Preferences(std::string file) : file(std::move(file)) {
  std::error_code ignored;
  if (!this->file.empty() && std::filesystem::exists(this->file, ignored)) Load();
}

void Preferences::Load() {
  if (auto stored = FromJson<decltype(values)>(ReadFile(file).value_or(""))) {
    values = std::move(*stored);
    return;
  }
  std::error_code error;
  std::string aside = file + ".unreadable";
  // Takes the first free name, so an older copy is not replaced: with `p.unreadable` present, `p`
  // becomes `p.unreadable2`.
  for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = fmt::format("{}.unreadable{}", file, copy);
  std::filesystem::rename(file, aside, error);
  if (error) {
    LogWarning("The preferences in {} can be neither read nor set aside; changes will not be kept", file);
    // Without a path SaveIfChanged returns early, so the file that could not be moved is not
    // overwritten.
    file.clear();
  } else {
    LogWarning("The preferences could not be read and were set aside as {}", aside);
  }
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
  const Node* value = values.Find(key);
  // Quotes tell text from numbers: a stored "5" is for GetString alone, and GetInt gives its
  // fallback.
  if (!value || !value->IsScalar() || value->IsQuoted() != std::is_same_v<T, std::string>) return fallback;
  try {
    return ReadAs<T>(*value);
  } catch (const DataError&) {
    return fallback;
  }
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, ToNode(value)); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, ToNode(value)); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, ToNode(value)); }

void Preferences::Set(const std::string& key, Node value) {
  Node& stored = values[key];
  // Compared before the move below empties `value`. Storing 5 over 5 causes no write, and |= keeps
  // an earlier change pending.
  changed |= WriteJson(stored) != WriteJson(value);
  stored = std::move(value);
}

void Preferences::Delete(const std::string& key) { changed |= values.erase(key); }

void Preferences::DeleteAll() {
  changed |= !values.empty();
  values.clear();
}

void Preferences::SaveIfChanged() {
  if (!std::exchange(changed, false) || file.empty()) return;
  Guarded("saving the preferences", nullptr, [&] { WriteFileAtomically(file, ToJson(values)); });
}

Preferences& Prefs() { return Runtime::Current().Get<Preferences>(); }

}  // namespace varnokast
