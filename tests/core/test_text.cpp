#include <gtest/gtest.h>

#include "core/text.h"

namespace zelto {
namespace {

TEST(Text, Utf8AllerRetour) {
  for (const char* s : {"", "Marie", "Hélène", "Œdipe", "Zoë", "日本", "emoji 😀"}) {
    EXPECT_EQ(to_utf8(from_utf8(s)), s) << s;
  }
  EXPECT_EQ(from_utf8("H\xC3\xA9"), U"Hé");
  EXPECT_EQ(from_utf8("a\xC3"), U"a\uFFFD");  // truncated sequence
  EXPECT_EQ(from_utf8("\xFF"
                      "b"),
            U"\uFFFDb");
}

TEST(Text, Cp1252CodesEtCaracteresHorsPage) {
  EXPECT_EQ(cp1252_code(U'A'), 0x41);
  EXPECT_EQ(cp1252_code(U'é'), 0xE9);
  EXPECT_EQ(cp1252_code(U'€'), 0x80);
  EXPECT_EQ(cp1252_code(U'œ'), 0x9C);
  EXPECT_EQ(cp1252_code(U'Ÿ'), 0x9F);
  EXPECT_FALSE(cp1252_code(U'ł').has_value());
  EXPECT_FALSE(cp1252_code(U'日').has_value());
  EXPECT_EQ(encode_cp1252(U"Hélène"), std::string("H\xE9l\xE8ne"));
  EXPECT_FALSE(encode_cp1252(U"Łukasz").has_value());
  EXPECT_EQ(decode_cp1252("H\xE9l\xE8ne \x9C\x80"), U"Hélène œ€");
  // Every byte read from a file writes back unchanged, the five unassigned ones included.
  std::string tous;
  for (int b = 1; b < 256; ++b) tous.push_back(static_cast<char>(b));
  EXPECT_EQ(encode_cp1252(decode_cp1252(tous)), tous);
  EXPECT_FALSE(cp1252_code(U'\u0080').has_value());  // 0x80 is the euro sign
}

TEST(Text, PairesDeCasseWindows1252) {
  struct Cas {
    char32_t minuscule, majuscule;
  };
  for (const Cas c : {Cas{U'a', U'A'}, Cas{U'é', U'É'}, Cas{U'ç', U'Ç'}, Cas{U'ÿ', U'Ÿ'}, Cas{U'œ', U'Œ'},
                      Cas{U'š', U'Š'}, Cas{U'ž', U'Ž'}, Cas{U'þ', U'Þ'}}) {
    EXPECT_EQ(to_upper(c.minuscule), c.majuscule);
    EXPECT_EQ(to_lower(c.majuscule), c.minuscule);
  }
  // No pair: unchanged in both directions.
  for (char32_t c : {U'ß', U'µ', U'÷', U'×', U'-', U'1', U'ł', U'ı'}) {
    EXPECT_EQ(to_upper(c), c);
    EXPECT_EQ(to_lower(c), c);
  }
}

TEST(Text, SansBlancs) {
  EXPECT_EQ(trim_blanks(U"  Jean Luc  "), U"Jean Luc");
  EXPECT_EQ(trim_blanks(U"   "), U"");
  EXPECT_EQ(trim_blanks(std::string(" 12 ")), "12");
}

}  // namespace
}  // namespace zelto
