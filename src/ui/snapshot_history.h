#pragma once
// Undo for a document whose whole state is small enough to copy: every step of the
// QUndoStack holds the state before and after one edit, so undoing can never
// disagree with the edit that made the step. Consecutive steps share the snapshot
// between them. A step also holds a mark before and after (the selection the edit found
// and the one it left), which undo and redo put back with the state. The stack keeps at
// most limits.steps steps and limits.bytes of snapshots, dropping the oldest.
#include <QSignalBlocker>
#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace korvane::ui {

struct HistoryLimits {
    int steps = 200;
    std::size_t bytes = std::size_t{64} << 20;
};

enum class HistoryMove { Undo, Redo };

template <class State, class Mark = std::monostate> class SnapshotHistory {
public:
    using Snapshot = std::shared_ptr<const State>;
    // Puts a snapshot and its mark into the document (undo, redo).
    using Apply = std::function<void(const Snapshot&, const Mark&, HistoryMove)>;
    // What one snapshot holds in memory, roughly.
    using Size = std::function<std::size_t(const State&)>;

    SnapshotHistory(QUndoStack& stack, Apply apply, Size size, HistoryLimits limits = {})
        : stack_(stack), apply_(std::move(apply)), size_(std::move(size)), limits_(limits) {
        stack_.setUndoLimit(limits_.steps);
    }

    // The edit from before to after is done already; the step records it.
    void record(const QString& text, Snapshot before, Snapshot after, Mark markBefore = {},
                Mark markAfter = {}) {
        stack_.push(new Step(*this, text, {std::move(before), std::move(markBefore)},
                             {std::move(after), std::move(markAfter)}));
        trim();
    }

    // Bytes of the snapshots the steps hold, each shared snapshot once.
    std::size_t bytes() const { return bytesFrom(0); }

private:
    struct End {
        Snapshot state;
        Mark mark;
    };

    class Step : public QUndoCommand {
    public:
        Step(SnapshotHistory& history, const QString& text, End before, End after)
            : QUndoCommand(text), history_(history), before_(std::move(before.state)),
              after_(std::move(after.state)), markBefore_(std::move(before.mark)),
              markAfter_(std::move(after.mark)) {}
        // The first redo is the push: the document holds after already.
        void redo() override {
            if (!pushed_)
                pushed_ = true;
            else
                history_.apply(after_, markAfter_, HistoryMove::Redo);
        }
        void undo() override { history_.apply(before_, markBefore_, HistoryMove::Undo); }

        SnapshotHistory& history_;
        Snapshot before_;
        Snapshot after_;
        Mark markBefore_;
        Mark markAfter_;
        bool pushed_ = false;
    };

    const Step& step(int i) const { return *static_cast<const Step*>(stack_.command(i)); }

    void apply(const Snapshot& s, const Mark& mark, HistoryMove move) {
        if (!quiet_)
            apply_(s, mark, move);
    }

    std::size_t bytesFrom(int first) const {
        std::size_t total = 0;
        const State* last = nullptr;
        for (int i = first; i < stack_.count(); ++i) {
            const Step& s = step(i);
            if (s.before_.get() != last)
                total += size_(*s.before_);
            total += size_(*s.after_);
            last = s.after_.get();
        }
        return total;
    }

    // QUndoStack drops old steps only by count; for the byte bound the stack is built
    // again from its newest steps. Nothing the user sees changes: the same top step,
    // the same clean state.
    void trim() {
        const int n = stack_.count();
        std::size_t total = bytesFrom(0);
        int drop = 0;
        // Dropping the oldest step frees its before; the next step's before is then held
        // only by that step, so it still counts even when it was shared.
        while (drop < n - 1 && total > limits_.bytes) {
            const Step& gone = step(drop);
            const Step& next = step(drop + 1);
            total -= size_(*gone.before_);
            if (next.before_ != gone.after_)
                total -= size_(*gone.after_);
            ++drop;
        }
        if (drop == 0)
            return;
        struct Kept {
            QString text;
            End before, after;
        };
        std::vector<Kept> kept;
        for (int i = drop; i < n; ++i) {
            const Step& s = step(i);
            kept.push_back({s.text(), {s.before_, s.markBefore_}, {s.after_, s.markAfter_}});
        }
        const int clean = stack_.cleanIndex();
        const QSignalBlocker block(&stack_);
        quiet_ = true;
        stack_.clear();
        for (Kept& k : kept)
            stack_.push(new Step(*this, k.text, std::move(k.before), std::move(k.after)));
        if (clean >= drop) {
            stack_.setIndex(clean - drop);
            stack_.setClean();
            stack_.setIndex(n - drop);
        } else {
            stack_.resetClean();
        }
        quiet_ = false;
    }

    QUndoStack& stack_;
    Apply apply_;
    Size size_;
    HistoryLimits limits_;
    bool quiet_ = false;
};

} // namespace korvane::ui
