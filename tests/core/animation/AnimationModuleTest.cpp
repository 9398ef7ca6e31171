/*
 * Runs the skeletal animation manager against real files in a temporary folder and a fake GPU,
 * then starts the animation module in an application context. A library needs three files: the
 * atlas image, the atlas configuration and the skeleton. The tests vary which of them arrives
 * first, fails or is already registered, and count the outcomes reported and the libraries
 * created. Time moves only when a test advances the rig's clock or lets the rig settle, which
 * keeps the order of arrival under the test's control.
 */
#include "core/animation/AnimationModule.h"

#include "core/ApplicationContext.h"
#include "core/animation/skeletal/SkeletalAnimationManager.h"
#include "core/assets/AssetsModule.h"
#include "platform/events/Event.h"
#include "platform/runtime/Stage.h"
#include "platform/skeletal/SkeletalClock.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/textures/TextureAtlas.h"
#include "support/textures/TexturesFakeGpuDevice.h"
#include "support/textures/TexturesManagerRig.h"
#include "support/textures/TexturesPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

using core::animation::skeletal::SkeletalAnimationManager;
using platform::events::Event;
using support::textures::Outcome;

namespace {

// One armature, "idle", whose slot shows the region "hero/body". Its animation "breathe" moves the
// root bone to y = 4 over 2 seconds.
const std::string SKELETON = R"({"name": "hero", "armatures": [{"name": "idle",
    "bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "region": "hero/body"}],
    "animations": [{"name": "breathe", "duration": 2, "bones": {"root": [{"time": 0}, {"time": 2, "y": 4}]}}]}]})";
// The SubTexture name must equal the region named in SKELETON; its 4x4 rectangle fits inside the
// 8x8 picture that SetUp writes.
const std::string ATLAS_XML =
    R"(<TextureAtlas imagePath="hero.png"><SubTexture name="hero/body" x="0" y="0" width="4" height="4"/></TextureAtlas>)";

// Counts the libraries created.
class CountingManager : public SkeletalAnimationManager {
public:
    using SkeletalAnimationManager::SkeletalAnimationManager;

    void createAnimation(const std::string& libraryId, AtlasPtr atlas, const std::string& textureName,
                         const std::any& configAtlas, const nlohmann::json& configAnimation) override
    {
        // Counted before the base class runs, so a count of 0 means that creation was not even
        // attempted.
        ++created;
        SkeletalAnimationManager::createAnimation(libraryId, std::move(atlas), textureName, configAtlas,
                                                  configAnimation);
    }

    int created = 0;
};

class SkeletalLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.dir.write("anim/hero.png", support::textures::encodePng(support::textures::gradientBitmap(8, 8)));
        rig.dir.write("anim/hero.xml", ATLAS_XML);
        rig.dir.write("anim/hero.json", SKELETON);
        manager->initialize();
    }
    // A test may already have called destroy() itself, so the manager has to accept a second call.
    void TearDown() override
    {
        manager->destroy();
        skeletalClock.clear();
    }

    // The image is the same for every library made here; tests that need another one call
    // createLibraryFromUrls directly.
    std::shared_ptr<core::assets::resourceManager::IResource> library(const std::string& id = "hero",
                                                                      const std::string& config = "anim/hero.xml",
                                                                      const std::string& skeleton = "anim/hero.json")
    {
        return manager->createLibraryFromUrls(id, "anim/hero.png", config, skeleton);
    }
    // Registers the atlas directly, as an earlier load would have.
    void registerAtlas()
    {
        // Registered under the image path that library() asks for, which is how the manager finds
        // it instead of loading the file.
        rig.manager->addTextureAtlas("anim/hero.png",
                                     std::make_shared<platform::textures::TextureAtlas>(
                                         platform::textures::Texture::fromColor(8, 8, 0xFFFFFFFF, false, 1), ATLAS_XML),
                                     core::assets::textureManager::TextureManager::PRIORITY_LOW);
    }
    // Polls for file data without advancing the rig's clock, so work that waits for a tick stays
    // undone.
    void pumpFiles()
    {
        for (int pass = 0; pass < 200; ++pass) platform::net::NetPump::pollAll(1);
    }

    // Members are destroyed in reverse order: the manager goes first, while the clock, stage and
    // rig it was built with still exist, and the GPU goes last.
    support::textures::TexturesFakeGpu gpu;
    support::textures::TexturesManagerRig rig;
    platform::runtime::Stage stage{100, 100};
    platform::skeletal::SkeletalClock skeletalClock;
    std::shared_ptr<CountingManager> manager =
        std::make_shared<CountingManager>(&stage, rig.files, rig.resources, rig.manager, skeletalClock);
};

TEST_F(SkeletalLibraryTest, FilesBeforeTheAtlasCreateTheLibraryOnce)
{
    auto resource = library();
    Outcome outcome(*resource);
    resource->load();
    pumpFiles();  // both file lists arrive; the atlas still waits for its creation tick
    EXPECT_DOUBLE_EQ(resource->progress(), 0.4);
    EXPECT_EQ(manager->created, 0);
    ASSERT_TRUE(rig.settle(resource));
    EXPECT_EQ(outcome.complete, 1);
    EXPECT_EQ(manager->created, 1);
    EXPECT_DOUBLE_EQ(resource->progress(), 1);
    EXPECT_EQ(library(), library()) << "a second ask before the first has finished gives the same resource";
}

TEST_F(SkeletalLibraryTest, TheAtlasBeforeTheFilesCreatesTheLibraryOnce)
{
    registerAtlas();
    auto resource = library();
    Outcome outcome(*resource);
    resource->load();
    // Read straight after load(), before the test has pumped any file.
    EXPECT_DOUBLE_EQ(resource->progress(), 0.3) << "a registered atlas completes at once";
    ASSERT_TRUE(rig.settle(resource));
    EXPECT_EQ(outcome.complete, 1);
    EXPECT_EQ(manager->created, 1);
    EXPECT_DOUBLE_EQ(resource->progress(), 1);
}

TEST_F(SkeletalLibraryTest, TheAtlasConfigurationIsParsedByItsExactExtension)
{
    registerAtlas();
    rig.dir.write("anim/texture.json", R"({"frames": {}})");
    rig.dir.write("anim/upper.XML", ATLAS_XML);
    // The match is case-sensitive: "upper.XML" has the same content as "hero.xml" and still ends
    // in an error.
    for (const auto& [config, loads] : std::vector<std::pair<std::string, bool>>{
             {"anim/hero.xml", true}, {"anim/texture.json", true}, {"anim/upper.XML", false}}) {
        // The configuration path doubles as the library id, so each case gets a library of its
        // own.
        auto resource = library(config, config);
        Outcome outcome(*resource);
        resource->load();
        ASSERT_TRUE(rig.settle(resource)) << config;
        EXPECT_EQ(outcome.complete, loads ? 1 : 0) << config;
        EXPECT_EQ(outcome.error, loads ? 0 : 1) << config;
    }
}

TEST_F(SkeletalLibraryTest, EveryFailureEndsInOneError)
{
    rig.dir.write("anim/broken.json", "{\"armatures\": ");
    rig.dir.write("anim/plain.png", support::textures::encodePng(support::textures::gradientBitmap(2, 2)));
    // Puts the picture into the texture manager as a plain texture first, so the last case below
    // finds something at its atlas path that is not an atlas.
    auto plain = rig.manager->createTextureFromUrl("anim/plain.png");
    plain->load();
    ASSERT_TRUE(rig.settle(plain));

    struct Case {
        std::string name;
        std::string atlas;
        std::string skeleton;
    };
    // Each case spoils one part and keeps the others good: a skeleton cut off in mid-JSON, a
    // skeleton file that does not exist, and a texture that is no atlas.
    for (const auto& c : std::vector<Case>{{"unparsable", "anim/hero.png", "anim/broken.json"},
                                           {"missing skeleton", "anim/hero.png", "anim/none.json"},
                                           {"plain texture", "anim/plain.png", "anim/hero.json"}}) {
        auto resource = manager->createLibraryFromUrls(c.name, c.atlas, "anim/hero.xml", c.skeleton);
        Outcome outcome(*resource);
        resource->load();
        ASSERT_TRUE(rig.settle(resource)) << c.name;
        rig.settleAll();  // a late atlas must not report again
        EXPECT_EQ(outcome.error, 1) << c.name;
        EXPECT_EQ(outcome.complete, 0) << c.name;
        EXPECT_EQ(manager->getMovie(c.name, "idle"), nullptr) << c.name;
    }
    // All three cases fail before createAnimation is reached.
    EXPECT_EQ(manager->created, 0);
}

TEST_F(SkeletalLibraryTest, AnAtlasArrivingAfterTheFilesFailedReportsNothingMore)
{
    // Holding back texture creation fixes the order: the missing skeleton fails the resource while
    // the atlas is still pending.
    rig.manager->pauseCreateTextures(true);
    auto resource = manager->createLibraryFromUrls("late", "anim/hero.png", "anim/hero.xml", "anim/none.json");
    Outcome outcome(*resource);
    resource->load();
    ASSERT_TRUE(rig.settle(resource));
    EXPECT_EQ(outcome.error, 1);
    rig.manager->pauseCreateTextures(false);
    rig.settleAll();
    // Proves the atlas really did arrive late; without this the checks below could pass with
    // nothing having happened.
    ASSERT_TRUE(rig.manager->isTextureAtlas("anim/hero.png"));
    EXPECT_EQ(outcome.error, 1);
    EXPECT_EQ(outcome.complete, 0);
    EXPECT_EQ(manager->created, 0);
}

TEST_F(SkeletalLibraryTest, MoviesJoinTheClockThatEveryFrameAdvancesUntilDestroy)
{
    auto resource = library();
    resource->load();
    ASSERT_TRUE(rig.settle(resource));
    auto skeleton = manager->getMovie("hero", "idle");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(manager->getMovie("hero", "run"), nullptr);
    EXPECT_EQ(manager->getMovie("villain", "idle"), nullptr);
    // The two failed lookups above added nothing to the clock; only the movie that was found
    // joined it.
    EXPECT_EQ(skeletalClock.size(), 1u);

    skeleton->play("breathe");
    // This first frame adds nothing to the movie's time. The next one comes 500 ms later by the
    // rig's clock and brings it to 0.5 seconds.
    stage.dispatchEventWith(Event::ENTER_FRAME);
    rig.clock.advance(500);
    stage.dispatchEventWith(Event::ENTER_FRAME);
    EXPECT_DOUBLE_EQ(skeleton->currentTime(), 0.5);

    manager->destroy();
    // Same step as before, but the manager no longer passes frames on, so the movie stays at 0.5.
    rig.clock.advance(500);
    stage.dispatchEventWith(Event::ENTER_FRAME);
    EXPECT_DOUBLE_EQ(skeleton->currentTime(), 0.5);
}

TEST_F(SkeletalLibraryTest, ASecondLibraryOnTheSameAtlasReadsNoImageAndRemovalReturnsItsUse)
{
    auto first = library();
    first->load();
    ASSERT_TRUE(rig.settle(first));
    // With the file gone, the second library can only succeed by using the atlas already in
    // memory.
    std::filesystem::remove(rig.dir.path() + "anim/hero.png");
    auto second = library("heroToo");
    Outcome outcome(*second);
    second->load();
    ASSERT_TRUE(rig.settle(second));
    EXPECT_EQ(outcome.complete, 1);
    EXPECT_NE(manager->getMovie("heroToo", "idle"), nullptr);

    manager->removeLibrary("hero");
    EXPECT_EQ(manager->getMovie("hero", "idle"), nullptr);
    EXPECT_EQ(rig.manager->getTextureInAtlas("hero/body"), nullptr) << "the atlas's regions leave the index";
    // Until this call the second library still holds a use of the atlas, even though its regions
    // can no longer be looked up.
    manager->removeLibrary("heroToo");
    // Both uses returned: the atlas can go when memory runs short.
    rig.manager->initialize(25, 0);
    rig.manager->addTexture("filler", platform::textures::Texture::fromColor(1, 1), 1);
    rig.advance(2000);
    EXPECT_FALSE(rig.manager->isTextureAtlas("anim/hero.png"));
}

TEST(AnimationModule, StartsAfterTheAssetsModuleAndPublishesTheManager)
{
    support::textures::TexturesFakeGpu gpu;
    platform::runtime::Stage stage{10, 10};
    auto params = std::make_shared<core::modules::ModuleParameters>();
    // The stage is passed as a plain pointer, so it must outlive the context; declaring it first
    // ensures that.
    params->set(core::animation::AnimationModule::PARAM_STAGE, &stage);
    core::ApplicationContext context;
    // Added before the assets module on purpose: the declared dependency, not the order of adding,
    // has to decide which one starts first.
    context.addModule(std::make_shared<core::animation::AnimationModule>());
    context.addModule(std::make_shared<core::assets::AssetsModule>());
    context.initialize(params);

    const auto module = context.getModule(core::animation::AnimationModule::MODULE_NAME);
    EXPECT_EQ(module->getModuleInfo()->getVersion(), "1.0.0");
    EXPECT_EQ(module->getModuleInfo()->getDependencies(), (std::vector<std::string>{"AssetsModule"}));
    ASSERT_NE(context.getRealization<core::animation::skeletal::ISkeletalAnimationManager>(), nullptr);
    EXPECT_TRUE(stage.hasEventListener(Event::ENTER_FRAME));

    std::vector<std::string> reports;
    core::common::logger::ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };
    // An unknown interface gives an empty result and exactly one report, not an exception.
    EXPECT_FALSE(module->getRealization("core::animation::IOther").has_value());
    // The callback is static and captures the local list by reference, so it must be cleared
    // before this test returns.
    core::common::logger::ErrorLog::callback = nullptr;
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(reports[0].rfind("interface not registred", 0), 0u);

    context.destroy();
    EXPECT_FALSE(stage.hasEventListener(Event::ENTER_FRAME));
}

}  // namespace
