// The open dialog's search and the first level of its list's alphabetical order, which
// share one idea of "alike": letters without case or accents (œ as "oe", ß as "ss").
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "people/people_file.h"

namespace people {

// The letters of a lower-case character with its accents taken off, or nothing when it is
// not a letter of the Latin alphabet.
std::u32string_view lettres(char32_t minuscule);

// Weights of the first level, one byte a letter so that keys compare with memcmp: every
// character of the list comes from a Windows-1252 file, so the 256 characters of the code
// page are all there is to order. Blanks and punctuation by code, then digits, then letters;
// a character outside the code page (a UTF-8 file) after all of them.
struct AlphabetWeights {
  AlphabetWeights();
  std::array<std::string, 256> par_octet;
  std::string hors_code_page = "\xFF";
  unsigned char first_alphanumeric = 0;  // the weights of digits and letters start here

  const std::string& de(char32_t c) const;
};
const AlphabetWeights& alphabet_weights();

// Appends the weights of field `n` of record `fiche`; with `alphanumeric_only`, those of its
// digits and letters only.
void append_key(std::string& key, const PeopleFile& fichier, std::size_t fiche, std::size_t n,
                bool alphanumeric_only = false);

// Finds the rows of the open dialog's list by surname and first name: every word of the
// query (words are separated by blanks) must occur somewhere in one of the two, case,
// accents, blanks and punctuation aside, in any order: "marie dup" finds "Dupont;Marie",
// "helene" finds "Hélène", "daubigne" finds "d'Aubigné".
class PeopleSearch {
 public:
  PeopleSearch() = default;
  // Row `r` of the list shows record `order[r]` of `fichier`.
  PeopleSearch(const PeopleFile& fichier, const std::vector<std::size_t>& order);

  // The matching rows, in list order; every row for a query without a word.
  std::vector<std::size_t> rows_matching(zelto::TextView query) const;
  std::size_t rows() const { return order_.size(); }

 private:
  // Kept in file order, which reads the file's bytes front to back: record after record,
  // surname, a zero byte, first name.
  std::string keys_;
  std::vector<std::size_t> starts_;  // where each record's key starts, and the end of the last
  std::vector<std::size_t> order_;
};

}  // namespace people
