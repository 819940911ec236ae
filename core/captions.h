// What an analysis window shows, as plain data: one cell per named value label. The same
// list feeds the window (which only applies it) and the JSON export (which only prints it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelto {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb kJaunePale = 0xFFFF80;    // the windows' background
inline constexpr Rgb kJauneTresPale = 0xFFFFC0;
inline constexpr Rgb kBlanc = 0xFFFFFF;
inline constexpr Rgb kRougeKarma = 0xC00000;   // a value that reduces to a karma
inline constexpr Rgb kVertChemin = 0x008000;   // the life path when it is not a karma
inline constexpr Rgb kGrisChiffres = 0xE0E0E0; // digit rows
inline constexpr Rgb kGrisNoms = 0xC0C0C0;     // name rows

struct Cell {
  std::string text;                  // UTF-8 caption, blanks included
  std::optional<Rgb> color{};        // text colour when not the normal one
  std::optional<Rgb> back{};         // background, only where the computation sets it
  std::optional<int> width_twips{};  // width, only where the computation sets it
  bool written = true;               // false: the computation leaves the label as it was

  bool operator==(const Cell&) const = default;
};

// Label name as the window names it: "np(12)", "l_prenom".
std::string nom_label(const std::string& nom, int index);

class Captions {
 public:
  using Entry = std::pair<std::string, Cell>;

  void set(std::string nom, Cell cell);
  void set(const std::string& nom, int index, Cell cell) { set(nom_label(nom, index), std::move(cell)); }
  // Adds an unwritten cell (shown "" in the export, left as it was in the window).
  void unwritten(std::string nom);
  void unwritten(const std::string& nom, int index) { unwritten(nom_label(nom, index)); }

  const Cell* find(const std::string& nom) const;
  const Cell& at(const std::string& nom) const;  // throws std::out_of_range
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// "#C00000"
std::string texte_couleur(Rgb couleur);

}  // namespace zelto
