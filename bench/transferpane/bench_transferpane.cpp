// Times one synchronisation of the transfer pane's table (10,000 rows, 100
// of them changed since the last one, as a running queue gives every
// second): TransferManagerController::synchronize, which applies the
// changes and announces them to the proxy, sorted by time. Its peer, in the
// same run and taken turn about, applies the same 100 changes (status icon,
// status text and progress of each row) to a QStandardItemModel of as many
// rows under a dynamically sorted QSortFilterProxyModel; a bare
// QSortFilterProxyModel::invalidate of that model is shown beside them as
// what re-sorting everything costs. Rounds of runs: the median of the round
// medians, with their range. Then the time per item of queuing N items, each
// checked with amongUnfinished first, for growing N: it stays flat when the
// check is constant time.
// Usage: bench_transferpane [--rows N] [--changed K] [--rounds R] [--runs N]
//        bench_transferpane --quick: 1,000 rows, one run, queuing 1,250 items
#include "bench/support/Figures.h"
#include "bench/support/QuickMode.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "transfer/controller/TransferManagerController.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Host : TransferPaneHost
{
    int currentState() const override { return Connected; }
    TransferManagerPanel* transferManagerPanel() const override { return nullptr; }
};

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The median of each round's runs, and the median and range of those.
struct Rounds
{
    std::vector<double> medians;
    void add(const std::vector<double>& runs) { medians.push_back(bench::median(runs)); }
    double median() const { return bench::median(medians); }
    double least() const { return medians.empty() ? 0 : *std::min_element(medians.begin(), medians.end()); }
    double most() const { return medians.empty() ? 0 : *std::max_element(medians.begin(), medians.end()); }
};

void printRow(const char* name, const Rounds& rounds)
{
    std::printf("%-46s %10.2f %10.2f %10.2f\n", name, rounds.median(), rounds.least(), rounds.most());
}

std::vector<TransferManagerController::TransferItem> items(int count, int offset)
{
    std::vector<TransferManagerController::TransferItem> list;
    list.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TransferManagerController::TransferItem item;
        item.type = TransferType::Download;
        const QString name = QStringLiteral("file-%1.bin").arg(offset + i);
        item.sourcePath = QStringLiteral("/nowhere/device/") + name;
        item.destinationPath = QStringLiteral("/nowhere/here/") + name;
        item.sourceFolder = QStringLiteral("/nowhere/device");
        item.destinationFolder = QStringLiteral("/nowhere/here");
        item.file.name = name;
        item.file.size = 1000 + i;
        list.push_back(item);
    }
    return list;
}

std::shared_ptr<TransferManagerController> controller(Host* host)
{
    auto made = TransferManagerController::create(host);
    made->setServiceUrl(QStringLiteral("http://127.0.0.1:1"));
    made->setProviders(std::make_shared<remote::filesys::LocalFileSysProvider>(),
                       std::make_shared<remote::filesys::LocalFileSysProvider>());
    return made;
}

// The proxy sorts lazily: ask for what a view asks for first.
void touch(const QSortFilterProxyModel& proxy)
{
    if (proxy.rowCount() > 0)
        (void)proxy.index(proxy.rowCount() - 1, 0).data();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    int rows = bench::quick() ? 1000 : 10000;
    int changed = 100;
    int rounds = bench::rounds(5);
    int runs = bench::rounds(12);
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--rows")
            rows = args[i + 1].toInt();
        else if (args[i] == "--changed")
            changed = args[i + 1].toInt();
        else if (args[i] == "--rounds")
            rounds = args[i + 1].toInt();
        else if (args[i] == "--runs")
            runs = args[i + 1].toInt();
    }
    // Each run changes rows no run changed before.
    runs = std::max(1, std::min(runs, (rows / changed - 1) / std::max(1, rounds)));

    // The pane: every row queued, then each run stops `changed` pending
    // rows (their tasks turn Canceled) and synchronises. No event loop runs,
    // so nothing else moves.
    Host host;
    auto pane = controller(&host);
    pane->proxyModel()->sort(QueuedTabModel::Time, Qt::AscendingOrder);
    pane->start(items(rows, 0));
    pane->synchronize();

    // The peer: as many rows, ten columns of text, sorted by the time column
    // as the changes come; and the same model for a full re-sort.
    QStandardItemModel plain(rows, 10);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 10; ++column)
            plain.setItem(row, column, new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
        plain.item(row, 9)->setText(QDateTime::fromMSecsSinceEpoch(now + row).toString("yyyy/MM/dd HH:mm:ss.zzz"));
    }
    QSortFilterProxyModel dynamic;
    dynamic.setDynamicSortFilter(true);
    dynamic.setSourceModel(&plain);
    dynamic.sort(9, Qt::AscendingOrder);
    QSortFilterProxyModel bare;
    bare.setDynamicSortFilter(false);
    bare.setSourceModel(&plain);
    bare.sort(9, Qt::AscendingOrder);
    const QIcon stopped(QStringLiteral(":/transfer-error.png"));

    Rounds ours, peer, resort, ratios;
    QueuedTabModel* model = pane->tableModel();
    int next = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> sync, applied, invalidated, ratio;
        for (int run = 0; run < runs; ++run) {
            const int from = next;
            for (int k = 0; k < changed; ++k, ++next)
                model->setData(model->index(next, 0), true, QueuedTabModel::CheckedRole);
            pane->stop(); // the checked rows: `changed` state changes reach the change list
            // The pane's header unchecks them (a queued call a view's event loop runs).
            for (int row = from; row < next; ++row)
                model->setData(model->index(row, 0), false, QueuedTabModel::CheckedRole);
            QElapsedTimer clock;
            clock.start();
            pane->synchronize();
            touch(*pane->proxyModel()); // a view would ask at once
            sync.push_back(clock.nsecsElapsed() / 1e6);

            clock.restart();
            for (int row = from; row < next; ++row) {
                plain.item(row, 2)->setIcon(stopped);
                plain.item(row, 3)->setText(QStringLiteral("Canceled"));
                plain.item(row, 8)->setText(QString());
            }
            touch(dynamic);
            applied.push_back(clock.nsecsElapsed() / 1e6);
            ratio.push_back(bench::ratio(sync.back(), applied.back()));

            clock.restart();
            bare.invalidate();
            touch(bare);
            invalidated.push_back(clock.nsecsElapsed() / 1e6);
        }
        ours.add(sync);
        peer.add(applied);
        resort.add(invalidated);
        ratios.add(ratio);
    }
    std::printf("synchronisation of %d rows, %d changed: %d rounds of %d runs, medians of the rounds\n", rows,
                changed, rounds, runs);
    std::printf("%-46s %10s %10s %10s\n", "", "ms", "min", "max");
    printRow("TransferManagerController::synchronize", ours);
    printRow("same changes, dynamically sorted proxy (peer)", peer);
    printRow("QSortFilterProxyModel::invalidate (full sort)", resort);
    std::printf("%-46s %10.2f %10.2f %10.2f   (goal <= 2)\n", "ratio ours / peer", ratios.median(), ratios.least(),
                ratios.most());

    // The window checks each new item against the queue, then queues them
    // all in one call; both should cost the same per item at any size.
    std::printf("\nqueuing N items in one call, then checking N items with amongUnfinished\n");
    std::printf("%10s %16s %16s\n", "items", "us/item queued", "us/item checked");
    bool allFound = true;
    for (const int count : {1250, 2500, 5000, 10000}) {
        if (bench::quick() && count > 1250)
            break;
        Host other;
        auto queue = controller(&other);
        const auto list = items(count, 0);
        QElapsedTimer clock;
        clock.start();
        queue->start(list);
        const double queued = clock.nsecsElapsed() / 1e3 / count;
        clock.restart();
        int found = 0;
        for (const auto& item : list)
            found += queue->amongUnfinished(item.type, item.sourcePath, item.destinationPath) ? 1 : 0;
        const double checked = clock.nsecsElapsed() / 1e3 / count;
        std::printf("%10d %16.2f %16.3f%s\n", count, queued, checked, found == count ? "" : " (missed some!)");
        allFound = allFound && found == count;
    }
    return allFound ? 0 : 1;
}
