// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#include "auddata.h"

#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

// Sanitizer builds only: the thread object is never deleted on purpose, and
// the stop handshake goes through QThread::wait, which ThreadSanitizer cannot
// see inside the toolkit.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KEEP_FOR_PROCESS_LIFETIME(p) __lsan_ignore_object(p)
#else
#define KEEP_FOR_PROCESS_LIFETIME(p) ((void)(p))
#endif
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#define HANDSHAKE_RELEASE(p) __tsan_release(p)
#define HANDSHAKE_ACQUIRE(p) __tsan_acquire(p)
#else
#define HANDSHAKE_RELEASE(p) ((void)(p))
#define HANDSHAKE_ACQUIRE(p) ((void)(p))
#endif

audData *audDataInstance = nullptr;

qint32 nextFrameCount(qint32 count)
{
    // Unsigned addition is modular, and C++20 converts back modulo 2^32.
    return static_cast<qint32>(static_cast<quint32>(count) + 1u);
}

void publishFrame(qint32 frame)
{
    const QString totFrames = QString::number(frame);
    // The first level drawn is the last meter.
    QString levels[10];
    for (int i = 9; i >= 0; --i)
        levels[i] = QString::number(rand() % 100 + 1);
    audDataInstance->publishValues(levels[0], levels[1], levels[2], levels[3], levels[4], levels[5],
                                   levels[6], levels[7], levels[8], levels[9], totFrames);
}

void watchThread::run()
{
#ifdef Q_OS_LINUX
    // The kernel lets a sleep run 50 us long by default; a 1 ns slack keeps
    // each 10 ms sleep close to 10 ms, on this thread alone.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    // Sleep first, with no correction for the time a tick takes.
    for (;;) {
        QThread::msleep(10);
        if (isInterruptionRequested()) {
            HANDSHAKE_RELEASE(this);
            return;
        }
        audDataInstance->frameCount = nextFrameCount(audDataInstance->frameCount);
        publishFrame(audDataInstance->frameCount);
    }
}

audData::audData(QObject *parent)
    : QObject(parent)
{
    audDataInstance = this;
    watcher = new watchThread;
    KEEP_FOR_PROCESS_LIFETIME(watcher);
    frameCount = 0;
    watcher->start(QThread::InheritPriority);
}

audData::~audData()
{
    // The thread reaches this object in every tick: stop it before we go.
    // The thread object itself is left alone, as nothing of ours owns it.
    watcher->requestInterruption();
    watcher->wait();
    HANDSHAKE_ACQUIRE(watcher);
    // Nothing reads it from here on; a stale pointer would only hide a fault.
    if (audDataInstance == this)
        audDataInstance = nullptr;
}

void audData::publishValues(const QString &Mtr0, const QString &Mtr1, const QString &Mtr2,
                            const QString &Mtr3, const QString &Mtr4, const QString &Mtr5,
                            const QString &Mtr6, const QString &Mtr7, const QString &Mtr8,
                            const QString &Mtr9, const QString &totFrames)
{
    emit valuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames);
}

void audData::freeze()
{
}
