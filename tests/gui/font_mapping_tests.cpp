// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' designed fonts: the faces themselves where the system has them (Windows), else
// free faces of the same metrics.
#include "app/application.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct FaceCase {
    const char* designed;
    const char* twin; // the free face of the same metrics
};

const FaceCase faces[] = {
    {.designed = "MS Sans Serif", .twin = "Liberation Sans"},
    {.designed = "Arial", .twin = "Liberation Sans"},
    {.designed = "Times New Roman", .twin = "Liberation Serif"},
};

class FontMapping : public testing::TestWithParam<FaceCase> {
protected:
    void SetUp() override { substituteDesignFonts(); }
};

TEST_P(FontMapping, TheDesignedFaceWhereItExistsElseItsMetricTwin) {
    const QString shown = QFontInfo(QFont(GetParam().designed)).family();
    if (QFontDatabase::hasFamily(GetParam().designed))
        EXPECT_EQ(shown, GetParam().designed);
    else
        EXPECT_EQ(shown, GetParam().twin);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontMapping, testing::ValuesIn(faces),
                         [](const testing::TestParamInfo<FaceCase>& info) {
                             return QString(info.param.designed).remove(' ').toStdString();
                         });

// Windows' own choices come first there: the TrueType face that Windows takes for the bitmap
// "MS Sans Serif", which Qt's font engines cannot draw, and Arial for the Office font.
TEST(FontMappingOnWindows, WindowsOwnFacesComeFirst) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows' own faces are mapped on Windows only";
#else
    substituteDesignFonts();
    // Qt keeps the substitutes' names in lower case.
    EXPECT_EQ(QFont::substitutes("MS Sans Serif").value(0), "microsoft sans serif");
    EXPECT_EQ(QFont::substitutes("Arial Narrow").value(0), "arial");
#endif
}

} // namespace
