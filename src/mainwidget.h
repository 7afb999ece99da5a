// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#ifndef MAINWIDGET_H
#define MAINWIDGET_H

#include "auddata.h"

#include <QQuickView>
#include <QString>

class QQmlContext;

// Where the scene document lives, relative to the working directory.
const QString contentPath = QStringLiteral("content/");

class MainWidget : public QQuickView
{
    Q_OBJECT

public:
    explicit MainWidget(QWindow *parent = nullptr);
    ~MainWidget() override;

public Q_SLOTS:
    void minimizeWindow();
    void exitApplication();

private:
    QQmlContext *context;
    audData meterData;
};

#endif // MAINWIDGET_H
