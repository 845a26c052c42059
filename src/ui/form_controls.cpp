/*
 * Makes the form controls the editors share and fills them without setting off their change
 * signals. Drop-downs are addressed by position: setEntries fills one, setExtraEntry adds or drops
 * an entry at its end, and selectPosition then chooses. A number field is a plain edit with an
 * UpDown beside it; clicks and arrow keys both end in UpDown::stepBy, which reads the edit's text
 * afresh each time, so the text is the only copy of the value.
 */
#include "ui/form_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

#include "korvane/mission/coordinates.h"

namespace korvane::ui {

namespace {

// Sized as Qt sizes AdjustToMinimumContentsLengthWithIcon: minimumContentsLength() times
// the width of "X", room for an icon, whatever the entries. Qt's own policy makes the
// popup list at once, which made the Ship Editor alone cost start-up more than the main
// window; here the list is made when first opened.
class ListDropDown : public QComboBox {
public:
    using QComboBox::QComboBox;
    QSize sizeHint() const override { return hint(); }
    QSize minimumSizeHint() const override { return hint(); }

private:
    // The style adds the frame and arrow to the content size worked out here. Both size hints
    // return it, so a layout does not squeeze the list below it.
    QSize hint() const {
        const QFontMetrics fm = fontMetrics();
        QSize sh; // Qt starts from an invalid size: no width of its own without a minimum
        if (minimumContentsLength() > 0)
            sh.setWidth(minimumContentsLength() * fm.horizontalAdvance(u'X') + iconSize().width() +
                        4);
        // With a font 13 high and icons 16 high this gives 14 + 2 = 16, and the next line raises
        // it to 18.
        sh.setHeight(std::max({qCeil(QFontMetricsF(fm).height()), 14}) + 2);
        sh.setHeight(std::max(sh.height(), iconSize().height() + 2));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, sh, this);
    }
};

} // namespace

QComboBox* makeDropDown(QWidget* parent, const QString& name, int minimumChars) {
    auto* list = new ListDropDown(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setMinimumContentsLength(minimumChars);
    // A scrolled list of 16 lines, not a menu the height of the screen (craft types, lines);
    // the editor's style opens every drop-down as such a list (a style sheet per list
    // made start-up slow).
    list->setMaxVisibleItems(16);
    return list;
}

void setEntries(QComboBox* list, const std::vector<std::string>& entries) {
    // Without this, listeners would see clear() and the first addItem() as changes of selection.
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& e : entries)
        list->addItem(fromGameText(e));
    // Qt selects the first entry added to an empty list, so the selection has to be taken back.
    list->setCurrentIndex(-1);
}

void selectPosition(QComboBox* list, int position) {
    QSignalBlocker block(list);
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

// Removing from the end leaves the codes of the first ownCount entries unchanged. If the removed
// entry was selected, Qt silently moves the selection to one that remains, so select the position
// again afterwards.
void setExtraEntry(QComboBox* list, int ownCount, const std::string& extra) {
    QSignalBlocker block(list);
    while (list->count() > ownCount)
        list->removeItem(list->count() - 1);
    if (!extra.empty())
        list->addItem(fromGameText(extra));
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int widthChars) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Limits the width on screen, not the length of the text: 5 characters at 7 pixels each give
    // 51. With 0 the edit may grow freely.
    if (widthChars > 0)
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(widthChars, '0')) + 16);
    return edit;
}

// The returned row has no parent yet; the caller adds it to a layout. The buttons belong to
// parent.
QHBoxLayout* makeAndOrRow(QWidget* parent, QRadioButton** andButton, QRadioButton** orButton) {
    auto* row = new QHBoxLayout;
    // Radio buttons with the same parent exclude each other unless grouped, so two such rows on
    // one page would otherwise share a single choice.
    auto* group = new QButtonGroup(parent);
    auto* andRadio =
        new QRadioButton(QCoreApplication::translate("korvane::ui::FormControls", "AND"), parent);
    andRadio->setObjectName("AndButton");
    auto* orRadio =
        new QRadioButton(QCoreApplication::translate("korvane::ui::FormControls", "OR"), parent);
    orRadio->setObjectName("OrButton");
    group->addButton(andRadio);
    group->addButton(orRadio);
    andRadio->setChecked(true);
    row->addStretch();
    row->addWidget(andRadio);
    row->addWidget(orRadio);
    row->addStretch();
    if (andButton)
        *andButton = andRadio;
    if (orButton)
        *orButton = orRadio;
    return row;
}

// buddy must not be null and stays owned by its own parent; minimum must not exceed maximum, as
// std::clamp requires.
UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, int step, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), step_(step) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // A click leaves the focus where it was, so the user can go on typing in the edit.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    buddy_->installEventFilter(this);
}

void UpDown::stepBy(int steps) {
    // A typed number outside the range is pulled in before the step: with 0 to 255 and step 5,
    // "300" counts as 255, and one step down gives 250.
    long long current = std::clamp<long long>(integerText(buddy_->text().toStdString(), minimum_),
                                              minimum_, maximum_);
    // Computed in long long so that a large step cannot overflow int before the clamp. At the
    // limit a step is cut short: 9 plus 3 with maximum 10 gives 10.
    long long next =
        std::clamp<long long>(current + static_cast<long long>(steps) * step_, minimum_, maximum_);
    // setText emits textChanged but not textEdited, so only a listener to the former notices a
    // step.
    buddy_->setText(QString::number(next));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            // The key ends here and does not reach the edit.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* editWithUpDown(QWidget* parent, const QString& editName, const QString& upDownName,
                        int minimum, int maximum, int step, int widthChars) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLineEdit* edit = makeEdit(box, editName, widthChars);
    auto* upDown = new UpDown(edit, minimum, maximum, step, box);
    upDown->setObjectName(upDownName);
    layout->addWidget(edit);
    layout->addWidget(upDown);
    // Takes up the spare width, so the buttons stay right beside the edit.
    layout->addStretch();
    return box;
}

} // namespace korvane::ui
