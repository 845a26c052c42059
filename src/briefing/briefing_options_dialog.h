#pragma once
// "Briefing Options": the briefing's length, its three unexplained options and the
// officers present at the briefing.
#include <QDialog>

#include "korvane/mission/mission.h"

class QComboBox;
class QLineEdit;

namespace korvane::ui {

class UpDown;

struct BriefingOptions {
    int officers = 0; // -1: the list showed no selection, the header keeps its value
    std::int16_t length = 0;
    std::int16_t option1 = 0, option2 = 0, option3 = 0;
};

class TBreifingOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBreifingOptionsDialog(QWidget* parent = nullptr);

    void fill(const Mission& mission);
    // RangeError when a length or option falls outside 0 to 32767.
    BriefingOptions store() const;
    const BriefingOptions& options() const { return result_; }
    static void apply(const BriefingOptions& options, Mission& mission);

    void accept() override;

    QComboBox* BreifingPeople;
    QLineEdit* BrfLenMin;
    QLineEdit* BrfLenSec;
    QLineEdit* BrfLenHSec;
    QLineEdit* BrfOption1;
    QLineEdit* BrfOption2;
    QLineEdit* BrfOption3;
    UpDown* UpDown1;
    UpDown* UpDown5;
    UpDown* UpDown6;
    UpDown* UpDown2;
    UpDown* UpDown3;
    UpDown* UpDown4;

private:
    BriefingOptions result_;
    mutable QLineEdit* faulty_ = nullptr;
};

} // namespace korvane::ui
