// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The program in a real window, under X with a window manager.
#include "ostrelprocess.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

static QByteArray tool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(10000);
    return p.readAllStandardOutput().trimmed();
}

// Types keys as a user does, with no modifier that the keymap's choice of
// key would add (newer keymaps reach F11 through Alt if asked by keysym).
static void press(const QString &keys)
{
    tool(QStringLiteral("/usr/bin/python3"), {"-B", QStringLiteral(OSTREL_DESKTOP), "key", keys});
}

// The id of the visible top-level window of a process, once it is mapped.
// Generous: under a sanitizer and a loaded machine mapping can take seconds.
static QString windowOf(qint64 pid)
{
    for (int i = 0; i < 300; ++i) {
        const QByteArray id = tool(QStringLiteral("xdotool"),
                                   {"search", "--onlyvisible", "--pid", QString::number(pid)});
        if (!id.isEmpty())
            return QString::fromLatin1(id.split('\n').last());
        QTest::qWait(100);
    }
    qWarning("no visible window for %lld; windows: %s", pid,
             tool(QStringLiteral("wmctrl"), {"-lp"}).constData());
    return {};
}

static QSize sizeOf(const QString &window)
{
    int w = -1, h = -1;
    for (const QByteArray &line :
         tool(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window}).split('\n')) {
        if (line.startsWith("WIDTH="))
            w = line.mid(6).toInt();
        else if (line.startsWith("HEIGHT="))
            h = line.mid(7).toInt();
    }
    return {w, h};
}

static QImage screenshot(const QString &window)
{
    return QImage::fromData(tool(QStringLiteral("import"), {"-window", window, "png:-"}), "PNG");
}

// Rows of the image that hold a run of `colour` at least `length` long.
static int rowsWithRun(const QImage &image, QRgb colour, int length)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        rows += longest >= length;
    }
    return rows;
}

// A colour of the theme, by its name in Theme.qml; black if it has none
// (which no bar draws, so the checks that look for it fail).
static QRgb themeColour(const QString &name)
{
    QFile theme(QStringLiteral(OSTREL_CONTENT "/models/Theme.qml"));
    if (!theme.open(QIODevice::ReadOnly))
        return qRgb(0, 0, 0);
    const QRegularExpression line(
        QStringLiteral("property color %1: \"(#[0-9a-fA-F]{6})\"").arg(name));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(theme.readAll()));
    return m.hasMatch() ? QColor::fromString(m.captured(1)).rgb() : qRgb(0, 0, 0);
}

// The colour of every bar's lowest zone.
static const QRgb green = themeColour(QStringLiteral("green"));

// Starts the program and waits for its window; empty if none appeared.
static QString startWindowed(OstrelProcess &ostrel)
{
    ostrel.start();
    if (!ostrel.waitForError(startLine))
        return {};
    return windowOf(ostrel.process().processId());
}

// Whether what the window shows changes within a few seconds.
static bool isLive(const QString &window)
{
    const QImage a = screenshot(window);
    if (a.isNull())
        return false;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (screenshot(window) != a)
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Whether the window settles on one picture: two screenshots in a row, some
// way apart, that are the same.
static bool settles(const QString &window)
{
    QDeadlineTimer deadline(10000);
    QImage last = screenshot(window);
    while (!deadline.hasExpired()) {
        QTest::qWait(300);
        const QImage next = screenshot(window);
        if (!next.isNull() && next == last)
            return true;
        last = next;
    }
    return false;
}

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensAtRootSizeAndFollowsResize_data();
    void opensAtRootSizeAndFollowsResize();
    void shippedSceneOpensAtItsSize_data();
    void shippedSceneOpensAtItsSize();
    void shippedSceneMovesUntilFrozen();
    void brokenSceneStillCloses_data();
    void brokenSceneStillCloses();
    void backendFollowsTheChoice_data();
    void backendFollowsTheChoice();
    void titleAndFullScreen();
    void windowManagerAndKeysShareTheMode_data();
    void windowManagerAndKeysShareTheMode();
    void minimumSizeHoldsUnderTheWindowManager();
    void stripLayoutHasHorizontalBars();
    void examplesLoadAndReceiveSets_data();
    void examplesLoadAndReceiveSets();
};

void TestWindow::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display; run through with-x11.sh");
}

void TestWindow::opensAtRootSizeAndFollowsResize_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the root's width and height") << QStringLiteral("window.qml") << QSize(333, 222);
    // With none, the toolkit's default, and no word about it.
    QTest::newRow("a root with no size") << QStringLiteral("no_size.qml") << QSize(160, 160);
}

void TestWindow::opensAtRootSizeAndFollowsResize()
{
    QFETCH(QString, fixture);
    QFETCH(QSize, size);
    OstrelProcess ostrel = OstrelProcess::withFixture(fixture);
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QTRY_COMPARE(sizeOf(window), size);
    // The program sets no minimum of its own (a scene may, as the shipped one does).
    QVERIFY(!tool(QStringLiteral("xprop"), {"-id", window, "WM_NORMAL_HINTS"}).contains("minimum"));

    tool(QStringLiteral("xdotool"), {"windowsize", window, "90", "60"});
    QVERIFY2(ostrel.waitForError("Debug: size 90 60\n", 10000), ostrel.standardError().constData());

    // A close request through the window manager, as the title bar's button sends.
    tool(QStringLiteral("wmctrl"), {"-i", "-c", window});
    VERIFY_CLEAN_EXIT(ostrel);
    QVERIFY2(!ostrel.standardError().contains("Warning:"), ostrel.standardError().constData());
}

void TestWindow::shippedSceneOpensAtItsSize_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("size");
    QTest::newRow("its own size") << QStringList() << QSize(720, 440);
    QTest::newRow("the toolkit's geometry option wins")
        << QStringList{"-qwindowgeometry", "900x500+0+0"} << QSize(900, 500);
    QTest::newRow("but not over the minimum")
        << QStringList{"-qwindowgeometry", "200x100+0+0"} << QSize(360, 240);
}

void TestWindow::shippedSceneOpensAtItsSize()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, size);
    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    ostrel.start(arguments);
    QVERIFY2(ostrel.waitForError(startLine), ostrel.standardError().constData());
    const QString window = windowOf(ostrel.process().processId());
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QTRY_COMPARE(sizeOf(window), size);
    // It stays so once the scene has drawn its bars.
    QTRY_VERIFY(rowsWithRun(screenshot(window), green, 1) > 0);
    QCOMPARE(sizeOf(window), size);
    tool(QStringLiteral("wmctrl"), {"-i", "-c", window});
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine);
}

void TestWindow::shippedSceneMovesUntilFrozen()
{
    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QVERIFY2(isLive(window), "the meters move while running");

    tool(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
    press(QStringLiteral("space"));
    QVERIFY2(settles(window), "nothing moves while frozen");
    press(QStringLiteral("space"));
    QVERIFY2(isLive(window), "and all moves again on resume");

    press(QStringLiteral("q"));
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine);
}

void TestWindow::brokenSceneStillCloses_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("warning");
    QTest::newRow("missing") << QString() << QByteArray("No such file or directory");
    QTest::newRow("syntax error") << QStringLiteral("malformed.qml.txt")
                                  << QByteArray("Expected token");
    QTest::newRow("root not an item")
        << QStringLiteral("not_visual.qml") << QByteArray("derive from QQuickItem");
}

void TestWindow::brokenSceneStillCloses()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, warning);
    OstrelProcess ostrel =
        fixture.isEmpty() ? OstrelProcess::withoutScene() : OstrelProcess::withFixture(fixture);
    ostrel.start();
    QVERIFY(ostrel.waitForError(startLine));
    const QByteArray err = ostrel.standardError();
    QVERIFY2(err.startsWith("Warning: ") && err.indexOf(warning) < err.indexOf(startLine),
             err.constData());
    // The check that docs/scenes.md gives a script: a warning about the scene
    // before the start line.
    static const QRegularExpression failedLoad(QStringLiteral("^Warning: (file:|QQuickView)"),
                                               QRegularExpression::MultilineOption);
    QVERIFY2(failedLoad.match(QString::fromLocal8Bit(err.left(err.indexOf(startLine)))).hasMatch(),
             err.constData());

    const QString window = windowOf(ostrel.process().processId());
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    // That it keeps running has no event to wait for: half a second without
    // an exit stands for it, and then it closes as asked.
    QVERIFY2(!ostrel.process().waitForFinished(500), "it keeps running");
    tool(QStringLiteral("wmctrl"), {"-i", "-c", window});
    VERIFY_CLEAN_EXIT(ostrel);
}

void TestWindow::backendFollowsTheChoice_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("backend");
    // What the toolkit logs for each backend: the software scene graph alike
    // on every version; OpenGL as "Using QRhi" on Qt 6.4 and as "Creating
    // QRhi" on 6.8.
    const QString software = QStringLiteral("^Debug: Loading backend software$");
    const QString opengl = QStringLiteral("^Debug: (Using|Creating) QRhi with backend OpenGL( |$)");
    // Xvfb's only OpenGL is llvmpipe, so the program's own choice is software.
    QTest::newRow("program's choice") << QString() << QString() << software;
    QTest::newRow("user asks for OpenGL")
        << QStringLiteral("QSG_RHI_BACKEND") << QStringLiteral("opengl") << opengl;
    QTest::newRow("user asks for software")
        << QStringLiteral("QT_QUICK_BACKEND") << QStringLiteral("software") << software;
    // No OpenGL driver at all: drawn on the CPU, where the toolkit would abort.
    QTest::newRow("no OpenGL driver")
        << QStringLiteral("LIBGL_DRIVERS_PATH") << QStringLiteral(":empty") << software;
}

void TestWindow::backendFollowsTheChoice()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, backend);
    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    ostrel.removeEnv(QStringLiteral("QT_QUICK_BACKEND"));
    ostrel.removeEnv(QStringLiteral("QSG_RHI_BACKEND"));
    QTemporaryDir empty;
    if (!variable.isEmpty())
        ostrel.setEnv(variable, value == QLatin1String(":empty") ? empty.path() : value);
    // Mesa unloads its LLVM before AddressSanitizer's leak check, which then
    // cannot name what LLVM kept; the rows that load OpenGL (the program's
    // look at the renderer, or OpenGL itself) skip that check alone.
    if (variable != QLatin1String("QT_QUICK_BACKEND") && qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        ostrel.setEnv(QStringLiteral("ASAN_OPTIONS"),
                      qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
    ostrel.setEnv(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QVERIFY2(isLive(window), "the display is live");

    tool(QStringLiteral("wmctrl"), {"-i", "-c", window});
    VERIFY_CLEAN_EXIT(ostrel);
    const QByteArray err = ostrel.standardError();
    const QRegularExpression logged(backend, QRegularExpression::MultilineOption);
    QVERIFY2(logged.match(QString::fromLocal8Bit(err)).hasMatch(), err.constData());
    QVERIFY2(!err.contains("Warning:"), err.constData());
}

static bool fullScreen(const QString &window)
{
    return tool(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE"})
        .contains("_NET_WM_STATE_FULLSCREEN");
}

void TestWindow::titleAndFullScreen()
{
    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QTRY_COMPARE(tool(QStringLiteral("xdotool"), {"getwindowname", window}), QByteArray("Ostrel"));

    tool(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
    press(QStringLiteral("F11"));
    QTRY_VERIFY(fullScreen(window));
    const QList<QByteArray> screen =
        tool(QStringLiteral("xdotool"), {"getdisplaygeometry"}).split(' ');
    QCOMPARE(screen.size(), 2);
    QTRY_COMPARE(sizeOf(window), QSize(screen[0].toInt(), screen[1].toInt()));

    press(QStringLiteral("F11"));
    QTRY_VERIFY(!fullScreen(window));
    press(QStringLiteral("F11"));
    QTRY_VERIFY(fullScreen(window));
    // Escape leaves full screen, and at a plain window does nothing: the
    // key after it still acts. Q quits.
    press(QStringLiteral("Escape"));
    QTRY_VERIFY(!fullScreen(window));
    press(QStringLiteral("Escape"));
    press(QStringLiteral("F11"));
    QTRY_VERIFY(fullScreen(window));
    QCOMPARE(ostrel.process().state(), QProcess::Running);
    press(QStringLiteral("q"));
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine);
}

// The window's mode as the window manager holds it: "minimised",
// "fullScreen", "maximised" or "window".
static QString modeOf(const QString &window)
{
    const QByteArray state =
        tool(QStringLiteral("xprop"), {"-id", window, "WM_STATE", "_NET_WM_STATE"});
    if (state.contains("Iconic"))
        return QStringLiteral("minimised");
    if (state.contains("_NET_WM_STATE_FULLSCREEN"))
        return QStringLiteral("fullScreen");
    if (state.contains("_NET_WM_STATE_MAXIMIZED_VERT")
        && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ"))
        return QStringLiteral("maximised");
    return QStringLiteral("window");
}

// Steps by the keys ("F11", "Escape", "m") and by the window manager
// ("wm:maximise", "wm:unmaximise", "wm:fullScreen", "wm:leave", for leaving
// full screen), each followed by the mode it leads to:
// leaving full screen goes back to the mode before it, whoever made either
// change.
void TestWindow::windowManagerAndKeysShareTheMode_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("modes");
    QTest::newRow("maximised, F11, the window manager leaves full screen")
        << QStringList{"wm:maximise", "F11", "wm:leave", "F11", "Escape"}
        << QStringList{"maximised", "fullScreen", "maximised", "fullScreen", "maximised"};
}

void TestWindow::windowManagerAndKeysShareTheMode()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, modes);
    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    const QString wmctrl = QStringLiteral("wmctrl");
    const QString both = QStringLiteral("maximized_vert,maximized_horz");
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step == QLatin1String("wm:maximise")) {
            tool(wmctrl, {"-i", "-r", window, "-b", "add," + both});
        } else if (step == QLatin1String("wm:unmaximise")) {
            tool(wmctrl, {"-i", "-r", window, "-b", "remove," + both});
        } else if (step == QLatin1String("wm:fullScreen")) {
            tool(wmctrl, {"-i", "-r", window, "-b", "add,fullscreen"});
        } else if (step == QLatin1String("wm:leave")) {
            tool(wmctrl, {"-i", "-r", window, "-b", "remove,fullscreen"});
        } else {
            tool(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
            press(step);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(modeOf(window) == modes[i],
                                  qPrintable(QStringLiteral("after step %1 (%2): %3, not %4")
                                                 .arg(i)
                                                 .arg(step, modeOf(window), modes[i])),
                                  10000);
        // The window manager's change reaches the program as events of its
        // own, after the window shows it; a person's next key comes a while
        // later, and so does the test's.
        if (step.startsWith(QLatin1String("wm:")))
            QTest::qWait(500);
    }
    press(QStringLiteral("q"));
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine);
}

void TestWindow::minimumSizeHoldsUnderTheWindowManager()
{
    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QTRY_VERIFY(tool(QStringLiteral("xprop"), {"-id", window, "WM_NORMAL_HINTS"})
                    .contains("program specified minimum size: 360 by 240"));
    tool(QStringLiteral("xdotool"), {"windowsize", window, "200", "150"});
    QTRY_COMPARE(sizeOf(window), QSize(360, 240));
    tool(QStringLiteral("wmctrl"), {"-i", "-c", window});
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine);
}

void TestWindow::stripLayoutHasHorizontalBars()
{
    OstrelProcess ostrel = OstrelProcess::withShippedScene();
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());

    // Once the bars show, none runs across.
    QTRY_VERIFY(rowsWithRun(screenshot(window), green, 1) > 0);
    QCOMPARE(rowsWithRun(screenshot(window), green, 200), 0);

    tool(QStringLiteral("xdotool"), {"windowsize", window, "1200", "240"});
    QTRY_COMPARE(sizeOf(window), QSize(1200, 240));
    // Bars of ten or more levels run hundreds of pixels across.
    QTRY_VERIFY2(rowsWithRun(screenshot(window), green, 200) >= 10,
                 "no horizontal bars in the strip");
    tool(QStringLiteral("wmctrl"), {"-i", "-c", window});
    VERIFY_CLEAN_EXIT(ostrel);
}

void TestWindow::examplesLoadAndReceiveSets_data()
{
    QTest::addColumn<QString>("content");
    const QDir examples(QStringLiteral(OSTREL_EXAMPLES));
    for (const QString &name : examples.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QTest::newRow(qPrintable(name)) << examples.filePath(name + QStringLiteral("/content"));
}

void TestWindow::examplesLoadAndReceiveSets()
{
    QFETCH(QString, content);
    OstrelProcess ostrel = OstrelProcess::withContent(content);
    const QString window = startWindowed(ostrel);
    QVERIFY2(!window.isEmpty(), ostrel.standardError().constData());
    QVERIFY2(isLive(window), "the scene shows fresh sets");
    tool(QStringLiteral("wmctrl"), {"-i", "-c", window});
    VERIFY_CLEAN_EXIT(ostrel);
    QCOMPARE(ostrel.standardError(), startLine);
}

QTEST_GUILESS_MAIN(TestWindow)
#include "tst_window.moc"
