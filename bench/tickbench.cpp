// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The cost of one tick's work: formatting eleven numbers and one emission
// into a receiver on another thread's queue.
#include "auddata.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

class Receiver : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void take(QString, QString, QString, QString, QString, QString, QString, QString, QString,
              QString, QString)
    {
    }
};

const char *const valuesSignal =
    SIGNAL(valuesChanged(QString, QString, QString, QString, QString, QString, QString, QString,
                         QString, QString, QString));
const char *const takeSlot = SLOT(take(QString, QString, QString, QString, QString, QString,
                                       QString, QString, QString, QString, QString));

void tick(benchmark::State &state)
{
    audData data;
    Receiver receiver;
    QObject::connect(&data, valuesSignal, &receiver, takeSlot, Qt::QueuedConnection);
    qint32 frame = 0;
    int queued = 0;
    for (auto _ : state) {
        frame = nextFrameCount(frame);
        publishFrame(frame);
        // Keep the queue short; delivering it is the GUI thread's cost, not the tick's.
        if (++queued == 1024) {
            state.PauseTiming();
            QCoreApplication::sendPostedEvents();
            queued = 0;
            state.ResumeTiming();
        }
    }
    QCoreApplication::sendPostedEvents();
}
BENCHMARK(tick);

} // namespace

// `tickbench --ticks N` runs N ticks with no timing, for instruction counts
// under callgrind (--toggle-collect=publishFrame*).
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--ticks") == 0) {
        audData data;
        Receiver receiver;
        QObject::connect(&data, valuesSignal, &receiver, takeSlot, Qt::QueuedConnection);
        const int ticks = std::atoi(argv[2]);
        for (int i = 1; i <= ticks; ++i) {
            publishFrame(i);
            if (i % 1024 == 0)
                QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "tickbench.moc"
