// The JSON writer of the export, checked against JSON itself: the bytes it writes for each
// kind of character, written out by hand, and what an independent parser (nlohmann) reads
// back from them, for every byte and for random mixes of text, controls and broken UTF-8.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/json_out.h"

namespace zelto {
namespace {

using namespace std::string_literals;

const std::string kRemplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string ecrit(std::string_view s) {
  std::string out;
  JsonOut::append_string(out, s);
  return out;
}

// What a JSON parser reads from the writer's string.
std::string relu(std::string_view s) { return nlohmann::json::parse(ecrit(s)).get<std::string>(); }

TEST(JsonOut, EachKindOfCharacterWrittenAsJsonWritesIt) {
  struct Case {
    std::string texte, json;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"Marie", R"("Marie")"},
      {"a\"b", R"("a\"b")"},
      {"a\\b", R"("a\\b")"},
      {"\\\"", R"("\\\"")"},
      {"/", R"("/")"},  // no need to escape the solidus
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {"\0"s, R"("\u0000")"},
      {"\x01", R"("\u0001")"},
      {"\x0B", R"("\u000b")"},
      {"\x1A", R"("\u001a")"},
      {"\x1F", R"("\u001f")"},
      {"\x7F", "\"\x7F\""},  // DEL is no control character for JSON
      {"Hélène Œdipe €", "\"Hélène Œdipe €\""},
      {"\xF0\x9D\x84\x9E", "\"\xF0\x9D\x84\x9E\""},  // U+1D11E, four bytes kept
      {"\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},  // U+10FFFF, the last character
      {"\xFF", "\"" + kRemplacement + "\""},
      {"a\x80z", "\"a" + kRemplacement + "z\""},                  // a lone continuation byte
      {"\xC3(", "\"" + kRemplacement + "(\""},                    // a lead byte cut by ASCII
      {"\xC0\xAF", "\"" + kRemplacement + kRemplacement + "\""},  // an overlong "/"
      {"\xED\xA0\x80", "\"" + kRemplacement + kRemplacement + kRemplacement + "\""},  // a surrogate
      {"\xF4\x90\x80\x80", "\"" + kRemplacement + kRemplacement + kRemplacement + kRemplacement + "\""},
      {"x\xE2\x82", "\"x" + kRemplacement + kRemplacement + "\""},  // cut off at the end
      {"\"\x01\xFF\\", "\"\\\"\\u0001" + kRemplacement + "\\\\\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.texte));
    EXPECT_EQ(ecrit(c.texte), c.json);
  }
}

// Every byte between two letters: ASCII read back as itself, any byte from 0x80 on (never
// valid alone) as one U+FFFD. Every pair of bytes: a two-byte sequence is valid exactly when
// it is C2-DF followed by 80-BF.
TEST(JsonOut, EveryByteAndEveryPairOfBytesReadBackAsTheirText) {
  auto seul = [](int b) { return b < 0x80 ? std::string(1, static_cast<char>(b)) : kRemplacement; };
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string s = "a"s + static_cast<char>(b) + "z";
    std::string attendu = "a";
    attendu += seul(b);
    attendu += 'z';
    EXPECT_EQ(relu(s), attendu);
  }
  int fautes = 0;
  for (int b1 = 0; b1 < 256; ++b1)
    for (int b2 = 0; b2 < 256; ++b2) {
      const std::string s{static_cast<char>(b1), static_cast<char>(b2)};
      const bool paire = b1 >= 0xC2 && b1 <= 0xDF && b2 >= 0x80 && b2 <= 0xBF;
      const std::string attendu = paire ? s : seul(b1) + seul(b2);
      if (relu(s) != attendu && ++fautes <= 10) ADD_FAILURE() << "bytes " << b1 << ", " << b2;
    }
  EXPECT_EQ(fautes, 0);
}

// Random texts made of pieces whose reading is known on its own, and stays so beside any
// other piece: every ASCII byte, whole UTF-8 characters, and broken sequences that no
// neighbour completes.
TEST(JsonOut, RandomTextsOfControlsQuotesAndBrokenUtf8ReadBackAsTheirText) {
  struct Piece {
    std::string octets, lu;
  };
  std::vector<Piece> pieces;
  for (int b = 0; b < 0x80; ++b)
    pieces.push_back({std::string(1, static_cast<char>(b)), std::string(1, static_cast<char>(b))});
  for (const char* c : {"é", "Œ", "€", "\xEF\xBF\xBF", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "\xC2\x80"})
    pieces.push_back({c, c});
  for (int b = 0x80; b < 0xC0; ++b) pieces.push_back({std::string(1, static_cast<char>(b)), kRemplacement});
  for (int b : {0xC0, 0xC1, 0xF5, 0xF8, 0xFE, 0xFF})
    pieces.push_back({std::string(1, static_cast<char>(b)), kRemplacement});
  pieces.push_back(
      {"\xC3"
       "A",
       kRemplacement + "A"});
  pieces.push_back({"\xE0\x80\x80", kRemplacement + kRemplacement + kRemplacement});
  pieces.push_back({"\xED\xBF\xBF", kRemplacement + kRemplacement + kRemplacement});
  pieces.push_back({"\xF0\x8F\xBF\xBF", kRemplacement + kRemplacement + kRemplacement + kRemplacement});

  std::mt19937 hasard(20261213);
  std::uniform_int_distribution<std::size_t> quelle(0, pieces.size() - 1), combien(0, 24);
  for (int essai = 0; essai < 5000; ++essai) {
    std::string s, attendu;
    for (std::size_t n = combien(hasard); n > 0; --n) {
      const Piece& p = pieces[quelle(hasard)];
      s += p.octets;
      attendu += p.lu;
    }
    ASSERT_EQ(relu(s), attendu) << testing::PrintToString(s);
    // Valid UTF-8 is written byte for byte as nlohmann writes it.
    if (attendu == s) {
      ASSERT_EQ(ecrit(s), nlohmann::json(s).dump()) << testing::PrintToString(s);
    }
  }
}

TEST(JsonOut, MembersAndNestedObjectsAreSeparatedOnce) {
  std::string out;
  JsonOut j(out);
  j.begin_object().member("a", 1).member("b\"", "x\n").key("c").begin_object();
  j.end_object().key("d").begin_object().member("e", std::size_t{2}).member("f", std::int64_t{-3});
  j.end_object().end_object();
  EXPECT_EQ(out, R"({"a":1,"b\"":"x\n","c":{},"d":{"e":2,"f":-3}})");
  EXPECT_EQ(nlohmann::json::parse(out),
            (nlohmann::json{
                {"a", 1}, {"b\"", "x\n"}, {"c", nlohmann::json::object()}, {"d", {{"e", 2}, {"f", -3}}}}));
}

}  // namespace
}  // namespace zelto
