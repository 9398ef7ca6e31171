/*
 * Builds skeletons from a small JSON armature and a two-region atlas and checks their poses,
 * playback, missing names, refused data and the shared clock. The factory looks up skeleton data
 * and atlas under the names they were added with, and the skeleton it builds is then advanced by
 * hand or through a SkeletalClock. The fixture makes its own scheduler the current one, so
 * measured time comes from a clock the tests move.
 */
#include "platform/runtime/Scheduler.h"
#include "platform/skeletal/SkeletalClock.h"
#include "platform/skeletal/SkeletalDataError.h"
#include "platform/skeletal/SkeletalFactory.h"
#include "platform/textures/TextureAtlas.h"
#include "support/textures/TexturesFakeGpuDevice.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform::skeletal;
using nlohmann::json;

namespace {

// Bone positions are relative to the parent: the hand rests at 5 + 10 = 15 across and 5 down, and
// the glove sits 2 further on at 17. "wave" does not set loop, and the tests rely on it looping.
// The region of "ghost" is left out of the atlas on purpose.
const json ARM = json::parse(R"({
  "name": "hero",
  "armatures": [{
    "name": "arm",
    "bones": [{"name": "shoulder", "x": 5, "y": 5},
              {"name": "hand", "parent": "shoulder", "x": 10}],
    "slots": [{"name": "upper", "bone": "shoulder", "region": "hero/upper"},
              {"name": "glove", "bone": "hand", "region": "hero/glove", "x": 2},
              {"name": "ghost", "bone": "hand", "region": "hero/missing"}],
    "animations": [
      {"name": "wave", "duration": 1, "bones": {"shoulder": [{"time": 0}, {"time": 1, "rotation": 90}]}},
      {"name": "once", "duration": 0.5, "loop": false, "bones": {"hand": [{"time": 0}, {"time": 0.5, "x": 4}]}}
    ]
  }]
})");

class SkeletalRuntimeTest : public ::testing::Test {
protected:
    SkeletalRuntimeTest()
    {
        // Members are built before this body runs, so the scheduler already exists here, and so
        // does the fake GPU before the first texture is made.
        platform::runtime::Scheduler::setCurrent(&scheduler);
        factory.addSkeletonData(SkeletonData::parse(ARM), "hero");
        factory.addTextureAtlas(std::make_shared<platform::textures::TextureAtlas>(
                                    platform::textures::Texture::fromColor(8, 8, 0xFFFFFFFF, false, 1),
                                    R"(<TextureAtlas><SubTexture name="hero/upper" x="0" y="0" width="4" height="4"/>
                   <SubTexture name="hero/glove" x="4" y="4" width="4" height="4"/></TextureAtlas>)"),
                                "heroAtlas");
    }
    // Clears the current scheduler before the member it points to is destroyed.
    ~SkeletalRuntimeTest() override { platform::runtime::Scheduler::setCurrent(nullptr); }

    static void expectAt(const BoneTransform* bone, double x, double y)
    {
        // A failed ASSERT leaves only this helper, which is enough to keep the null pointer from
        // being read; the calling test goes on.
        ASSERT_NE(bone, nullptr);
        EXPECT_NEAR(bone->x, x, 1e-4);
        EXPECT_NEAR(bone->y, y, 1e-4);
    }

    platform::runtime::ManualClock clock{500};
    platform::runtime::Scheduler scheduler{clock};
    support::textures::TexturesFakeGpu gpu;
    SkeletalFactory factory;
};

TEST_F(SkeletalRuntimeTest, BonesPoseTheirChildrenAndAnimationsInterpolateTheirKeys)
{
    auto skeleton = factory.buildSkeleton("arm", "hero", "heroAtlas");
    ASSERT_NE(skeleton, nullptr);
    // Three slots are defined, but only "upper" and "glove" find their region.
    EXPECT_EQ(skeleton->numChildren(), 2) << "a slot whose region is missing shows nothing";
    expectAt(skeleton->boneWorld("hand"), 15, 5);
    EXPECT_NEAR(skeleton->slotImage("glove")->x(), 17, 1e-9);

    ASSERT_TRUE(skeleton->play("wave"));
    skeleton->advanceTime(0.5);
    // The first key gives no rotation, which counts as 0, so halfway to 90 is 45.
    EXPECT_NEAR(skeleton->boneWorld("hand")->rotation, 45, 1e-9);
    skeleton->advanceTime(0.5);  // loops back to the start
    expectAt(skeleton->boneWorld("hand"), 15, 5);
    // Stops just short of 1 s, where the loop would wrap back to the start. The missing millionth
    // turns the hand about 0.00009 degrees less, some 0.000016 units over its length of 10, well
    // within the tolerance of 0.0001.
    skeleton->advanceTime(0.999999);
    expectAt(skeleton->boneWorld("hand"), 5, 15);  // a quarter turn carries the hand below the shoulder

    EXPECT_FALSE(skeleton->play("absent"));
    // A failed play() leaves the running animation in place.
    EXPECT_EQ(skeleton->currentAnimation()->name, "wave");
}

TEST_F(SkeletalRuntimeTest, AnAnimationThatDoesNotLoopHoldsItsEndAndCompletesOnce)
{
    auto skeleton = factory.buildSkeleton("arm", "hero", "heroAtlas");
    int completes = 0;
    skeleton->addEventListener(Skeleton::COMPLETE, [&](platform::events::Event&) { ++completes; });
    skeleton->play("once");
    skeleton->advanceTime(0.25);
    // The key's x is added to the bone's own: halfway to 4 is 2, so 5 + 10 + 2 = 17, and the end
    // at 0.5 s holds 5 + 10 + 4 = 19.
    expectAt(skeleton->boneWorld("hand"), 17, 5);
    skeleton->advanceTime(1);
    // Advances again after the end to show that completion is not sent a second time.
    skeleton->advanceTime(1);
    expectAt(skeleton->boneWorld("hand"), 19, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(skeleton->isPlaying());
}

TEST_F(SkeletalRuntimeTest, UnknownNamesBuildNothing)
{
    // Each of these calls has one wrong name, so each lookup is seen to fail by itself. The last
    // call has the right names and fails only because the data was removed.
    EXPECT_EQ(factory.buildSkeleton("leg", "hero", "heroAtlas"), nullptr);
    EXPECT_EQ(factory.buildSkeleton("arm", "villain", "heroAtlas"), nullptr);
    EXPECT_EQ(factory.buildSkeleton("arm", "hero", "villainAtlas"), nullptr);
    factory.removeSkeletonData("hero");
    EXPECT_EQ(factory.buildSkeleton("arm", "hero", "heroAtlas"), nullptr);
}

TEST_F(SkeletalRuntimeTest, DataThatIsNoSkeletonIsRefused)
{
    // Every text is valid JSON, so the error comes from SkeletonData::parse. In turn: no
    // armatures, armatures that are not a list, an armature without a name, an unknown parent, a
    // position that is not a number and a slot on a bone that does not exist.
    for (const char* text : {R"({})", R"({"armatures": {}})", R"({"armatures": [{"bones": []}]})",
                             R"({"armatures": [{"name": "a", "bones": [{"name": "b", "parent": "nobody"}]}]})",
                             R"({"armatures": [{"name": "a", "bones": [{"name": "b", "x": "far"}]}]})",
                             R"({"armatures": [{"name": "a", "slots": [{"name": "s", "bone": "b", "region": "r"}]}]})"})
        EXPECT_THROW(SkeletonData::parse(json::parse(text)), SkeletalDataError) << text;
}

TEST_F(SkeletalRuntimeTest, TheClockMeasuresTheTimeSinceItsLastAdvanceAndForgetsDroppedSkeletons)
{
    SkeletalClock skeletalClock;
    auto kept = factory.buildSkeleton("arm", "hero", "heroAtlas");
    auto dropped = factory.buildSkeleton("arm", "hero", "heroAtlas");
    kept->play("wave");
    skeletalClock.add(kept);
    skeletalClock.add(dropped);
    // The clock does not keep its skeletons alive: once the last owner lets go, the entry no
    // longer counts.
    dropped.reset();
    EXPECT_EQ(skeletalClock.size(), 1u);

    // A negative time asks the clock to measure for itself. The fixture's clock starts at 500 ms,
    // so counting from zero would wrongly move the skeleton by half a second here.
    skeletalClock.advanceTime(-1);  // the first advance has nothing to measure
    EXPECT_EQ(kept->currentTime(), 0);
    clock.advance(250);
    skeletalClock.advanceTime(-1);
    EXPECT_DOUBLE_EQ(kept->currentTime(), 0.25);
    // A time that is given is used as it is, in seconds: 0.25 + 0.5 = 0.75, though the manual
    // clock has not moved.
    skeletalClock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(kept->currentTime(), 0.75);
}

}  // namespace
