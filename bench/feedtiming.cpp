// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// Feed rate and delivery latency around the real window and data object:
// one observer stamps each emission on the sampling thread, another each
// delivery on the GUI thread, beside the scene's own handler.
#include "backend.h"
#include "mainwidget.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

QElapsedTimer clock_;

struct Stamp
{
    qint32 frame;
    qint64 ns;
};

class Observer : public QObject
{
    Q_OBJECT

public:
    explicit Observer(std::size_t capacity) { m_stamps.resize(capacity); }

    // Stamps written by one thread only; read once that thread has stopped.
    std::vector<Stamp> stamps() const { return {m_stamps.begin(), m_stamps.begin() + m_count}; }

public Q_SLOTS:
    void take(QString, QString, QString, QString, QString, QString, QString, QString, QString,
              QString, QString totFrames)
    {
        if (m_count < m_stamps.size())
            m_stamps[m_count++] = {totFrames.toInt(), clock_.nsecsElapsed()};
    }

private:
    std::vector<Stamp> m_stamps;
    std::size_t m_count = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i =
        std::min(v.size() - 1, static_cast<std::size_t>(p / 100.0 * (v.size() - 1) + 0.5));
    return v[i];
}

} // namespace

int main(int argc, char *argv[])
{
    // The program's own choice of scene graph backend, as in main.
    BackendProbe probe(argc, argv);
    QGuiApplication app(argc, argv);
    probe.apply();
    // Measures `seconds` after one second of warm-up, which also keeps out
    // the sets that queued up while the scene was loading. An optional
    // WIDTHxHEIGHT sizes the window.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    int width = 0, height = 0;
    if (argc > 2)
        std::sscanf(argv[2], "%dx%d", &width, &height);
    const double warmUp = 1.0;
    const std::size_t capacity = static_cast<std::size_t>((seconds + warmUp) * 200) + 1000;
    clock_.start();

    qint64 from = 0;
    Observer emitted(capacity);
    Observer delivered(capacity);
    {
        MainWidget view;
        const char *signal =
            SIGNAL(valuesChanged(QString, QString, QString, QString, QString, QString, QString,
                                 QString, QString, QString, QString));
        const char *slot = SLOT(take(QString, QString, QString, QString, QString, QString, QString,
                                     QString, QString, QString, QString));
        QObject::connect(audDataInstance, signal, &emitted, slot, Qt::DirectConnection);
        QObject::connect(audDataInstance, signal, &delivered, slot, Qt::QueuedConnection);
        if (width > 0 && height > 0)
            view.resize(width, height);
        view.show();
        QTimer::singleShot(0, &app, [&] { from = clock_.nsecsElapsed() + qint64(warmUp * 1e9); });
        QTimer::singleShot(static_cast<int>((seconds + warmUp) * 1000), &app,
                           &QCoreApplication::quit);
        app.exec();
    } // the view stops the sampling thread here

    std::vector<Stamp> e = emitted.stamps();
    std::vector<Stamp> d = delivered.stamps();
    const auto early = [from](const Stamp &s) {
        return s.ns < from;
    };
    e.erase(std::remove_if(e.begin(), e.end(), early), e.end());
    d.erase(std::remove_if(d.begin(), d.end(), early), d.end());
    std::vector<double> intervals, latencies;
    for (std::size_t i = 1; i < e.size(); ++i)
        intervals.push_back((e[i].ns - e[i - 1].ns) / 1e6);
    for (const Stamp &r : d) {
        const auto it = std::lower_bound(e.begin(), e.end(), r.frame,
                                         [](const Stamp &s, qint32 f) { return s.frame < f; });
        if (it != e.end() && it->frame == r.frame)
            latencies.push_back((r.ns - it->ns) / 1e6);
    }
    const double span = d.size() > 1 ? (d.back().ns - d.front().ns) / 1e9 : 0;
    const double rate = span > 0 ? (d.size() - 1) / span : 0;
    std::printf("{\"sets\": %zu, \"seconds\": %.3f, \"rate\": %.2f, "
                "\"interval_p50_ms\": %.3f, \"interval_p99_ms\": %.3f, \"interval_max_ms\": %.3f, "
                "\"latency_p50_ms\": %.3f, \"latency_p99_ms\": %.3f, \"latency_max_ms\": %.3f}\n",
                d.size(), span, rate, percentile(intervals, 50), percentile(intervals, 99),
                percentile(intervals, 100), percentile(latencies, 50), percentile(latencies, 99),
                percentile(latencies, 100));
    return 0;
}

#include "feedtiming.moc"
