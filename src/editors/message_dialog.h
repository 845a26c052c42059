#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "korvane/forms/message_form.h"
#include "korvane/forms/message_selection.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/mission.h"

class QLineEdit;
class QRadioButton;

namespace korvane::ui {

class ConditionRowControls;

// "Message Editor": one in-flight message's text, colour, conditions and delay.
class TMessageEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMessageEditDlg(QWidget* parent = nullptr);

    void fill(const Mission& m, int index);
    // Several messages (one is the same as fill(m, index)): each control shows what they
    // agree on or that they differ; the caption counts them.
    void fill(const Mission& m, const std::vector<int>& indices);
    // After OK on several messages: each with the controls the user changed, in order.
    const std::vector<TMissionMessage>& results() const { return results_; }
    const std::vector<int>& selection() const { return indices_; }
    // The controls as the library form they mirror.
    MessageForm form() const;
    // The controls stored over base, the message they were filled from (storeMessageForm).
    // Throws FieldError naming the first control whose value does not fit; base is untouched.
    TMissionMessage stored(const TMissionMessage& base) const;
    const TMissionMessage& result() const { return result_; }

    ConditionRowControls* condition(int n) const { return n == 1 ? cond1_ : cond2_; }

public slots:
    // Stores into a scratch copy; on an error shows it, focuses the control and stays open.
    void accept() override;

private:
    void limitText();
    void applyForm(const MessageForm& f);
    QRadioButton* colourButton(int colour) const { return colours_[colour]; }

    MissionNames names_;
    TMissionMessage base_;
    TMissionMessage result_;
    std::vector<int> indices_;
    std::optional<MessageSelection> selection_;
    std::vector<TMissionMessage> results_;
    QLineEdit* msg_;
    QLineEdit* shortMsg_;
    QRadioButton* colours_[4];
    QRadioButton* and_;
    QRadioButton* or_;
    QLineEdit* delay_;
    ConditionRowControls* cond1_;
    ConditionRowControls* cond2_;
};

// fill -> exec -> store. True when the message changed; the caller refreshes its lists.
bool editMessage(TMessageEditDlg& dlg, Mission& m, int index);
bool editMessages(TMessageEditDlg& dlg, Mission& m, const std::vector<int>& indices);

} // namespace korvane::ui
