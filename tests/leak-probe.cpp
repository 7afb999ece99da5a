// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT

// Leaks one block on purpose from a path that the program's own code runs
// on, so that the leak check can show that its suppressions still let our
// leaks through: from a thread's run(), from a slot the event loop calls,
// from a window's event handler and from a slot that a QML handler calls.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>

static void leak(size_t size)
{
    // Written through a volatile pointer, so the optimiser keeps the
    // allocation; nothing points at it once this returns.
    *static_cast<volatile char *>(::operator new(size)) = 1;
}

class LeakingThread : public QThread
{
protected:
    void run() override { leak(24); }
};

class LeakingSlot : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void leakNow() { leak(72); }
};

class LeakingWindow : public QWindow
{
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Expose && isExposed() && !leaked) {
            leaked = true;
            leak(56);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QWindow::event(e);
    }

private:
    bool leaked = false;
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QByteArray path = argc > 1 ? argv[1] : "";
    if (path == "thread") {
        LeakingThread thread;
        thread.start();
        thread.wait();
        return 0;
    }
    if (path == "slot") {
        QTimer::singleShot(0, &app, [] {
            leak(40);
            QCoreApplication::quit();
        });
        return app.exec();
    }
    if (path == "window") {
        LeakingWindow window;
        window.resize(64, 64);
        window.show();
        return app.exec();
    }
    if (path == "qml") {
        QQmlEngine engine;
        LeakingSlot probe;
        engine.rootContext()->setContextProperty(QStringLiteral("probe"), &probe);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nQtObject { Component.onCompleted: probe.leakNow() }",
                          QUrl(QStringLiteral("probe.qml")));
        if (component.isError())
            fprintf(stderr, "%s", qPrintable(component.errorString()));
        delete component.create();
        return 0;
    }
    fprintf(stderr, "usage: leak-probe thread|slot|window|qml\n");
    return 2;
}

#include "leak-probe.moc"
