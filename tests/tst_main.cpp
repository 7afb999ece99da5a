// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The program entry and its message log, through the real binary.
#include "ostrelprocess.h"

#include <QtTest>

// Runs the real binary with small fixture scenes and compares its standard error, mostly byte for
// byte, so one extra or misplaced line fails a test. Messages logged while the scene loads come
// before the start line, and those of messages.qml after it. Each test starts its own process;
// those that should end normally go through VERIFY_CLEAN_EXIT first, so that the output is
// complete when it is compared.
class TestMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startLineFollowsLoadMessages();
    void messageLines_data();
    void messageLines();
    void argumentsChangeNothing_data();
    void argumentsChangeNothing();
    void missingSceneKeepsRunning();
    void fatalMessageAborts();
};

void TestMain::startLineFollowsLoadMessages()
{
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("quit.qml"));
    ostrel.start();
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), "Debug: scene loaded\n" + startLine);
    QCOMPARE(ostrel.standardOutput(), QByteArray());
}

void TestMain::messageLines_data()
{
    // The kind and the text reach the fixture as program arguments; the line is what the log must
    // make of them after the start line.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("debug") << "log"
                           << "a b  c" << QByteArray("Debug: a b  c\n");
    QTest::newRow("warning") << "warn"
                             << "careful" << QByteArray("Warning: careful\n");
    QTest::newRow("critical") << "error"
                              << "broken" << QByteArray("Critical: broken\n");
    // The log adds its newline even if the text ends in one, which leaves an empty line.
    QTest::newRow("trailing newline") << "log"
                                      << "two\n"
                                      << QByteArray("Debug: two\n\n");
    // The prefix comes once for each message, not for each line of it.
    QTest::newRow("inner newline") << "warn"
                                   << "one\ntwo" << QByteArray("Warning: one\ntwo\n");
    // The text must never serve as a format string, where %s and %d would be replaced.
    QTest::newRow("percent signs") << "log"
                                   << "100% %s %d" << QByteArray("Debug: 100% %s %d\n");
    // The log writes in the locale's encoding, so the expected bytes are converted likewise.
    QTest::newRow("non-ASCII") << "log" << QString::fromUtf8("Füllstand ≥ 90")
                               << QString::fromUtf8("Debug: Füllstand ≥ 90\n").toLocal8Bit();
    QTest::newRow("info writes nothing") << "info"
                                         << "quiet" << QByteArray();
}

void TestMain::messageLines()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QByteArray, line);

    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("messages.qml"));
    ostrel.start({kind, text});
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine + line);
}

void TestMain::argumentsChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("none") << QStringList();
    QTest::newRow("unknown options") << QStringList{"--frobnicate", "-x", "--help", "-v"};
    // Names of QML files and an empty argument are among them: none may change which scene is
    // loaded.
    QTest::newRow("plain words") << QStringList{"file.qml", "", "content/Other.qml"};
}

void TestMain::argumentsChangeNothing()
{
    QFETCH(QStringList, arguments);

    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("quit.qml"));
    ostrel.start(arguments);
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), "Debug: scene loaded\n" + startLine);
}

void TestMain::missingSceneKeepsRunning()
{
    OstrelProcess ostrel = OstrelProcess::withoutScene();
    ostrel.start();
    QVERIFY(ostrel.waitForError(startLine));
    // That it goes on running has no event to wait for: a second without an
    // exit stands for it.
    QVERIFY2(!ostrel.process().waitForFinished(1000), "it keeps running");

    const QByteArray err = ostrel.standardError();
    const qsizetype start = err.indexOf(startLine);
    // Greater than 0 rules out both a missing start line (-1) and one with no warning before it
    // (0).
    QVERIFY(start > 0);
    // The text before the start line ends in a newline, so the split yields an empty last piece,
    // which is passed over.
    for (const QByteArray &line : err.left(start).split('\n')) {
        if (!line.isEmpty())
            QVERIFY2(line.startsWith("Warning: "), line.constData());
    }
    QVERIFY(err.left(start).contains("content/Ostrel.qml"));
    QCOMPARE(err.mid(start), startLine);
}

void TestMain::fatalMessageAborts()
{
    OstrelProcess ostrel = OstrelProcess::withFixture(QStringLiteral("quit.qml"));
    // Qt ends the program with a fatal message when it finds no such platform plugin, which
    // happens before any scene is loaded.
    ostrel.setEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuchplatform"));
    ostrel.start();
    // VERIFY_CLEAN_EXIT would fail here, as it wants a normal exit; a fatal message aborts, which
    // QProcess reports as a crash.
    QVERIFY(ostrel.waitForExit());
    QCOMPARE(ostrel.process().exitStatus(), QProcess::CrashExit);
    const QByteArray err = ostrel.standardError();
    // The leading newline wants the message at the start of a line, with at least one line before
    // it.
    QVERIFY2(err.contains("\nFatal: "), err.constData());
    // Searched for without the newlines that startLine adds, so that even a partly written start
    // line is found.
    QVERIFY(!err.contains(OSTREL_START_LINE));
    QVERIFY(!err.contains("scene loaded"));
}

QTEST_GUILESS_MAIN(TestMain)
#include "tst_main.moc"
