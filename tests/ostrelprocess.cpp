// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#include "ostrelprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

OstrelProcess::OstrelProcess(Scene scene, const QString &source, const QStringList &beside)
    : m_env(QProcessEnvironment::systemEnvironment())
{
    const QString run = m_dir.filePath(QStringLiteral("run"));
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    if (!m_env.contains(QStringLiteral("OSTREL_TEST_X11")))
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.remove(QStringLiteral("QT_LOGGING_RULES"));
    m_env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    m_process.setWorkingDirectory(m_dir.path());

    const QString content = m_dir.filePath(QStringLiteral("content"));
    if (scene != Scene::None)
        QDir().mkpath(content);
    if (scene == Scene::Fixture) {
        QFile::copy(QStringLiteral(OSTREL_FIXTURES "/") + source,
                    content + QStringLiteral("/Ostrel.qml"));
        for (const QString &file : beside)
            QFile::copy(QStringLiteral(OSTREL_FIXTURES "/") + file,
                        content + QLatin1Char('/') + file);
    } else if (scene == Scene::Folder) {
        // The folder and its subfolders, as the scene imports them.
        const QDir from(source);
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = from.relativeFilePath(it.next());
            QDir(content).mkpath(QFileInfo(file).path());
            QFile::copy(from.filePath(file), content + QLatin1Char('/') + file);
        }
    }
}

OstrelProcess OstrelProcess::withFixture(const QString &name, const QStringList &beside)
{
    return OstrelProcess(Scene::Fixture, name, beside);
}

OstrelProcess OstrelProcess::withShippedScene()
{
    return OstrelProcess(Scene::Folder, QStringLiteral(OSTREL_CONTENT));
}

OstrelProcess OstrelProcess::withContent(const QString &folder)
{
    return OstrelProcess(Scene::Folder, folder);
}

OstrelProcess OstrelProcess::withoutScene()
{
    return OstrelProcess(Scene::None, QString());
}

OstrelProcess::~OstrelProcess()
{
    kill();
    // Tests that end the program themselves, or check only part of its
    // output, still see a report; the first failure of a test stands alone.
    const QByteArray reports = sanitizerReports(rawStandardError());
    if (!reports.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(reports.constData(), __FILE__, __LINE__);
}

void OstrelProcess::setEnv(const QString &name, const QString &value)
{
    m_env.insert(name, value);
}

void OstrelProcess::removeEnv(const QString &name)
{
    m_env.remove(name);
}

void OstrelProcess::start(const QStringList &arguments)
{
    startCommand(binary(), arguments);
}

void OstrelProcess::startCommand(const QString &program, const QStringList &arguments)
{
    m_process.setProcessEnvironment(m_env);
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

QString OstrelProcess::binary()
{
    return QStringLiteral(OSTREL_BINARY);
}

// Waits in short steps. In a ThreadSanitizer build the toolkit starts the
// program with fork() and learns of its end from SIGCHLD, and the sanitizer
// runs a signal handler only when the thread the signal reached next passes
// through it; a SIGCHLD that reaches a thread waiting inside the toolkit can
// wait for ever (seen: the program a zombie for 24 s while the test waited).
// So when the program has ended unseen, the toolkit's handler is run again.
static bool waitFinished(QProcess &process, int msecs)
{
    const QDeadlineTimer deadline(msecs);
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired())
            return false;
        if (process.waitForFinished(qBound(1, int(deadline.remainingTime()), 100)))
            break;
#if defined(__SANITIZE_THREAD__)
        siginfo_t info = {};
        if (process.processId() > 0
            && waitid(P_PID, id_t(process.processId()), &info, WEXITED | WNOHANG | WNOWAIT) == 0
            && info.si_pid == process.processId())
            ::kill(getpid(), SIGCHLD);
#endif
    }
    return true;
}

bool OstrelProcess::waitForExit(int msecs)
{
    const bool done = waitFinished(m_process, msecs);
    standardError();
    standardOutput();
    return done;
}

bool OstrelProcess::waitForError(const QByteArray &needle, int msecs)
{
    QDeadlineTimer deadline(msecs);
    while (!standardError().contains(needle)) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        m_process.waitForReadyRead(50);
    }
    return true;
}

void OstrelProcess::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        waitFinished(m_process, 30000);
    }
}

QByteArray OstrelProcess::rawStandardError()
{
    m_err += m_process.readAllStandardError();
    return m_err;
}

QByteArray OstrelProcess::standardError()
{
    rawStandardError();
    // Each complete line is judged once; a line still being written is
    // judged afresh on every call.
    const qsizetype complete = m_err.lastIndexOf('\n') + 1;
    if (complete > m_filtered) {
        m_own += withoutToolkitLines(m_err.mid(m_filtered, complete - m_filtered));
        m_filtered = complete;
    }
    return m_own + withoutToolkitLines(m_err.mid(m_filtered));
}

QByteArray OstrelProcess::standardOutput()
{
    m_out += m_process.readAllStandardOutput();
    return m_out;
}

bool OstrelProcess::exitedCleanly() const
{
    return m_process.state() == QProcess::NotRunning
        && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QList<LoggedSet> loggedSets(const QByteArray &standardError)
{
    QList<LoggedSet> sets;
    for (const QByteArray &line : standardError.split('\n')) {
        if (!line.startsWith("Debug: set "))
            continue;
        const QStringList fields = QString::fromLatin1(line.mid(11)).split(QLatin1Char(' '));
        // A malformed line is kept as it is, so the checks see it.
        sets.append({fields.mid(0, fields.size() - 1), fields.last()});
    }
    return sets;
}

// The expressions of a file in tests/ (one a line, after # comments) as one.
static QRegularExpression patternsIn(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    QStringList alternatives;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            alternatives.append(QStringLiteral("(?:%1)").arg(QString::fromUtf8(line)));
    }
    QRegularExpression all(alternatives.join(QLatin1Char('|')));
    if (alternatives.isEmpty() || !all.isValid())
        qFatal("%s: no valid expression (%s)", path, qPrintable(all.errorString()));
    return all;
}

QByteArray sanitizerReports(const QByteArray &standardError)
{
    static const QRegularExpression first = patternsIn(OSTREL_SANITIZER_REPORTS);
    const QByteArrayList lines = standardError.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (first.match(QString::fromLocal8Bit(lines.at(i))).hasMatch())
            return lines.mid(i).join('\n');
    }
    return {};
}

QByteArray withoutToolkitLines(const QByteArray &standardError)
{
    static const QRegularExpression toolkit = patternsIn(OSTREL_TOOLKIT_LINES);
    QByteArray own;
    qsizetype from = 0;
    while (from < standardError.size()) {
        qsizetype end = standardError.indexOf('\n', from);
        end = end < 0 ? standardError.size() : end + 1;
        const QByteArray line = standardError.mid(from, end - from);
        if (!toolkit.match(QString::fromLocal8Bit(line.endsWith('\n') ? line.chopped(1) : line))
                 .hasMatch())
            own += line;
        from = end;
    }
    return own;
}
