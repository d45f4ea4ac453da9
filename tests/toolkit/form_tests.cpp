// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "toolkit/form.h"

#include <gtest/gtest.h>

namespace {

using gui_test::ModalWatcher;
using gui_test::QtMessageCounter;

toolkit::FrameDesign plainDesign() {
    return {.name = "Form",
            .caption = "Form",
            .clientWidth = 200,
            .clientHeight = 100,
            .left = 10,
            .top = 10,
            .borderIcons = toolkit::BorderIcon::SystemMenu};
}

// A modal showing asked for from within the first showing, once with that showing closed just
// before (its exec still returning) and once with it still on screen.
struct RepeatedShowing {
    const char* name;
    bool closeFirst;
    int showings;
};

class ModalShowing : public testing::TestWithParam<RepeatedShowing> {};

const RepeatedShowing repeatedShowings[] = {
    {"closed, its exec still returning", true, 2},
    {"still on screen", false, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ModalShowing, testing::ValuesIn(repeatedShowings),
                         [](const auto& info) { return gui_test::rowName(info.param.name); });

TEST_P(ModalShowing, AskedFromWithinAShowingShowsTheFormOnceMoreAtMost) {
    toolkit::Form form(plainDesign());
    const QtMessageCounter recursiveExecs("Recursive call detected");
    int showings = 0;
    int innerResult = -2;
    ModalWatcher watcher([&](QWidget& modal) {
        if (++showings > 1) {
            form.accept();
            return;
        }
        if (GetParam().closeFirst)
            modal.close();
        innerResult = form.showModal();
        if (!GetParam().closeFirst)
            form.accept();
    });
    const int result = form.showModal();
    EXPECT_EQ(showings, GetParam().showings);
    EXPECT_EQ(innerResult, QDialog::Rejected);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(recursiveExecs.count(), 0);
}

TEST(ModalShowing, ShowsAgainAfterAShowingThatEndedNormally) {
    toolkit::Form form(plainDesign());
    ModalWatcher watcher;
    form.showModal();
    form.showModal();
    EXPECT_EQ(watcher.seenNames(), QStringList({"Form", "Form"}));
}

} // namespace
