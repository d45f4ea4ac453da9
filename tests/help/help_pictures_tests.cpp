// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help pictures, taken afresh from the windows, against the checked-in ones: the same set
// of files, each of the same size and alike within the tolerance of font rendering.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QString checkedInFolder = QStringLiteral(HELP_PICTURES_FOLDER);
const QString retakenFolder = QStringLiteral(RETAKEN_PICTURES_FOLDER);

// Font rendering (hinting, anti-aliasing, the palette's rounding) moves the edges of glyphs by
// a fraction of a pixel: a pixel counts as different only when a channel moves by more than
// `channelTolerance`, and a picture as alike while at most `differingShare` of its pixels do.
// Another radio button checked in a choice picture changes 0.09 % of its pixels, two result
// labels of a task window 0.19 %; taken twice on one machine, the pictures are equal.
constexpr int channelTolerance = 64;
constexpr double differingShare = 0.0002;

std::vector<std::string> pictures(const QString& folder) {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

QImage picture(const QString& folder, const std::string& name) {
    return QImage(QDir(folder).filePath(QString::fromStdString(name)))
        .convertToFormat(QImage::Format_RGB32);
}

bool differs(QRgb left, QRgb right) {
    const int channels[] = {qRed(left) - qRed(right), qGreen(left) - qGreen(right),
                            qBlue(left) - qBlue(right)};
    return std::any_of(std::begin(channels), std::end(channels),
                       [](int change) { return std::abs(change) > channelTolerance; });
}

double shareOfDifferingPixels(const QImage& left, const QImage& right) {
    long long differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* leftLine = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* rightLine = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            differing += differs(leftLine[x], rightLine[x]) ? 1 : 0;
    }
    return static_cast<double>(differing) / (static_cast<double>(left.width()) * left.height());
}

TEST(HelpPictures, RetakenSetIsTheCheckedInSet) {
    ASSERT_FALSE(pictures(checkedInFolder).empty());
    EXPECT_EQ(pictures(retakenFolder), pictures(checkedInFolder));
}

class HelpPicture : public testing::TestWithParam<std::string> {};

TEST_P(HelpPicture, LooksLikeTheWindowToday) {
#ifdef _WIN32
    GTEST_SKIP() << "the pictures are taken on Linux; Windows draws the texts with its own fonts";
#endif
    const QImage checkedIn = picture(checkedInFolder, GetParam());
    const QImage retaken = picture(retakenFolder, GetParam());
    ASSERT_FALSE(checkedIn.isNull());
    ASSERT_FALSE(retaken.isNull()) << "not retaken";
    ASSERT_EQ(retaken.size(), checkedIn.size());
    EXPECT_LE(shareOfDifferingPixels(checkedIn, retaken), differingShare)
        << "retake the pictures: cmake --build build --target help-pictures";
}

std::string pictureName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(CheckedIn, HelpPicture, testing::ValuesIn(pictures(checkedInFolder)),
                         pictureName);

} // namespace
