#include "korvane/testing/stand_in.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "korvane/core/error.h"
#include "korvane/core/file_io.h"
#include "korvane/core/file_io_native.h"
#include "korvane/testing/sha256.h"
#include "korvane/testing/stand_in_platform.h"
#include "korvane/testing/test_texts.h"

namespace korvane {
namespace fs = std::filesystem;
using namespace test_texts;

namespace {

constexpr const char* kJournalName = "journal.json";
constexpr const char* kLockName = "running.lock";
constexpr const char* kKeptFolder = "Kept";
// Earlier versions made a test's folder under this name with their process id, then
// renamed it.
constexpr const char* kNewSuffix = ".new-";
// Version 2 journals have a lock file beside them; version 1 ones have none.
constexpr int kVersion = 2;
// Larger than any mission or battle the game has; a game file past it is no mission.
constexpr ReadLimit kGameFileLimit{64u << 20, "mission"};

fs::path originalCopy(const fs::path& folder, const fs::path& target) {
    return folder / ("original-" + utf8Path(target.filename()));
}

std::string folderText(const fs::path& target) {
    return shownPath(target.parent_path());
}

ReportText name(const std::string& text) {
    return ReportText::name(text);
}

ReportText path(const fs::path& p) {
    return ReportText::name(shownPath(p));
}

[[noreturn]] void fail(const char* format, std::vector<ReportText> parts) {
    throw TextError(ReportText::format(format, std::move(parts)));
}

// A library error as a part of a message of ours: its own text where it has one.
ReportText errorPart(const std::exception& e) {
    if (const auto* t = dynamic_cast<const TextError*>(&e))
        return t->text();
    return ReportText::message(e.what());
}

nlohmann::json toJson(const StandInJournal& j) {
    return {{"version", kVersion},
            {"game", j.game},
            {"target", utf8Path(j.target)},
            {"label", j.label},
            {"originalSize", j.originalSize},
            {"originalSha256", j.originalSha256},
            {"writtenSize", j.writtenSize},
            {"writtenSha256", j.writtenSha256},
            {"owner", j.owner},
            {"host", j.host}};
}

StandInJournal fromJson(const fs::path& folder, const Bytes& bytes) {
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
    const int version = json.at("version").get<int>();
    if (version != 1 && version != kVersion)
        throw Error("a journal of another version");
    StandInJournal j;
    j.folder = folder;
    j.withLock = version >= 2;
    j.game = json.at("game").get<std::string>();
    j.target = pathFromUtf8(json.at("target").get<std::string>());
    j.label = json.at("label").get<std::string>();
    j.originalSize = json.at("originalSize").get<std::uintmax_t>();
    j.originalSha256 = json.at("originalSha256").get<std::string>();
    j.writtenSize = json.at("writtenSize").get<std::uintmax_t>();
    j.writtenSha256 = json.at("writtenSha256").get<std::string>();
    j.owner = json.at("owner").get<std::uint64_t>();
    j.host = json.at("host").get<std::string>();
    if (j.target.empty() || !j.target.is_absolute())
        throw Error("the journal names no file");
    return j;
}

std::string encode(const nlohmann::json& json) {
    return json.dump(2) + "\n";
}

void writeText(const fs::path& path, const std::string& text) {
    writeFileAtomic(path,
                    std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// What is at the game's place now, or none when nothing is.
std::optional<Bytes> readIfThere(const fs::path& path) {
    if (native::typeOf(path) == fs::file_type::not_found)
        return std::nullopt;
    return readFile(path, kGameFileLimit);
}

// Empties a test's folder whose lock this process holds, all but the lock file.
void emptyFolder(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() != kLockName)
            found.push_back(it->path());
    for (const auto& p : found)
        fs::remove_all(p, ec);
}

// Removes a folder without a journal whose lock this process holds. The lock file goes
// last, while still held, and the folder only when empty, so a begin that takes the
// folder as soon as the lock is free keeps what it puts there.
void dropFolder(const fs::path& folder, ProcessLock& lock) {
    emptyFolder(folder);
    std::error_code ec;
    fs::remove(folder / kLockName, ec);
    lock.release();
    fs::remove(folder, ec);
}

// Removes a test's folder once its original is back: the journal first, so a kill part
// way leaves a folder that no longer claims anything.
void clearFolder(const fs::path& folder, ProcessLock& lock) {
    std::error_code ec;
    fs::remove(folder / kJournalName, ec);
    if (ec)
        throw fileError(folder / kJournalName, ec.message());
    native::syncFolder(folder);
    dropFolder(folder, lock);
}

// A test still running elsewhere, and what was done: left as it is, or not put back.
ReportText runningText(const StandInJournal& j, bool leftAsItIs) {
    std::vector<ReportText> parts{labelText(j.label), name(std::to_string(j.owner))};
    if (!j.host.empty())
        parts.push_back(name(j.host));
    const char* format = j.host.empty() ? (leftAsItIs ? kRunningLeftNoHost : kRunningNotBackNoHost)
                                        : (leftAsItIs ? kRunningLeft : kRunningNotBack);
    return ReportText::format(format, std::move(parts));
}

// Whether the process of an earlier version's journal, which has no lock, may still be
// there: as those versions judged it, by its process id on this host. That errs where
// another container shares the host name (a test there is taken for gone) or a restarted
// machine gave the id to another process (a gone test is taken for running until that
// process ends), but nothing better is known of such a journal.
bool ownerMayRun(const StandInJournal& j) {
    if (j.host != native::hostTag())
        return true; // another machine's: we cannot tell, so it is not ours to undo
    return !native::processGone(j.owner);
}

std::string stamp() {
    return std::to_string(native::processId()) + "-" +
           std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count());
}

bool isUnder(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(file, ec);
    const fs::path d = fs::weakly_canonical(folder, ec);
    auto fi = f.begin();
    for (auto di = d.begin(); di != d.end(); ++di, ++fi) {
        if (di->empty())
            continue; // a trailing separator
        if (fi == f.end() || *fi != *di)
            return false;
    }
    return true;
}

} // namespace

fs::path userDataFolder() {
    const auto home = testing_native::localDataHome();
    if (!home)
        fail(kNoDataFolder, {});
    return *home / "Korvane";
}

fs::path defaultTestFolder() {
    return userDataFolder() / "Game Test";
}

ReportText RestoreResult::messageText() const {
    std::vector<ReportText> parts{labelText(label), name(folderText(target))};
    if (keptChanged)
        parts.push_back(path(*keptChanged));
    return ReportText::format(keptChanged ? kBackChanged : kBack, std::move(parts));
}

std::string RestoreResult::message() const {
    return englishText(messageText());
}

bool testStillRunning(const StandInJournal& journal) {
    if (!journal.withLock)
        return ownerMayRun(journal);
    if (lockedByAnother(journal.folder / kLockName))
        return true;
    // Where locks may hold on one machine only (a network folder), a free lock proves
    // nothing, and the process id and host decide as for an older journal.
    return !native::locksProve(journal.folder) && ownerMayRun(journal);
}

GameTest::GameTest(fs::path testFolder) : root_(std::move(testFolder)) {}

fs::path GameTest::folderFor(const fs::path& target) const {
    std::string key = utf8Path(fs::absolute(target).lexically_normal());
#ifdef _WIN32
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
        return static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    });
#endif
    const auto name = utf8Path(target.filename());
    return root_ /
           (name + "-" +
            sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()))
                .substr(0, 16));
}

void GameTest::checkCanStandIn(const fs::path& target) const {
    const ReportText file = name(fileLabel(target));
    const ReportText folder = name(folderText(target));
    const auto type = native::typeOf(target);
    if (type == fs::file_type::not_found)
        fail(kNotInFolder, {file, folder});
    requireFile(target);
    if (const int code = testing_native::probeFolderWritable(target.parent_path()))
        fail(kFolderNotWritable, {folder, name(native::errorText(code))});
    if (const int code = native::probeWritable(target))
        fail(kFileNotWritable, {file, folder, name(native::errorText(code))});
    const fs::path journal = folderFor(target) / kJournalName;
    if (fileExists(journal)) {
        std::optional<StandInJournal> j;
        try {
            j = fromJson(journal.parent_path(), readFile(journal));
        } catch (const std::exception&) {
            // Unreadable: still a claim on the file, named below as another test's.
        }
        if (j && !testStillRunning(*j))
            fail(kLeftByStopped, {labelText(j->label)});
        if (j)
            fail(kStandsInForOurs, {file, name(std::to_string(j->owner))});
        fail(kStandsInForUnreadable, {file, path(journal)});
    }
    if (lockedByAnother(journal.parent_path() / kLockName))
        fail(kBeingPut, {file});
}

StandInJournal GameTest::begin(const std::string& game, const fs::path& target,
                               std::span<const std::uint8_t> mission, const std::string& label) {
    checkCanStandIn(target);
    const Bytes original = readFile(target, kGameFileLimit);
    StandInJournal j;
    j.folder = folderFor(target);
    j.game = game;
    j.target = fs::absolute(target).lexically_normal();
    j.label = label;
    j.originalSize = original.size();
    j.originalSha256 = sha256Hex(original);
    j.writtenSize = mission.size();
    j.writtenSha256 = sha256Hex(mission);
    j.owner = native::processId();
    j.host = native::hostTag();

    // The test's lock comes first and is held until the original is back: while it is
    // held, every other process leaves the folder and its journal alone.
    auto lock = std::make_shared<ProcessLock>();
    std::error_code ec;
    // A restore letting go of the folder just then may remove it under the first try.
    for (int i = 0; i < 3 && !lock->held(); ++i) {
        fs::create_directories(j.folder, ec);
        if (!lock->take(j.folder / kLockName) && lockedByAnother(j.folder / kLockName))
            break;
    }
    if (!lock->held()) {
        if (lockedByAnother(j.folder / kLockName))
            fail(kBeingPut, {name(fileLabel(target))});
        fail(kCannotLock, {path(root_), path(j.folder / kLockName)});
    }
    if (fileExists(j.folder / kJournalName)) {
        // Another test began and ended (or was killed) since the check: judge it again.
        lock->release();
        checkCanStandIn(target);
        fail(kStandsInForAnother, {name(fileLabel(target))});
    }
    // The journal is written last, in one rename, so it is never seen without its copy; a
    // folder without one is what a begin or a restore killed part way left.
    try {
        emptyFolder(j.folder);
        writeFileAtomic(originalCopy(j.folder, target), original);
        if (readFile(originalCopy(j.folder, target)) != original)
            throw fileError(originalCopy(j.folder, target), "the copy differs from the original");
        writeText(j.folder / kJournalName, encode(toJson(j)));
        native::syncFolder(root_);
    } catch (const Error& e) {
        fs::remove(j.folder / kJournalName, ec);
        dropFolder(j.folder, *lock);
        fail(kCannotKeep, {path(root_), errorPart(e)});
    }
    try {
        writeFileAtomic(target, mission);
    } catch (const Error& e) {
        // The safe save leaves the old file whole when it fails.
        try {
            clearFolder(j.folder, *lock);
        } catch (const Error&) {
            // The game's file is still the original; the journal left is cleared by the
            // first restore after this program ends.
        }
        fail(kNotWritten, {errorPart(e)});
    }
    j.lock = std::move(lock);
    return j;
}

RestoreResult GameTest::restore(const StandInJournal& j) {
    // The test's own lock, or, for a test whose process is gone, taken here, so that two
    // processes never put one original back at once. A journal of an earlier version gets
    // a lock file this way too; where none can be made, the restore goes on as it did.
    std::shared_ptr<ProcessLock> lock = j.lock;
    if (!lock || !lock->held()) {
        lock = std::make_shared<ProcessLock>();
        if (!lock->take(j.folder / kLockName) && lockedByAnother(j.folder / kLockName))
            throw TextError(runningText(j, false));
    }
    RestoreResult result{j.target, j.label, std::nullopt};
    const fs::path copy = originalCopy(j.folder, j.target);
    const Bytes original = readFile(copy, kGameFileLimit);
    if (original.size() != j.originalSize || sha256Hex(original) != j.originalSha256)
        fail(kCopyNotOriginal, {labelText(j.label), path(j.folder), name(fileLabel(j.target))});
    const auto now = readIfThere(j.target);
    if (now && *now != original) {
        const std::string sum = sha256Hex(*now);
        if (now->size() != j.writtenSize || sum != j.writtenSha256) {
            const fs::path kept =
                root_ / kKeptFolder / (utf8Path(j.target.filename()) + "-" + stamp());
            std::error_code ec;
            fs::create_directories(kept, ec);
            if (ec)
                throw fileError(kept, ec.message());
            writeFileAtomic(kept / ("changed-" + utf8Path(j.target.filename())), *now);
            writeFileAtomic(originalCopy(kept, j.target), original);
            result.keptChanged = kept;
        }
    }
    if (!now || *now != original) {
        writeFileAtomic(j.target, original);
        if (readFile(j.target, kGameFileLimit) != original)
            fail(kNotByteForByte, {name(fileLabel(j.target)), path(copy)});
    }
    clearFolder(j.folder, *lock);
    return result;
}

std::vector<StandInJournal> GameTest::journals(std::vector<ReportText>* errors) const {
    std::vector<StandInJournal> found;
    std::error_code ec;
    if (!fs::is_directory(root_, ec))
        return found;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path journal = it->path() / kJournalName;
        if (!it->is_directory(ec) || it->path().filename() == kKeptFolder || !fileExists(journal))
            continue;
        try {
            found.push_back(fromJson(it->path(), readFile(journal)));
        } catch (const std::exception& e) {
            if (errors)
                errors->push_back(
                    ReportText::format(kJournalUnreadable, {path(journal), errorPart(e)}));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.folder < b.folder; });
    return found;
}

GameTest::LeftOver GameTest::restoreLeft(const std::string& gameOnly) {
    LeftOver left;
    for (const auto& j : journals(&left.errors)) {
        if (!gameOnly.empty() && !isUnder(j.target, pathFromUtf8(gameOnly)))
            continue;
        if (testStillRunning(j)) {
            left.running.push_back(runningText(j, true));
            continue;
        }
        try {
            left.restored.push_back(restore(j));
        } catch (const Error& e) {
            // Another program that put it back just before says so itself; one that took
            // the lock meanwhile is at it now.
            if (!fileExists(j.folder / kJournalName))
                continue;
            if (testStillRunning(j))
                left.running.push_back(runningText(j, true));
            else
                left.errors.push_back(errorPart(e));
        }
    }
    // Folders a begin or a restore killed part way left: they claim nothing any more.
    std::vector<fs::path> stale, staleEarlier;
    std::error_code ec;
    if (fs::is_directory(root_, ec))
        for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = utf8Path(it->path().filename());
            const auto at = name.find(kNewSuffix);
            if (!it->is_directory(ec) || name == kKeptFolder ||
                fileExists(it->path() / kJournalName))
                continue;
            if (at == std::string::npos) {
                stale.push_back(it->path());
                continue;
            }
            // An earlier version's begin, judged by its process id as that version did.
            const auto pid =
                std::strtoull(name.c_str() + at + std::string_view(kNewSuffix).size(), nullptr, 10);
            if (native::processGone(pid))
                staleEarlier.push_back(it->path());
        }
    for (const auto& folder : staleEarlier)
        fs::remove_all(folder, ec);
    for (const auto& folder : stale) {
        // One whose lock is held is a begin or a restore under way.
        ProcessLock lock;
        if (lock.take(folder / kLockName) && !fileExists(folder / kJournalName))
            dropFolder(folder, lock);
    }
    return left;
}

} // namespace korvane
