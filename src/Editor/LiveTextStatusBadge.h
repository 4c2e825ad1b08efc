#pragma once

#include <QLabel>

#include "Editor/LiveTextModel.h"

class QTimer;

namespace glimark {

// The Live Text status in the editor's status bar: "Analyzing text…" while an analysis runs,
// "No text in this image" for three seconds after one that found nothing, and that Live Text is
// not available when the recognizer has no language data. Hidden otherwise.
class LiveTextStatusBadge : public QLabel
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds noTextDuration { 3000 };

    explicit LiveTextStatusBadge(LiveTextModel *model, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void statusChanged(LiveTextModel::Status status);
    void refresh();

    QPointer<LiveTextModel> m_model;
    bool m_showNoText = false;
    QTimer *m_noTextTimer = nullptr;
};

} // namespace glimark
