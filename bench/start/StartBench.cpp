// The start window with 10, 200 and 1000 history entries: its first paint (the grid is lazy, so
// the sizes should cost nearly the same), and a search keystroke in its field until the grid has
// painted that query's results. Offscreen by default; under Xvfb with QT_QPA_PLATFORM=xcb.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include "History/CaptureHistory.h"
#include "HistoryFixture.h"
#include "Platform/Settings.h"
#include "Start/HistoryListModel.h"
#include "Start/StartWindowController.h"

using namespace glimark;

namespace {

const QString &folderWith(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<int, QString> paths;
    auto &dir = folders[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        paths[count] = bench::writeHistory(dir->filePath(QStringLiteral("History")), count);
    }
    return paths[count];
}

void BM_StartWindowFirstPaint(benchmark::State &state)
{
    QTemporaryDir settingsDir;
    Settings settings(settingsDir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(folderWith(int(state.range(0))), settings);
    for (auto _ : state) {
        StartWindowController controller(history, settings, {});
        controller.show();
        benchmark::DoNotOptimize(controller.window()->grab());
    }
    state.counters["entries"] = double(history.entries().size());
}
BENCHMARK(BM_StartWindowFirstPaint)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// Counts the grid's paints that show tiles of the model's current query.
class PaintWatch : public QObject
{
public:
    PaintWatch(StartGridView *grid, HistoryListModel *model)
        : m_grid(grid)
        , m_model(model)
    {
        grid->viewport()->installEventFilter(this);
    }
    int shown = 0;
    QString shownQuery;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_model->rowCount() > 0
            && m_grid->viewport()->rect().intersects(m_grid->visualRect(m_model->index(0)))) {
            ++shown;
            shownQuery = m_model->query();
        }
        return false;
    }

private:
    StartGridView *m_grid;
    HistoryListModel *m_model;
};

// From a key press in the search field until the grid has painted the new query's results
// (painting included). Each keystroke narrows the query by one character, then the field is
// cleared again untimed.
void BM_StartWindowSearchKeystroke(benchmark::State &state)
{
    QTemporaryDir settingsDir;
    Settings settings(settingsDir.filePath(QStringLiteral("settings.conf")));
    CaptureHistory history(folderWith(int(state.range(0))), settings);
    StartWindowController controller(history, settings, {});
    controller.show();
    if (!QTest::qWaitForWindowExposed(controller.window())) {
        state.SkipWithError("the start window never showed");
        return;
    }
    QLineEdit *field = controller.searchField();
    HistoryListModel *model = controller.view()->model();
    PaintWatch watch(controller.view()->grid(), model);
    const QString typed = QStringLiteral("order 1");
    int next = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        if (next == typed.size()) {
            state.PauseTiming();
            field->clear();
            next = 0;
            state.ResumeTiming();
        }
        const QChar key = typed.at(next++);
        const QString expected = field->text() + key;
        const int before = watch.shown;
        clock.start();
        QTest::keyClick(field, key.toLatin1());
        while (watch.shown == before || watch.shownQuery != expected) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            if (clock.elapsed() > 10000) {
                state.SkipWithError("the grid never showed the results");
                return;
            }
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["entries"] = double(history.entries().size());
}
BENCHMARK(BM_StartWindowSearchKeystroke)->Arg(10)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first keystroke after the start window opens on a history just loaded, as when the program
// starts and the window is opened at once: from the key press until the grid has painted the
// results. Each round loads the history and opens the window anew.
void BM_StartWindowFirstKeystroke(benchmark::State &state)
{
    QTemporaryDir settingsDir;
    Settings settings(settingsDir.filePath(QStringLiteral("settings.conf")));
    const QString &folder = folderWith(int(state.range(0)));
    QElapsedTimer clock;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        CaptureHistory history(folder, settings);
        StartWindowController controller(history, settings, {});
        controller.show();
        if (!QTest::qWaitForWindowExposed(controller.window())) {
            state.SkipWithError("the start window never showed");
            return;
        }
        QLineEdit *field = controller.searchField();
        HistoryListModel *model = controller.view()->model();
        PaintWatch watch(controller.view()->grid(), model);
        state.ResumeTiming();
        clock.start();
        QTest::keyClick(field, 'o');
        while (watch.shown == 0 || watch.shownQuery != QStringLiteral("o")) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            if (clock.elapsed() > 10000) {
                state.SkipWithError("the grid never showed the results");
                return;
            }
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        state.counters["entries"] = double(history.entries().size());
    }
    if (times.empty())
        return;
    // The first round also makes the date formatters, once per process as in the program.
    state.counters["first_ms"] = times.front();
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(BM_StartWindowFirstKeystroke)->Arg(1000)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
