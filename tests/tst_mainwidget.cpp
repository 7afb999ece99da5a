// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The main view, in process.
#include "mainwidget.h"

#include <QQmlContext>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void publishesItself();
    void minimizeWindowMinimises();
    void exitApplicationEndsLoop_data();
    void exitApplicationEndsLoop();
    void metaObject();

private:
    QTemporaryDir m_dir;
    QString m_startDir;
};

void TestMainWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("content")));
    QVERIFY(QFile::copy(QStringLiteral(OSTREL_FIXTURES "/empty.qml"),
                        m_dir.filePath(QStringLiteral("content/Ostrel.qml"))));
    m_startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// Back out of the folder before it is removed. After the test object goes,
// the toolkit's exit has fontconfig load its configuration once more, and
// fontconfig 2.15 (Debian 13) makes its globs absolute against the working
// directory: in one that is gone that fails, three "Fontconfig error" lines.
void TestMainWidget::cleanupTestCase()
{
    QVERIFY(QDir::setCurrent(m_startDir));
}

void TestMainWidget::publishesItself()
{
    MainWidget view;
    // No event loop has run yet, so the constructor itself must have finished loading the scene.
    QCOMPARE(view.status(), QQuickView::Ready);
    QCOMPARE(view.resizeMode(), QQuickView::SizeRootObjectToView);
    QCOMPARE(view.rootContext()->contextProperty(QStringLiteral("mainWidget")).value<QObject *>(),
             &view);
    QObject *data =
        view.rootContext()->contextProperty(QStringLiteral("audData")).value<QObject *>();
    QVERIFY(qobject_cast<audData *>(data));
    QCOMPARE(data, audDataInstance);
    QVERIFY(!view.isVisible());
}

void TestMainWidget::minimizeWindowMinimises()
{
    MainWidget view;
    view.show();
    // Called by name through the meta-object, as QML does; false here means no such slot could be
    // called.
    QVERIFY(QMetaObject::invokeMethod(&view, "minimizeWindow"));
    QCOMPARE(view.windowStates(), Qt::WindowStates(Qt::WindowMinimized));
}

void TestMainWidget::exitApplicationEndsLoop_data()
{
    QTest::addColumn<bool>("beforeLoop");
    QTest::newRow("while the loop runs") << false;
    // QCoreApplication::exit() has no effect before exec(), so this row needs a request that
    // outlasts the wait for the loop.
    QTest::newRow("before the loop runs") << true;
}

void TestMainWidget::exitApplicationEndsLoop()
{
    QFETCH(bool, beforeLoop);
    // The context of both timers: they go with it, so a pending five seconds cannot end the next
    // row's loop.
    MainWidget view;
    view.show();
    if (beforeLoop)
        QVERIFY(QMetaObject::invokeMethod(&view, "exitApplication"));
    else
        QTimer::singleShot(0, &view,
                           [&view] { QMetaObject::invokeMethod(&view, "exitApplication"); });
    // A lost request would leave the loop running; this timer would then end it with 1.
    QTimer::singleShot(5000, &view, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMainWidget::metaObject()
{
    const QMetaObject &mo = MainWidget::staticMetaObject;
    QCOMPARE(mo.className(), "MainWidget");
    QCOMPARE(mo.superClass(), &QQuickView::staticMetaObject);
    // The offset skips inherited methods, leaving those MainWidget declares itself.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), 2);
    const QByteArrayList names = {"minimizeWindow()", "exitApplication()"};
    for (int i = 0; i < names.size(); ++i) {
        const QMetaMethod m = mo.method(mo.methodOffset() + i);
        QCOMPARE(m.methodSignature(), names.at(i));
        QCOMPARE(m.methodType(), QMetaMethod::Slot);
        QCOMPARE(m.access(), QMetaMethod::Public);
        QCOMPARE(m.parameterCount(), 0);
        QCOMPARE(m.returnMetaType(), QMetaType::fromType<void>());
    }
}

QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
