// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#ifndef BACKEND_H
#define BACKEND_H

#include <QStringView>

// True when an OpenGL renderer string names a rasteriser that draws on the
// CPU (llvmpipe, softpipe, SwiftShader, WARP, ...). Unknown or empty: false.
bool isSoftwareRasterizer(QStringView glRenderer);

// Picks Qt Quick's software scene graph when the OpenGL that the toolkit
// would use is itself a CPU rasteriser, where it costs a fraction of the
// OpenGL path, or when no OpenGL context can be made at all. Leaves
// everything alone when the user chose a backend or a real GPU is there.
// Call once, after the application object exists and before any Qt Quick
// window.
void chooseSceneGraphBackend();

#endif // BACKEND_H
