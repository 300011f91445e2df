// The start-up choice of the scene-graph backend: the user's QT_QUICK_BACKEND first, then the
// software renderer wherever OpenGL would only be drawn on the processor.
#include "app/SceneGraphBackend.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using Backend = SceneGraphChoice::Backend;

namespace {

struct Case {
    const char* name;
    QString userBackend;
    std::optional<QString> renderer; // nothing: no context could be made
    Backend expected;
};

class SceneGraphChoiceTable : public ::testing::TestWithParam<Case> {};

const Case cases[] = {
    {"MesaLlvmpipe", {}, QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"), Backend::software},
    {"MesaSoftpipe", {}, QStringLiteral("softpipe"), Backend::software},
    {"MesaClassicSwrast", {}, QStringLiteral("Software Rasterizer"), Backend::software},
    {"OpenSwr", {}, QStringLiteral("SWR (LLVM 11.0.1, 256 bits)"), Backend::software},
    {"WindowsGdi", {}, QStringLiteral("GDI Generic"), Backend::software},
    {"WindowsWarp", {}, QStringLiteral("Microsoft Basic Render Driver"), Backend::software},
    {"NoContext", {}, std::nullopt, Backend::software},
    {"IntelMesa", {}, QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), Backend::openGl},
    // Hardware drivers built on LLVM name it too: LLVM alone is no software rasterizer.
    {"RadeonOnLlvm",
     {},
     QStringLiteral("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)"),
     Backend::openGl},
    {"Nvidia", {}, QStringLiteral("NVIDIA GeForce GTX 1060/PCIe/SSE2"), Backend::openGl},
    {"VirtualMachineHostGpu", {}, QStringLiteral("virgl (AMD Radeon RX 580)"), Backend::openGl},
    {"UserForcesOpenGlOnLlvmpipe", QStringLiteral("opengl"), QStringLiteral("llvmpipe"),
     Backend::user},
    {"UserForcesSoftwareOnGpu", QStringLiteral("software"), QStringLiteral("NVIDIA GeForce"),
     Backend::user},
};

} // namespace

TEST_P(SceneGraphChoiceTable, FollowsTheUserThenTheRenderer)
{
    const Case& c = GetParam();
    int probes = 0;
    const SceneGraphChoice choice = chooseSceneGraphBackend(c.userBackend, [&] {
        ++probes;
        return c.renderer;
    });

    EXPECT_EQ(choice.backend, c.expected);
    // The user's choice costs no probe at start-up.
    EXPECT_EQ(probes, c.userBackend.isEmpty() ? 1 : 0);
    EXPECT_EQ(choice.probed, probes == 1);
    EXPECT_EQ(choice.renderer,
              c.userBackend.isEmpty() ? c.renderer.value_or(QString()) : QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneGraphChoiceTable, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });
