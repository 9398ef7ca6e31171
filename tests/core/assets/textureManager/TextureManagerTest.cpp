/*
 * Runs the texture manager on a fake GPU and a clock that the tests advance by hand. Requests wait
 * in a queue worked off by a timer, one bitmap a tick, while compressed textures are uploaded
 * asynchronously and registered when the network pump is polled. Registered textures and atlases
 * add to a memory total, and going over the budget starts a countdown that evicts unused entries
 * by priority. The tests follow names along this path through callbacks, reports, upload counts
 * and sizes.
 */
#include "core/assets/textureManager/TextureManager.h"

#include "platform/net/NetPump.h"
#include "platform/textures/TextureAtlas.h"
#include "support/textures/TextureFixtures.h"
#include "support/textures/TexturesFakeGpuDevice.h"
#include "support/textures/TexturesManagerRig.h"
#include "support/textures/TexturesPictures.h"

#include <gtest/gtest.h>

using core::assets::textureManager::TextureManager;
using core::assets::textureManager::util::TextureCreateData;
using platform::textures::BitmapData;
using platform::textures::Texture;
using platform::textures::TextureAtlas;
using support::textures::fixtureKtxPixels;
using support::textures::textureFixture;

namespace {

class TextureManagerTest : public ::testing::Test {
protected:
    // 25 is the creation period in milliseconds and 1 the budget in megabytes; the timings and
    // sizes in the tests depend on both.
    void SetUp() override { manager->initialize(25, 1); }

    void advance(int64_t ms) { rig.advance(ms); }

    // Queues a bitmap of that size; the callback records the name and the outcome.
    void request(const std::string& name, int priority, int width = 4, int height = 4, bool isAtlas = false,
                 std::optional<std::string> xml = std::nullopt)
    {
        manager->createTexture(name, isAtlas,
                               std::make_shared<BitmapData>(support::textures::gradientBitmap(width, height)),
                               std::move(xml), priority,
                               [this, name](bool created) { calls.push_back(name + (created ? "" : " failed")); });
    }
    // Hands over raw file bytes in place of a bitmap. The tests pair these with names ending in
    // .ctex.
    void requestCompressed(const std::string& name, std::vector<uint8_t> bytes)
    {
        manager->createTexture(name, false, std::move(bytes), std::nullopt, TextureManager::PRIORITY_LOW,
                               [this, name](bool created) { calls.push_back(name + (created ? "" : " failed")); });
    }
    // A texture counted at one byte a pixel, so sizes can meet the 1 MB budget exactly.
    void addCounted(const std::string& name, int width, int height, int priority = TextureManager::PRIORITY_LOW)
    {
        // The last argument selects one byte a pixel. Without it six are counted, and 512 by 512
        // would come to 1.5 MB instead of 256 KB.
        manager->addTexture(name, Texture::fromColor(width, height, 0xFFFFFFFF, false, 1), priority, true);
    }
    // Region i is a one-pixel square at x = i, so regions do not overlap and the 16-pixel root has
    // room for 16 names. The root counts as 16 * 16 * 6 = 1536 bytes towards the budget.
    static std::shared_ptr<TextureAtlas> atlasOf(const std::vector<std::string>& regions, uint32_t argb = 0xFF00FF00)
    {
        std::string xml = "<TextureAtlas>";
        for (size_t i = 0; i < regions.size(); ++i)
            xml += "<SubTexture name=\"" + regions[i] + "\" x=\"" + std::to_string(i) +
                   "\" y=\"0\" width=\"1\" height=\"1\"/>";
        return std::make_shared<TextureAtlas>(Texture::fromColor(16, 16, argb, false, 1), xml + "</TextureAtlas>");
    }

    // Declared before the rig, so the device exists when the manager is built and outlives the
    // textures the manager holds.
    support::textures::TexturesFakeGpu gpu;
    support::textures::TexturesManagerRig rig;
    // These refer into the rig, so a test sees the rig's current manager and reports, not copies
    // of them.
    std::shared_ptr<TextureManager>& manager = rig.manager;
    std::vector<std::string>& reports = rig.reports;
    std::vector<std::string> calls;
};

TEST_F(TextureManagerTest, ARegisteredNameCallsBackBeforeCreateTextureReturns)
{
    manager->addTexture("a.png", Texture::fromColor(2, 2), TextureManager::PRIORITY_LOW);
    request("a.png", TextureManager::PRIORITY_LOW);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.png"}));
    // Read after addTexture, so the upload made for the registered texture is not counted against
    // the request.
    const int uploads = gpu.device.uploads;
    advance(100);
    EXPECT_EQ(calls.size(), 1u) << "nothing was queued";
    EXPECT_EQ(gpu.device.uploads, uploads);
    EXPECT_TRUE(manager->isTexture("a.png"));
    EXPECT_FALSE(manager->isTexture("other", true));
}

TEST_F(TextureManagerTest, TwoRequestsForOneNameMakeOneUploadOneFullPeriodAfterTheLastRequest)
{
    request("a.png", TextureManager::PRIORITY_LOW);
    advance(20);
    request("a.png", TextureManager::PRIORITY_LOW);  // joins the waiting list, does not postpone
    request("b.png", TextureManager::PRIORITY_LOW);  // a new request postpones the next tick
    // With true as the second argument a request that is still queued counts too; without it only
    // a registered texture does.
    EXPECT_TRUE(manager->isTexture("a.png", true));
    EXPECT_FALSE(manager->isTexture("a.png"));

    // The request for b at 20 ms moved the next tick to 45 ms. These 24 ms reach 44 with nothing
    // made, and one more reaches the tick.
    advance(24);
    EXPECT_TRUE(calls.empty());
    const int uploadsBefore = gpu.device.uploads;
    advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.png", "a.png"}));
    EXPECT_EQ(gpu.device.uploads - uploadsBefore, 1);
    EXPECT_TRUE(manager->isTexture("a.png"));

    // A tick makes one bitmap, so b needs another full period.
    advance(25);
    EXPECT_EQ(calls.back(), "b.png");
    advance(100);
    EXPECT_EQ(calls.size(), 3u) << "an empty queue stops the timer";
}

TEST_F(TextureManagerTest, HighPriorityJumpsTheQueueAndTheLatestHighGoesFirst)
{
    request("low", TextureManager::PRIORITY_LOW);
    request("medium", TextureManager::PRIORITY_MEDIUM);
    request("high1", TextureManager::PRIORITY_HIGH);
    request("high2", TextureManager::PRIORITY_HIGH);
    for (int tick = 0; tick < 4; ++tick) advance(25);
    // A high request goes in front of everything queued, so high2 passes high1. Medium gains
    // nothing over low and stays behind it.
    EXPECT_EQ(calls, (std::vector<std::string>{"high2", "high1", "low", "medium"}));
}

TEST_F(TextureManagerTest, TheCreationPeriodIsTheOneGivenButNeverBelowSixteenMs)
{
    struct Case {
        const char* name;
        int given;
        int period;
    };
    // 5 is raised to 16, 16 is the floor itself and 40 is kept. Checking one millisecond early and
    // then on time pins the tick exactly.
    for (const auto& [name, given, period] : std::vector<Case>{{"a", 5, 16}, {"b", 16, 16}, {"c", 40, 40}}) {
        manager->initialize(given, 1);  // from the second case on, an earlier request made the timer
        calls.clear();
        request(name, TextureManager::PRIORITY_LOW);
        advance(period - 1);
        EXPECT_TRUE(calls.empty()) << given;
        advance(1);
        EXPECT_EQ(calls.size(), 1u) << given;
    }
}

TEST_F(TextureManagerTest, PausedQueueKeepsItsRequestsUntilResumed)
{
    manager->pauseCreateTextures(true);
    request("a.png", TextureManager::PRIORITY_LOW);
    // Four periods go by, and none of them takes the request.
    advance(100);
    EXPECT_TRUE(calls.empty());
    manager->pauseCreateTextures(false);
    advance(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.png"}));
}

TEST_F(TextureManagerTest, CreationFailureReachesTheWaitingCallbacksAndALaterRequestRetries)
{
    gpu.device.maxSide = 64;
    request("big.png", TextureManager::PRIORITY_LOW, 100, 10);
    // This bitmap is 4 by 4 and would fit, but the request joins the waiting one of the same name,
    // whose 100 pixels exceed the limit of 64, and shares its failure.
    request("big.png", TextureManager::PRIORITY_LOW);
    advance(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"big.png failed", "big.png failed"}));
    // Two callbacks are told, but there was one creation and so one report.
    EXPECT_EQ(reports, (std::vector<std::string>{"error create texture"}));
    // The failed request has left the queue as well, which lets the next one, 60 pixels wide,
    // start afresh instead of joining it.
    EXPECT_FALSE(manager->isTexture("big.png", true));

    request("big.png", TextureManager::PRIORITY_LOW, 60, 10);
    advance(25);
    EXPECT_EQ(calls.back(), "big.png");
    EXPECT_TRUE(manager->isTexture("big.png"));
}

TEST_F(TextureManagerTest, BytesThatAreNoCompressedTextureFailTheirRequest)
{
    // Both upload modes must fail alike: within the tick, with one callback and one report.
    for (const bool async : {true, false}) {
        manager->setLoadAsynkCompressedTexture(async);
        calls.clear();
        reports.clear();
        requestCompressed("tiles.ctex", {1, 2, 3});
        advance(25);
        EXPECT_EQ(calls, (std::vector<std::string>{"tiles.ctex failed"})) << async;
        EXPECT_EQ(reports, (std::vector<std::string>{"error create texture"})) << async;
        // A failed upload must not remain marked as running.
        EXPECT_FALSE(manager->isUploading("tiles.ctex"));
    }
}

// Compressed requests queued together all start in one tick with the bitmap behind them; each
// is held as a command until its upload completes on a later pass, then registered once.
TEST_F(TextureManagerTest, CompressedUploadsRunAsynchronouslyHeldAsCommandsUntilTheyComplete)
{
    requestCompressed("gpu/one.ctex", textureFixture("bc1.ktx"));
    requestCompressed("gpu/two.ctex", textureFixture("bc3.ktx"));
    request("plain.png", TextureManager::PRIORITY_LOW);
    request("later.png", TextureManager::PRIORITY_LOW);
    // One tick starts both compressed uploads and goes on to plain.png. It makes no second bitmap,
    // so later.png stays queued.
    advance(25);
    for (const char* name : {"gpu/one.ctex", "gpu/two.ctex"}) {
        EXPECT_TRUE(manager->isUploading(name)) << name;
        EXPECT_FALSE(manager->isTexture(name)) << name;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"plain.png"})) << "the bitmap behind them is made in the same tick";

    // This pass completes both uploads in the order of their requests; only now are they
    // registered and their callbacks run.
    platform::net::NetPump::pollAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"plain.png", "gpu/one.ctex", "gpu/two.ctex"}));
    EXPECT_FALSE(manager->isUploading("gpu/one.ctex"));
    const auto one = manager->getTexture("gpu/one.ctex");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(gpu.device.native(one->native())->rgba, fixtureKtxPixels("bc1"));
    // Two compressed textures of 8 by 4 give 64 bytes and the 4 by 4 bitmap gives 96, so the total
    // is 160.
    EXPECT_EQ(manager->sizeTextures(), 2 * 8 * 4 * 1 + 4 * 4 * 6) << "one byte a pixel when compressed";

    // Another pass must not complete the same uploads twice; the tick after it adds later.png and
    // nothing else.
    platform::net::NetPump::pollAll();
    advance(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain.png", "gpu/one.ctex", "gpu/two.ctex", "later.png"}));
}

TEST_F(TextureManagerTest, WithoutAsynchronousUploadACompressedTextureIsMadeInItsTick)
{
    manager->setLoadAsynkCompressedTexture(false);
    requestCompressed("gpu/one.ctex", textureFixture("bc2.ktx"));
    advance(25);
    // The pump has not been polled, so this callback came from the tick itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"gpu/one.ctex"}));
    EXPECT_FALSE(manager->isUploading("gpu/one.ctex"));
    const auto texture = manager->getTexture("gpu/one.ctex");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(gpu.device.native(texture->native())->rgba, fixtureKtxPixels("bc2"));

    // Recovery is switched on before the second texture is requested, and that texture is the one
    // checked after the loss.
    gpu.context.setHandleLostContext(true);
    requestCompressed("gpu/two.ctex", textureFixture("bc3.ktx"));
    advance(25);
    gpu.context.simulateContextLoss();
    // Fetched straight after the loss, with no tick or poll between, so the restore cannot depend
    // on either.
    const auto restored = manager->getTexture("gpu/two.ctex");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(gpu.device.native(restored->native())->rgba, fixtureKtxPixels("bc3"))
        << "restored at once from the bytes its texture kept";
}

TEST_F(TextureManagerTest, AnUploadInFlightWhenTheManagerIsClearedRegistersNothing)
{
    requestCompressed("gpu/one.ctex", textureFixture("bc1.ktx"));
    advance(25);
    ASSERT_TRUE(manager->isUploading("gpu/one.ctex"));
    // Cleared between the start of the upload and the pass that would complete it. The late result
    // must not register, add to the size or run the callback.
    manager->clearAllTextuere();
    platform::net::NetPump::pollAll();
    EXPECT_FALSE(manager->isTexture("gpu/one.ctex"));
    EXPECT_EQ(manager->sizeTextures(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TextureManagerTest, CompressedNamesHaveCtexAfterTheStart)
{
    // The bare .ctex is refused because the suffix needs at least one character in front of it.
    for (const auto& [name, compressed] : std::vector<std::pair<std::string, bool>>{
             {"textures/atlas.ctex", true}, {"a.ctex", true}, {".ctex", false}, {"atlas.png", false}})
        EXPECT_EQ(TextureCreateData::isCompressedName(name), compressed) << name;
}

TEST_F(TextureManagerTest, SizeCountsTheWholeRootAtSixBytesAPixel)
{
    // 100 by 60 with mip maps rounds up to 128 by 64.
    manager->addTexture("a.png", Texture::empty(100, 60, true, true, false, 1), TextureManager::PRIORITY_LOW);
    // That is 49152 bytes: the rounded root is what counts, not the 100 by 60 that were asked for.
    EXPECT_EQ(manager->sizeTextures(), 128 * 64 * 6);
    // Without mip maps the size is not rounded up, and flagged as compressed it adds 10 * 10 = 100
    // bytes.
    manager->addTexture("b.ctex", Texture::empty(10, 10, true, false, false, 1), TextureManager::PRIORITY_LOW, true);
    EXPECT_EQ(manager->sizeTextures(), 128 * 64 * 6 + 100);
}

TEST_F(TextureManagerTest, BudgetEqualStartsNoCountdownOneByteMoreDoesAndEachAdditionRestartsIt)
{
    // Each is 512 * 512 = 262144 bytes, so four make 1048576, exactly the budget.
    for (const char* name : {"q0", "q1", "q2", "q3"}) addCounted(name, 512, 512);
    EXPECT_EQ(manager->sizeTextures(), 1024 * 1024);
    advance(5000);
    EXPECT_TRUE(manager->isTexture("q0")) << "a total equal to the budget evicts nothing";

    // One byte over starts a countdown of 2000 ms. The addition 1500 ms later restarts it, so
    // eviction falls at 3500 ms and not at 2000.
    addCounted("extra", 1, 1);
    advance(1500);
    addCounted("later", 1, 1);
    advance(1999);
    EXPECT_TRUE(manager->isTexture("q0"));
    advance(1);
    EXPECT_FALSE(manager->isTexture("q0"));
    // All six entries have the same priority and go together, although dropping one of the large
    // ones would have been enough.
    EXPECT_EQ(manager->sizeTextures(), 0);
}

TEST_F(TextureManagerTest, EvictionGoesByPriorityUntilBelowTheBudgetAndSparesEntriesInUse)
{
    // low takes 512 KB, medium and high 256 KB each, which meets the budget exactly; the 64 bytes
    // of the entry called used tip it over.
    addCounted("low", 512, 1024);
    addCounted("medium", 256, 1024, TextureManager::PRIORITY_MEDIUM);
    addCounted("high", 256, 1024, TextureManager::PRIORITY_HIGH);
    addCounted("used", 8, 8);
    // A fetch marks the entry as in use until removeTexture gives that use back, and eviction
    // passes it by until then.
    manager->getTexture("used");
    advance(2000);
    // Without low the total is 512 KB and 64 bytes, so the pass stops before the higher
    // priorities.
    EXPECT_FALSE(manager->isTexture("low"));
    EXPECT_TRUE(manager->isTexture("medium")) << "below the budget after the first pass";
    EXPECT_TRUE(manager->isTexture("high"));
    EXPECT_TRUE(manager->isTexture("used"));

    addCounted("big", 1024, 1024, TextureManager::PRIORITY_HIGH);
    manager->getTexture("big");
    // After this countdown medium and high have to go, but big fills the budget alone and the 64
    // bytes of the other used entry keep the total above it.
    advance(2000);
    EXPECT_FALSE(manager->isTexture("medium"));
    EXPECT_FALSE(manager->isTexture("high"));
    EXPECT_TRUE(manager->isTexture("big")) << "in use, even with the total still above the budget";
    EXPECT_TRUE(manager->isTexture("used"));
    EXPECT_GT(manager->sizeTextures(), manager->maxGpuMemorySize());

    manager->removeTexture("big");
    // An entry has to be evictable below zero as well as at zero.
    manager->removeTexture("big");  // the count may go below zero
    // One more addition while the total is over the budget sets a new countdown going.
    addCounted("trigger", 1, 1);
    advance(2000);
    EXPECT_FALSE(manager->isTexture("big"));
}

TEST_F(TextureManagerTest, AnEvictedAtlasLivesOnWhileOneOfItsRegionsIsHeld)
{
    manager->addTextureAtlas("atlas.png", atlasOf({"grid/tile"}), TextureManager::PRIORITY_LOW);
    // Holding a region does not mark its atlas as in use, unlike getTextureAtlas, so the atlas can
    // still be evicted.
    auto region = manager->getTextureInAtlas("grid/tile");
    ASSERT_NE(region, nullptr);
    SDL_Texture* native = region->native();
    // The filler matches the budget by itself, so the atlas's 1536 bytes put the total over it.
    addCounted("filler", 1024, 1024);
    advance(2000);
    EXPECT_FALSE(manager->isTextureAtlas("atlas.png"));
    EXPECT_NE(gpu.device.native(native), nullptr) << "the region still shows it";
    // The region was the last holder of the root, and letting it go frees the native texture.
    region.reset();
    EXPECT_EQ(gpu.device.native(native), nullptr);
}

TEST_F(TextureManagerTest, TheFirstAtlasWinsASharedRegionName)
{
    manager->addTextureAtlas("first.png", atlasOf({"shared", "one"}, 0xFFFF0000), TextureManager::PRIORITY_LOW);
    manager->addTextureAtlas("second.png", atlasOf({"shared", "two"}, 0xFF0000FF), TextureManager::PRIORITY_MEDIUM);
    // This fetch counts as a use of first.png and would keep it from eviction until it is returned
    // below.
    const auto first = manager->getTextureAtlas("first.png");
    EXPECT_EQ(manager->getTextureInAtlas("shared"), first->getTexture("shared"));
    EXPECT_NE(manager->getTextureInAtlas("two"), nullptr);
    EXPECT_EQ(manager->getTextureInAtlas("missing"), nullptr);
    EXPECT_TRUE(reports.empty()) << "region lookups report nothing";

    manager->removeTextureAtlas("first.png");  // the use is returned: evictable again
    addCounted("filler", 1024, 1024);
    // Eviction takes the low-priority first.png and filler. Only the 1536 bytes of second.png
    // remain, so medium is not reached.
    advance(2000);
    ASSERT_FALSE(manager->isTextureAtlas("first.png"));
    ASSERT_TRUE(manager->isTextureAtlas("second.png"));
    // A name belongs to the atlas that brought it first and does not pass to second.png, which
    // also has such a region.
    EXPECT_EQ(manager->getTextureInAtlas("shared"), nullptr) << "the index still names the evicted atlas";
}

TEST_F(TextureManagerTest, GetTexturesGivesRegionsOfAllAtlasesInNameOrderAndCachesThePrefix)
{
    manager->addTextureAtlas("b.png", atlasOf({"blink_01", "blink_03", "other"}), TextureManager::PRIORITY_LOW);
    manager->addTextureAtlas("a.png", atlasOf({"blink_02", "blink_00"}), TextureManager::PRIORITY_LOW);
    const auto a = manager->getTextureAtlas("a.png");
    const auto b = manager->getTextureAtlas("b.png");

    TextureManager::TextureList first;
    manager->getTextures("blink_", first);
    // Names from the two atlases interleave: 00 and 02 come from a.png, 01 and 03 from b.png. The
    // region named other lacks the prefix and is left out.
    EXPECT_EQ(first, (TextureManager::TextureList{a->getTexture("blink_00"), b->getTexture("blink_01"),
                                                  a->getTexture("blink_02"), b->getTexture("blink_03")}));

    manager->addTextureAtlas("c.png", atlasOf({"blink_04"}), TextureManager::PRIORITY_LOW);
    TextureManager::TextureList second;
    EXPECT_EQ(manager->getTextures("blink_", second), first) << "the cached list is not refreshed";

    // Force removes b.png although the fetch above marked it as in use. The rebuilt list holds 00
    // and 02 from a.png and 04 from c.png, hence three.
    manager->removeTextureAtlas("b.png", true);
    TextureManager::TextureList third;
    EXPECT_EQ(manager->getTextures("blink_", third).size(), 3u) << "a forced removal drops the cache";

    TextureManager::TextureList none;
    EXPECT_TRUE(manager->getTextures("nothing", none).empty());
}

TEST_F(TextureManagerTest, RemovalWithAndWithoutForce)
{
    manager->addTextureAtlas("atlas.png", atlasOf({"grid/tile"}), TextureManager::PRIORITY_LOW);
    const int64_t atlasSize = manager->sizeTextures();
    // Without force the atlas stays registered and can be fetched whole, while a lookup of its
    // region gives null.
    manager->removeTextureAtlas("atlas.png");
    EXPECT_TRUE(manager->isTextureAtlas("atlas.png"));
    EXPECT_EQ(manager->getTextureInAtlas("grid/tile"), nullptr);
    EXPECT_NE(manager->getTextureAtlas("atlas.png"), nullptr);
    manager->removeTextureAtlas("atlas.png", true);
    EXPECT_FALSE(manager->isTextureAtlas("atlas.png"));
    EXPECT_EQ(manager->sizeTextures(), 0);

    manager->addTexture("a.png", Texture::fromColor(4, 4), TextureManager::PRIORITY_LOW);
    manager->removeTexture("a.png");
    EXPECT_TRUE(manager->isTexture("a.png"));
    manager->removeTexture("a.png", true);
    EXPECT_FALSE(manager->isTexture("a.png"));
    EXPECT_EQ(manager->sizeTextures(), 0);
    // Shows that the atlas was counted at all, so the zero after its removal is a real drop.
    EXPECT_GT(atlasSize, 0);

    request("queued.png", TextureManager::PRIORITY_LOW);
    // A name that is still queued needs no force: removal cancels the request.
    manager->removeTexture("queued.png");
    advance(100);
    EXPECT_FALSE(manager->isTexture("queued.png", true));
    EXPECT_TRUE(calls.empty()) << "the cancelled request's callbacks never run";
}

TEST_F(TextureManagerTest, AddingANameTwiceReleasesTheOldEntryAndItsSize)
{
    auto old = Texture::fromColor(8, 8, 0xFFFFFFFF, false, 1);
    SDL_Texture* oldNative = old->native();
    // Moved in, so the test keeps no reference and replacing the entry can free the native
    // texture, which is then looked up by the raw handle.
    manager->addTexture("a.png", std::move(old), TextureManager::PRIORITY_LOW);
    // The repeat is reported, yet the new texture takes the place of the old one, and only its 96
    // bytes count.
    manager->addTexture("a.png", Texture::fromColor(4, 4, 0xFFFFFFFF, false, 1), TextureManager::PRIORITY_LOW);
    EXPECT_EQ(reports, (std::vector<std::string>{"this texture is already loaded"}));
    EXPECT_EQ(manager->sizeTextures(), 4 * 4 * 6);
    EXPECT_EQ(gpu.device.native(oldNative), nullptr);

    manager->addTextureAtlas("atlas.png", atlasOf({"r"}), TextureManager::PRIORITY_LOW);
    manager->addTextureAtlas("atlas.png", atlasOf({"r"}), TextureManager::PRIORITY_LOW);
    // The second atlas also replaces the first: 96 + 1536, not a further 1536.
    EXPECT_EQ(manager->sizeTextures(), 4 * 4 * 6 + 16 * 16 * 6);
}

TEST_F(TextureManagerTest, DestroyStopsTheCountdownAndClearAllLeavesTheManagerUsable)
{
    // 1024 by 1025 is 1 KB over the budget, so a countdown is running when everything is cleared.
    addCounted("big", 1024, 1025);
    request("queued.png", TextureManager::PRIORITY_LOW);
    manager->clearAllTextuere();
    EXPECT_EQ(manager->sizeTextures(), 0);
    EXPECT_EQ(gpu.device.live(), 0u);

    // Equal to the budget, this starts no countdown of its own, so only one surviving from before
    // could evict it.
    addCounted("kept", 1024, 1024);
    advance(5000);
    EXPECT_TRUE(manager->isTexture("kept")) << "the old countdown died with the old registries";
    // The request queued before the clearing was dropped without a callback.
    EXPECT_TRUE(calls.empty());

    request("atlas.png", TextureManager::PRIORITY_LOW, 4, 4, true,
            R"(<TextureAtlas><SubTexture name="r" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    // A request goes through the timer again after the clearing, and its atlas's regions can be
    // looked up.
    advance(25);
    EXPECT_NE(manager->getTextureInAtlas("r"), nullptr);
    manager->destroy();
    EXPECT_EQ(manager->getTextureInAtlas("r"), nullptr);
    EXPECT_FALSE(manager->isTextureAtlas("atlas.png"));
    EXPECT_EQ(manager->sizeTextures(), 0);
    // The device holds no texture any more, so destroy released the natives as well as the
    // entries.
    EXPECT_EQ(gpu.device.live(), 0u);
    manager->destroy();  // a second destroy finds nothing to let go
    EXPECT_EQ(manager->sizeTextures(), 0);
}

TEST_F(TextureManagerTest, AnAtlasWhoseXmlDoesNotParseFailsItsRequest)
{
    // The bitmap is valid and small; the unclosed tag alone makes this request fail.
    request("atlas.png", TextureManager::PRIORITY_LOW, 4, 4, true, std::string("<nope"));
    advance(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"atlas.png failed"}));
    EXPECT_FALSE(manager->isTextureAtlas("atlas.png"));
}

TEST_F(TextureManagerTest, LookupsOfUnknownNamesReportAndGiveNull)
{
    EXPECT_EQ(manager->getTexture("x"), nullptr);
    EXPECT_EQ(manager->getTextureAtlas("y"), nullptr);
    // Whole textures and atlases are reported when missing, while a missing region gives null
    // silently.
    EXPECT_EQ(reports, (std::vector<std::string>{"texture not found, name = x", "atlas not found, name = y"}));
}

TEST(TextureManagerRestorePath, ReplacesTheExtensionOfTheLastSegmentOnly)
{
    // A dot in a folder name is no extension, so folder.d/atlas gets .xml appended, and
    // atlas.big.png loses only its last part.
    for (const auto& [name, xml] : std::vector<std::pair<std::string, std::string>>{
             {"assetsPlatformSpecific/textures/1/gameAtlas0.png", "assetsPlatformSpecific/textures/1/gameAtlas0.xml"},
             {"v1.2/atlas.png", "v1.2/atlas.xml"},
             {"folder.d/atlas", "folder.d/atlas.xml"},
             {"atlas.big.png", "atlas.big.xml"}})
        EXPECT_EQ(TextureManager::restoreXmlPath(name), xml) << name;
}

}  // namespace
