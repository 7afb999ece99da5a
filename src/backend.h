// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#ifndef BACKEND_H
#define BACKEND_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QStringView>

#include <optional>

// True when an OpenGL renderer string names a rasteriser that draws on the
// CPU (llvmpipe, softpipe, SwiftShader, WARP, ...). Unknown or empty: false.
bool isSoftwareRasterizer(QStringView glRenderer);

// Picks Qt Quick's software scene graph when the OpenGL that the toolkit
// would use is itself a CPU rasteriser, where it costs a fraction of the
// OpenGL path, or when no OpenGL context can be made at all. Leaves
// everything alone when the user chose a backend, on a real GPU, and on
// Windows and macOS, where the toolkit does not draw with OpenGL.
//
// The OpenGL driver is asked in a short-lived child process, so that none
// of it (its threads, its mappings, its shader cache) stays in the program.
// Make the probe first thing in main(), while the process has one thread
// (the child is forked at once), and apply it once the application object
// exists, before any Qt Quick window.
class BackendProbe
{
public:
    // What the child runs with the program's arguments: the OpenGL
    // renderer's name, or nothing when no OpenGL context can be made.
    using Question = std::optional<QByteArray> (*)(int &argc, char **argv);
    static std::optional<QByteArray> openGLRenderer(int &argc, char **argv);

    // A child that has not answered within `timeoutMs` of the probe's start
    // is killed, and counts as no usable OpenGL, as do one that fails and
    // one that cannot be started.
    BackendProbe(int argc, char **argv, Question question = openGLRenderer, int timeoutMs = 5000);
    ~BackendProbe();
    BackendProbe(const BackendProbe &) = delete;
    BackendProbe &operator=(const BackendProbe &) = delete;

    // Waits for the child's answer: true when the software scene graph is
    // the choice. False when the probe did not ask.
    bool softwareChosen();
    // Sets the choice for every Qt Quick window.
    void apply();

private:
    void finish();

    QDeadlineTimer m_deadline;
    long long m_child = -1;
    int m_answerFd = -1;
    bool m_software = false;
};

#endif // BACKEND_H
