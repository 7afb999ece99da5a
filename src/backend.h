// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#ifndef BACKEND_H
#define BACKEND_H

#include <QByteArray>
#include <QStringView>

// True when an OpenGL renderer string names a rasteriser that draws on the
// CPU (llvmpipe, softpipe, SwiftShader, WARP, ...). Unknown or empty: false.
bool isSoftwareRasterizer(QStringView glRenderer);

// Opens /dev/null on each of the standard streams (0, 1, 2) that is closed,
// so that no file the program opens later takes a stream's place. First
// thing in main().
void openClosedStandardStreams();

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
    // What the child runs with the program's arguments. It calls `tell`
    // with the OpenGL renderer's name as soon as it knows it, before it
    // tears anything down, and tells nothing when no OpenGL context can be
    // made. What it does after telling is not waited for.
    using Tell = void (*)(const QByteArray &renderer);
    using Question = void (*)(int &argc, char **argv, Tell tell);
    // The question the program asks: the display's own answer where it
    // shows that only a CPU rasteriser can draw on it (an X server with no
    // direct rendering, as Xvfb), else contextRenderer's.
    static void openGLRenderer(int &argc, char **argv, Tell tell);
    // The renderer of an OpenGL context made as the program's window would
    // make it.
    static void contextRenderer(int &argc, char **argv, Tell tell);

    // A child that has not answered within `timeoutMs` of the moment the
    // program asks for the answer is killed, and counts as no usable
    // OpenGL, as do one that fails and one that cannot be started.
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

    int m_timeoutMs;
    long long m_child = -1;
    int m_answerFd = -1;
    bool m_software = false;
};

#endif // BACKEND_H
