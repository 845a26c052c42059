#pragma once
// Receives the zoom dialog's preview requests, as the briefing tab would.
#include <QObject>
#include <QVector>

namespace korvane::ui::test {

class PreviewRecorder : public QObject {
    Q_OBJECT
public:
    struct Request {
        int message, x, y;
        bool operator==(const Request&) const = default;
    };
    QVector<Request> requests;

public slots:
    void previewRequest(int message, int x, int y) { requests.push_back({message, x, y}); }
};

} // namespace korvane::ui::test
