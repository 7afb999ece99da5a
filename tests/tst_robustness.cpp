// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// Hostile scenes and closed doors, through the real binary.
#include "ostrelprocess.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// Every line that is not a set, the start line or a marker is a warning.
static void verifyOnlyWarnings(const QByteArray &err, const QByteArrayList &allowed = {})
{
    const QByteArray rest = QByteArray(err).replace(startLine, "");
    for (const QByteArray &line : rest.split('\n')) {
        if (line.isEmpty() || line.startsWith("Debug: set ") || allowed.contains(line))
            continue;
        QVERIFY2(line.startsWith("Warning: "), line.constData());
    }
}

static void verifyConsecutive(const QList<LoggedSet> &sets)
{
    QVERIFY(!sets.isEmpty());
    const int first = sets.first().totFrames.toInt();
    for (int i = 0; i < sets.size(); ++i)
        QCOMPARE(sets.at(i).totFrames, QString::number(first + i));
}

class TestRobustness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void throwingHandler();
    void unreachableAndRepeatedCalls();
    void quitWhileLoading();
    void blockedGuiThread_data();
    void blockedGuiThread();
    void debuggerOptionOpensNoPort();
    void writesNoFilesOfItsOwn();
};

void TestRobustness::throwingHandler()
{
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("throws.qml"));
    ostrel.start();
    VERIFY_CLEAN_EXIT(ostrel);
    const QByteArray err = ostrel.standardError();
    QVERIFY2(err.count("Error: handler failed at ") >= 20, err.constData());
    verifyOnlyWarnings(err);
}

void TestRobustness::unreachableAndRepeatedCalls()
{
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("hammer.qml"), {setLogger});
    ostrel.start({QStringLiteral("60")});
    VERIFY_CLEAN_EXIT(ostrel);
    const QByteArray err = ostrel.standardError();
    QVERIFY(err.contains("Debug: hammered\n"));
    QVERIFY2(err.contains("publishValues") && err.contains("is not a function"), err.constData());
    QVERIFY(!err.contains("publishValues was reachable"));
    verifyOnlyWarnings(err, {"Debug: hammered"});

    // The feed goes on after the hammering: the fixture quits on the 60th
    // set after it, and none is lost on the way.
    verifyConsecutive(loggedSets(err));
    QCOMPARE(loggedSets(err.mid(err.indexOf("Debug: hammered"))).size(), 60);
}

void TestRobustness::quitWhileLoading()
{
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("quit_at_load.qml"));
    ostrel.start();
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine);
}

void TestRobustness::blockedGuiThread_data()
{
    QTest::addColumn<int>("limit");

    // The sets queued meanwhile all arrive after the block, in order.
    QTest::newRow("queued sets arrive") << 400;
    // Quitting on the blocked set, with two seconds' worth still queued: the
    // program exits cleanly all the same.
    QTest::newRow("quit with sets queued") << 5;
}

void TestRobustness::blockedGuiThread()
{
    QFETCH(int, limit);
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("block.qml"), {setLogger});
    ostrel.start({QString::number(limit)});
    VERIFY_CLEAN_EXIT(ostrel);
    const QByteArray err = ostrel.standardError();
    QVERIFY(err.contains("Debug: unblocked\n"));
    const QList<LoggedSet> sets = loggedSets(err);
    QCOMPARE(sets.size(), limit);
    verifyConsecutive(sets);
}

void TestRobustness::debuggerOptionOpensNoPort()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("feed.qml"), {setLogger});
    ostrel.start({QStringLiteral("-qmljsdebugger=port:%1,block").arg(port), QStringLiteral("80")});
    QVERIFY(ostrel.waitForError("Debug: set "));
    while (ostrel.process().state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!socket.waitForConnected(100));
        ostrel.process().waitForFinished(50);
    }
    VERIFY_CLEAN_EXIT(ostrel);
    // The option does not hold the scene back: it ran to its quit on set 80.
    QCOMPARE(loggedSets(ostrel.standardError()).size(), 80);
    QVERIFY(ostrel.standardError().startsWith("Warning: QML Debugger: Ignoring"));
}

void TestRobustness::writesNoFilesOfItsOwn()
{
    QTemporaryDir home;
    const QString cache = home.filePath(QStringLiteral("cache"));
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("feed.qml"), {setLogger});
    ostrel.setEnv(QStringLiteral("HOME"), home.path());
    ostrel.setEnv(QStringLiteral("XDG_CACHE_HOME"), cache);
    ostrel.setEnv(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    ostrel.setEnv(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    ostrel.setEnv(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    // The cache as users have it, which the other tests turn off.
    ostrel.removeEnv(QStringLiteral("QML_DISABLE_DISK_CACHE"));
    ostrel.start({QStringLiteral("20")});
    VERIFY_CLEAN_EXIT(ostrel);

    auto filesUnder = [](const QString &dir) {
        QStringList files;
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    };
    // Only the toolkit's caches (fontconfig's too, where the system's font
    // cache is older than the fonts, as in a fresh root), and nothing
    // beside the scene.
    for (const QString &file : filesUnder(home.path())) {
        QVERIFY2(file.startsWith(cache + QStringLiteral("/ostrel/qmlcache/"))
                     || file.startsWith(cache + QStringLiteral("/qtshadercache"))
                     || file.startsWith(cache + QStringLiteral("/fontconfig/")),
                 qPrintable(file));
    }
    const QString content = ostrel.workingDirectory() + QStringLiteral("/content/");
    QStringList files = filesUnder(ostrel.workingDirectory());
    files.sort();
    QCOMPARE(files, QStringList({content + QStringLiteral("Ostrel.qml"), content + setLogger}));
}

QTEST_GUILESS_MAIN(TestRobustness)
#include "tst_robustness.moc"
