// A fresh DataFolder for one test, removed afterwards, and byte-exact file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace people_test {

// Each instance owns one fresh folder under the system temporary directory and removes it, with
// all its contents, when it goes out of scope; copying is deleted so that no two objects remove
// the same folder.
class DossierTemporaire {
 public:
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "zelto-people-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer with a unique name and creates that folder; on
    // failure the constructor throws, so no test runs without its folder.
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin_ = modele;
  }
  ~DossierTemporaire() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }
  std::filesystem::path operator/(const char* nom) const { return chemin_ / nom; }

 private:
  std::filesystem::path chemin_;
};

inline void ecrire_octets(const std::filesystem::path& p, const std::string& octets) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  // This check covers both a failed open and a short write, and reports the path.
  if (!f) throw std::runtime_error("écriture de " + p.string());
}

inline std::string lire_octets(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  // A file that cannot be opened reads as "<absent>" instead of throwing, so comparing it with
  // expected bytes simply fails.
  if (!f) return "<absent>";
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Everything the folder holds, names only, sorted.
inline std::vector<std::string> contenu_dossier(const std::filesystem::path& d) {
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(d)) noms.push_back(e.path().filename().string());
  // The names are sorted because directory_iterator visits entries in no set order.
  std::sort(noms.begin(), noms.end());
  return noms;
}

}  // namespace people_test
