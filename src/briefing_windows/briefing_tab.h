#pragma once
// The "Briefing" page of a mission window: the picture, its tool bar, the time bar and
// the playback buttons, and the briefing commands of the window's "&Briefing" menu.
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "briefing_windows/briefing_host.h"
#include "korvane/briefing/canvas_edit.h"
#include "korvane/briefing/geometry.h"
#include "korvane/briefing/scene.h"

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QSlider;
class QTimer;
class QToolButton;

namespace korvane::ui {

class BriefingPaintBox;

class BriefingTab : public QWidget {
    Q_OBJECT
public:
    // The tab owns its host.
    explicit BriefingTab(std::unique_ptr<BriefingHost> host, QWidget* parent = nullptr);
    ~BriefingTab() override;

    BriefingHost& host() const { return *host_; }
    const Mission& mission() const { return host_->mission(); }
    int currentTime() const { return currentTime_; }
    bool playing() const;
    bool addTextArmed() const;

    // The scene and geometry the mouse works with: at the current time, at the box's size.
    TBriefingScene scene() const;
    BriefingGeometry geometry(const TBriefingScene& scene) const;

    // The time bar is kept 26 pixels narrower than window, now and on every resize.
    void followWindowWidth(QWidget* window);

    // Controls, by their names.
    BriefingPaintBox* BrfPaintBox;
    QSlider* BrfTracker;
    QLineEdit* Min;
    QLineEdit* Sec;
    QLineEdit* HSec;
    QToolButton* PlayBtn;
    QToolButton* StopBtn;
    QToolButton* StepBackBtn;
    QToolButton* StepForwBtn;
    QToolButton* RewindBtn;
    QToolButton* FastForwBtn;
    QTimer* BrfTimer;
    QToolButton* ArrowBtn;
    QToolButton* ZoomMapBtn;
    QToolButton* MoveMapBtn;
    QToolButton* AddTextBtn;
    QToolButton* TitleTextBtn;
    QToolButton* CaptionTextBtn;
    QToolButton* AddTagBtn;
    QToolButton* ClearTextBtn;
    QToolButton* ClearTagsBtn;
    QToolButton* SetBreakBtn;
    QToolButton* OptionsBtn;
    QToolButton* ClearBrfBtn;

public slots:
    // After the mission was loaded or made new: the time bar's maximum becomes the
    // briefing's length and the time goes back to 0, the time boxes showing "00".
    void missionReset();
    // Any other change of the mission (an edit, undo, redo): the picture at the same time.
    void missionChanged();
    // After any change to the mission made elsewhere (flight groups, preferences ...).
    void DrawBreifing();

    // The "&Briefing" menu (also OptionsBtn).
    void Options1Click();
    void BreifingQuestions1Click();
    void EditTags1Click();
    void EditStrings1Click();
    void EventEditor1Click();

    // Playback.
    void BrfTrackerChange();
    void OnPlay();
    void OnStop();
    void OnStepBack();
    void OnStepForw();
    void OnRewind();
    void OnFastForw();
    void OnTimer();

    // Tool bar.
    void BrfZoomMapClick();
    void brfMapMoveClick();
    void brfTitleCapTextClick(bool caption);
    void brfAddTagClick();
    void brfClearTextClick();
    void brfClearTagsClick();
    void brfSetBreakClick();
    void brfClearBrf();

    // The picture's mouse, in paint box pixels.
    void BrfPaintBoxMouseDown(int x, int y);
    void BrfPaintBoxMouseMove(int x, int y);
    void BrfPaintBoxMouseUp();
    void BrfPaintBoxDblClick();

    // A zoom or move preview (kZoomPreviewMessage / kMovePreviewMessage), queued by the
    // zoom dialog while it is open.
    void previewRequest(int message, int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar(QBoxLayout* layout);
    void buildTimePanel(QBoxLayout* layout);
    void setTime(int t);
    // After Clear Briefing: the time bar restarts at 0 and the boxes show that time.
    void restartAtZero();
    void setTrackerMaximum();
    void compose(const TBriefingScene& scene);
    // Runs change through the host as one step named text; shows a library error and
    // returns false on one.
    bool edit(const QString& text, const std::function<void(Mission&)>& change);
    // False when the briefing holds events or words it could not unpack, change would
    // drop them, and the user declines.
    bool mayDropStoredEvents(const std::function<void(Mission&)>& change);
    // Shows the message a canvas edit ends with, if any.
    void report(BriefingEdit result, const char* textsFull);
    void changeMap(bool zoom);
    void editTexts(bool tags);
    // what names the event in the step's text: "Insert Break Point".
    void toggleAt(int type, const QString& what, const QString& insertQuestion,
                  const QString& deleteQuestion);
    void addTextAt(int x, int y);
    bool doubleClickTexts();
    void doubleClickFlightGroupTags();

    // The program's instance of a dialog when start-up made one, else one of this tab's.
    template <class T> T& dialog();

    std::unique_ptr<BriefingHost> host_;
    QHash<const QMetaObject*, QPointer<QWidget>> ownDialogs_;
    QButtonGroup* modeGroup_;
    int currentTime_ = 0;
    // Mouse state.
    bool dragging_ = false;
    int draggedEvent_ = -1;
    int lastX_ = 0, lastY_ = 0;
    bool skipNextPress_ = false;
    // Previews are taken only while a zoom dialog of this tab is open.
    bool previewing_ = false;
    QPointer<QWidget> widthSource_;
    // The preferences the frame shown was drawn with.
    BriefingPreferences framePrefs_;
};

} // namespace korvane::ui
