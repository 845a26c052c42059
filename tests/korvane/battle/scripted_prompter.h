/*
 * Stands in for the user in tests: ask takes queued answers from the front, and the two choose
 * methods return the paths set beforehand. All four overrides append to shown before they return,
 * so shown keeps the order of the calls.
 */
#pragma once
// A BattlePrompter whose answers and file choices are set in code; it records what it showed.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "korvane/battle/battle_slots.h"

namespace korvane::test {

using Strings = std::vector<std::string>;

struct Shown {
    std::string kind, caption, text;
};

class ScriptedPrompter : public BattlePrompter {
public:
    std::deque<bool> answers; // No once used up
    std::optional<std::filesystem::path> importFile, exportFile;
    std::vector<Shown> shown;

    bool ask(const std::string& text, const std::string& caption) override {
        shown.push_back({"ask", caption, text});
        // An unscripted question must not reach front(), which is undefined on an empty deque.
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(const std::string& text, const std::string& caption) override {
        shown.push_back({"tell", caption, text});
    }
    std::optional<std::filesystem::path> chooseImportFile() override {
        shown.push_back({"open", "", ""});
        return importFile;
    }
    std::optional<std::filesystem::path> chooseExportFile() override {
        shown.push_back({"save", "", ""});
        return exportFile;
    }
    // Leaves captions out; a file dialog gives just "open:" or "save:".
    Strings texts() const {
        Strings t;
        for (const auto& s : shown)
            t.push_back(s.kind + ":" + s.text);
        return t;
    }
};

} // namespace korvane::test
