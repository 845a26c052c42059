/*
 * Checks how the arguments of the program are understood, first in the parser and then in the
 * running program. The table of cases calls parseCommandLine() directly and compares the action,
 * the files, part of the text and the new-instance flag. The tests after it start the built
 * program as a child process and look at its exit code and both output streams. They are compiled
 * only where the build names the program and the platform is not Windows.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "app/about_dialogs.h"

namespace korvane::ui {
namespace {

using Action = CommandLine::Action;

// One command line and what must come of it. textHas is a part to be found in the text, not the
// whole of it, so wording around it may change. newInstance has a default so that just the rows
// about it need to give it.
struct LineCase {
    const char* name;
    QStringList args;
    Action action;
    QStringList files;
    QString textHas;
    bool newInstance = false;
};

class CommandLineParse : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineParse, SaysWhatToDo) {
    const LineCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.files, c.files);
    EXPECT_TRUE(line.text.contains(c.textHas)) << line.text.toStdString();
    EXPECT_EQ(line.newInstance, c.newInstance);
}

// Help and an unknown option leave the file list empty even when a.tie comes first. After "--" an
// argument is a file whatever it looks like, so "--new-instance" there sets no flag.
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
        LineCase{"ADashAloneIsAFile", {"-"}, Action::Run, {"-"}, ""},
        LineCase{
            "NewInstanceIsNoFile", {"--new-instance", "a.tie"}, Action::Run, {"a.tie"}, "", true},
        LineCase{"NewInstanceAfterTheEndOfOptionsIsAFile",
                 {"--", "--new-instance"},
                 Action::Run,
                 {"--new-instance"},
                 ""},
        LineCase{"HelpNamesNewInstance", {"--help"}, Action::Help, {}, "--new-instance"}),
    [](const auto& info) { return std::string(info.param.name); });

// The real program, where a display can be taken away (under an emulator it cannot).
#if defined(KORVANE_APP_PROGRAM) && !defined(_WIN32)
struct ProgramRun {
    // The exit code, or -1 when the run did not finish, which no test here expects.
    int status;
    QString out;
    QString err;
};

// korvane itself; without a display unless withDisplay.
ProgramRun runProgram(const QStringList& args, bool withDisplay) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out of the inherited environment, so that the result does not depend on the session
    // the tests run in.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    // Qt's offscreen platform needs no display server, so this works on a build machine as well.
    if (withDisplay)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(KORVANE_APP_PROGRAM, args);
    if (!p.waitForFinished(20000)) {
        // The second wait lets the killed process end before its QProcess is destroyed.
        p.kill();
        p.waitForFinished();
        return {-1, {}, "timed out"};
    }
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(CommandLineProgram, HelpAndVersionPrintAndEndWithoutADisplay) {
    const ProgramRun help = runProgram({"--help"}, false);
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: korvane")) << help.out.toStdString();
    const ProgramRun version = runProgram({"--version"}, false);
    EXPECT_EQ(version.status, 0) << version.err.toStdString();
    // The whole output is compared: the caption and a line end, with nothing before or after.
    EXPECT_EQ(version.out, QString(kProgramCaption) + "\n");
}

TEST(CommandLineProgram, AnUnknownOptionIsAnErrorNamingIt) {
    // Run with a display so that a failure for want of one cannot be mistaken for the error under
    // test.
    const ProgramRun run = runProgram({"--frobnicate", "a.tie"}, true);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("unknown option '--frobnicate'")) << run.err.toStdString();
    // The error goes to the error stream alone, so a script reading the normal output gets nothing
    // from it.
    EXPECT_TRUE(run.out.isEmpty());
}
#endif

} // namespace
} // namespace korvane::ui
