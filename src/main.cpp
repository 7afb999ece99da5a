// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#include "backend.h"
#include "mainwidget.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

// One line per message on standard error, the text exactly as given.
void consoleMessageHandler(QtMsgType type, const char *msg)
{
    switch (type) {
    case QtDebugMsg:
        fprintf(stderr, "Debug: %s\n", msg);
        break;
    case QtWarningMsg:
        fprintf(stderr, "Warning: %s\n", msg);
        break;
    case QtCriticalMsg:
        fprintf(stderr, "Critical: %s\n", msg);
        break;
    case QtFatalMsg:
        fprintf(stderr, "Fatal: %s\n", msg);
        abort();
    default:
        break;
    }
}

static void forwardMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    consoleMessageHandler(type, message.toLocal8Bit().constData());
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(forwardMessage);
    // Before any file is opened: none may take a closed stream's place, nor
    // be written to as one.
    openClosedStandardStreams();
    // Forked while the process has one thread; it answers while the
    // application object is made.
    BackendProbe probe(argc, argv);
    QApplication app(argc, argv);
    probe.apply();
    MainWidget view;
    consoleMessageHandler(QtDebugMsg, "program starting\n");
    view.show();
    return app.exec();
}
