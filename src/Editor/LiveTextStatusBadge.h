#pragma once

#include <QLabel>

#include "Editing/LiveTextModel.h"

class QTimer;

namespace glimark {

// The Live Text status floating over the editor's canvas area, centred at its bottom and
// `bottomInset` points above the edge: "Analyzing text…" while an analysis runs,
// "No text in this image" for three seconds after one that found nothing, and that Live Text is
// not available when the recognizer has no language data. Hidden otherwise.
class LiveTextStatusBadge : public QLabel
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds noTextDuration { 3000 };
    static constexpr int bottomInset = 12;

    // `parent` is the area the badge floats over; for a scroll area, its visible part.
    explicit LiveTextStatusBadge(LiveTextModel *model, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void statusChanged(LiveTextModel::Status status);
    void refresh();
    void place();

    QPointer<LiveTextModel> m_model;
    bool m_showNoText = false;
    QTimer *m_noTextTimer = nullptr;
};

} // namespace glimark
