// The editors' drop-down lists keep the size Qt gives a list of minimumChars characters
// with room for an icon, without Qt making each popup at construction.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include "ui/form_controls.h"

namespace korvane::ui {
namespace {

struct DropDownCase {
    const char* name;
    int chars;
    QStringList entries;
};

class DropDownSize : public ::testing::TestWithParam<DropDownCase> {};

TEST_P(DropDownSize, IsWhatQtsMinimumContentsLengthPolicyGives) {
    QWidget parent;
    QComboBox* ours = makeDropDown(&parent, "Ours", GetParam().chars);
    auto* qt = new QComboBox(&parent);
    qt->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    qt->setMinimumContentsLength(GetParam().chars);
    ours->addItems(GetParam().entries);
    qt->addItems(GetParam().entries);
    EXPECT_EQ(ours->sizeHint(), qt->sizeHint());
    EXPECT_EQ(ours->minimumSizeHint(), qt->minimumSizeHint());
    EXPECT_EQ(ours->maxVisibleItems(), 16);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DropDownSize,
    ::testing::Values(DropDownCase{"Default", 12, {}}, DropDownCase{"Narrow", 4, {"a", "b"}},
                      DropDownCase{"EntriesLongerThanTheWidth",
                                   8,
                                   {"Assault Gunboat", "Star Destroyer", QString(60, 'W')}},
                      DropDownCase{"Wide", 30, {"x"}},
                      DropDownCase{"NoMinimum", 0, {"Rebel", "Imperial"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui
