// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
#include "backend.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>

bool isSoftwareRasterizer(QStringView glRenderer)
{
    // Mesa's llvmpipe, softpipe and classic swrast; Google's SwiftShader;
    // on Windows, WARP, the Basic Render Driver and the GDI fallback.
    static const QRegularExpression software(
        QStringLiteral("\\b(llvmpipe|softpipe|software rasterizer|swiftshader|warp|"
                       "microsoft basic render driver|gdi generic)\\b"),
        QRegularExpression::CaseInsensitiveOption);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return software.matchView(glRenderer).hasMatch();
#else
    return software.match(glRenderer).hasMatch();
#endif
}

void chooseSceneGraphBackend()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")
        || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;

    QOpenGLContext context;
    QOffscreenSurface surface;
    bool current = context.create();
    if (current) {
        surface.setFormat(context.format());
        surface.create();
        current = context.makeCurrent(&surface);
    }
    if (!current) {
        // No usable OpenGL (no driver, or an X server without GLX): where
        // the toolkit would use OpenGL it would abort, so draw on the CPU.
        // Elsewhere it picks Direct3D or Metal, which this probe cannot judge.
#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
        return;
    }
    const auto *renderer =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const bool software = renderer && isSoftwareRasterizer(QString::fromLatin1(renderer));
    context.doneCurrent();

    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
