// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#ifndef AUDDATA_H
#define AUDDATA_H

#include <QObject>
#include <QString>
#include <QThread>

// The sampling thread: every 10 ms one fresh set for the data object.
class watchThread : public QThread
{
protected:
    void run() override;
};

// The meter feed that the scene listens to.
class audData : public QObject
{
    Q_OBJECT

public:
    explicit audData(QObject *parent = nullptr);
    ~audData() override;

    // Emits valuesChanged with these strings, unchanged and in order.
    void publishValues(const QString &Mtr0, const QString &Mtr1, const QString &Mtr2,
                       const QString &Mtr3, const QString &Mtr4, const QString &Mtr5,
                       const QString &Mtr6, const QString &Mtr7, const QString &Mtr8,
                       const QString &Mtr9, const QString &totFrames);

    watchThread *watcher;
    qint32 frameCount;

public Q_SLOTS:
    void freeze();

protected:
    Q_SIGNAL void valuesChanged(QString Mtr0, QString Mtr1, QString Mtr2, QString Mtr3,
                                QString Mtr4, QString Mtr5, QString Mtr6, QString Mtr7,
                                QString Mtr8, QString Mtr9, QString totFrames);
};

extern audData *audDataInstance;

// The frame count after `count`, wrapping from the largest 32-bit value to
// the smallest as two's-complement arithmetic does.
qint32 nextFrameCount(qint32 count);

// One tick's publication: formats `frame` and ten fresh levels and hands
// them to audDataInstance.
void publishFrame(qint32 frame);

#endif // AUDDATA_H
