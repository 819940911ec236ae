// The saved-people file reader on any bytes: every byte belongs to exactly one line (or to
// the byte-order mark), lines follow each other, only the last may lack its end, each
// record's five fields lie inside its own line, and every record decodes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "people/people_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string octets(reinterpret_cast<const char*>(data), size);
  const people::PeopleFile f = people::parse_people(octets);
  FUZZ_CHECK(f.octets == octets);
  FUZZ_CHECK(f.header == 0 || (f.header == 3 && octets.starts_with("\xEF\xBB\xBF")));
  FUZZ_CHECK(f.header == 0 || f.encoding == people::Encoding::Utf8);

  std::size_t suivant = f.header;
  std::size_t fiches = 0;
  for (std::size_t i = 0; i < f.lignes.size(); ++i) {
    const auto& l = f.lignes[i];
    FUZZ_CHECK(l.debut == suivant);
    FUZZ_CHECK(l.longueur > 0);
    suivant = l.debut + l.longueur;
    FUZZ_CHECK(suivant <= octets.size());
    const std::string_view t = std::string_view(octets).substr(l.debut, l.longueur);
    // A line ends at its first CR LF, LF or CR: none inside it.
    const std::string_view corps = t.substr(0, t.find_first_of("\r\n"));
    FUZZ_CHECK(l.terminee == (corps.size() < t.size()));
    const std::string_view fin = t.substr(corps.size());
    FUZZ_CHECK(fin.empty() || fin == "\r" || fin == "\n" || fin == "\r\n");
    FUZZ_CHECK(l.terminee || i + 1 == f.lignes.size());
    // A CR alone ends the line only when no LF follows it.
    if (fin == "\r") FUZZ_CHECK(suivant == octets.size() || octets[suivant] != '\n');
    if (l.fiche) {
      FUZZ_CHECK(*l.fiche == fiches);
      ++fiches;
      const auto& fiche = f.fiches[*l.fiche];
      for (std::size_t n = 0; n < 5; ++n) {
        FUZZ_CHECK(fiche.debut[n] >= l.debut);
        FUZZ_CHECK(fiche.debut[n] + fiche.longueur[n] <= l.debut + corps.size());
      }
    }
  }
  FUZZ_CHECK(suivant == octets.size());
  FUZZ_CHECK(fiches == f.fiches.size());
  const auto personnes = f.personnes();
  FUZZ_CHECK(personnes.size() == f.nombre());
  for (std::size_t k = 0; k < personnes.size(); ++k) {
    // The first record of a name is the one a search by that name finds.
    const auto ici = people::find_person(f, personnes[k].prenom, personnes[k].nom);
    FUZZ_CHECK(ici && *ici <= k && f.personne(*ici).prenom == personnes[k].prenom);
  }
  return 0;
}
