/*
 * Runs texture and atlas resources against a fake GPU device and a scratch directory, then checks
 * what the texture manager holds. The loader tests write files or pass encoded bytes, ask the
 * manager for a resource, call load() and pump the rig until it settles; results are read from
 * outcome counters, the manager's lookups, the rig's reports and the pixels on the device. All of
 * them share one fixture, so each starts with a fresh device, rig and manager. The last test
 * stands apart: it boots an application context to read the module's default settings.
 */
#include "core/ApplicationContext.h"
#include "core/assets/AssetsModule.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "platform/base/Trace.h"
#include "platform/textures/RootTexture.h"
#include "platform/textures/TextureAtlas.h"
#include "support/base/TraceLines.h"
#include "support/textures/TextureFixtures.h"
#include "support/textures/TexturesFakeGpuDevice.h"
#include "support/textures/TexturesManagerRig.h"
#include "support/textures/TexturesPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

using core::assets::textureManager::TextureManager;
using platform::events::Event;
using support::textures::encodePng;
using support::textures::gradientBitmap;
using support::textures::Outcome;
using support::textures::textureFixture;

namespace {

// Two 4x4 regions on the diagonal of an 8x8 image. The imagePath names atlas.png, yet a test below
// pairs this XML with other images and finds the atlas under the URL passed to the manager.
const std::string ATLAS_XML = R"(<TextureAtlas imagePath="atlas.png">
  <SubTexture name="grid/a" x="0" y="0" width="4" height="4"/>
  <SubTexture name="grid/b" x="4" y="4" width="4" height="4"/>
</TextureAtlas>)";

// Member order matters here: manager is a reference into rig, so rig has to be built first, and
// gpu is built before rig and outlives it.
class TextureLoadersTest : public ::testing::Test {
protected:
    // The pixels the fake device holds for a texture's root.
    const std::vector<uint8_t>& pixelsOf(const std::shared_ptr<platform::textures::Texture>& texture)
    {
        // A region resolves to the pixels of the whole root image, not to its own rectangle. The
        // result is a reference into the device's storage, so copy it before anything that may
        // change the device.
        return gpu.device.native(texture->native())->rgba;
    }

    support::textures::TexturesFakeGpu gpu;
    support::textures::TexturesManagerRig rig;
    TextureManager& manager = *rig.manager;
};

TEST_F(TextureLoadersTest, AnAtlasLoadsFromItsImageAndXmlAndALaterLoadReadsNoFile)
{
    const auto picture = gradientBitmap(8, 8);
    rig.dir.write("atlas.png", encodePng(picture));
    rig.dir.write("atlas.xml", ATLAS_XML);

    auto resource = manager.createTextureAtlasFromUrl("atlas.png", "atlas.xml");
    // Attached before load(), because a completion can fire inside that call, as the second load
    // further down shows.
    Outcome outcome(*resource);
    resource->load();
    ASSERT_TRUE(rig.settle(resource));
    EXPECT_EQ(outcome.complete, 1);
    EXPECT_EQ(resource->progress(), 1);
    ASSERT_NE(manager.getTextureInAtlas("grid/b"), nullptr);
    // "grid/b" covers only 4x4 pixels, but the comparison is with all 8x8 of the picture, since
    // pixelsOf reads the root.
    EXPECT_EQ(pixelsOf(manager.getTextureInAtlas("grid/b")), picture.pixels);
    // 64 pixels counted at 6 each, so 384.
    EXPECT_EQ(manager.sizeTextures(), 8 * 8 * 6);

    // With the directory gone, the second load can succeed only from what is already registered.
    // Nothing is pumped before the next check, so the completion has to be synchronous.
    std::filesystem::remove_all(rig.dir.path());
    resource->unload();
    resource->load();
    EXPECT_EQ(outcome.complete, 2) << "a registered atlas completes inside load()";
    EXPECT_TRUE(manager.isTextureAtlas("atlas.png")) << "unloading leaves the atlas registered";
}

TEST_F(TextureLoadersTest, ATextureFileAsksForTheVersionOnlyWhenToldTo)
{
    rig.dir.write("plain.png", encodePng(gradientBitmap(4, 4)));
    rig.dir.write("versioned.png", encodePng(gradientBitmap(4, 4)));
    // Both files hold the same picture, so the flag is the only difference between the two passes.
    for (const auto& [name, useVersion] :
         std::vector<std::pair<std::string, bool>>{{"plain.png", false}, {"versioned.png", true}}) {
        auto resource = manager.createTextureFromUrl(name, useVersion);
        resource->load();
        ASSERT_TRUE(rig.settle(resource));
        EXPECT_FALSE(resource->hasFailed()) << name;
        EXPECT_TRUE(manager.isTexture(name));
        EXPECT_EQ(rig.files->getFile(name)->file()->useVersion(), useVersion);
    }
}

TEST_F(TextureLoadersTest, ACreationFailureEndsTheLoaderAndItsBatchInError)
{
    // The 8x8 picture is valid but exceeds this side limit, which moves the failure from decoding
    // to texture creation.
    gpu.device.maxSide = 4;
    rig.dir.write("big.png", encodePng(gradientBitmap(8, 8)));
    auto resource = manager.createTextureFromUrl("big.png");
    auto batch = std::make_shared<core::assets::resourceManager::BatchResourceLoader>(*rig.resources);
    batch->add(resource);
    // Watches the batch and not the resource, so the single error counted below is the batch
    // passing on the failure of its member.
    Outcome outcome(*batch);
    batch->load();
    rig.settleAll();
    EXPECT_EQ(outcome.error, 1);
    EXPECT_EQ(outcome.complete, 0);
    EXPECT_EQ(rig.reports, (std::vector<std::string>{"error create texture"}));
}

TEST_F(TextureLoadersTest, BinaryAtlasImagesAreCompressedOnlyByName)
{
    rig.dir.write("atlas.xml", ATLAS_XML);
    rig.dir.write("packed.bin", encodePng(gradientBitmap(8, 8)));
    rig.dir.write("junk.bin", std::string(64, '\x01'));
    rig.dir.write("gpu.ctex", encodePng(gradientBitmap(8, 8)));
    rig.dir.write("blocks.ctex", textureFixture("bc1.ktx"));

    // loads means the resource completes and the atlas is registered; createFails means the
    // reports hold exactly one creation error. junk.bin has neither: it fails without that report.
    struct Case {
        std::string image;
        bool loads;
        bool createFails;
    };
    // packed.bin and gpu.ctex hold the same PNG bytes, yet only the first loads, so the file name
    // decides how the bytes are treated. blocks.ctex shows that the same ending works with a KTX
    // file inside.
    for (const auto& c : std::vector<Case>{{"packed.bin", true, false},
                                           {"junk.bin", false, false},
                                           {"gpu.ctex", false, true},
                                           {"blocks.ctex", true, false}}) {
        // The rig is shared by all cases; without this, the report from gpu.ctex would still be
        // there when blocks.ctex is checked.
        rig.reports.clear();
        auto resource = manager.createTextureAtlasFromUrl(c.image, "atlas.xml");
        Outcome outcome(*resource);
        resource->load();
        // Settling covers failure as well as success: the two failing images have to pass this
        // line too.
        ASSERT_TRUE(rig.settle(resource)) << c.image;
        // A sum of one rules out both a resource that never ends and one that ends twice.
        EXPECT_EQ(outcome.complete + outcome.error, 1) << c.image;
        EXPECT_EQ(outcome.complete == 1, c.loads) << c.image;
        EXPECT_EQ(manager.isTextureAtlas(c.image), c.loads) << c.image;
        EXPECT_EQ(rig.reports == std::vector<std::string>{"error create texture"}, c.createFails) << c.image;
    }
}

TEST_F(TextureLoadersTest, EncodedBytesBecomeATextureOrAnError)
{
    const auto picture = gradientBitmap(4, 2);
    auto good = manager.createTextureFromBinary("inline/icon", encodePng(picture));
    auto photo = manager.createTextureFromBinary("inline/photo", textureFixture("picture.jxr"));
    auto bad = manager.createTextureFromBinary("inline/bad", {1, 2, 3});
    Outcome goodOutcome(*good), photoOutcome(*photo), badOutcome(*bad);
    good->load();
    photo->load();
    bad->load();
    ASSERT_TRUE(rig.settle(good));
    ASSERT_TRUE(rig.settle(photo));
    EXPECT_EQ(goodOutcome.complete, 1);
    EXPECT_EQ(photoOutcome.complete, 1) << "JPEG XR bytes are known by their signature";
    // The bad resource is never settled by itself; its error must have arrived by the time the
    // other two have finished.
    EXPECT_EQ(badOutcome.error, 1);
    EXPECT_EQ(pixelsOf(manager.getTexture("inline/icon")), picture.pixels);
    const auto photoTexture = manager.getTexture("inline/photo");
    // Stops the test here, as the size checks below dereference the pointer.
    ASSERT_NE(photoTexture, nullptr);
    EXPECT_EQ(photoTexture->width(), 5);
    EXPECT_EQ(photoTexture->height(), 3);
}

TEST_F(TextureLoadersTest, UnloadingATextureResourceCancelsItsRequestOrDropsItsTexture)
{
    rig.dir.write("a.png", encodePng(gradientBitmap(4, 4)));
    auto resource = manager.createTextureFromUrl("a.png");
    resource->load();
    // Pumps by hand and stops at the first pass where the name is known with the second argument
    // set, so that unload() hits the resource at that point; settle() would run on to the end. The
    // limit of 400 turns a stalled load into a failed assertion instead of a hang.
    for (int pass = 0; pass < 400 && !manager.isTexture("a.png", true); ++pass) platform::net::NetPump::pollAll(1);
    ASSERT_TRUE(manager.isTexture("a.png", true));
    resource->unload();
    EXPECT_FALSE(manager.isTexture("a.png", true));

    auto again = manager.createTextureFromUrl("a.png");
    again->load();
    ASSERT_TRUE(rig.settle(again));
    ASSERT_TRUE(manager.isTexture("a.png"));
    again->unload();
    EXPECT_FALSE(manager.isTexture("a.png"));
    // Covers both halves of the test: neither the early unload nor the one after a full load may
    // leave a texture on the device.
    EXPECT_EQ(gpu.device.live(), 0u);
}

TEST_F(TextureLoadersTest, ALostContextIsRepairedFromTheFilesOrTheKeptBytes)
{
    gpu.context.setHandleLostContext(true);
    const auto picture = gradientBitmap(8, 8, 40);
    rig.dir.write("atlas.png", encodePng(picture));
    rig.dir.write("atlas.xml", ATLAS_XML);
    rig.dir.write("plain.png", encodePng(gradientBitmap(4, 4, 90)));
    const std::vector<std::shared_ptr<core::assets::resourceManager::IResource>> loads{
        manager.createTextureAtlasFromUrl("atlas.png", "atlas.xml"), manager.createTextureFromUrl("plain.png"),
        manager.createTextureFromBinary("inline/icon", encodePng(gradientBitmap(2, 2, 200)))};
    for (const auto& resource : loads) {
        resource->load();
        ASSERT_TRUE(rig.settle(resource));
    }
    const auto region = manager.getTextureInAtlas("grid/a");
    const auto plain = manager.getTexture("plain.png");
    const auto icon = manager.getTexture("inline/icon");
    // The vector copies the pixels, which is needed because pixelsOf returns references and the
    // context loss changes what they refer to.
    const auto before = std::vector{pixelsOf(region), pixelsOf(plain), pixelsOf(icon)};

    std::filesystem::remove(rig.dir.path() + "atlas.xml");  // an atlas restore reads its image only
    gpu.context.simulateContextLoss();
    // Checked before any pumping: the atlas image has to be read from its file again, so its
    // pixels are still wrong here and come back only through settleAll().
    EXPECT_NE(pixelsOf(region), before[0]);
    EXPECT_EQ(pixelsOf(icon), before[2]) << "kept bytes restore at once, with no file";
    rig.settleAll();
    EXPECT_EQ((std::vector{pixelsOf(region), pixelsOf(plain), pixelsOf(icon)}), before);
    EXPECT_EQ(manager.getTextureInAtlas("grid/a"), region) << "the regions stay the same objects";
    EXPECT_TRUE(rig.reports.empty());

    // A texture let go of meanwhile is not restored.
    manager.removeTexture("plain.png", true);
    // Starts capturing just before the second loss, so the lines searched below come from that
    // loss alone.
    support::base::TraceLines capture;
    auto& lines = capture.lines;
    gpu.context.simulateContextLoss();
    rig.settleAll();
    // The atlas and the icon are restored again without a report; the removed texture accounts for
    // the only entry.
    EXPECT_EQ(rig.reports, (std::vector<std::string>{"texture not found, name = plain.png"}));
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Warning :: restore skipped, texture no longer registered: plain.png"),
        lines.end());
}

TEST(AssetsModuleTextures, AbsentOrZeroParametersGiveTheDefaults)
{
    auto params = std::make_shared<core::modules::ModuleParameters>();
    // The memory limit is given as zero and the creation interval is not given at all, so one run
    // covers both ways to reach a default.
    params->set(core::assets::AssetsModule::GPU_MEMORY_LIMIT, std::any(0));
    core::ApplicationContext context;
    context.addModule(std::make_shared<core::assets::AssetsModule>());
    context.initialize(params);
    // The context hands out the interface; the cast to the concrete manager gives access to the
    // two getters checked below.
    const auto manager = std::dynamic_pointer_cast<TextureManager>(
        context.getRealization<core::assets::textureManager::ITextureManager>());
    ASSERT_NE(manager, nullptr);
    // 256 * 1024 * 1024 bytes.
    EXPECT_EQ(manager->maxGpuMemorySize(), 268435456);
    EXPECT_EQ(manager->intervalCreateTextureMS(), 25);
    context.destroy();
}

}  // namespace
