// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The meter data object and its sampling thread.
#include "auddata.h"
#include "ostrelprocess.h"

#include <QtTest>

#include <climits>
#include <cstdlib>

namespace {

// Records every set it receives, on whichever thread emits.
class Recorder : public QObject
{
    Q_OBJECT

public:
    struct Set
    {
        QStringList values;
        qint64 atMs;
    };

    explicit Recorder(const QElapsedTimer *clock = nullptr)
        : m_clock(clock)
    {
    }

    // A list of its own: a copy that shared the recording list's storage
    // would be read here while the sampling thread grows that list.
    QList<Set> sets() const
    {
        QMutexLocker lock(&m_mutex);
        QList<Set> copy;
        copy.reserve(m_sets.size());
        for (const Set &s : m_sets)
            copy.append(s);
        return copy;
    }

    QList<QStringList> withFrame(const QString &totFrames) const
    {
        QList<QStringList> found;
        for (const Set &s : sets()) {
            if (s.values.last() == totFrames)
                found.append(s.values);
        }
        return found;
    }

public Q_SLOTS:
    void take(QString a, QString b, QString c, QString d, QString e, QString f, QString g,
              QString h, QString i, QString j, QString k)
    {
        QMutexLocker lock(&m_mutex);
        m_sets.append({{a, b, c, d, e, f, g, h, i, j, k}, m_clock ? m_clock->elapsed() : 0});
    }

private:
    const QElapsedTimer *m_clock;
    mutable QMutex m_mutex;
    QList<Set> m_sets;
};

const char *const valuesSignal =
    SIGNAL(valuesChanged(QString, QString, QString, QString, QString, QString, QString, QString,
                         QString, QString, QString));
const char *const takeSlot = SLOT(take(QString, QString, QString, QString, QString, QString,
                                       QString, QString, QString, QString, QString));

// The levels that tick n publishes, Mtr0 first, from an unseeded generator.
QList<QStringList> expectedLevels(int ticks)
{
    srand(1); // the sequence an unseeded generator starts with
    QList<int> results{0}; // numbered from 1
    for (int i = 0; i < 10 * ticks; ++i)
        results.append(rand());
    QList<QStringList> levels{{}};
    for (int n = 1; n <= ticks; ++n) {
        QStringList tick;
        for (int k = 0; k < 10; ++k)
            tick.append(QString::number(results.at(10 * n - k) % 100 + 1));
        levels.append(tick);
    }
    return levels;
}

// The sets a fixture logged are consecutive frames, each with the levels
// that the unseeded generator gives that frame.
void verifyGeneratorSets(const QList<LoggedSet> &sets)
{
    if (sets.isEmpty())
        return;
    const int first = sets.first().totFrames.toInt();
    QVERIFY(first >= 1);
    const QList<QStringList> expected = expectedLevels(first + sets.size());
    static const QRegularExpression level(QStringLiteral("^([1-9][0-9]?|100)$"));
    for (int i = 0; i < sets.size(); ++i) {
        QCOMPARE(sets[i].totFrames, QString::number(first + i));
        QCOMPARE(sets[i].levels.size(), 10);
        for (const QString &l : sets[i].levels)
            QVERIFY2(level.match(l).hasMatch(), qPrintable(l));
        QCOMPARE(sets[i].levels, expected.at(first + i));
    }
}

} // namespace

class TestAudData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void metaObject();
    void publishValuesEmitsOnce();
    void firstSetAfterConstruction();
    void instanceNamesTheLiveObjectOnly();
    void destructionStopsTheThread_data();
    void destructionStopsTheThread();
    void frameCountWraps_data();
    void frameCountWraps();
    void publishedFrameText();
    void feedThroughProgram_data();
    void feedThroughProgram();
    void handlerParametersByPosition_data();
    void handlerParametersByPosition();
    void handlerRunsOnTheGuiThread();
    void quitCycles_data();
    void quitCycles();
};

void TestAudData::metaObject()
{
    const QMetaObject &mo = audData::staticMetaObject;
    QCOMPARE(mo.className(), "audData");
    QCOMPARE(mo.methodCount() - mo.methodOffset(), 2);

    const QMetaMethod signal = mo.method(mo.methodOffset());
    QCOMPARE(signal.methodSignature(),
             "valuesChanged(QString,QString,QString,QString,QString,QString,QString,QString,"
             "QString,QString,QString)");
    QCOMPARE(signal.methodType(), QMetaMethod::Signal);
    QCOMPARE(signal.access(), QMetaMethod::Protected);
    QCOMPARE(signal.parameterNames(),
             QByteArrayList({"Mtr0", "Mtr1", "Mtr2", "Mtr3", "Mtr4", "Mtr5", "Mtr6", "Mtr7", "Mtr8",
                             "Mtr9", "totFrames"}));

    const QMetaMethod freeze = mo.method(mo.methodOffset() + 1);
    QCOMPARE(freeze.methodSignature(), "freeze()");
    QCOMPARE(freeze.methodType(), QMetaMethod::Slot);
    QCOMPARE(freeze.access(), QMetaMethod::Public);

    for (int i = 0; i < mo.methodCount(); ++i)
        QVERIFY(mo.method(i).name() != "publishValues");
}

void TestAudData::publishValuesEmitsOnce()
{
    Recorder recorder;
    audData data;
    QVERIFY(connect(&data, valuesSignal, &recorder, takeSlot, Qt::QueuedConnection));
    const QStringList values{"a", "", "3", "four", "5", "6", "7", "8", "9", "ten", "marker"};
    data.publishValues(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                       values[7], values[8], values[9], values[10]);
    // Delivery keeps the order of emission: once a later set is in, any
    // second copy of the first would be too.
    data.publishValues({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("after"));
    QTRY_COMPARE(recorder.withFrame("after").size(), 1);
    QCOMPARE(recorder.withFrame("marker"), QList<QStringList>{values});
}

void TestAudData::firstSetAfterConstruction()
{
    // Connecting can only follow construction; if that took most of the first
    // sleep, the first set may be missed, so try again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QElapsedTimer clock;
        Recorder recorder(&clock);
        clock.start();
        audData data;
        QCOMPARE(audDataInstance, &data);
        connect(&data, valuesSignal, &recorder, takeSlot, Qt::DirectConnection);
        if (clock.elapsed() >= 8)
            continue;
        QTRY_VERIFY(!recorder.sets().isEmpty());
        const Recorder::Set first = recorder.sets().first();
        QCOMPARE(first.values.last(), QStringLiteral("1"));
        QVERIFY2(first.atMs >= 10, qPrintable(QString::number(first.atMs)));
        return;
    }
    QFAIL("could not connect within the first sleep");
}

void TestAudData::instanceNamesTheLiveObjectOnly()
{
    {
        audData data;
        QCOMPARE(audDataInstance, &data);
        QCOMPARE(data.frameCount, 0);
    }
    QCOMPARE(audDataInstance, nullptr);
}

void TestAudData::destructionStopsTheThread_data()
{
    QTest::addColumn<bool>("afterFirstSet");
    QTest::newRow("in its first sleep") << false;
    QTest::newRow("while it publishes") << true;
}

// Once the data object has gone the thread has ended, so that no tick of
// it reaches the object (the thread object itself is kept for good).
void TestAudData::destructionStopsTheThread()
{
    QFETCH(bool, afterFirstSet);
    // Made before the thread starts, which it is then called from directly.
    Recorder recorder;
    auto *data = new audData;
    QThread *thread = data->watcher;
    connect(data, valuesSignal, &recorder, takeSlot, Qt::DirectConnection);
    if (afterFirstSet)
        QTRY_VERIFY(!recorder.sets().isEmpty());
    delete data;
    QVERIFY(thread->isFinished());
}

void TestAudData::frameCountWraps_data()
{
    QTest::addColumn<qint32>("count");
    QTest::addColumn<qint32>("next");
    QTest::newRow("start") << 0 << 1;
    QTest::newRow("ordinary") << 41 << 42;
    QTest::newRow("largest") << INT_MAX << INT_MIN;
    QTest::newRow("smallest") << INT_MIN << INT_MIN + 1;
    QTest::newRow("minus one") << -1 << 0;
}

void TestAudData::frameCountWraps()
{
    QFETCH(qint32, count);
    QFETCH(qint32, next);
    QCOMPARE(nextFrameCount(count), next);
}

void TestAudData::publishedFrameText()
{
    Recorder recorder;
    audData data;
    QVERIFY(connect(&data, valuesSignal, &recorder, takeSlot, Qt::QueuedConnection));
    publishFrame(INT_MAX);
    publishFrame(nextFrameCount(INT_MAX));
    QTRY_COMPARE(recorder.withFrame("-2147483648").size(), 1);
    QCOMPARE(recorder.withFrame("2147483647").size(), 1);
    for (const QString &level : recorder.withFrame("-2147483648").first().mid(0, 10))
        QVERIFY(level.toInt() >= 1 && level.toInt() <= 100);
}

void TestAudData::feedThroughProgram_data()
{
    QTest::addColumn<QString>("mode");
    // Each run is checked against the unseeded generator's own sequence, so
    // every run publishes the same levels.
    QTest::newRow("plain") << QString();
    QTest::newRow("freeze over and over") << QStringLiteral("freeze");
    // The sets sent while the scene loads reach nobody and are not sent
    // again: the first that it sees is a later one, with that set's levels.
    QTest::newRow("slow to load") << QStringLiteral("slow");
}

void TestAudData::feedThroughProgram()
{
    QFETCH(QString, mode);
    const int count = 60;
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("feed.qml"), {setLogger});
    ostrel.start({QString::number(count), mode});
    VERIFY_CLEAN_EXIT(ostrel);

    // The fixture stops its log when it asks to quit, on set `count`.
    const QList<LoggedSet> sets = loggedSets(ostrel.standardError());
    QCOMPARE(sets.size(), count);
    verifyGeneratorSets(sets);
    if (mode == QLatin1String("slow"))
        QVERIFY2(sets.first().totFrames.toInt() > 1, qPrintable(sets.first().totFrames));
}

void TestAudData::handlerParametersByPosition_data()
{
    QTest::addColumn<QString>("handler");
    // For each value the handler names, the position in the set it should get.
    QTest::addColumn<QList<int>>("positions");
    const QString function =
        QStringLiteral("function onValuesChanged(%1) { root.got([%1], arguments) }");
    QTest::newRow("the names in order")
        << function.arg("Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // A function's parameters are matched by position: their names count for nothing.
    QTest::newRow("the names in another order")
        << function.arg("totFrames, Mtr9, Mtr8, Mtr7, Mtr6, Mtr5, Mtr4, Mtr3, Mtr2, Mtr1, Mtr0")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("fewer") << function.arg("totFrames, Mtr0") << QList<int>{0, 1};
    QTest::newRow("names of its own") << function.arg("a, b, c") << QList<int>{0, 1, 2};
    // Only the deprecated form, with the parameters injected, goes by name.
    QTest::newRow("injected, by name")
        << QStringLiteral("onValuesChanged: root.got([totFrames, Mtr0, Mtr9], arguments)")
        << QList<int>{10, 0, 9};
}

void TestAudData::handlerParametersByPosition()
{
    QFETCH(QString, handler);
    QFETCH(QList<int>, positions);
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("parameters.qml"));
    ostrel.start({handler});
    VERIFY_CLEAN_EXIT(ostrel);

    int lines = 0;
    int previous = 0;
    for (const QByteArray &line : ostrel.standardError().split('\n')) {
        if (!line.startsWith("Debug: got "))
            continue;
        const QList<QByteArray> halves = line.mid(11).split('|');
        QCOMPARE(halves.size(), 2);
        const QList<QByteArray> got = halves[0].simplified().split(' ');
        const QList<QByteArray> sent = halves[1].simplified().split(' ');
        QCOMPARE(sent.size(), 11);
        // The reference is the set as sent: consecutive sets, totFrames last.
        if (previous > 0)
            QCOMPARE(sent.last().toInt(), previous + 1);
        previous = sent.last().toInt();
        QCOMPARE(got.size(), positions.size());
        for (int i = 0; i < positions.size(); ++i)
            QVERIFY2(got[i] == sent[positions[i]], line.constData());
        ++lines;
    }
    QCOMPARE(lines, 20);
}

// Each set reaches the scene on the thread that runs its timers: never
// while a timer's handler runs, nor a timer while a set's does, however long
// that takes.
void TestAudData::handlerRunsOnTheGuiThread()
{
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("gui_thread.qml"));
    ostrel.start();
    VERIFY_CLEAN_EXIT(ostrel);
    const QByteArray err = ostrel.standardError();
    QVERIFY2(!err.contains("Debug: overlap"), err.constData());
    // The timer did run between the sets, so that it could have overlapped.
    int ticks = 0;
    int sets = 0;
    for (const QByteArray &line : err.split('\n')) {
        if (line.startsWith("Debug: ticks ")) {
            ticks += line.mid(13).toInt();
            ++sets;
        }
    }
    QCOMPARE(sets, 30);
    QVERIFY2(ticks > 0, err.constData());
}

void TestAudData::quitCycles_data()
{
    QTest::addColumn<int>("quitOnSet");
    QTest::newRow("straight after load") << 0;
    for (int set = 1; set <= 7; ++set)
        QTest::addRow("set %d", set) << set;
}

void TestAudData::quitCycles()
{
    QFETCH(int, quitOnSet);
    // Eight rows of 13 make a hundred-odd cycles; sanitizer runs ask for fewer.
    const int cycles = qEnvironmentVariableIntValue("OSTREL_STRESS_CYCLES") > 0
        ? qEnvironmentVariableIntValue("OSTREL_STRESS_CYCLES")
        : 13;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("feed.qml"), {setLogger});
        ostrel.start({QString::number(quitOnSet)});
        VERIFY_CLEAN_EXIT(ostrel);
        // Every set up to the quit arrives, in order; sets may arrive before
        // a quit at load too.
        const QList<LoggedSet> sets = loggedSets(ostrel.standardError());
        if (quitOnSet > 0)
            QCOMPARE(sets.size(), quitOnSet);
        verifyGeneratorSets(sets);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_GUILESS_MAIN(TestAudData)
#include "tst_auddata.moc"
