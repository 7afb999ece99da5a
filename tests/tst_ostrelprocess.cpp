// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The C++ tests' reading of the program's standard error: the sanitizer
// reports they fail on, and the toolkit's lines they leave out.
#include "ostrelprocess.h"

#include <QtTest>

// The sections of tests/sanitizers/samples.txt, by name.
static QList<std::pair<QByteArray, QByteArray>> samples()
{
    QFile file(QStringLiteral(OSTREL_SANITIZER_SAMPLES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", OSTREL_SANITIZER_SAMPLES);
    QList<std::pair<QByteArray, QByteArray>> sections;
    // Text before the first heading is dropped. A final newline splits off an empty last piece, so
    // "## a\nx\n" gives the name "a" and the text "x\n\n".
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("## "))
            sections.append({line.mid(3), {}});
        else if (!sections.isEmpty())
            sections.last().second += line + '\n';
    }
    return sections;
}

// The first two tests feed text to the free functions whose names they share, hence the leading ::
// in their calls: without it the slot, which takes no arguments, would be found first. The last
// test reads from a real child process.
class TestOstrelProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sanitizerReports_data();
    void sanitizerReports();
    void withoutToolkitLines_data();
    void withoutToolkitLines();
    void standardErrorAsItComes();
};

void TestOstrelProcess::sanitizerReports_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("firstLine");
    const auto sections = samples();
    // Guards against a samples file that opens but yields few sections, which would otherwise pass
    // with hardly a row run.
    QVERIFY(sections.size() > 10);
    // The section named "clean" expects no report; another expects its own first line, so "A\nB\n"
    // gives "A". A section without text would also be checked as clean.
    for (const auto &[name, text] : sections)
        QTest::newRow(name.constData())
            << text << (name == "clean" ? QByteArray() : text.left(text.indexOf('\n')));
}

void TestOstrelProcess::sanitizerReports()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, firstLine);
    // The sample sits between ordinary output, so a report must begin at the sample's first line
    // and not at the start line. What follows that first line is not compared.
    const QByteArray report = ::sanitizerReports(startLine + written + "Debug: after\n");
    if (firstLine.isEmpty())
        QVERIFY2(report.isEmpty(), report.constData());
    else
        QVERIFY2(report.startsWith(firstLine + '\n'), report.constData());
}

void TestOstrelProcess::withoutToolkitLines_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("own");
    const QByteArray locale =
        "Warning: Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", "
        "which is not UTF-8.\n"
        "Qt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.\n"
        "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
        "for more information.\n";
    QTest::newRow("locale warning") << locale + startLine << startLine;
    // Only the second line of the message differs from the row above; it has to go in this wording
    // too.
    QTest::newRow("locale warning, no switch")
        << "Warning: Detected locale \"POSIX\" with character encoding \"ANSI_X3.4-1968\", which "
           "is "
           "not UTF-8.\nQt depends on a UTF-8 locale, but has failed to switch to one.\n"
           "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
           "for more information.\n"
            + startLine
        << startLine;
    // Comes after the start line, so dropping only what precedes the program's own output would
    // not do.
    QTest::newRow("bridge's late answer") << startLine
            + "Warning: QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.NoReply\" x\n"
                                          << startLine;
    // The same words as the program's own, or not a line of their own, stay.
    QTest::newRow("the scene's words") << startLine
            + "Debug: Warning: Detected locale \"C\" with character encoding \"x\", which is not "
              "UTF-8.\n"
                                       << startLine
            + "Debug: Warning: Detected locale \"C\" with character encoding \"x\", which is not "
              "UTF-8.\n";
    QTest::newRow("a line's end") << QByteArray("Debug: for more information.\n")
                                  << QByteArray("Debug: for more information.\n");
    // The last line goes even without its newline, while the newline that ends the line before it
    // stays.
    QTest::newRow("no last newline")
        << QByteArray("Debug: x\nfor more information.") << QByteArray("Debug: x\n");
}

void TestOstrelProcess::withoutToolkitLines()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, own);
    QCOMPARE(::withoutToolkitLines(written), own);
}

// A program that writes the toolkit's lines before its own, a part at a
// time: what a test compares is its own, and every line is kept for the
// sanitizer check.
void TestOstrelProcess::standardErrorAsItComes()
{
    OstrelProcess writer = OstrelProcess::withoutScene();
    // The shell stops at read in the middle of the warning's first line, so the two parts cannot
    // arrive as one. The second part starts with " UTF-8.", which is no toolkit line by itself:
    // the parts must be joined before lines are left out.
    writer.startCommand(
        QStringLiteral("/bin/sh"),
        {"-c",
         "exec >&2; printf 'Warning: Detected locale \"C\" with character encoding "
         "\"ANSI_X3.4-1968\", which is not'; read x; "
         "printf ' UTF-8.\\nfor more information.\\nDebug: program starting\\n\\n'"});
    // Must come before the write below, which lets the shell go on; until then only the unfinished
    // line has been written.
    QVERIFY(writer.waitForError("Warning: Detected locale"));
    // Ends the shell's read, and with it the pause between the two parts.
    writer.process().write("\n");
    writer.process().closeWriteChannel();
    QVERIFY(writer.waitForExit());
    QCOMPARE(writer.standardError(), startLine);
    QVERIFY(writer.rawStandardError().startsWith("Warning: Detected locale"));
    // With the check above, this shows that the raw text keeps both ends of the warning which
    // standardError() leaves out.
    QVERIFY(writer.rawStandardError().endsWith("for more information.\n" + startLine));
}

QTEST_GUILESS_MAIN(TestOstrelProcess)
#include "tst_ostrelprocess.moc"
