#pragma once
// "Briefing Options": the briefing's length, its three unexplained options and the
// officers present at the briefing.
#include <QDialog>

#include "korvane/briefing/dialog_store.h"
#include "korvane/mission/mission.h"

class QComboBox;
class QLineEdit;

namespace korvane::ui {

class UpDown;

struct BriefingOptions {
    int officers = 0; // -1: the header keeps its value
    std::int16_t length = 0;
    std::int16_t option1 = 0, option2 = 0, option3 = 0;
};

class TBreifingOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBreifingOptionsDialog(QWidget* parent = nullptr);

    void fill(const Mission& mission);
    // The values OK stores: a box or list left as filled keeps its word. FieldError,
    // naming the box, when a typed length or option falls outside 0 to 32767.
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
    BriefingOptionsForm form() const;

    Mission filledMission_;
    BriefingOptionsForm filled_;
    BriefingOptions result_;
};

} // namespace korvane::ui
