// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#include "backend.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define OSTREL_PROBE_CHILD 1
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#endif
#endif

bool isSoftwareRasterizer(QStringView glRenderer)
{
    // Mesa's llvmpipe, softpipe and classic swrast; Google's SwiftShader;
    // on Windows, WARP, the Basic Render Driver and the GDI fallback.
    static const QRegularExpression software(
        QStringLiteral("\\b(llvmpipe|softpipe|software rasterizer|swiftshader|warp|"
                       "microsoft basic render driver|gdi generic)\\b"),
        QRegularExpression::CaseInsensitiveOption);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return software.matchView(glRenderer).hasMatch();
#else
    return software.match(glRenderer).hasMatch();
#endif
}

std::optional<QByteArray> BackendProbe::openGLRenderer(int &argc, char **argv)
{
    // The same platform and options as the program's own window.
    QGuiApplication app(argc, argv);
    QOpenGLContext context;
    QOffscreenSurface surface;
    if (!context.create())
        return std::nullopt;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return std::nullopt;
    const auto *renderer =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    return QByteArray(renderer ? renderer : "");
}

#ifdef OSTREL_PROBE_CHILD
// The child: quiet, without a core file or a shader cache, gone with the
// program. It writes the renderer's name and a newline, or nothing.
[[noreturn]] static void answer(int fd, BackendProbe::Question question, int argc, char **argv)
{
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
#if defined(Q_OS_LINUX)
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("MESA_GLSL_CACHE_DISABLE", "true", 1);
    if (const std::optional<QByteArray> renderer = question(argc, argv)) {
        const QByteArray line = *renderer + '\n';
        qsizetype written = 0;
        while (written < line.size()) {
            const ssize_t n = write(fd, line.constData() + written, size_t(line.size() - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            written += n;
        }
    }
    // No destructor or exit handler of the program's copy runs here.
    _exit(0);
}
#endif

BackendProbe::BackendProbe(int argc, char **argv, Question question, int timeoutMs)
    : m_deadline(timeoutMs)
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")
        || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
#ifdef OSTREL_PROBE_CHILD
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_software = true;
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        answer(fds[1], question, argc, argv);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        m_software = true;
        return;
    }
    m_child = child;
    m_answerFd = fds[0];
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    Q_UNUSED(question);
#endif
}

BackendProbe::~BackendProbe()
{
    finish();
}

// Reads the child's answer until it ends or the time is up, then makes sure
// the child is gone.
void BackendProbe::finish()
{
#ifdef OSTREL_PROBE_CHILD
    if (m_child < 0)
        return;
    QByteArray line;
    bool ended = false;
    while (!ended && !m_deadline.hasExpired()) {
        pollfd p = {m_answerFd, POLLIN, 0};
        const int ready = poll(&p, 1, int(qMax<qint64>(1, m_deadline.remainingTime())));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(m_answerFd, buffer, sizeof buffer);
        if (n > 0)
            line.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            ended = true;
    }
    close(m_answerFd);
    m_answerFd = -1;
    const pid_t child = pid_t(m_child);
    m_child = -1;
    // Ended: the child is exiting. Still running: it hangs, and is ended.
    if (!ended)
        kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }

    // An answer is whole only with its newline.
    const bool answered = ended && line.endsWith('\n');
    m_software = !answered || isSoftwareRasterizer(QString::fromUtf8(line.chopped(1)));
#endif
}

bool BackendProbe::softwareChosen()
{
    finish();
    return m_software;
}

void BackendProbe::apply()
{
    if (softwareChosen())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
