// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// The shipped scene, loaded by Qt Quick Test beside stand-ins for the two
// context objects that the program gives it.
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QWindow>
#include <QtQuickTest>

#include <atomic>
#include <memory>

// Stands in for audData: the same signal, sent at once or from a thread of
// its own every 10 ms as the program's feed does, and a count of freeze()
// calls.
class StandInFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int freezeCalls MEMBER m_freezeCalls NOTIFY freezeCallsChanged)
    // Sets sent from the thread so far, delivered or not.
    Q_PROPERTY(int sent READ sent)

public:
    ~StandInFeed() override { stopSampling(); }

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
        stopSampling();
        m_freezeCalls = 0;
        emit freezeCallsChanged();
    }
    Q_INVOKABLE void startSampling()
    {
        stopSampling();
        m_stop = false;
        m_sent = 0;
        m_done = false;
        m_sampler.reset(QThread::create([this] {
            for (int frame = 1; !m_stop; ++frame) {
                QThread::msleep(10);
                const QString level = QString::number(frame % 100 + 1);
                emit valuesChanged(level, level, level, level, level, level, level, level, level,
                                   level, QString::number(frame));
                ++m_sent;
            }
            m_done.store(true, std::memory_order_release);
        }));
        m_sampler->start();
    }
    int sent() const { return m_sent; }
    Q_INVOKABLE void stopSampling()
    {
        if (!m_sampler)
            return;
        m_stop = true;
        m_sampler->wait();
        // The wait is inside the toolkit, where ThreadSanitizer cannot see
        // it; this is the same order, told in a way it can.
        while (!m_done.load(std::memory_order_acquire))
            QThread::yieldCurrentThread();
        m_sampler.reset();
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
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_sent = 0;
    std::atomic<bool> m_done = false;
    std::unique_ptr<QThread> m_sampler;
};

// Stands in for mainWidget: records which slot the scene called, and keeps
// the window's title and visibility as the real window does.
class StandInWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(int visibility MEMBER m_visibility NOTIFY visibilityChanged)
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
        m_minimumWidth = m_minimumHeight = 0;
        m_width = m_height = 0;
        emit callsChanged();
        emit minimumSizeChanged();
        emit sizeChanged();
        emit titleChanged();
        emit visibilityChanged();
    }

Q_SIGNALS:
    void callsChanged();
    void titleChanged();
    void visibilityChanged();
    void minimumSizeChanged();
    void sizeChanged();

public Q_SLOTS:
    void minimizeWindow() { record(QStringLiteral("minimizeWindow"), QWindow::Minimized); }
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
