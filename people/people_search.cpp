/*
 * Builds collation weights for the 256 Windows-1252 characters and uses them both to append sort
 * keys and to search a people file. AlphabetWeights is built once, through alphabet_weights(), and
 * append_key and PeopleSearch both read its par_octet table and its first_alphanumeric threshold.
 * The PeopleSearch constructor folds each record's surname and first name into one key string,
 * with a start offset per record. rows_matching folds the query the same way and keeps the rows
 * whose key contains every query word, mapping rows to records through order_.
 */
#include "people/people_search.h"

#include <algorithm>

namespace people {

// Only accented or ligature letters give a result; plain ASCII letters and digits give an empty
// view, so callers must test 'a'..'z' themselves first. For example, 'ß' gives "ss".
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

// Expects a lower-case character, since lettres and the 'a'..'z' range only know lower case.
bool est_alphanumerique(char32_t m) {
  return (m >= U'0' && m <= U'9') || (m >= U'a' && m <= U'z') || !lettres(m).empty();
}

}  // namespace

// Symbols get weights 1..n in code order, digits follow at 1+n, and letters follow ten later. With
// 30 distinct symbols, digits weigh 31..40, 'a' 41 and 'z' 66. Weight 0 is never given, which
// keeps the zero byte free as a field separator.
AlphabetWeights::AlphabetWeights() {
  std::vector<char32_t> symboles;
  for (int b = 0; b < 256; ++b) {
    const char32_t m = zelto::to_lower(zelto::from_cp1252(static_cast<unsigned char>(b)));
    if (!est_alphanumerique(m)) symboles.push_back(m);
  }
  // Sorting and removing duplicates lets lower_bound turn a symbol into its rank, so characters
  // that lower-case to the same symbol share one weight.
  std::sort(symboles.begin(), symboles.end());
  symboles.erase(std::unique(symboles.begin(), symboles.end()), symboles.end());
  const auto poids_symbole = [&](char32_t m) {
    return static_cast<char>(1 + (std::lower_bound(symboles.begin(), symboles.end(), m) - symboles.begin()));
  };
  const int chiffres = 1 + static_cast<int>(symboles.size());
  const int alphabet = chiffres + 10;
  first_alphanumeric = static_cast<unsigned char>(chiffres);
  for (int b = 0; b < 256; ++b) {
    const char32_t m = zelto::to_lower(zelto::from_cp1252(static_cast<unsigned char>(b)));
    // Each branch writes at least one byte, so no entry is ever empty; append_key and
    // rows_matching rely on this when they read front().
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

// A character outside the code page gets the single byte 0xFF, which as unsigned char is never
// below first_alphanumeric, so the alphanumeric filters keep it.
const std::string& AlphabetWeights::de(char32_t c) const {
  const auto octet = zelto::cp1252_code(c);
  return octet ? par_octet[*octet] : hors_code_page;
}

// A function-local static, built on the first call; C++ makes that first initialization
// thread-safe.
const AlphabetWeights& alphabet_weights() {
  static const AlphabetWeights p;
  return p;
}

// Testing only the first weight byte is enough, because every multi-byte weight comes from lettres
// and is made of letters.
void append_key(std::string& key, const PeopleFile& f, std::size_t fiche, std::size_t n,
                bool alphanumeric_only) {
  const AlphabetWeights& p = alphabet_weights();
  const auto ajouter = [&](const std::string& poids) {
    if (!alphanumeric_only || static_cast<unsigned char>(poids.front()) >= p.first_alphanumeric) key += poids;
  };
  // A Windows-1252 file is read as raw bytes, with no decoding, while other encodings go through
  // decoded characters and de.
  if (f.encoding == Encoding::Windows1252) {
    for (char o : f.champ(fiche, n)) ajouter(p.par_octet[static_cast<unsigned char>(o)]);
  } else {
    for (char32_t c : f.texte(fiche, n)) ajouter(p.de(c));
  }
}

PeopleSearch::PeopleSearch(const PeopleFile& f, const std::vector<std::size_t>& order) : order_(order) {
  const AlphabetWeights& p = alphabet_weights();
  starts_.reserve(f.nombre() + 1);
  if (f.encoding == Encoding::Utf8) {
    for (std::size_t fiche = 0; fiche < f.nombre(); ++fiche) {
      starts_.push_back(keys_.size());
      append_key(keys_, f, fiche, 0, true);
      keys_ += '\0';  // no word runs from the surname into the first name
      append_key(keys_, f, fiche, 1, true);
    }
    starts_.push_back(keys_.size());
    return;
  }
  // A hundred thousand people: written byte by byte into a buffer sized once, each
  // Windows-1252 byte giving at most two letters ("œ" -> "oe").
  std::array<std::string_view, 256> lettres_de{};
  // Symbols are left as empty views, so ecrire drops them without a test.
  for (std::size_t b = 0; b < 256; ++b)
    if (static_cast<unsigned char>(p.par_octet[b].front()) >= p.first_alphanumeric)
      lettres_de[b] = p.par_octet[b];
  // Each byte gives at most two weights, plus one separator per record. Surnames of 5 bytes and
  // first names of 4 bytes reserve 2×9+1 = 19 bytes per record, at most all of them used.
  std::size_t taille = 0;
  for (std::size_t fiche = 0; fiche < f.nombre(); ++fiche)
    taille += 2 * (f.champ(fiche, 0).size() + f.champ(fiche, 1).size()) + 1;
  keys_.resize(taille);
  char* const debut = keys_.data();
  char* out = debut;
  const auto ecrire = [&](std::string_view champ) {
    for (char o : champ) {
      const std::string_view l = lettres_de[static_cast<unsigned char>(o)];
      for (char c : l) *out++ = c;
    }
  };
  for (std::size_t fiche = 0; fiche < f.nombre(); ++fiche) {
    // starts_ gets one entry per record and a final end, so record i spans starts_[i] up to
    // starts_[i+1].
    starts_.push_back(static_cast<std::size_t>(out - debut));
    ecrire(f.champ(fiche, 0));
    *out++ = '\0';  // no word runs from the surname into the first name
    ecrire(f.champ(fiche, 1));
  }
  starts_.push_back(static_cast<std::size_t>(out - debut));
  // Shrinks the buffer to the bytes actually written.
  keys_.resize(starts_.back());
}

// Upper-case query characters are folded by de itself, because par_octet was built from
// lower-cased characters. Punctuation inside a word is dropped, so "d'Aubigné" becomes the single
// word "daubigne".
std::vector<std::size_t> PeopleSearch::rows_matching(zelto::TextView query) const {
  const AlphabetWeights& p = alphabet_weights();
  std::vector<std::string> mots(1);
  for (char32_t c : query) {
    if (c == U' ' || c == U'\t' || c == U'\u00A0') {
      if (!mots.back().empty()) mots.emplace_back();
      continue;
    }
    const std::string& poids = p.de(c);
    if (static_cast<unsigned char>(poids.front()) >= p.first_alphanumeric) mots.back() += poids;
  }
  // A trailing blank leaves an empty last word. A query of blanks or punctuation alone ends with
  // no words and so returns every row.
  if (mots.back().empty()) mots.pop_back();
  std::vector<std::size_t> lignes;
  lignes.reserve(rows());
  if (rows() == 0) return lignes;
  if (mots.empty()) {
    for (std::size_t r = 0; r < rows(); ++r) lignes.push_back(r);
    return lignes;
  }
  // The longest word first: it rules most records out.
  std::sort(mots.begin(), mots.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

  const std::string_view tout(keys_);
  // Matches are computed per record, in file order, and only then read through order_, whose
  // entries must be valid record indexes.
  std::vector<char> trouvees(starts_.size() - 1);
  for (std::size_t i = 0; i + 1 < starts_.size(); ++i) {
    const std::string_view cle = tout.substr(starts_[i], starts_[i + 1] - starts_[i]);
    // The key keeps its zero separator, and query words never contain a zero byte, so a word
    // cannot match across surname and first name.
    trouvees[i] =
        std::all_of(mots.begin(), mots.end(), [&](const std::string& m) { return cle.find(m) != cle.npos; });
  }
  for (std::size_t r = 0; r < rows(); ++r)
    if (trouvees[order_[r]]) lignes.push_back(r);
  return lignes;
}

}  // namespace people
