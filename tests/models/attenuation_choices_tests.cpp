// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/attenuation_choices.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using model_tests::shown;

// k / 10 written by hand: "0.k" below 1, a whole number without fraction, else "m.k".
std::string tenthText(int k) {
    const std::string whole = std::to_string(k / 10);
    return k % 10 == 0 ? whole : whole + "." + std::to_string(k % 10);
}

TEST(AttenuationChoices, FiftyTenthsWithoutARoundingTail) {
    const auto choices = models::attenuationChoices();
    for (int k = 1; k <= models::attenuationChoiceCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shown(choices[k - 1]), tenthText(k));
    }
    EXPECT_EQ(shown(choices.front()), "0.1");
    EXPECT_EQ(shown(choices[9]), "1");
    EXPECT_EQ(shown(choices.back()), "5");
}

TEST(AttenuationChoices, EachSumIsTheExtendedSumRoundedToADouble) {
    const auto choices = models::attenuationChoices();
    // 0.2 + 0.1L = 0.30000000000000001110 rounds to the double nearest 0.3 (double sums give
    // 0.30000000000000004); adding 0.1L again gives 0.39999999999999998890, which rounds to the
    // double just below 0.4 (double sums give 0.4 itself).
    EXPECT_EQ(choices[2], 0.3);
    EXPECT_EQ(choices[3], std::nextafter(0.4, 0.0));
    // The tenth sum falls short of 1 by one step; written with 15 digits it is still "1".
    EXPECT_EQ(choices[9], std::nextafter(1.0, 0.0));
}

} // namespace
