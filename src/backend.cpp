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
    return software.match(glRenderer).hasMatch();
}

void chooseSceneGraphBackend()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;

    QOpenGLContext context;
    if (!context.create())
        return;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return;
    const auto *renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const bool software = renderer && isSoftwareRasterizer(QString::fromLatin1(renderer));
    context.doneCurrent();

    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
