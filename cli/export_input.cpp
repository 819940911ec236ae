#include "cli/export_input.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <system_error>

namespace cli {

zelto::Text typed_text(std::string_view utf8) { return composed(zelto::from_utf8(utf8)); }

zelto::Text composed(zelto::Text texte) {
  // Plain ASCII, the usual case, is already composed.
  if (std::all_of(texte.begin(), texte.end(), [](char32_t c) { return c < 0x80; })) return texte;
  // What no UTF-8 text can hold (a surrogate, past U+10FFFF) is as invalid as a stray byte.
  for (char32_t& c : texte)
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  const std::string valide = zelto::to_utf8(texte);
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> compose(
      utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(valide.c_str())), &std::free);
  if (!compose) return texte;
  return zelto::from_utf8(reinterpret_cast<const char*>(compose.get()));
}

zelto::Date local_today() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace cli
