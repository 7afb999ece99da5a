// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#include "backend.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>

#include <optional>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define OSTREL_PROBE_CHILD 1
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

#ifdef OSTREL_PROBE_CHILD
// An X display that offers neither DRI3 nor DRI2, and whose GLX is Mesa's,
// gives a client only Mesa's software rasteriser: Mesa renders directly
// only through those two. That is known from three questions to the X
// server, without loading the driver, which takes most of a context's cost.
// Anything else (another platform or vendor, the user's own driver choice,
// a library missing) is left to a real context.
struct XcbQueryExtensionReply
{
    quint8 responseType, pad;
    quint16 sequence;
    quint32 length;
    quint8 present, majorOpcode, firstEvent, firstError;
};

static bool xDisplayRendersOnlyInSoftware(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = QByteArray(argv[i]).replace("--", "-");
        if (arg.startsWith("-platform") || arg.startsWith("-display"))
            return false;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() ? platform != "xcb"
                            : qgetenv("XDG_SESSION_TYPE") == "wayland"
                || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return false;
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    if (!integration.isEmpty() && integration != "xcb_glx")
        return false;
    for (const char *choice :
         {"LIBGL_ALWAYS_INDIRECT", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
          "__GLX_VENDOR_LIBRARY_NAME", "LIBGL_DRIVERS_PATH"}) {
        if (qEnvironmentVariableIsSet(choice))
            return false;
    }

    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    void *xcbGlx = dlopen("libxcb-glx.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!xcb || !xcbGlx)
        return false;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using QueryExtension = unsigned (*)(void *, quint16, const char *);
    using Reply = void *(*)(void *, unsigned, void **);
    using QueryServerString = unsigned (*)(void *, quint32, quint32);
    using ServerString = char *(*)(const void *);
    using ServerStringLength = int (*)(const void *);
    const auto connect = Connect(dlsym(xcb, "xcb_connect"));
    const auto hasError = HasError(dlsym(xcb, "xcb_connection_has_error"));
    const auto queryExtension = QueryExtension(dlsym(xcb, "xcb_query_extension"));
    const auto extensionReply = Reply(dlsym(xcb, "xcb_query_extension_reply"));
    const auto queryServerString = QueryServerString(dlsym(xcbGlx, "xcb_glx_query_server_string"));
    const auto serverStringReply = Reply(dlsym(xcbGlx, "xcb_glx_query_server_string_reply"));
    const auto serverString = ServerString(dlsym(xcbGlx, "xcb_glx_query_server_string_string"));
    const auto serverStringLength =
        ServerStringLength(dlsym(xcbGlx, "xcb_glx_query_server_string_string_length"));
    if (!connect || !hasError || !queryExtension || !extensionReply || !queryServerString
        || !serverStringReply || !serverString || !serverStringLength)
        return false;

    int screen = 0;
    void *connection = connect(nullptr, &screen);
    if (!connection || hasError(connection))
        return false;
    // Replies are freed with the child; it exits right after.
    auto present = [&](const char *name) -> std::optional<bool> {
        const auto *reply = static_cast<XcbQueryExtensionReply *>(extensionReply(
            connection, queryExtension(connection, quint16(strlen(name)), name), nullptr));
        return reply ? std::optional<bool>(reply->present != 0) : std::nullopt;
    };
    const std::optional<bool> glx = present("GLX");
    const std::optional<bool> dri3 = present("DRI3");
    const std::optional<bool> dri2 = present("DRI2");
    if (glx != true || dri3 != false || dri2 != false)
        return false;
    constexpr quint32 glxVendorNames = 0x20F6; // GLX_VENDOR_NAMES_EXT
    const void *vendors = serverStringReply(
        connection, queryServerString(connection, quint32(screen), glxVendorNames), nullptr);
    if (!vendors)
        return false;
    // The length counts the string's terminating NUL.
    const char *names = serverString(vendors);
    return QByteArray(names, qstrnlen(names, uint(qMax(0, serverStringLength(vendors))))).trimmed()
        == "mesa";
}
#endif

void BackendProbe::openGLRenderer(int &argc, char **argv, Tell tell)
{
#ifdef OSTREL_PROBE_CHILD
    if (xDisplayRendersOnlyInSoftware(argc, argv)) {
        tell("Mesa software rasterizer (the X display offers no direct rendering)");
        return;
    }
#endif
    contextRenderer(argc, argv, tell);
}

void BackendProbe::contextRenderer(int &argc, char **argv, Tell tell)
{
    // The same platform and options as the program's own window.
    QGuiApplication app(argc, argv);
    QOpenGLContext context;
    QOffscreenSurface surface;
    if (!context.create())
        return;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return;
    const auto *renderer =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    tell(QByteArray(renderer ? renderer : ""));
}

void openClosedStandardStreams()
{
#ifdef Q_OS_UNIX
    // In order: with the lower ones open, /dev/null lands on the one closed.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
#endif
}

#ifdef OSTREL_PROBE_CHILD
static int answerFd = -1;

// The renderer's name and a newline, once; the pipe's end then closes.
static void tellParent(const QByteArray &renderer)
{
    if (answerFd < 0)
        return;
    const QByteArray line = renderer + '\n';
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n =
            write(answerFd, line.constData() + written, size_t(line.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    close(answerFd);
    answerFd = -1;
}

// The child: quiet, without a core file or a shader cache, gone with the
// program.
[[noreturn]] static void answer(int fd, BackendProbe::Question question, int argc, char **argv,
                                pid_t parent)
{
    answerFd = fd;
#if defined(Q_OS_LINUX)
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The program may have gone before that took effect.
    if (getppid() != parent)
        _exit(0);
#else
    Q_UNUSED(parent);
#endif
    // The pipe lies above the standard streams, so none of this reaches it.
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (null > STDERR_FILENO)
            close(null);
    }
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("MESA_GLSL_CACHE_DISABLE", "true", 1);
    question(argc, argv, tellParent);
    // No destructor or exit handler of the program's copy runs here.
    _exit(0);
}

// The fd moved above the standard streams, which a closed one may have let
// it take; -1 if that fails.
static int aboveStandardStreams(int fd)
{
    if (fd > STDERR_FILENO)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    return moved;
}
#endif

BackendProbe::BackendProbe(int argc, char **argv, Question question, int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
    // Empty counts as unset, as the toolkit reads them.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
#ifdef OSTREL_PROBE_CHILD
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_software = true;
        return;
    }
    fds[0] = aboveStandardStreams(fds[0]);
    fds[1] = aboveStandardStreams(fds[1]);
    if (fds[0] < 0 || fds[1] < 0) {
        for (const int fd : fds) {
            if (fd >= 0)
                close(fd);
        }
        m_software = true;
        return;
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        answer(fds[1], question, argc, argv, parent);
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

// Reads the child's answer, what is already in the pipe first, until its
// line is whole, the pipe ends or the time is up; then ends the child, whose
// teardown is of no use, and reaps it.
void BackendProbe::finish()
{
#ifdef OSTREL_PROBE_CHILD
    if (m_child < 0)
        return;
    // The time runs from here: the child may well have answered while the
    // application object was made, however long that took.
    const QDeadlineTimer deadline(qMax(0, m_timeoutMs));
    QByteArray line;
    for (;;) {
        pollfd p = {m_answerFd, POLLIN, 0};
        const int ready = poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[256];
        const ssize_t n = read(m_answerFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        line.append(buffer, n);
        if (line.contains('\n'))
            break;
    }
    close(m_answerFd);
    m_answerFd = -1;
    const pid_t child = pid_t(m_child);
    m_child = -1;
    kill(child, SIGKILL);
    // A child stuck in the kernel (a GPU driver's call) may take a while to
    // go; after a second it is left to be reaped when the program exits.
    const QDeadlineTimer reaped(1000);
    while (waitpid(child, nullptr, WNOHANG) == 0 && !reaped.hasExpired())
        poll(nullptr, 0, 1);

    // An answer is whole only with its newline.
    const qsizetype end = line.indexOf('\n');
    m_software = end < 0 || isSoftwareRasterizer(QString::fromUtf8(line.left(end)));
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
