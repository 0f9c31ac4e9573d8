#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/base/codec.h"

namespace varnokast {

/// An entry of the text tables. `home.play` is the entry `play` of content/texts/home.yaml.
class LocalizedText {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string key) : key(std::move(key)) {}

  const std::string& Key() const { return key; }
  bool IsEmpty() const { return key.empty(); }

  /// In the selected language; the empty string without a key.
  const std::string& Get() const;

  /// With `{0}`, `{1}`… filled in.
  template <class... Values>
  std::string Format(const Values&... values) const {
    return fmt::format(fmt::runtime(Get()), values...);
  }

  bool operator==(const LocalizedText&) const = default;

 private:
  std::string key;
};

template <>
struct Codec<LocalizedText> {
  static void Read(const Node& node, LocalizedText& text, const Reading&);
};

}  // namespace varnokast
