/*
 * Holds the battle as a shared pointer to a constant state that is replaced whole, so undo steps
 * can share old states instead of copying them. A commit compares, replaces and records; undo and
 * redo come back through restore(). The stack's clean mark alone tells saved from unsaved.
 */
#include "ui/battle_document.h"

#include <QUndoStack>

namespace korvane::ui {

namespace {

std::size_t battleBytes(const BattleState& s) {
    std::size_t n = sizeof(BattleState) + s.battle.picture.capacity() +
                    s.picture.pixels.capacity() + s.battle.entries.capacity() * sizeof(TLfdHeader);
    for (const TTextSection& section : s.battle.sections)
        for (const std::string& text : section.strings)
            n += sizeof(std::string) + text.capacity();
    for (const Bytes& kept : s.battle.resources)
        n += sizeof(Bytes) + kept.capacity();
    return n;
}

} // namespace

// The history is given the stack by reference, so stack_ has to stay declared before history_, as
// members are made in order of declaration.
TBattleDocument::TBattleDocument(QObject* parent, HistoryLimits limits)
    : QObject(parent), state_(std::make_shared<const BattleState>()), stack_(new QUndoStack(this)),
      history_(
          *stack_, [this](const Snapshot& s, std::monostate, HistoryMove) { restore(s); },
          battleBytes, limits) {
    connect(stack_, &QUndoStack::cleanChanged, this, &TBattleDocument::cleanChanged);
}

TBattleDocument::~TBattleDocument() = default;

void TBattleDocument::reset(BattleState s) {
    state_ = std::make_shared<const BattleState>(std::move(s));
    stack_->clear();
    stack_->setClean();
    emit changed();
}

bool TBattleDocument::commit(const QString& text, BattleState s) {
    if (s.sameBattle(*state_)) {
        // The shown mission follows without a step.
        if (s.shownMission != state_->shownMission) {
            // Copied from the held state, not taken from s, so the mission number alone changes.
            // The held object is constant and may be shared with undo steps.
            auto moved = std::make_shared<BattleState>(*state_);
            moved->shownMission = s.shownMission;
            state_ = std::move(moved);
        }
        return false;
    }
    const Snapshot before = state_;
    state_ = std::make_shared<const BattleState>(std::move(s));
    history_.record(text, before, state_);
    emit changed();
    return true;
}

void TBattleDocument::markSaved() {
    stack_->setClean();
}

void TBattleDocument::markUnsaved() {
    stack_->resetClean();
}

void TBattleDocument::restore(const Snapshot& s) {
    state_ = s;
    emit restored();
    emit changed();
}

} // namespace korvane::ui
