// Which renderer the window takes: a GPU device in /dev, and OpenGL renderer names that mean the
// CPU draws anyway.

#include "engine/platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using Engine::SdlPlatform;

TEST(RendererChoice, AGpuShowsAsADrmNodeOrNvidiasDriver) {
    struct Case {
        std::vector<std::string> Files;
        bool Gpu;
    };
    const std::vector<Case> cases{
        {{}, false},                        // a container or Xvfb: no /dev/dri at all
        {{"dri/by-path/pci-0000"}, false},  // a folder but no node
        {{"dri/renderD128"}, true},         // Mesa's render node
        {{"dri/card0"}, true},              // a display card only
        {{"nvidiactl", "nvidia0"}, true},   // NVIDIA's driver without DRM
        {{"null", "snd/controlC0"}, false}, // other devices
    };
    for (const Case& c : cases) {
        const std::filesystem::path dev =
            std::filesystem::temp_directory_path() / ("iw-dev-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dev);
        std::filesystem::create_directories(dev);
        for (const std::string& file : c.Files) {
            std::filesystem::create_directories((dev / file).parent_path());
            std::ofstream(dev / file).put('x');
        }
        EXPECT_EQ(SdlPlatform::HasGpuDevice(dev.string()), c.Gpu) << testing::PrintToString(c.Files);
        std::filesystem::remove_all(dev);
    }
}

TEST(RendererChoice, MesasCpuRasterisersAreNoGpu) {
    EXPECT_TRUE(SdlPlatform::IsSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(SdlPlatform::IsSoftwareRasteriser("softpipe"));
    EXPECT_TRUE(SdlPlatform::IsSoftwareRasteriser("Mesa DRI Intel(R) ... swrast"));
    EXPECT_TRUE(SdlPlatform::IsSoftwareRasteriser("Software Rasterizer"));
    EXPECT_FALSE(SdlPlatform::IsSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(SdlPlatform::IsSoftwareRasteriser("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    EXPECT_FALSE(SdlPlatform::IsSoftwareRasteriser("virgl (Mesa)"));
    EXPECT_FALSE(SdlPlatform::IsSoftwareRasteriser(""));
}

} // namespace
