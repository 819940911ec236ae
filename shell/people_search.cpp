/*
 * Builds a person search in which accented letters match their plain spelling and symbols can be
 * left out. Each character becomes a string of one-byte weights. AlphabetWeights holds those
 * weights for all 256 Windows-1252 bytes; it is built once and shared through alphabet_weights().
 * Symbols get the lowest weights and digits and letters the ones above. PeopleSearch stores one
 * key per row, the surname and first name weights, and rows_matching keeps the rows whose key
 * holds every word of the query.
 */
#include "shell/people_search.h"

#include <algorithm>

namespace shell {

// Gives the plain spelling, one or two letters, of a lowercase accented letter or ligature, and an
// empty view for every other character, plain ASCII letters included.
std::u32string_view lettres(char32_t minuscule) {
  switch (minuscule) {
    case U'à':
    case U'á':
    case U'â':
    case U'ã':
    case U'ä':
    case U'å': return U"a";
    case U'æ': return U"ae";
    case U'ç': return U"c";
    case U'è':
    case U'é':
    case U'ê':
    case U'ë': return U"e";
    case U'ì':
    case U'í':
    case U'î':
    case U'ï': return U"i";
    case U'ð': return U"d";
    case U'ñ': return U"n";
    case U'ò':
    case U'ó':
    case U'ô':
    case U'õ':
    case U'ö':
    case U'ø': return U"o";
    case U'œ': return U"oe";
    case U'š': return U"s";
    case U'ß': return U"ss";
    case U'þ': return U"th";
    case U'ù':
    case U'ú':
    case U'û':
    case U'ü': return U"u";
    case U'ý':
    case U'ÿ': return U"y";
    case U'ž': return U"z";
    default: return {};
  }
}

namespace {

// Any character that is not a digit, a plain lowercase letter or spelled out by lettres counts as
// a symbol.
bool est_alphanumerique(char32_t m) {
  return (m >= U'0' && m <= U'9') || (m >= U'a' && m <= U'z') || !lettres(m).empty();
}

}  // namespace

AlphabetWeights::AlphabetWeights() {
  std::vector<char32_t> symboles;
  for (int b = 0; b < 256; ++b) {
    const char32_t m = zelto::minuscule(zelto::depuis_cp1252(static_cast<unsigned char>(b)));
    if (!est_alphanumerique(m)) symboles.push_back(m);
  }
  // Sorting and removing duplicates gives each symbol one rank; its weight is rank + 1, so no
  // weight is 0 and '\0' stays free to separate fields in keys.
  std::sort(symboles.begin(), symboles.end());
  symboles.erase(std::unique(symboles.begin(), symboles.end()), symboles.end());
  const auto poids_symbole = [&](char32_t m) {
    return static_cast<char>(1 + (std::lower_bound(symboles.begin(), symboles.end(), m) - symboles.begin()));
  };
  // For example, with 40 distinct symbols: symbols weigh 1..40, digits 41..50 (chiffres = 41) and
  // letters 51..76 (alphabet = 51).
  const int chiffres = 1 + static_cast<int>(symboles.size());
  const int alphabet = chiffres + 10;
  first_alphanumeric = static_cast<unsigned char>(chiffres);
  for (int b = 0; b < 256; ++b) {
    const char32_t m = zelto::minuscule(zelto::depuis_cp1252(static_cast<unsigned char>(b)));
    std::string& p = par_octet[static_cast<std::size_t>(b)];
    if (m >= U'0' && m <= U'9')
      p = static_cast<char>(chiffres + static_cast<int>(m - U'0'));
    else if (m >= U'a' && m <= U'z')
      p = static_cast<char>(alphabet + static_cast<int>(m - U'a'));
    else if (const auto l = lettres(m); !l.empty())
      for (char32_t c : l) p += static_cast<char>(alphabet + static_cast<int>(c - U'a'));
    else
      p = poids_symbole(m);
  }
}

const std::string& AlphabetWeights::de(char32_t c) const {
  const auto octet = zelto::code_cp1252(c);
  return octet ? par_octet[*octet] : hors_code_page;
}

const AlphabetWeights& alphabet_weights() {
  // Built on the first call and shared afterwards; C++ makes this local static's initialisation
  // thread-safe.
  static const AlphabetWeights p;
  return p;
}

void append_key(std::string& key, const PeopleFile& f, std::size_t fiche, std::size_t n,
                bool alphanumeric_only) {
  const AlphabetWeights& p = alphabet_weights();
  const auto ajouter = [&](const std::string& poids) {
    // Only the first weight of a character is tested, which is enough because a character's
    // weights are either all symbols or all digits and letters.
    if (!alphanumeric_only || static_cast<unsigned char>(poids.front()) >= p.first_alphanumeric) key += poids;
  };
  // Windows-1252 bytes index the table directly; other encodings are decoded to characters and go
  // through de.
  if (f.encoding == Encoding::Windows1252) {
    for (char o : f.champ(fiche, n)) ajouter(p.par_octet[static_cast<unsigned char>(o)]);
  } else {
    for (char32_t c : f.texte(fiche, n)) ajouter(p.de(c));
  }
}

PeopleSearch::PeopleSearch(const PeopleFile& f, const std::vector<std::size_t>& order) {
  keys_.reserve(f.octets.size() / 2);
  starts_.reserve(order.size() + 1);
  // Row r of the search is record order[r]; starts_ ends with one extra offset, so row r spans
  // starts_[r] to starts_[r + 1].
  for (std::size_t fiche : order) {
    starts_.push_back(keys_.size());
    append_key(keys_, f, fiche, 0, true);
    keys_ += '\0';  // no word runs from the surname into the first name
    append_key(keys_, f, fiche, 1, true);
  }
  starts_.push_back(keys_.size());
}

// The query is split on space, tab and no-break space, and its symbols are dropped, so "Dupont,
// M." gives the words "dupont" and "m". A query with no words leaves nothing for all_of to test,
// and so matches every row. Rows are returned in ascending order.
std::vector<std::size_t> PeopleSearch::rows_matching(zelto::TexteVue query) const {
  const AlphabetWeights& p = alphabet_weights();
  std::vector<std::string> mots(1);
  for (char32_t c : query) {
    if (c == U' ' || c == U'\t' || c == U'\u00A0') {
      // A run of blanks opens only one new word.
      if (!mots.back().empty()) mots.emplace_back();
      continue;
    }
    const std::string& poids = p.de(c);
    if (static_cast<unsigned char>(poids.front()) >= p.first_alphanumeric) mots.back() += poids;
  }
  // Drops the empty word left by trailing blanks or an empty query.
  if (mots.back().empty()) mots.pop_back();
  // The longest word first: it rules most rows out.
  std::sort(mots.begin(), mots.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

  std::vector<std::size_t> lignes;
  lignes.reserve(rows());
  const std::string_view tout(keys_);
  for (std::size_t r = 0; r < rows(); ++r) {
    // The key includes the '\0' between the two fields, and no query word holds one.
    const std::string_view cle = tout.substr(starts_[r], starts_[r + 1] - starts_[r]);
    if (std::all_of(mots.begin(), mots.end(), [&](const std::string& m) { return cle.find(m) != cle.npos; }))
      lignes.push_back(r);
  }
  return lignes;
}

}  // namespace shell
