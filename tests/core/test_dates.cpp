/*
 * Checks the calendar helpers: leap years by the century rule, month lengths, moving a date by
 * whole days across month and year ends, strict reading and writing of ISO dates, and age in
 * completed years.
 */
#include <gtest/gtest.h>

#include "core/dates.h"

namespace zelto {
namespace {

TEST(Dates, BissextilesEtLongueurs) {
  EXPECT_FALSE(est_bissextile(1900));
  EXPECT_TRUE(est_bissextile(2000));
  EXPECT_FALSE(est_bissextile(2011));
  EXPECT_TRUE(est_bissextile(2012));
  EXPECT_EQ(jours_du_mois(2012, 2), 29);
  EXPECT_EQ(jours_du_mois(1900, 2), 28);
  EXPECT_EQ(jours_du_mois(2011, 4), 30);
}

TEST(Dates, AjoutDeJours) {
  EXPECT_EQ(ajouter_jours({2010, 12, 31}, 1), (Date{2011, 1, 1}));
  // 2012 is a leap year, so the day after February 28 is the 29th.
  EXPECT_EQ(ajouter_jours({2012, 2, 28}, 1), (Date{2012, 2, 29}));
  EXPECT_EQ(ajouter_jours({2010, 3, 1}, -1), (Date{2010, 2, 28}));
  // January's 31 days take 2010-01-01 to February 1; the remaining 22 reach February 23.
  EXPECT_EQ(ajouter_jours({2010, 1, 1}, 53), (Date{2010, 2, 23}));
}

TEST(Dates, LectureIso) {
  EXPECT_EQ(lire_date_iso("2010-06-01"), (Date{2010, 6, 1}));
  EXPECT_EQ(lire_date_iso("32767-12-31"), (Date{32767, 12, 31}));
  // Rejected: missing zero padding, a day the month lacks, letters, empty text, trailing text, and
  // a year with a leading zero or a sign.
  for (const char* t :
       {"2010-6-1", "2010-02-30", "abcd-ef-gh", "", "2010-06-01x", "02010-06-01", "+2010-06-01"})
    EXPECT_FALSE(lire_date_iso(t)) << t;
  EXPECT_EQ(texte_iso({2010, 6, 1}), "2010-06-01");
  EXPECT_EQ(texte_iso({32767, 12, 31}), "32767-12-31");
}

TEST(Dates, AgeRevolu) {
  // The age increases only on the birthday itself, not the day before.
  EXPECT_EQ(age_revolu({1975, 7, 15}, {2024, 7, 14}), 48);
  EXPECT_EQ(age_revolu({1975, 7, 15}, {2024, 7, 15}), 49);
}

}  // namespace
}  // namespace zelto
