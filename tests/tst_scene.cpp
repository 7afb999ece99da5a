// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The shipped scene, loaded by Qt Quick Test beside stand-ins for the two
// context objects that the program gives it.
#include <QQmlContext>
#include <QQmlEngine>
#include <QWindow>
#include <QtQuickTest>

// Stands in for audData: the same signal, sent at once, and a count of
// freeze() calls.
class StandInFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int freezeCalls MEMBER m_freezeCalls NOTIFY freezeCallsChanged)

public:
    // levels: ten numbers, Mtr0 first.
    Q_INVOKABLE void send(const QVariantList &levels, const QString &totFrames)
    {
        QStringList v;
        for (const QVariant &level : levels)
            v.append(level.toString());
        emit valuesChanged(v.value(0), v.value(1), v.value(2), v.value(3), v.value(4), v.value(5),
                           v.value(6), v.value(7), v.value(8), v.value(9), totFrames);
    }
    Q_INVOKABLE void reset()
    {
        m_freezeCalls = 0;
        emit freezeCallsChanged();
    }

Q_SIGNALS:
    void valuesChanged(QString Mtr0, QString Mtr1, QString Mtr2, QString Mtr3, QString Mtr4,
                       QString Mtr5, QString Mtr6, QString Mtr7, QString Mtr8, QString Mtr9,
                       QString totFrames);
    void freezeCallsChanged();

public Q_SLOTS:
    void freeze()
    {
        ++m_freezeCalls;
        emit freezeCallsChanged();
    }

private:
    int m_freezeCalls = 0;
};

// Stands in for mainWidget: records which slot the scene called, and keeps
// the window's title and visibility as the real window does.
class StandInWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(int visibility MEMBER m_visibility NOTIFY visibilityChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY activeChanged)
    Q_PROPERTY(int minimumWidth MEMBER m_minimumWidth NOTIFY minimumSizeChanged)
    Q_PROPERTY(int minimumHeight MEMBER m_minimumHeight NOTIFY minimumSizeChanged)
    Q_PROPERTY(int width MEMBER m_width NOTIFY sizeChanged)
    Q_PROPERTY(int height MEMBER m_height NOTIFY sizeChanged)

public:
    Q_INVOKABLE void reset()
    {
        m_calls.clear();
        m_title.clear();
        m_visibility = QWindow::Windowed;
        m_active = true;
        m_minimumWidth = m_minimumHeight = 0;
        m_width = m_height = 0;
        emit callsChanged();
        emit minimumSizeChanged();
        emit sizeChanged();
        emit titleChanged();
        emit visibilityChanged();
        emit activeChanged();
    }

Q_SIGNALS:
    void callsChanged();
    void titleChanged();
    void visibilityChanged();
    void activeChanged();
    void minimumSizeChanged();
    void sizeChanged();

public Q_SLOTS:
    // As under a window manager, a minimised window loses the focus.
    void minimizeWindow()
    {
        record(QStringLiteral("minimizeWindow"), QWindow::Minimized);
        m_active = false;
        emit activeChanged();
    }
    void exitApplication() { record(QStringLiteral("exitApplication"), m_visibility); }
    void showFullScreen() { record(QStringLiteral("showFullScreen"), QWindow::FullScreen); }
    void showMaximized() { record(QStringLiteral("showMaximized"), QWindow::Maximized); }
    void showNormal() { record(QStringLiteral("showNormal"), QWindow::Windowed); }

private:
    void record(const QString &call, int visibility)
    {
        m_calls.append(call);
        m_visibility = visibility;
        emit callsChanged();
        emit visibilityChanged();
    }
    QStringList m_calls;
    QString m_title;
    int m_visibility = QWindow::Windowed;
    bool m_active = true;
    int m_minimumWidth = 0;
    int m_minimumHeight = 0;
    int m_width = 0;
    int m_height = 0;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("audData"), &m_feed);
        context->setContextProperty(QStringLiteral("mainWidget"), &m_window);
    }

private:
    StandInFeed m_feed;
    StandInWindow m_window;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_scene, Setup)
#include "tst_scene.moc"
