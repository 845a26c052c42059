#pragma once
// Shared pieces of the briefing widget tests: a small mission and a script of what the
// user does in each modal dialog, in order.
#include <QDialog>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "korvane/mission/mission.h"
#include "ui/modal.h"

namespace korvane::ui::test {

// The default mission with three flight groups whose briefing points are in use.
inline Mission briefingMission() {
    Mission m = Mission::makeNew();
    const int points[][3] = {{0, 0, 0}, {2560, -1280, 1}, {-5120, 2560, 2}};
    for (const auto& p : points) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPointX(TFlightGroup::BriefingPoint, static_cast<std::int16_t>(p[0]));
        fg.setPointY(TFlightGroup::BriefingPoint, static_cast<std::int16_t>(p[1]));
        fg.setPointUsed(TFlightGroup::BriefingPoint, 1);
        fg.setIff(static_cast<std::uint8_t>(p[2]));
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    return m;
}

// Each modal dialog shown takes the next step; a dialog with no step left fails the test.
class DialogScript {
public:
    using Step = std::function<int(QDialog&)>;

    DialogScript()
        : executor_([this](QDialog& d) {
              if (steps_.empty()) {
                  ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
                  return int(QDialog::Rejected);
              }
              Step step = std::move(steps_.front());
              steps_.pop_front();
              ++shown_;
              return step(d);
          }) {}
    ~DialogScript() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog steps not used"; }

    // A step for a dialog of type T: act fills its controls and returns the result.
    template <class T> DialogScript& then(std::function<int(T&)> act) {
        steps_.push_back([act](QDialog& d) {
            auto* t = dynamic_cast<T*>(&d);
            EXPECT_NE(t, nullptr) << "got " << d.objectName().toStdString();
            return t ? act(*t) : int(QDialog::Rejected);
        });
        return *this;
    }
    // OK after act, as the user's press would: the dialog's own checks decide.
    template <class T> DialogScript& ok(std::function<void(T&)> act = {}) {
        return then<T>([act](T& d) {
            if (act)
                act(d);
            d.setResult(QDialog::Rejected);
            d.accept();
            return d.result();
        });
    }
    template <class T> DialogScript& cancel(std::function<void(T&)> act = {}) {
        return then<T>([act](T& d) {
            if (act)
                act(d);
            d.reject();
            return int(QDialog::Rejected);
        });
    }
    int shown() const { return shown_; }

private:
    std::deque<Step> steps_;
    int shown_ = 0;
    ScopedDialogExecutor executor_;
};

} // namespace korvane::ui::test
