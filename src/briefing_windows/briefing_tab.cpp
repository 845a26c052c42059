/*
 * Runs the briefing tab: its tool bar, time bar, playback timer and picture. The current time
 * drives everything: buttons and timer call setTime, the slider passes it to BrfTrackerChange, and
 * that updates the time boxes and redraws. Drawing builds a scene from the mission at that time
 * and hands the finished frame to the paint box. Changes to the mission go through edit, which may
 * ask first and turns library errors into messages. After the mission is replaced or changed from
 * outside, missionReset or missionChanged brings slider, time and picture back in step.
 */
#include "briefing_windows/briefing_tab.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "briefing_windows/brf_paint_box.h"
#include "briefing_windows/briefing_icons.h"
#include "briefing_windows/briefing_messages.h"
#include "korvane/briefing/texts.h"
#include "korvane/core/error.h"
#include "render/briefing_painter.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/library_texts.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

// Each timer tick moves the briefing on by one time unit, so about 12 units pass in a second and a
// length of 100 plays in roughly 8.3 seconds.
constexpr int kTickMs = 83;
// What each time box shows before the time bar first moves.
const QString kTimeBoxStart = "00";
// Taken off the followed window's width to get the slider's: a window 800 wide gives 774.
constexpr int kTrackerInset = 26;

QToolButton* makeButton(const char* name, BriefingGlyph glyph, const QString& hint,
                        QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(briefingIcon(glyph));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    // Clicking a button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    if (!hint.isEmpty()) {
        b->setToolTip(hint);
        b->setStatusTip(hint);
    }
    return b;
}

QLineEdit* makeTimeBox(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(kTimeBoxStart, parent);
    e->setObjectName(name);
    // Shows the time only; what is typed there changes nothing.
    e->setReadOnly(true);
    e->setFixedWidth(34);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

BriefingTab::BriefingTab(std::unique_ptr<BriefingHost> host, QWidget* parent)
    : QWidget(parent), host_(std::move(host)) {
    setObjectName("BriefingTab");
    setHelpTopic(this, help_context::BriefingPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar(layout);

    BrfPaintBox = new BriefingPaintBox(this);
    // Edits redraw at once; a paint rebuilds the picture only when the box's size or a
    // preference changed since, so a preview stays while its dialog is open.
    BrfPaintBox->onNeedFrame = [this] {
        if (BrfPaintBox->frame().size() != BrfPaintBox->size() ||
            framePrefs_ != host_->preferences())
            DrawBreifing();
    };
    // The stretch factor gives the picture the height that the tool bar and time panel leave over.
    layout->addWidget(BrfPaintBox, 1);
    connect(BrfPaintBox, &BriefingPaintBox::mouseDown, this,
            [this](Qt::MouseButton, int x, int y) { BrfPaintBoxMouseDown(x, y); });
    connect(BrfPaintBox, &BriefingPaintBox::mouseMove, this, &BriefingTab::BrfPaintBoxMouseMove);
    connect(BrfPaintBox, &BriefingPaintBox::mouseUp, this, [this] { BrfPaintBoxMouseUp(); });
    connect(BrfPaintBox, &BriefingPaintBox::doubleClick, this, &BriefingTab::BrfPaintBoxDblClick);

    buildTimePanel(layout);

    BrfTimer = new QTimer(this);
    BrfTimer->setObjectName("BrfTimer");
    BrfTimer->setInterval(kTickMs);
    connect(BrfTimer, &QTimer::timeout, this, &BriefingTab::OnTimer);

    // Needs the slider, so it comes after buildTimePanel.
    setTrackerMaximum();
}

BriefingTab::~BriefingTab() = default;

void BriefingTab::buildToolBar(QBoxLayout* layout) {
    auto* bar = new QWidget(this);
    bar->setObjectName("BrfToolBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    ArrowBtn = makeButton("ArrowBtn", BriefingGlyph::Arrow, tr("Selector"), bar);
    ZoomMapBtn = makeButton("ZoomMapBtn", BriefingGlyph::ZoomMap, tr("Zoom Map"), bar);
    MoveMapBtn = makeButton("MoveMapBtn", BriefingGlyph::MoveMap, tr("Move Map"), bar);
    AddTextBtn = makeButton("AddTextBtn", BriefingGlyph::AddText, tr("Add Text On Map"), bar);
    TitleTextBtn =
        makeButton("TitleTextBtn", BriefingGlyph::TitleText, tr("Change Title Text"), bar);
    CaptionTextBtn =
        makeButton("CaptionTextBtn", BriefingGlyph::CaptionText, tr("Change Caption Text"), bar);
    AddTagBtn = makeButton("AddTagBtn", BriefingGlyph::AddTag, tr("Add Flight Group Tag"), bar);
    ClearTextBtn = makeButton("ClearTextBtn", BriefingGlyph::ClearText, tr("Clear Text Tags"), bar);
    ClearTagsBtn =
        makeButton("ClearTagsBtn", BriefingGlyph::ClearTags, tr("Clear Flight Group Tags"), bar);
    SetBreakBtn =
        makeButton("SetBreakBtn", BriefingGlyph::SetBreak, tr("Set/Clear Breakpoint"), bar);
    OptionsBtn = makeButton("OptionsBtn", BriefingGlyph::Options, tr("Briefing Options"), bar);
    // The empty hint makes makeButton set neither tool tip nor status tip.
    ClearBrfBtn = makeButton("ClearBrfBtn", BriefingGlyph::ClearBriefing, {}, bar);

    // The selector and the add-text mode are one group: one of them is always down.
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->setExclusive(true);
    for (QToolButton* b : {ArrowBtn, AddTextBtn}) {
        b->setCheckable(true);
        modeGroup_->addButton(b);
    }
    // An exclusive group starts with nothing checked, so the first mode has to be set by hand.
    ArrowBtn->setChecked(true);

    for (QToolButton* b :
         {ArrowBtn, ZoomMapBtn, MoveMapBtn, AddTextBtn, TitleTextBtn, CaptionTextBtn, AddTagBtn,
          ClearTextBtn, ClearTagsBtn, SetBreakBtn, OptionsBtn, ClearBrfBtn}) {
        row->addWidget(b);
        // A wider gap follows these three buttons to set the groups apart.
        if (b == ArrowBtn || b == AddTagBtn || b == SetBreakBtn)
            row->addSpacing(6);
    }
    row->addStretch();
    layout->addWidget(bar);

    connect(ZoomMapBtn, &QToolButton::clicked, this, &BriefingTab::BrfZoomMapClick);
    connect(MoveMapBtn, &QToolButton::clicked, this, &BriefingTab::brfMapMoveClick);
    // Both buttons share one handler; false stands for the title and true for the caption.
    connect(TitleTextBtn, &QToolButton::clicked, this, [this] { brfTitleCapTextClick(false); });
    connect(CaptionTextBtn, &QToolButton::clicked, this, [this] { brfTitleCapTextClick(true); });
    connect(AddTagBtn, &QToolButton::clicked, this, &BriefingTab::brfAddTagClick);
    connect(ClearTextBtn, &QToolButton::clicked, this, &BriefingTab::brfClearTextClick);
    connect(ClearTagsBtn, &QToolButton::clicked, this, &BriefingTab::brfClearTagsClick);
    connect(SetBreakBtn, &QToolButton::clicked, this, &BriefingTab::brfSetBreakClick);
    connect(OptionsBtn, &QToolButton::clicked, this, &BriefingTab::Options1Click);
    connect(ClearBrfBtn, &QToolButton::clicked, this, &BriefingTab::brfClearBrf);
}

void BriefingTab::buildTimePanel(QBoxLayout* layout) {
    auto* panel = new QWidget(this);
    panel->setObjectName("BrfTimePanel");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    BrfTracker = new QSlider(Qt::Horizontal, panel);
    BrfTracker->setObjectName("BrfTracker");
    BrfTracker->setMinimum(0);
    BrfTracker->setTickPosition(QSlider::NoTicks);
    column->addWidget(BrfTracker, 0, Qt::AlignLeft);
    // Moves by the user and clamping by a new maximum arrive through this signal; setTime blocks
    // it and calls the slot itself.
    connect(BrfTracker, &QSlider::valueChanged, this, &BriefingTab::BrfTrackerChange);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    Min = makeTimeBox("Min", panel);
    Sec = makeTimeBox("Sec", panel);
    HSec = makeTimeBox("HSec", panel);
    row->addWidget(Min);
    row->addWidget(new QLabel(":", panel));
    row->addWidget(Sec);
    row->addWidget(new QLabel(".", panel));
    row->addWidget(HSec);
    row->addSpacing(12);
    RewindBtn = makeButton("RewindBtn", BriefingGlyph::Rewind, tr("Rewind"), panel);
    StepBackBtn = makeButton("StepBackBtn", BriefingGlyph::StepBack, tr("Step Back"), panel);
    PlayBtn = makeButton("PlayBtn", BriefingGlyph::Play, tr("Play"), panel);
    StopBtn = makeButton("StopBtn", BriefingGlyph::Stop, tr("Stop"), panel);
    StepForwBtn = makeButton("StepForwBtn", BriefingGlyph::StepForward, tr("Step Forward"), panel);
    FastForwBtn = makeButton("FastForwBtn", BriefingGlyph::FastForward, tr("Fast Forward"), panel);
    for (QToolButton* b : {RewindBtn, StepBackBtn, PlayBtn, StopBtn, StepForwBtn, FastForwBtn})
        row->addWidget(b);
    row->addStretch();
    column->addLayout(row);
    layout->addWidget(panel);

    connect(PlayBtn, &QToolButton::clicked, this, &BriefingTab::OnPlay);
    connect(StopBtn, &QToolButton::clicked, this, &BriefingTab::OnStop);
    connect(StepBackBtn, &QToolButton::clicked, this, &BriefingTab::OnStepBack);
    connect(StepForwBtn, &QToolButton::clicked, this, &BriefingTab::OnStepForw);
    connect(RewindBtn, &QToolButton::clicked, this, &BriefingTab::OnRewind);
    connect(FastForwBtn, &QToolButton::clicked, this, &BriefingTab::OnFastForw);
}

// Ties the slider's width to the given window. A second call moves the event filter from the old
// window to the new one, and null only lets go of the old one.
void BriefingTab::followWindowWidth(QWidget* window) {
    if (widthSource_)
        widthSource_->removeEventFilter(this);
    widthSource_ = window;
    if (!window)
        return;
    window->installEventFilter(this);
    // The filter reacts to later resizes only, so the present width is applied here. The lower
    // bound keeps a window narrower than the inset from giving a negative width.
    BrfTracker->setFixedWidth(std::max(0, window->width() - kTrackerInset));
}

bool BriefingTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widthSource_ && event->type() == QEvent::Resize)
        BrfTracker->setFixedWidth(std::max(0, widthSource_->width() - kTrackerInset));
    // The resize is only observed and goes on to the window as usual.
    return QWidget::eventFilter(watched, event);
}

bool BriefingTab::playing() const {
    return BrfTimer->isActive();
}
bool BriefingTab::addTextArmed() const {
    return AddTextBtn->isChecked();
}

// Built afresh from the mission on each call, so event indexes taken from one scene may not fit
// after an edit.
TBriefingScene BriefingTab::scene() const {
    return BuildBriefingScene(mission(), currentTime_);
}

// Depends on the paint box's present size, so mouse points must be converted with the geometry of
// the moment.
BriefingGeometry BriefingTab::geometry(const TBriefingScene& s) const {
    return briefingGeometry(s, BrfPaintBox->width(), BrfPaintBox->height());
}

void BriefingTab::setTrackerMaximum() {
    // When the new maximum lies below the slider's value, Qt clamps the value and emits
    // valueChanged, so this call can change currentTime_ and redraw.
    BrfTracker->setMaximum(headerWord(mission().events.BriefingLength));
}

void BriefingTab::missionReset() {
    BrfTimer->stop();
    // Closes a drag still under way, whose event index belongs to the old event table.
    BrfPaintBoxMouseUp();
    setTrackerMaximum();
    // A mission just read or made starts as a fresh tab does: the time at 0 and the
    // time boxes at their first text, until the time bar moves.
    {
        // With the signal blocked BrfTrackerChange does not run, which is why the time and the
        // boxes are set by hand below.
        const QSignalBlocker block(BrfTracker);
        BrfTracker->setValue(0);
    }
    currentTime_ = 0;
    for (QLineEdit* box : {Min, Sec, HSec})
        box->setText(kTimeBoxStart);
    DrawBreifing();
}

// Unlike missionReset, this goes through setTime, so the boxes show the computed text for time 0.
void BriefingTab::restartAtZero() {
    BrfTimer->stop();
    BrfPaintBoxMouseUp();
    setTrackerMaximum();
    setTime(0);
}

void BriefingTab::missionChanged() {
    // An undone step may shorten the briefing: the time stays where it is when it can
    // (a shorter time bar moves it, and its boxes follow).
    setTrackerMaximum();
    // If the time was 80 and the maximum fell to 60, the clamped slider has already set
    // currentTime_ to 60, so this goes on to the plain redraw.
    if (currentTime_ > BrfTracker->maximum())
        setTime(BrfTracker->maximum());
    else
        DrawBreifing();
}

// Moves slider, time boxes and picture together. The slider emits nothing when its value stays the
// same, so the signal is blocked and the slot called directly: the update then runs exactly once,
// even for setTime(0) at time 0.
void BriefingTab::setTime(int t) {
    {
        const QSignalBlocker block(BrfTracker);
        BrfTracker->setValue(t);
    }
    BrfTrackerChange();
}

void BriefingTab::BrfTrackerChange() {
    // Reading the value back from the slider keeps the time between 0 and its maximum, whatever
    // setTime was given.
    currentTime_ = BrfTracker->value();
    const BriefingTimeText text = briefingTimeText(currentTime_);
    // Two digits each, as the boxes start: "00 : 08 . 33" at start, while playing and after
    // a rewind alike.
    auto twoWide = [](const std::string& s) {
        // Pads only: "8" becomes "08", while three digits stay as they are.
        return QString::fromStdString(s).rightJustified(2, '0');
    };
    Min->setText(twoWide(text.minutes));
    Sec->setText(twoWide(text.seconds));
    HSec->setText(twoWide(text.hundredths));
    DrawBreifing();
}

void BriefingTab::OnPlay() {
    // The first tick comes one interval later and draws the next time, which is how playback gets
    // past the stop point it halted at.
    BrfTimer->start();
}
void BriefingTab::OnStop() {
    BrfTimer->stop();
}

void BriefingTab::OnTimer() {
    const int next = currentTime_ + 1;
    // Playback wraps before it reaches the length: with a length of 100, time 99 is followed by 0.
    // The slider and Fast Forward can still stand at 100, and the next tick from there also gives
    // 0.
    setTime(next >= headerWord(mission().events.BriefingLength) ? 0 : next);
}

void BriefingTab::OnStepBack() {
    setTime(std::max(0, currentTime_ - 1));
}

void BriefingTab::OnStepForw() {
    // Stepping holds at the end and does not wrap as playback does.
    setTime(std::min(currentTime_ + 1, BrfTracker->maximum()));
}

void BriefingTab::OnRewind() {
    setTime(0);
}
void BriefingTab::OnFastForw() {
    setTime(BrfTracker->maximum());
}

void BriefingTab::DrawBreifing() {
    compose(scene());
}

// The one place where frames are made, for stored events and previews alike. As it can also stop
// the timer, drawing a scene is not free of side effects.
void BriefingTab::compose(const TBriefingScene& s) {
    const BriefingPreferences prefs = host_->preferences();
    const QSize size = BrfPaintBox->size();
    // Before the first layout there may be no area to draw on. framePrefs_ stays as it was, and
    // onNeedFrame asks again once the box has a size.
    if (size.isEmpty())
        return;
    // Remembers what the frame was drawn with; onNeedFrame compares it with the live preferences
    // to notice a change.
    framePrefs_ = prefs;
    BrfPaintBox->setFrame(
        render::DrawBreifing(s, mission(), size, {prefs.showNames, prefs.showTypes}));
    // Playback halts at a stop point and Play resumes it from there.
    if (s.stopHere && prefs.stopOnStopPoints)
        BrfTimer->stop();
}

// Shows a map move or zoom that is not stored yet. The scene comes from a separate event table, so
// the mission stays untouched and the next DrawBreifing puts the stored picture back.
void BriefingTab::previewRequest(int message, int x, int y) {
    if (!previewing_)
        return;
    const auto table = previewTable(mission().events, currentTime_, message, x, y);
    if (!table)
        return;
    compose(BuildBriefingScene(*table, mission().tags, mission().strings, currentTime_));
}

// Returns true only when the host has taken the change. False means that the user declined or that
// an Error was thrown and shown, and callers such as the text drag use it to stop.
bool BriefingTab::edit(const QString& text, const std::function<void(Mission&)>& change) {
    try {
        // Inside the try block because this check may run the change itself, which can throw there
        // too.
        if (!mayDropStoredEvents(change))
            return false;
        host_->editMission(text, change);
        return true;
    } catch (const Error& e) {
        prompt().error(this, libraryText(QString::fromStdString(e.what())), tr("Error"));
        return false;
    }
}

// The change may run twice, first here on a copy and then on the real mission. It must therefore
// work only on the Mission it is given, and a captured result must simply be overwritten, as
// addTextAt does.
bool BriefingTab::mayDropStoredEvents(const std::function<void(Mission&)>& change) {
    const Mission& now = mission();
    const auto loss = BriefingEditLossText(now.briefing, now.events);
    // With nothing to lose, the mission is not copied and the change runs only once.
    if (!loss)
        return true;
    // Only an edit of the events drops what the stored section holds beyond them; one that
    // replaces the section itself (Clear Briefing) has been asked about already.
    Mission trial = now;
    // Trying the change out is how its effect is learnt: the events before and after are compared,
    // so an edit that leaves them alone raises no question.
    change(trial);
    if (SameBriefingEvents(trial.events, now.events) || trial.briefing != now.briefing)
        return true;
    return prompt().askYesNo(this, briefingMessage(*loss), kApplicationTitle);
}

// Results without a branch here show nothing. A null textsFull also keeps TextsFull silent, for
// callers that have no message for it.
void BriefingTab::report(BriefingEdit result, const char* textsFull) {
    if (result == BriefingEdit::TooManyEvents)
        prompt().error(this, libraryText(kTooManyEvents), tr("Error"));
    else if (result == BriefingEdit::TextsFull && textsFull)
        prompt().error(this, libraryText(textsFull), tr("Error"));
    else if (result == BriefingEdit::EmptyText)
        prompt().error(this, libraryText(kEmptyBriefingText), tr("Error"));
}

} // namespace korvane::ui
