// The four tabs of the battle window and their controls.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "battle_windows/battle_picture_box.h"
#include "battle_windows/battle_window.h"
#include "battle_windows/description_memo.h"
#include "battle_windows/galaxy_box.h"
#include "battle_windows/picture_image.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/galaxy.h"
#include "ui/command_registry.h"

namespace korvane::ui {

namespace {

// The length limit also cuts text set from code. FillControls reads the fields back into
// filledTexts_ after filling them, so a battle text cut here does not count as a user's change.
QLineEdit* namedEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(static_cast<int>(battle_text::MaxTextLength));
    return e;
}

// The button only gets its look and parent here; connectControls ties its click to the same
// command id. Auto-default is off so that Enter cannot press it from another control in a dialog.
QPushButton* commandButton(CommandId id, QWidget* parent) {
    QPushButton* b = makeCommandButton(id, parent);
    b->setAutoDefault(false);
    return b;
}

// A label centres its text vertically by default; aligned to the top, the text stays by the upper
// edge when the layout stretches the label.
QLabel* wrappedText(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return l;
}

} // namespace

// Needs PageControl to exist as the parent, and must run before connectControls, which connects
// the seven fields made here.
QWidget* TBattleWindow::buildGeneralPage() {
    auto* page = new QWidget(PageControl);
    page->setObjectName("GeneralSheet");
    Name = namedEdit("Name", page);
    CutName = namedEdit("CutName", page);
    Title1 = namedEdit("Title1", page);
    Title2 = namedEdit("Title2", page);
    Cut1 = namedEdit("Cut1", page);
    Cut2 = namedEdit("Cut2", page);
    System = namedEdit("System", page);
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(3);
    // A null label marks the second line of a pair: Title2 lands in row 3 with an empty caption
    // cell, right under Title1 in row 2. QT_TR_NOOP only marks the words for translation; tr()
    // looks them up when the row is built.
    const struct {
        const char* label;
        QLineEdit* edit;
    } rows[] = {{QT_TR_NOOP("Battle Name"), Name},     {QT_TR_NOOP("Cutscene Name"), CutName},
                {QT_TR_NOOP("Battle Titles"), Title1}, {nullptr, Title2},
                {QT_TR_NOOP("Cutscene Titles"), Cut1}, {nullptr, Cut2},
                {QT_TR_NOOP("System Name"), System}};
    int row = 0;
    for (const auto& r : rows) {
        if (r.label)
            grid->addWidget(new QLabel(tr(r.label), page), row, 0);
        grid->addWidget(r.edit, row, 1);
        ++row;
    }
    // After seven fields row is 7, an empty row that takes the spare height and keeps the fields
    // packed at the top.
    grid->setRowStretch(row, 1);
    return page;
}

// The list keeps its fixed width and the description group takes the rest. Both controls start
// empty; FillControls fills them once a battle is shown.
QWidget* TBattleWindow::buildMissionsPage() {
    auto* page = new QWidget(PageControl);
    page->setObjectName("MissionSheet");
    MsnBox = new QListWidget(page);
    MsnBox->setObjectName("MsnBox");
    MsnBox->setFixedWidth(110);
    auto* group = new QGroupBox(tr("Description"), page);
    MsnDesc = new TDescriptionMemo(group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    groupLayout->addWidget(MsnDesc);
    UpBtn = commandButton(CommandId::MoveMissionUp, page);
    DnBtn = commandButton(CommandId::MoveMissionDown, page);
    AddBtn = commandButton(CommandId::AddMission, page);
    DelBtn = commandButton(CommandId::DeleteMission, page);

    // Layouts made without a parent are owned by the page's layout once addLayout takes them in.
    auto* top = new QHBoxLayout;
    top->addWidget(MsnBox);
    top->addWidget(group, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {UpBtn, DnBtn, AddBtn, DelBtn})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* TBattleWindow::buildPicturePage() {
    auto* page = new QWidget(PageControl);
    page->setObjectName("BitmapSheet");
    // The panel's caption shows until the picture covers it.
    PicturePanel = new QLabel(tr("Decoding bitmap..."), page);
    PicturePanel->setObjectName("PicturePanel");
    PicturePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PicturePanel->setAlignment(Qt::AlignCenter);
    // Four more than the picture each way, 186 by 154, so that the box placed at (2, 2) leaves two
    // pixels on every side for the sunken frame.
    PicturePanel->setFixedSize(TBattlePictureBox::DisplayWidth + 4,
                               TBattlePictureBox::DisplayHeight + 4);
    BattlePic = new TBattlePictureBox(PicturePanel);
    BattlePic->move(2, 2);
    LoadBtn = commandButton(CommandId::LoadPicture, page);
    SaveBtn = commandButton(CommandId::SavePicture, page);
    ClearBtn = commandButton(CommandId::ClearPicture, page);
    auto* text = wrappedText(
        tr("This bitmap is shown when this tour is selected in the \"Tour of Duty Desk\" room.  To "
           "modify it, first click save to save it, then modify it, then reload it.  The bitmap "
           "must be 91x75x256 and use the palette that will be exported with it."),
        page);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {LoadBtn, SaveBtn, ClearBtn})
        buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addWidget(text, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(page);
    // The panel has a fixed size; without the alignment it would be centred vertically beside the
    // taller column.
    layout->addWidget(PicturePanel, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
    return page;
}

QWidget* TBattleWindow::buildGalaxyPage() {
    auto* page = new QWidget(PageControl);
    page->setObjectName("GalaxySheet");
    GalaxyBox = new TGalaxyBox(page);
    auto* text = wrappedText(
        tr("This bitmap is on the Tour of Duty Desk screen when you enter the room.  The square "
           "that is selected grows into the \"Battle Bitmap\" when this tour is selected.  The "
           "square can be moved and resized."),
        page);
    // The galaxy picture itself, kept on the page unseen; the box shows it enlarged.
    Galaxy = new QLabel(page);
    Galaxy->setObjectName("Galaxy");
    Galaxy->setPixmap(QPixmap::fromImage(toQImage(GalaxyPicture())));
    // The label is in no layout, so unless hidden it would appear at the page's top left corner
    // over the other controls.
    Galaxy->hide();
    auto* layout = new QVBoxLayout(page);
    // Centred, the box is not widened to the page; the text below takes the remaining height.
    layout->addWidget(GalaxyBox, 0, Qt::AlignHCenter);
    layout->addWidget(text, 1);
    return page;
}

} // namespace korvane::ui
