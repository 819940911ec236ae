#include <gtest/gtest.h>

#include "core/text.h"

namespace zelto {
namespace {

TEST(Text, Utf8AllerRetour) {
  for (const char* s : {"", "Marie", "Hélène", "Œdipe", "Zoë", "日本", "emoji 😀"}) {
    EXPECT_EQ(vers_utf8(depuis_utf8(s)), s) << s;
  }
  EXPECT_EQ(depuis_utf8("H\xC3\xA9"), U"Hé");
  EXPECT_EQ(depuis_utf8("a\xC3"), U"a\uFFFD");  // truncated sequence
  EXPECT_EQ(depuis_utf8("\xFF" "b"), U"\uFFFDb");
}

TEST(Text, Cp1252CodesEtCaracteresHorsPage) {
  EXPECT_EQ(code_cp1252(U'A'), 0x41);
  EXPECT_EQ(code_cp1252(U'é'), 0xE9);
  EXPECT_EQ(code_cp1252(U'€'), 0x80);
  EXPECT_EQ(code_cp1252(U'œ'), 0x9C);
  EXPECT_EQ(code_cp1252(U'Ÿ'), 0x9F);
  EXPECT_FALSE(code_cp1252(U'ł').has_value());
  EXPECT_FALSE(code_cp1252(U'日').has_value());
  EXPECT_EQ(encoder_cp1252(U"Hélène"), std::string("H\xE9l\xE8ne"));
  EXPECT_FALSE(encoder_cp1252(U"Łukasz").has_value());
  EXPECT_EQ(decoder_cp1252("H\xE9l\xE8ne \x9C\x80"), U"Hélène œ€");
  // Every byte read from a file writes back unchanged, the five unassigned ones included.
  std::string tous;
  for (int b = 1; b < 256; ++b) tous.push_back(static_cast<char>(b));
  EXPECT_EQ(encoder_cp1252(decoder_cp1252(tous)), tous);
  EXPECT_FALSE(code_cp1252(U'\u0080').has_value());  // 0x80 is the euro sign
}

TEST(Text, PairesDeCasseWindows1252) {
  struct Cas {
    char32_t minuscule, majuscule;
  };
  for (const Cas c : {Cas{U'a', U'A'}, Cas{U'é', U'É'}, Cas{U'ç', U'Ç'}, Cas{U'ÿ', U'Ÿ'}, Cas{U'œ', U'Œ'},
                      Cas{U'š', U'Š'}, Cas{U'ž', U'Ž'}, Cas{U'þ', U'Þ'}}) {
    EXPECT_EQ(majuscule(c.minuscule), c.majuscule);
    EXPECT_EQ(minuscule(c.majuscule), c.minuscule);
  }
  // No pair: unchanged in both directions.
  for (char32_t c : {U'ß', U'µ', U'÷', U'×', U'-', U'1', U'ł', U'ı'}) {
    EXPECT_EQ(majuscule(c), c);
    EXPECT_EQ(minuscule(c), c);
  }
}

TEST(Text, SansBlancs) {
  EXPECT_EQ(sans_blancs(U"  Jean Luc  "), U"Jean Luc");
  EXPECT_EQ(sans_blancs(U"   "), U"");
  EXPECT_EQ(sans_blancs(std::string(" 12 ")), "12");
}

}  // namespace
}  // namespace zelto
