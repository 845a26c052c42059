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

namespace korvane {
namespace fs = std::filesystem;

namespace {

constexpr const char* kJournalName = "journal.json";
constexpr const char* kKeptFolder = "Kept";
constexpr const char* kNewSuffix = ".new-";
// Larger than any mission or battle the game has; a game file past it is no mission.
constexpr ReadLimit kGameFileLimit{64u << 20, "mission"};

const char* const kNothingChanged = "; nothing in the game was changed.";

fs::path originalCopy(const fs::path& folder, const fs::path& target) {
    return folder / ("original-" + utf8Path(target.filename()));
}

std::string folderText(const fs::path& target) {
    return shownPath(target.parent_path());
}

nlohmann::json toJson(const StandInJournal& j) {
    return {{"version", 1},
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
    if (json.at("version").get<int>() != 1)
        throw Error("a journal of another version");
    StandInJournal j;
    j.folder = folder;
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

// Removes a test's folder once its journal is gone: the journal first, so a kill part
// way leaves a folder that no longer claims anything.
void clearFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove(folder / kJournalName, ec);
    if (ec)
        throw fileError(folder / kJournalName, ec.message());
    native::syncFolder(folder);
    fs::remove_all(folder, ec);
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
        throw Error("The system names no folder for the user's data (HOME, XDG_DATA_HOME or "
                    "LOCALAPPDATA is not set).");
    return *home / "Korvane";
}

fs::path defaultTestFolder() {
    return userDataFolder() / "Game Test";
}

std::string RestoreResult::message() const {
    std::string text = "The game's own " + label + " is back in " + folderText(target) + ".";
    if (keptChanged)
        text += " The game had changed that file during the test; it is kept, beside a copy "
                "of the original, in " +
                shownPath(*keptChanged) + ".";
    return text;
}

bool testStillRunning(const StandInJournal& journal) {
    if (journal.host != native::hostTag())
        return true; // another machine's: we cannot tell, so it is not ours to undo
    return !native::processGone(journal.owner);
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
    const std::string name = fileLabel(target);
    const auto type = native::typeOf(target);
    if (type == fs::file_type::not_found)
        throw Error(name + " is not in the mission folder " + folderText(target) + kNothingChanged);
    requireFile(target);
    if (const int code = testing_native::probeFolderWritable(target.parent_path()))
        throw Error("The mission folder " + folderText(target) + " cannot be written (" +
                    native::errorText(code) + ")" + kNothingChanged);
    if (const int code = native::probeWritable(target))
        throw Error(name + " in " + folderText(target) + " cannot be written (" +
                    native::errorText(code) + ")" + kNothingChanged);
    const fs::path journal = folderFor(target) / kJournalName;
    if (fileExists(journal)) {
        std::optional<StandInJournal> j;
        try {
            j = fromJson(journal.parent_path(), readFile(journal));
        } catch (const std::exception&) {
            // Unreadable: still a claim on the file, named below as another test's.
        }
        if (j && !testStillRunning(*j))
            throw Error("A test that was stopped left " + j->label +
                        " in the game; put the original back first" + kNothingChanged);
        const std::string owner =
            j ? "a test of Korvane's (process " + std::to_string(j->owner) + ")"
              : "another test (its journal " + shownPath(journal) + " cannot be read)";
        throw Error(name + " stands in for " + owner + " already; stop that test first" +
                    kNothingChanged);
    }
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

    // The copy and the journal are made in a folder of their own and take the test's
    // name in one rename, so a journal is never seen without its copy.
    const fs::path fresh = root_ / (utf8Path(j.folder.filename()) + kNewSuffix + stamp());
    std::error_code ec;
    try {
        fs::create_directories(root_, ec);
        // A folder without its journal is what a restore killed part way left.
        if (!fileExists(j.folder / kJournalName))
            fs::remove_all(j.folder, ec);
        if (!fs::create_directory(fresh, ec))
            throw fileError(fresh, ec ? ec.message() : "already there");
        writeFileAtomic(originalCopy(fresh, target), original);
        if (readFile(originalCopy(fresh, target)) != original)
            throw fileError(originalCopy(fresh, target), "the copy differs from the original");
        writeText(fresh / kJournalName, encode(toJson(j)));
        fs::rename(fresh, j.folder, ec);
        if (ec)
            throw fileError(j.folder, ec.message());
        native::syncFolder(root_);
    } catch (const Error& e) {
        fs::remove_all(fresh, ec);
        throw Error(std::string("The test folder ") + shownPath(root_) +
                    " could not keep the original (" + e.what() + ")" + kNothingChanged);
    }
    try {
        writeFileAtomic(target, mission);
    } catch (const Error& e) {
        // The safe save leaves the old file whole when it fails.
        try {
            clearFolder(j.folder);
        } catch (const Error&) {
            // The game's file is still the original; the journal left is cleared by the
            // first restore after this program ends.
        }
        throw Error(std::string(e.what()) + kNothingChanged);
    }
    return j;
}

RestoreResult GameTest::restore(const StandInJournal& j) {
    RestoreResult result{j.target, j.label, std::nullopt};
    const fs::path copy = originalCopy(j.folder, j.target);
    const Bytes original = readFile(copy, kGameFileLimit);
    if (original.size() != j.originalSize || sha256Hex(original) != j.originalSha256)
        throw Error("The copy of " + j.label + " in " + shownPath(j.folder) +
                    " is not the original the test kept; " + fileLabel(j.target) +
                    " was not put back.");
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
            throw Error(fileLabel(j.target) +
                        " could not be put back byte for byte; the original "
                        "is kept in " +
                        shownPath(copy) + ".");
    }
    clearFolder(j.folder);
    return result;
}

std::vector<StandInJournal> GameTest::journals(std::vector<std::string>* errors) const {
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
                errors->push_back("The journal " + shownPath(journal) +
                                  " cannot be read, so it was left as it is: " + e.what());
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
            left.running.push_back(j.label + " stands in for a test still running (process " +
                                   std::to_string(j.owner) +
                                   (j.host.empty() ? "" : " on " + j.host) + "); left as it is.");
            continue;
        }
        try {
            left.restored.push_back(restore(j));
        } catch (const Error& e) {
            left.errors.push_back(e.what());
        }
    }
    // Folders a begin or a restore killed part way left: they claim nothing any more.
    std::vector<fs::path> stale;
    std::error_code ec;
    if (fs::is_directory(root_, ec))
        for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = utf8Path(it->path().filename());
            const auto at = name.find(kNewSuffix);
            if (!it->is_directory(ec) || name == kKeptFolder ||
                fileExists(it->path() / kJournalName))
                continue;
            if (at != std::string::npos) {
                const auto pid = std::strtoull(
                    name.c_str() + at + std::string_view(kNewSuffix).size(), nullptr, 10);
                if (!native::processGone(pid))
                    continue; // a begin under way
            }
            stale.push_back(it->path());
        }
    for (const auto& folder : stale)
        fs::remove_all(folder, ec);
    return left;
}

} // namespace korvane
