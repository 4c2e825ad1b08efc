#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QListView>
#include <QUuid>
#include <QWidget>

#include "Start/StartActions.h"

class QLabel;
class QMimeData;
class QStackedWidget;

namespace glimark {

class CaptureHistory;
class HistoryListModel;
class Settings;

// The start window's grid: clicking outside every tile clears the selection, and the columns
// are 172 to 240 points wide.
class StartGridView : public QListView
{
    Q_OBJECT

public:
    static constexpr int kMinColumn = 172;
    static constexpr int kMaxColumn = 240;
    static constexpr int kColumnGap = 16;
    static constexpr int kRowGap = 18;

    explicit StartGridView(QWidget *parent = nullptr);
    // Tile width for a viewport `width` points wide.
    static int tileWidth(int width);
    void updateGrid();
    // What a screen reader can do with a tile besides selecting it: one of HistoryTile::operations().
    void setTileOperations(std::function<void(int row, int operation)> run) { m_tileOperations = std::move(run); }
    void runTileOperation(int row, int operation) const
    {
        if (m_tileOperations)
            m_tileOperations(row, operation);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void(int row, int operation)> m_tileOperations;
};

// The content of the start window: with history entries, the start buttons over a searchable
// grid of captures and a footer saying how long they are kept; without, a short welcome with the
// start buttons.
class StartView : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        StartActions::Handlers actions;
        std::function<bool()> clipboardHasImage;
        // Opens the settings window on its History tab.
        std::function<void()> showHistorySettings;
        // What a tile dragged out carries: the same as an editor's drag.
        std::function<std::unique_ptr<QMimeData>(const QImage &image)> dragData;
    };

    StartView(CaptureHistory &history, Settings &settings, Services services, QWidget *parent = nullptr);

    // History on, enabled in the settings, and at least one entry.
    bool showsHistory() const;
    void setQuery(const QString &query);
    std::optional<QUuid> selection() const;

    StartGridView *grid() const { return m_grid; }
    HistoryListModel *model() const { return m_model; }
    StartActions *actions() const;
    QLabel *footerNote() const { return m_footerNote; }
    QLabel *emptyTitle() const { return m_emptyTitle; }
    QLabel *emptyDescription() const { return m_emptyDescription; }
    QLabel *noResults() const { return m_noResults; }

    // "Captures are kept only on this computer, for 7 days." and its "until you delete them" form.
    static QString retentionNote(qint64 days);

    void refreshClipboard();

Q_SIGNALS:
    void showsHistoryChanged(bool showsHistory);

private:
    QWidget *buildHistoryLayout();
    QWidget *buildEmptyLayout();
    void update();
    void restoreSelection();

    CaptureHistory &m_history;
    Settings &m_settings;
    Services m_services;
    HistoryListModel *m_model = nullptr;
    QStackedWidget *m_pages = nullptr;
    QStackedWidget *m_results = nullptr;
    StartGridView *m_grid = nullptr;
    StartActions *m_historyActions = nullptr;
    StartActions *m_emptyActions = nullptr;
    QLabel *m_footerNote = nullptr;
    QLabel *m_emptyTitle = nullptr;
    QLabel *m_emptyDescription = nullptr;
    QLabel *m_noResults = nullptr;
    std::optional<QUuid> m_selection;
    bool m_showsHistory = false;
};

} // namespace glimark
