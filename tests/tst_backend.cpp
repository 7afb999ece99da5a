// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// Which OpenGL renderers count as drawing on the CPU; the probe that asks
// the driver in a child process; and, in a window session, the program that
// keeps nothing of the driver it asked.
#include "backend.h"
#include "ostrelprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class TestBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classifiesRenderers_data();
    void classifiesRenderers();
    void probeAnswersOrFails_data();
    void probeAnswersOrFails();
    void probeWithClosedStreams_data();
    void probeWithClosedStreams();
    void deadlineRunsFromTheWait();
    void defaultDeadline_data();
    void defaultDeadline();
    void questionsOnXvfb_data();
    void questionsOnXvfb();
    void programKeepsNoDriver_data();
    void programKeepsNoDriver();
};

void TestBackend::classifiesRenderers_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("softpipe") << "softpipe" << true;
    QTest::newRow("classic swrast") << "Software Rasterizer" << true;
    QTest::newRow("SwiftShader") << "Google SwiftShader" << true;
    // The telling name stands deep inside the string here, so a check of its beginning would not
    // do.
    QTest::newRow("ANGLE on SwiftShader") << "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device "
                                             "(Subzero) (0x0000C0DE)), SwiftShader driver)"
                                          << true;
    // The string itself never says WARP; only the name of the render driver gives it away.
    QTest::newRow("WARP") << "D3D12 (Microsoft Basic Render Driver)" << true;
    QTest::newRow("GDI") << "GDI Generic" << true;
    QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
    // Mesa names its LLVM shader compiler in GPU renderer strings too.
    QTest::newRow("AMD") << "AMD Radeon RX 6800 (navi21, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)"
                         << false;
    QTest::newRow("NVIDIA") << "NVIDIA GeForce RTX 3080/PCIe/SSE2" << false;
    QTest::newRow("virgl") << "virgl (Mesa Intel(R) UHD Graphics 630 (CFL GT2))" << false;
    // LLVM is a word of its own here, so even a whole-word match on it would wrongly count this
    // GPU as software.
    QTest::newRow("VMware") << "SVGA3D; build: RELEASE;  LLVM;" << false;
    // Hyperwarped contains the letters of "warp", which must not count in the middle of a word.
    QTest::newRow("word inside another") << "Hyperwarped GPU 9000" << false;
    // An empty name is not software, whereas the probe treats getting no answer at all as a reason
    // for software (see "no context" below).
    QTest::newRow("empty") << "" << false;
}

void TestBackend::classifiesRenderers()
{
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(isSoftwareRasterizer(renderer), software);
}

// Each child first writes on both outputs, as Mesa and the toolkit do when
// they fail; none of it may reach the program's.
static void noise()
{
    fputs("libGL error: from the child\n", stderr);
    fputs("from the child\n", stdout);
    // Redirected to a file, stdout is fully buffered: without the flush this text would be lost
    // when the child dies by a signal or _exit, and the test could not notice output that gets
    // through.
    fflush(stdout);
    qWarning("from the child");
}

static const QByteArray gpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
static const QHash<QString, BackendProbe::Question> questions = {
    {QStringLiteral("llvmpipe"),
     [](int &, char **, BackendProbe::Tell tell) {
         noise();
         tell("llvmpipe (LLVM 15.0.6, 256 bits)");
     }},
    {QStringLiteral("GPU"),
     [](int &, char **, BackendProbe::Tell tell) {
         noise();
         tell(gpu);
     }},
    {QStringLiteral("no context"),
     [](int &, char **, BackendProbe::Tell) {
         noise();
     }},
    {QStringLiteral("crash"),
     [](int &, char **, BackendProbe::Tell) {
         noise();
         raise(SIGSEGV);
     }},
    {QStringLiteral("fatal"),
     [](int &, char **, BackendProbe::Tell) {
         noise();
         qFatal("could not connect to display");
     }},
    {QStringLiteral("exit"),
     [](int &, char **, BackendProbe::Tell) {
         noise();
         _exit(0);
     }},
    {QStringLiteral("hang"),
     [](int &, char **, BackendProbe::Tell) {
         noise();
         for (;;)
             pause();
     }},
    // Answers, then never ends its teardown, or crashes in it.
    {QStringLiteral("GPU, then hang"),
     [](int &, char **, BackendProbe::Tell tell) {
         tell(gpu);
         noise();
         for (;;)
             pause();
     }},
    {QStringLiteral("GPU, then crash"),
     [](int &, char **, BackendProbe::Tell tell) {
         tell(gpu);
         noise();
         raise(SIGSEGV);
     }},
    // A slow driver: past a second, within the default five.
    {QStringLiteral("GPU after 3 s"),
     [](int &, char **, BackendProbe::Tell tell) {
         noise();
         sleep(3);
         tell(gpu);
     }},
};

// The probe's child is gone, not left running or as a zombie.
static bool childReaped()
{
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

void TestBackend::probeAnswersOrFails_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("software");
    QTest::newRow("emulated OpenGL") << "llvmpipe" << QByteArray() << QByteArray() << true;
    QTest::newRow("real GPU") << "GPU" << QByteArray() << QByteArray() << false;
    QTest::newRow("no OpenGL context") << "no context" << QByteArray() << QByteArray() << true;
    QTest::newRow("child crashes") << "crash" << QByteArray() << QByteArray() << true;
    QTest::newRow("child stops on a fatal message")
        << "fatal" << QByteArray() << QByteArray() << true;
    QTest::newRow("child exits without an answer")
        << "exit" << QByteArray() << QByteArray() << true;
    QTest::newRow("child hangs") << "hang" << QByteArray() << QByteArray() << true;
    QTest::newRow("child hangs after its answer")
        << "GPU, then hang" << QByteArray() << QByteArray() << false;
    QTest::newRow("child crashes after its answer")
        << "GPU, then crash" << QByteArray() << QByteArray() << false;
    // Empty is unset, as the toolkit reads it: the probe asks.
    QTest::newRow("empty QT_QUICK_BACKEND")
        << "llvmpipe" << QByteArray("QT_QUICK_BACKEND") << QByteArray() << true;
    QTest::newRow("empty QSG_RHI_BACKEND")
        << "llvmpipe" << QByteArray("QSG_RHI_BACKEND") << QByteArray() << true;
    // The user's choice wins, and the driver is not even asked.
    QTest::newRow("user asks for software")
        << "llvmpipe" << QByteArray("QT_QUICK_BACKEND") << QByteArray("software") << false;
    QTest::newRow("user asks for OpenGL")
        << "llvmpipe" << QByteArray("QSG_RHI_BACKEND") << QByteArray("opengl") << false;
}

void TestBackend::probeAnswersOrFails()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the probe asks no child here");
#else
    QFETCH(QString, question);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, software);
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RHI_BACKEND");
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);

    // Both outputs go to a file while the probe runs.
    QTemporaryFile outputs;
    QVERIFY(outputs.open());
    fflush(stdout);
    fflush(stderr);
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    dup2(outputs.handle(), STDOUT_FILENO);
    dup2(outputs.handle(), STDERR_FILENO);
    char name[] = "ostrel";
    char *argv[] = {name, nullptr};
    bool chosen;
    {
        // Short, for the child that hangs; the others answer at once.
        BackendProbe probe(1, argv, questions.value(question), 1000);
        chosen = probe.softwareChosen();
    }
    fflush(stdout);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    if (!variable.isEmpty())
        qunsetenv(variable.constData());

    QCOMPARE(chosen, software);
    // Read afresh: the probe's writes moved the shared file offset.
    QFile written(outputs.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray());
    QVERIFY(childReaped());
#endif
}

void TestBackend::probeWithClosedStreams_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("stdin") << QList<int>{0};
    QTest::newRow("stdout and stderr") << QList<int>{1, 2};
    QTest::newRow("stdin and stderr") << QList<int>{0, 2};
    QTest::newRow("stdin and stdout") << QList<int>{0, 1};
    QTest::newRow("all three") << QList<int>{0, 1, 2};
}

// The pipe stays off the closed streams, in the program and in the child,
// whose /dev/null would otherwise overwrite its end of it.
void TestBackend::probeWithClosedStreams()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the probe asks no child here");
#else
    QFETCH(QList<int>, closed);
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RHI_BACKEND");
    fflush(stdout);
    fflush(stderr);
    int saved[3];
    for (int fd = 0; fd < 3; ++fd)
        saved[fd] = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    for (const int fd : closed)
        close(fd);
    char name[] = "ostrel";
    char *argv[] = {name, nullptr};
    bool chosen;
    QList<int> taken;
    {
        BackendProbe probe(1, argv, questions.value(QStringLiteral("GPU")), 5000);
        for (const int fd : closed) {
            if (fcntl(fd, F_GETFD) != -1)
                taken << fd;
        }
        chosen = probe.softwareChosen();
    }
    for (int fd = 0; fd < 3; ++fd) {
        dup2(saved[fd], fd);
        close(saved[fd]);
    }
    QCOMPARE(taken, QList<int>());
    QCOMPARE(chosen, false);
    QVERIFY(childReaped());
#endif
}

void TestBackend::deadlineRunsFromTheWait()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the probe asks no child here");
#else
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RHI_BACKEND");
    char name[] = "ostrel";
    char *argv[] = {name, nullptr};
    BackendProbe probe(1, argv, questions.value(QStringLiteral("GPU")), 1000);
    // An application object that took longer to make than the whole
    // deadline: only time passing stands for it, so a fixed sleep.
    QTest::qSleep(1500);
    QCOMPARE(probe.softwareChosen(), false);
    QVERIFY(childReaped());
#endif
}

void TestBackend::defaultDeadline_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("software");
    // A slow driver's answer is taken, and a child that hangs is given up.
    QTest::newRow("answer after 3 s") << "GPU after 3 s" << false;
    QTest::newRow("no answer") << "hang" << true;
}

void TestBackend::defaultDeadline()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the probe asks no child here");
#else
    QFETCH(QString, question);
    QFETCH(bool, software);
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RHI_BACKEND");
    char name[] = "ostrel";
    char *argv[] = {name, nullptr};
    BackendProbe probe(1, argv, questions.value(question));
    QCOMPARE(probe.softwareChosen(), software);
    QVERIFY(childReaped());
#endif
}

// The top-level window of a process, once it is mapped; empty if none came.
static QString windowOf(qint64 pid)
{
    // 300 tries with 100 ms between them wait at least 30 seconds, plus the time the searches
    // take. A search that fails prints no id and just leads to the next try.
    for (int i = 0; i < 300; ++i) {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--onlyvisible", "--pid", QString::number(pid)});
        search.waitForFinished(10000);
        const QByteArray id = search.readAllStandardOutput().trimmed();
        if (!id.isEmpty())
            return QString::fromLatin1(id.split('\n').last());
        QTest::qWait(100);
    }
    return {};
}

// What of Mesa's driver a running process holds: its threads by name, its
// libraries by path.
static QStringList driverParts(qint64 pid)
{
    // A /proc entry that cannot be read adds nothing, which looks the same as holding no driver,
    // so the process must still be running when this is called.
    QStringList found;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    // Each thread has a folder under task. One may end between the listing and the opening of its
    // comm file, and is then skipped.
    for (const QString &task :
         QDir(proc + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(proc + QStringLiteral("/task/") + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly)) {
            const QString thread = QString::fromLatin1(comm.readAll().trimmed());
            if (thread.startsWith(QLatin1String("llvmpipe"))
                || thread.contains(QLatin1String(":disk$")))
                found << QStringLiteral("thread ") + thread;
        }
    }
    QFile maps(proc + QStringLiteral("/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        static const QRegularExpression driver(
            QStringLiteral("(_dri\\.so|libgallium|libLLVM|libGLX_mesa|libEGL_mesa|libvulkan_)"));
        for (const QByteArray &line : maps.readAll().split('\n')) {
            // Five fields precede the path, padded with spaces: in "7f00-7f10 r-xp 0000 08:01 123
            // /usr/lib/libLLVM.so" section 5 onwards is the padding and the path, which trimming
            // leaves alone. A library has several mappings, so a path already found is not added
            // again.
            const QString path = QString::fromLatin1(line).section(QLatin1Char(' '), 5).trimmed();
            if (driver.match(path).hasMatch() && !found.contains(path))
                found << path;
        }
    }
    return found;
}

// Files below a folder, but the toolkit's own QML cache and fontconfig's.
static QStringList filesWritten(const QString &folder)
{
    QStringList files;
    // Without Hidden the search would not enter .cache, .config and .local, where the files are
    // expected. Only files are listed, so an empty folder goes unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.contains(QLatin1String("/qmlcache/"))
            && !file.contains(QLatin1String("/fontconfig/")))
            files << file;
    }
    return files;
}

// The program's questions on Xvfb, whose only OpenGL is llvmpipe: the X
// server's answer, which loads no driver, and a context's. Each answer is
// passed on as a GPU's name only if it came the way the row names, so a
// question that went the other way picks software.
static BackendProbe::Tell passOn;
static void passOnIfFromServer(const QByteArray &renderer)
{
    passOn(renderer.contains("offers no direct rendering") ? gpu : renderer);
}
static void passOnIfLlvmpipe(const QByteArray &renderer)
{
    passOn(renderer.startsWith("llvmpipe") ? gpu : renderer);
}

void TestBackend::questionsOnXvfb_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("the X server's answer") << "server";
    QTest::newRow("a context's") << "context";
}

void TestBackend::questionsOnXvfb()
{
    if (!qEnvironmentVariableIsSet("OSTREL_TEST_X11"))
        QSKIP("needs a window session (the tst_backend_x11 test)");
    QFETCH(QString, question);
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RHI_BACKEND");
    qunsetenv("QT_QPA_PLATFORM");
    char name[] = "ostrel";
    char *argv[] = {name, nullptr};
    const BackendProbe::Question server = [](int &argc, char **argv, BackendProbe::Tell tell) {
        passOn = tell;
        BackendProbe::openGLRenderer(argc, argv, passOnIfFromServer);
    };
    const BackendProbe::Question context = [](int &argc, char **argv, BackendProbe::Tell tell) {
        passOn = tell;
        BackendProbe::contextRenderer(argc, argv, passOnIfLlvmpipe);
    };
    BackendProbe probe(1, argv, question == QLatin1String("server") ? server : context);
    QCOMPARE(probe.softwareChosen(), false);
    QVERIFY(childReaped());
}

void TestBackend::programKeepsNoDriver_data()
{
    QTest::addColumn<qulonglong>("addressSpaceKiB");
    QTest::addColumn<QList<int>>("closed");
    QTest::addColumn<bool>("forceSoftware");
    QTest::newRow("default start") << qulonglong(0) << QList<int>() << false;
    // The driver's mappings alone took 1.6 GB of address space.
    QTest::newRow("under ulimit -v 1500000") << qulonglong(1500000) << QList<int>() << false;
    // Started with standard streams closed, with the probe and without it.
    const QList<std::pair<const char *, QList<int>>> closings = {
        {">&- 2>&-", {1, 2}}, {"<&- 2>&-", {0, 2}}, {"<&- >&-", {0, 1}},
        {"2>&-", {2}},        {">&-", {1}},         {"<&-", {0}}};
    for (const auto &[shell, closed] : closings) {
        QTest::addRow("%s", shell) << qulonglong(0) << closed << false;
        QTest::addRow("%s, software forced", shell) << qulonglong(0) << closed << true;
    }
}

void TestBackend::programKeepsNoDriver()
{
    if (!qEnvironmentVariableIsSet("OSTREL_TEST_X11"))
        QSKIP("needs a window session (the tst_backend_x11 test)");
    QFETCH(qulonglong, addressSpaceKiB);
    QFETCH(QList<int>, closed);
    QFETCH(bool, forceSoftware);
    if (addressSpaceKiB
        && (qEnvironmentVariableIsSet("ASAN_OPTIONS") || qEnvironmentVariableIsSet("TSAN_OPTIONS")))
        QSKIP("a sanitizer's shadow memory needs more address space than any such limit");
    if (closed.contains(2) && qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        QSKIP("a sanitizer's report needs standard error");

    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    ostrel.removeEnv(QStringLiteral("QT_QUICK_BACKEND"));
    ostrel.removeEnv(QStringLiteral("QSG_RHI_BACKEND"));
    if (forceSoftware)
        ostrel.setEnv(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // A fresh home and caches, to see what the start writes.
    const QString home = ostrel.workingDirectory() + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(home));
    ostrel.setEnv(QStringLiteral("HOME"), home);
    ostrel.setEnv(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    ostrel.setEnv(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    ostrel.setEnv(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    ostrel.process().setChildProcessModifier([addressSpaceKiB, closed] {
        if (addressSpaceKiB) {
            const rlimit limit = {rlim_t(addressSpaceKiB) * 1024, rlim_t(addressSpaceKiB) * 1024};
            setrlimit(RLIMIT_AS, &limit);
        }
        for (const int fd : closed)
            close(fd);
    });
    ostrel.start();
    if (!closed.contains(2))
        QVERIFY2(ostrel.waitForError(startLine), ostrel.standardError().constData());
    const qint64 pid = ostrel.process().processId();
    const QString window = windowOf(pid);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QCOMPARE(driverParts(pid), QStringList());

    QProcess::execute(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
    QProcess::execute(QStringLiteral("/usr/bin/python3"),
                      {"-B", QStringLiteral(OSTREL_DESKTOP), "key", "q"});
    VERIFY_CLEAN_EXIT(ostrel);
    // The probe child's messages, if any, went nowhere; the streams left
    // open carry what they carry with all three.
    QCOMPARE(ostrel.standardError(), closed.contains(2) ? QByteArray() : startLine);
    QCOMPARE(ostrel.standardOutput(), QByteArray());
    QCOMPARE(filesWritten(home), QStringList());
}

QTEST_GUILESS_MAIN(TestBackend)
#include "tst_backend.moc"
