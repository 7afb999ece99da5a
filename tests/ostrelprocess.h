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
inline const QByteArray startLine = "Debug: program starting\n\n";

// Runs the real ostrel binary from a scratch working directory whose
// content/ holds the scene under test, or nothing at all.
class OstrelProcess
{
public:
    // content/Ostrel.qml is a copy of this file in tests/fixtures.
    static OstrelProcess withFixture(const QString &name);
    // content/ is a copy of the shipped scene.
    static OstrelProcess withShippedScene();
    // content/ is a copy of this folder, such as an example's.
    static OstrelProcess withContent(const QString &folder);
    // There is no content/ folder.
    static OstrelProcess withoutScene();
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
    QByteArray standardError();
    QByteArray standardOutput();
    QString workingDirectory() const { return m_dir.path(); }
    bool exitedCleanly() const;

private:
    enum class Scene { None, Fixture, Folder };
    OstrelProcess(Scene scene, const QString &source);

    QTemporaryDir m_dir;
    QProcess m_process;
    QProcessEnvironment m_env;
    QByteArray m_err;
    QByteArray m_out;
};

// Waits for the process to end, then wants exit status 0 after a normal
// exit; shows standard error otherwise.
#define VERIFY_CLEAN_EXIT(ostrel) \
    do { \
        QVERIFY2((ostrel).waitForExit(), "the program did not exit"); \
        QVERIFY2((ostrel).exitedCleanly(), (ostrel).standardError().constData()); \
    } while (false)

// One set that a fixture scene logs as "set Mtr0 ... Mtr9 totFrames".
struct LoggedSet
{
    QStringList levels;
    QString totFrames;
};

// The sets logged on standard error, in order.
QList<LoggedSet> loggedSets(const QByteArray &standardError);

#endif // OSTRELPROCESS_H
