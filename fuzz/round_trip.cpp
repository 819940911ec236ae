// The saved-people file read, changed by a save or a delete, and read again: the records are
// those expected, field by field as the file holds them, every damaged line comes back
// byte for byte and in order, and a save that adds nothing writes the very same bytes.
//
// The records are compared as the bytes of their fields, which is what the file keeps. A
// change can tip the guess of the encoding: a Windows-1252 file whose remaining bytes
// happen to be valid UTF-8 once a record with the only other accent is deleted, or whose
// second line starts with "ï»¿", the UTF-8 mark, once the first is deleted. Then which
// lines are records may change too, and what must hold is that every damaged line is still
// there with the same bytes, in order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "people/people_file.h"

namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> records(const people::PeopleFile& f) {
  std::vector<Fields> r;
  for (std::size_t k = 0; k < f.nombre(); ++k) {
    Fields champs;
    for (std::size_t n = 0; n < 5; ++n) champs.emplace_back(f.champ(k, n));
    r.push_back(std::move(champs));
  }
  return r;
}

// The lines without their ends (all, or the damaged ones only); with `mark`, the mark,
// when there is one, in front of the first.
std::vector<std::string> lines(const people::PeopleFile& f, bool damaged_only, bool mark) {
  std::vector<std::string> lignes;
  for (const auto& l : f.lignes) {
    const bool premiere = mark && l.debut == f.header;
    if (damaged_only && l.fiche) continue;
    std::string_view t = std::string_view(f.octets).substr(l.debut, l.longueur);
    t = t.substr(0, t.find_first_of("\r\n"));
    lignes.push_back((premiere ? f.octets.substr(0, f.header) : std::string()) + std::string(t));
  }
  if (mark && f.header > 0 && f.lignes.empty()) lignes.push_back(f.octets.substr(0, f.header));
  return lignes;
}
std::vector<std::string> damaged(const people::PeopleFile& f) { return lines(f, true, false); }

bool in_order_within(const std::vector<std::string>& part, const std::vector<std::string>& all) {
  std::size_t k = 0;
  for (const std::string& l : all)
    if (k < part.size() && l == part[k]) ++k;
  return k == part.size();
}

// The fields of `p` as a save writes them into a file of that encoding.
Fields written(const people::SavedPerson& p, people::Encoding e) {
  const auto r = records(people::parse_people(people::ligne_personne(p, e)));
  FUZZ_CHECK(r.size() == 1);
  return r[0];
}

// A save with a blank surname adds nothing: unless the file holds a record of that very
// identity (a hand-edited line with a blank surname), the file keeps its bytes.
void check_blank_save(const people::PeopleFile& f, const std::string& octets) {
  const people::SavedPerson blanc{U"", U"x", U"1", U"1", U"1"};
  if (!people::find_person(f, blanc.prenom, blanc.nom))
    FUZZ_CHECK(people::content_after_save(f, blanc) == octets);
}

void check_after(const people::PeopleFile& avant, const std::string& apres,
                 const std::vector<Fields>& attendu) {
  const people::PeopleFile g = people::parse_people(apres);
  if (g.encoding == avant.encoding && g.header == avant.header) {
    FUZZ_CHECK(records(g) == attendu);
    FUZZ_CHECK(damaged(g) == damaged(avant));
  } else {
    FUZZ_CHECK(in_order_within(lines(avant, true, true), lines(g, false, true)));
  }
  // Read, written back unchanged, read again: the same bytes.
  check_blank_save(g, apres);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  const std::string octets(reinterpret_cast<const char*>(data), size);
  const people::PeopleFile f = people::parse_people(octets);
  const std::vector<Fields> avant = records(f);

  check_blank_save(f, octets);

  // A new person appended.
  const people::SavedPerson neuf{U"Nouvelle", U"Zoé", U"1", U"2", U"2000"};
  std::vector<Fields> attendu = avant;
  if (const auto ici = people::find_person(f, neuf.prenom, neuf.nom))
    attendu[*ici] = written(neuf, f.encoding);
  else
    attendu.push_back(written(neuf, f.encoding));
  check_after(f, people::content_after_save(f, neuf), attendu);

  if (avant.empty()) return 0;
  // The first record saved again with another year, when its texts can be written.
  people::SavedPerson modifie = f.personne(0);
  modifie.annee = U"1999";
  if (!people::save_refusal(modifie)) {
    const auto ici = people::find_person(f, modifie.prenom, modifie.nom);
    FUZZ_CHECK(ici == 0u);
    attendu = avant;
    attendu[0] = written(modifie, f.encoding);
    check_after(f, people::content_after_save(f, modifie), attendu);
  }
  // Each record deleted in turn (the first few: the work per input stays small).
  for (std::size_t k = 0; k < avant.size() && k < 8; ++k) {
    attendu = avant;
    attendu.erase(attendu.begin() + static_cast<std::ptrdiff_t>(k));
    check_after(f, people::content_after_delete(f, k), attendu);
  }
  return 0;
}
