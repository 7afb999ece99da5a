// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#include "mainwidget.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QThread>
#include <QUrl>

const QString sceneFile = contentPath + QStringLiteral("Ostrel.qml");

MainWidget::MainWidget(QWindow *parent)
    : QQuickView(parent)
    , meterData(nullptr)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    context = rootContext();
    context->setContextProperty(QStringLiteral("mainWidget"), this);
    context->setContextProperty(QStringLiteral("audData"), &meterData);
    // Relative on purpose: the engine resolves it against the working directory.
    setSource(QUrl(sceneFile));
}

MainWidget::~MainWidget() = default;

void MainWidget::minimizeWindow()
{
    setWindowState(Qt::WindowMinimized);
}

void MainWidget::exitApplication()
{
    // The toolkit drops a quit asked for before its event loop runs (a scene
    // may ask while it loads), so keep such a request for the loop's start.
    if (thread()->loopLevel() == 0) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
        return;
    }
    QCoreApplication::quit();
}
