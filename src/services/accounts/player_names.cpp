/*
 * Checks the names that players choose and makes up names for those without one. Both concern the
 * part before the number that `Accounts` adds, so the limit of 20 leaves that suffix out.
 */
#include "services/accounts/player_names.h"

#include <array>
#include <cctype>

#include "platform/online/trust/crypto.h"
#include "services/http/refusal.h"

namespace varnokast {
namespace {

constexpr size_t kShortestName = 5;
constexpr size_t kLongestName = 20;

/// How many bytes the name's first character takes, or 0 if a name may not have it.
size_t AllowedCharacterLength(std::string_view name) {
  // The name must not be empty here. The cast matters because `isalnum` is undefined for negative
  // values, which a plain `char` may hold.
  const auto first = static_cast<unsigned char>(name[0]);
  if (first < 0x80) return std::isalnum(first) || first == '_' || first == '-' || first == '.' ? 1 : 0;
  if (name.size() < 2 || (first & 0xE0) != 0xC0 || (name[1] & 0xC0) != 0x80) return 0;
  // Joins five bits of the first byte with six of the second: `ñ` is C3 B1, giving 0xC0 | 0x31 =
  // 0xF1.
  const char32_t character = (first & 0x1F) << 6 | (name[1] & 0x3F);
  const bool latinLetter = character >= U'À' && character <= U'ž' && character != U'×' && character != U'÷';
  return latinLetter ? 2 : 0;
}

}  // namespace

void RequireValidName(std::string_view name) {
  // Counts characters, not bytes, so five accented letters pass as five although they take ten
  // bytes.
  size_t characters = 0;
  for (; !name.empty(); ++characters) {
    const size_t length = AllowedCharacterLength(name);
    if (length == 0) throw Refusal::BadRequest("El nickname solo puede tener letras, números y _ - .");
    name.remove_prefix(length);
  }
  if (characters < kShortestName || characters > kLongestName) {
    throw Refusal::BadRequest("El nickname debe tener de 5 a 20 caracteres");
  }
}

std::string MakeUpName() {
  static constexpr std::array kCreatures = {"Lobo",  "Halcon", "Oso",    "Toro",   "Cuervo", "Lince",
                                            "Zorro", "Dragon", "Jabali", "Ciervo", "Tigre",  "Grifo"};
  static constexpr std::array kTraits = {"Audaz", "Feroz", "Veloz",  "Sabio", "Noble",  "Bravo",
                                         "Gris",  "Rojo",  "Dorado", "Leal",  "Astuto", "Errante"};
  // Results run from 7 letters (`OsoGris`) to 13 (`DragonErrante`), so they pass
  // `RequireValidName`; new words must keep to its letters and lengths.
  return std::string(kCreatures[RandomBelow(kCreatures.size())]) + kTraits[RandomBelow(kTraits.size())];
}

}  // namespace varnokast
