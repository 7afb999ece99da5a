// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#ifndef OSTRELPROCESS_H
#define OSTRELPROCESS_H

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// What the program writes once the window is built: the line and the empty
// line after it.
inline const QByteArray startLine = OSTREL_START_LINE "\n\n";

// The fixture component that logs each set (see tests/fixtures/SetLogger.qml).
inline const QString setLogger = QStringLiteral("SetLogger.qml");

// Runs the real ostrel binary from a scratch working directory whose
// content/ holds the scene under test, or nothing at all.
class OstrelProcess
{
public:
    // content/Ostrel.qml is a copy of this file in tests/fixtures, and the
    // files named in `beside` (such as setLogger) are copied next to it.
    static OstrelProcess withFixture(const QString &name, const QStringList &beside = {});
    // content/ is a copy of the shipped scene.
    static OstrelProcess withShippedScene();
    // content/ is a copy of this folder, such as an example's.
    static OstrelProcess withContent(const QString &folder);
    // There is no content/ folder.
    static OstrelProcess withoutScene();
    // Ends the program if it still runs, and fails the test if its standard
    // error holds a sanitizer's report.
    ~OstrelProcess();

    void setEnv(const QString &name, const QString &value);
    void removeEnv(const QString &name);
    void start(const QStringList &arguments = {});
    // Starts `program` instead, for a wrapper that execs the binary itself.
    void startCommand(const QString &program, const QStringList &arguments);
    static QString binary();
    bool waitForExit(int msecs = 30000);
    // Waits until standard error holds `needle`; false on timeout or exit.
    bool waitForError(const QByteArray &needle, int msecs = 30000);
    void kill();

    QProcess &process() { return m_process; }
    // The program's own lines of standard error: without those the toolkit
    // adds of its own accord (tests/toolkit-lines.txt), such as its locale
    // warning, so that the rest can be compared exactly.
    QByteArray standardError();
    // Every line of standard error, as written.
    QByteArray rawStandardError();
    QByteArray standardOutput();
    QString workingDirectory() const { return m_dir.path(); }
    bool exitedCleanly() const;

private:
    enum class Scene { None, Fixture, Folder };
    OstrelProcess(Scene scene, const QString &source, const QStringList &beside = {});

    QTemporaryDir m_dir;
    QProcess m_process;
    QProcessEnvironment m_env;
    QByteArray m_err;
    // m_err's complete lines up to m_filtered, without the toolkit's.
    QByteArray m_own;
    qsizetype m_filtered = 0;
    QByteArray m_out;
};

// The reports of AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer
// and ThreadSanitizer in a program's standard error, from the first line that
// tests/sanitizers/reports.txt knows on; empty if there is none.
QByteArray sanitizerReports(const QByteArray &standardError);

// The text without the lines that tests/toolkit-lines.txt knows.
QByteArray withoutToolkitLines(const QByteArray &standardError);

// Waits for the process to end, then wants no sanitizer report and exit
// status 0 after a normal exit; shows standard error otherwise.
#define VERIFY_CLEAN_EXIT(ostrel) \
    do { \
        QVERIFY2((ostrel).waitForExit(), \
                 ("the program did not exit; its standard error so far:\n" \
                  + (ostrel).rawStandardError()) \
                     .constData()); \
        QVERIFY2(sanitizerReports((ostrel).rawStandardError()).isEmpty(), \
                 (ostrel).rawStandardError().constData()); \
        QVERIFY2((ostrel).exitedCleanly(), (ostrel).rawStandardError().constData()); \
    } while (false)

// One set that a fixture scene logs through SetLogger.qml as
// "set Mtr0 ... Mtr9 totFrames".
struct LoggedSet
{
    QStringList levels;
    QString totFrames;
};

// The sets logged on standard error, in order.
QList<LoggedSet> loggedSets(const QByteArray &standardError);

#endif // OSTRELPROCESS_H
