#include "shell/export_input.h"

#include <unistd.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <system_error>

namespace shell {

namespace fs = std::filesystem;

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

fs::path executable_folder() {
  // The windowed program is started through `zelto`, which names its own folder here.
  if (const char* dossier = std::getenv("ZELTO_PROGRAM_DIR"); dossier && *dossier) return dossier;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path people_folder(const fs::path& program) {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  }
  const fs::path zelto = base.empty() ? program / "Zelto" : base / "Zelto";
  std::error_code ec;
  if (fs::is_directory(zelto, ec)) return zelto;
  const fs::path repli = program / "Sirvanel";
  if (fs::is_directory(repli, ec)) return repli;
  return zelto;
}

}  // namespace shell
