// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
// Which OpenGL renderers count as drawing on the CPU.
#include "backend.h"

#include <QtTest>

class TestBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classifiesRenderers_data();
    void classifiesRenderers();
};

void TestBackend::classifiesRenderers_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("softpipe") << "softpipe" << true;
    QTest::newRow("classic swrast") << "Software Rasterizer" << true;
    QTest::newRow("SwiftShader") << "Google SwiftShader" << true;
    QTest::newRow("ANGLE on SwiftShader") << "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device "
                                             "(Subzero) (0x0000C0DE)), SwiftShader driver)"
                                          << true;
    QTest::newRow("WARP") << "D3D12 (Microsoft Basic Render Driver)" << true;
    QTest::newRow("GDI") << "GDI Generic" << true;
    QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
    // Mesa names its LLVM shader compiler in GPU renderer strings too.
    QTest::newRow("AMD") << "AMD Radeon RX 6800 (navi21, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)"
                         << false;
    QTest::newRow("NVIDIA") << "NVIDIA GeForce RTX 3080/PCIe/SSE2" << false;
    QTest::newRow("virgl") << "virgl (Mesa Intel(R) UHD Graphics 630 (CFL GT2))" << false;
    QTest::newRow("VMware") << "SVGA3D; build: RELEASE;  LLVM;" << false;
    QTest::newRow("word inside another") << "Hyperwarped GPU 9000" << false;
    QTest::newRow("empty") << "" << false;
}

void TestBackend::classifiesRenderers()
{
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(isSoftwareRasterizer(renderer), software);
}

QTEST_APPLESS_MAIN(TestBackend)
#include "tst_backend.moc"
