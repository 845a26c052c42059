#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/about_dialogs.h"

namespace korvane::ui {
namespace {

using Action = CommandLine::Action;

struct LineCase {
    const char* name;
    QStringList args;
    Action action;
    QStringList files;
    QString textHas;
};

class CommandLineParse : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineParse, SaysWhatToDo) {
    const LineCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.files, c.files);
    EXPECT_TRUE(line.text.contains(c.textHas)) << line.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    ::testing::Values(
        LineCase{"Nothing", {}, Action::Run, {}, ""},
        LineCase{"FilesInOrder", {"b.tie", "a.lfd"}, Action::Run, {"b.tie", "a.lfd"}, ""},
        LineCase{"Help", {"a.tie", "--help"}, Action::Help, {}, "Usage: korvane"},
        LineCase{"ShortHelp", {"-h"}, Action::Help, {}, "--version"},
        LineCase{"Version", {"--version"}, Action::Version, {}, kProgramCaption},
        LineCase{"UnknownOptionIsNamed",
                 {"a.tie", "--frobnicate"},
                 Action::Error,
                 {},
                 "unknown option '--frobnicate'"},
        LineCase{"AfterTheEndOfOptionsAllAreFiles",
                 {"--", "--help", "-x.tie"},
                 Action::Run,
                 {"--help", "-x.tie"},
                 ""},
        LineCase{"ADashAloneIsAFile", {"-"}, Action::Run, {"-"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui
