/*
 * Feeds small XML layouts to the GUI builder and checks the controls it makes. The builder takes
 * the default layout, creates a control for each known element, adds it to its parent's display
 * list and enters it by name in one flat tree. Texture names are looked up in fake regions, and
 * attribute values are scaled, clamped or replaced by defaults on the way. Localisation is a
 * separate pass over the finished display tree, and the last test runs it with a fake text source.
 */
#include "core/ui/guiSystem/GuiBuilder.h"
#include "support/base/TraceLines.h"

#include "core/localization/ILocalizationManager.h"
#include "core/ui/guiSystem/GuiModule.h"
#include "core/ui/guiSystem/GuiModuleInfo.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/UIText.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "core/ui/guiSystem/button/UICustomButton.h"
#include "platform/base/Trace.h"
#include "platform/display/Sprite.h"
#include "support/ui/UiFakeTextures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>

using namespace core::ui::guiSystem;

namespace {

class GuiBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These sizes come back in the expected values, such as 40 x 1.03 for the scaled group.
        // The names are the only regions that exist, so others like "grid/missing" count as
        // absent.
        textures->add("grid/board_1_1", 40, 30);
        textures->add("grid/frame", 20, 30);
        textures->add("popup/A", 139, 205);
        textures->add("popup/B", 139, 205);
    }

    // Each call reloads the document but doesn't empty the root. Tests that build twice clear the
    // root in between, or both sets of controls would be on display.
    IGuiBuilder::ControlTree build(const std::string& layouts, double scale = 1)
    {
        const std::string xml = "<ui>" + layouts + "</ui>";
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        return builder.buildUI(doc, *root, scale);
    }
    IGuiBuilder::ControlTree buildDefault(const std::string& elements, double scale = 1)
    {
        return build("<layout layoutName=\"default\">" + elements + "</layout>", scale);
    }

    std::shared_ptr<support::ui::UiFakeTextures> textures = std::make_shared<support::ui::UiFakeTextures>();
    // Takes the textures in its constructor, so they have to be declared first. It has no
    // localisation source, which is why the localisation test makes a builder of its own.
    GuiBuilder builder{nullptr, textures};
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    pugi::xml_document doc;
};

}  // namespace

TEST_F(GuiBuilderTest, RefusesARootOtherThanUi)
{
    ASSERT_TRUE(doc.load_string("<layout layoutName=\"default\"/>"));
    try {
        builder.buildUI(doc, *root);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Wrong XML format for GUI Builder. Root element of XML should be named 'ui' ");
    }
    // A null node is not an error: the result is simply an empty tree.
    EXPECT_TRUE(builder.buildUI(pugi::xml_node(), *root).empty());
}

TEST_F(GuiBuilderTest, BuildsOnlyTheDefaultLayout)
{
    // Three things have to be left out: a layout of another name, a top-level element that isn't a
    // layout, and an unknown element inside the default layout. The last takes its child "inner"
    // with it, although that child is of a known kind.
    const auto tree = build(R"(<layout layoutName="wide"><uiElement name="wideOnly"/></layout>
                               <other><uiElement name="stray"/></other>
                               <layout layoutName="default"><uiElement name="a"/><unknown name="u"><uiElement name="inner"/></unknown></layout>)");
    EXPECT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree.contains("a"));
    EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(GuiBuilderTest, PositionsAreCutAtScaleOneAndScaledWithTheirFractionOtherwise)
{
    const std::string elements =
        R"(<uiElement name="img" texture="grid/board_1_1" x="513.70" y="20.5" width="40" height="30"/>
                                    <uiButton name="btn" upSprite="popup/A" x="297" y="10.9"/>)";
    const auto one = buildDefault(elements);
    // The fraction is cut off and not rounded: 513.70 gives 513.
    EXPECT_DOUBLE_EQ(one.at("img")->x(), 513);
    EXPECT_DOUBLE_EQ(one.at("img")->y(), 20);
    EXPECT_DOUBLE_EQ(one.at("btn")->x(), 297);
    EXPECT_DOUBLE_EQ(one.at("btn")->y(), 10);
    // Takes the first build off display, as the root is shared by both.
    root->removeChildren();
    const auto three = buildDefault(elements, 3);
    // An image multiplies the uncut value, 513.7 x 3 = 1541.1, and keeps the fraction. Cutting
    // first would give 1539. The button below multiplies first too, but its result is cut at this
    // scale as well.
    EXPECT_NEAR(three.at("img")->x(), 1541.1, 1e-9);
    EXPECT_DOUBLE_EQ(three.at("img")->width(), 120);
    EXPECT_DOUBLE_EQ(three.at("btn")->x(), 891);
    EXPECT_DOUBLE_EQ(three.at("btn")->y(), 32);  // int(32.7)
}

TEST_F(GuiBuilderTest, ImagesShowTheirRegionAndANegativeWidthMirrors)
{
    const auto tree =
        buildDefault(R"(<uiElement name="edge" texture="grid/frame" x="513" y="0" width="-20" height="30"/>)");
    auto* image = dynamic_cast<UIImage*>(tree.at("edge").get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->image()->texture(), textures->regions["grid/frame"]);
    // Measured in the root's space, where the mirrored image reaches from x = 513 back to 513 - 20
    // = 493.
    const auto bounds = image->getBounds(root.get());
    EXPECT_DOUBLE_EQ(bounds.left(), 493);
    EXPECT_DOUBLE_EQ(bounds.right(), 513);
}

TEST_F(GuiBuilderTest, GroupsTakeTheirScaleAndIgnoreTheirSize)
{
    // A group is a uiElement without a texture. Its width and height of 500 would stretch the
    // content if they were applied.
    const auto tree =
        buildDefault(R"(<uiElement name="g" x="5" y="6" width="500" height="500" scaleX="1.03" scaleY="0.55">
                                        <uiElement name="child" texture="grid/board_1_1" x="0" y="0" width="40" height="30"/>
                                      </uiElement><uiElement name="plain"/>)");
    EXPECT_DOUBLE_EQ(tree.at("g")->scaleX(), 1.03);
    EXPECT_DOUBLE_EQ(tree.at("g")->scaleY(), 0.55);
    // The width comes from the child alone: 40 x 1.03 = 41.2.
    EXPECT_NEAR(tree.at("g")->width(), 41.2, 1e-9);
    // The child hangs below the group on display, yet the tree lists it by name next to the group.
    EXPECT_EQ(tree.at("child")->parent(), tree.at("g").get());
    EXPECT_DOUBLE_EQ(tree.at("plain")->scaleX(), 1);  // absent scales read as 1
    EXPECT_DOUBLE_EQ(tree.at("plain")->scaleY(), 1);
}

TEST_F(GuiBuilderTest, TextFieldsAreCentredOnTheirBoxAtEveryScale)
{
    const std::string element = R"(<textField name="t" x="10" y="20" width="100" height="40" rotation="0" text="Hi"
                                              font="Sans" size="20" color="0xFF0000" align="center"/>)";
    const auto one = buildDefault(element);
    auto* text = dynamic_cast<UIText*>(one.at("t").get());
    ASSERT_NE(text, nullptr);
    // The control sits at the middle of its box, 10 + 100 / 2 = 60 and 20 + 40 / 2 = 40, so a
    // rotation turns the text about its centre.
    EXPECT_DOUBLE_EQ(text->x(), 60);
    EXPECT_DOUBLE_EQ(text->y(), 40);
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_EQ(text->textfield()->color(), 0xFF0000u);
    root->removeChildren();
    const auto three = buildDefault(element, 3);
    auto* scaled = dynamic_cast<UIText*>(three.at("t").get());
    // The centre scales with the layout, 60 x 3 = 180. With a box 300 wide, the left edge is then
    // at 180 - 150 = 30.
    EXPECT_DOUBLE_EQ(scaled->x(), 180);
    const auto box = scaled->textfield()->getBounds(root.get());
    EXPECT_DOUBLE_EQ(box.left(), 30);  // the scaled box lies where the layout drew it
    EXPECT_DOUBLE_EQ(box.top(), 60);
    EXPECT_DOUBLE_EQ(box.width, 300);
}

TEST_F(GuiBuilderTest, TextFormatNumbersOutOfRangeAreHeldToTheirType)
{
    // Converting a double that doesn't fit into an integer type is undefined in C++, so the values
    // have to be clamped before the cast. The four attributes cover both ends of the int range and
    // both ends of the unsigned one.
    const auto tree =
        buildDefault(R"(<textField name="t" width="1e20" height="-1e20" rotation="0" color="-1" align="left"/>
                                      <textField name="u" width="10" height="10" rotation="0" color="1e12" align="left"/>)");
    const UITextFormat& format = dynamic_cast<UIText*>(tree.at("t").get())->textFormat();
    EXPECT_EQ(format.width, INT_MAX);
    EXPECT_EQ(format.height, INT_MIN);
    EXPECT_EQ(format.color, 0u);
    EXPECT_EQ(dynamic_cast<UIText*>(tree.at("u").get())->textFormat().color, UINT32_MAX);
}

TEST_F(GuiBuilderTest, ATextFieldWithoutAValidAlignmentFailsTheBuild)
{
    // The align attribute is absent, and unlike a missing position or scale it gets no default.
    EXPECT_THROW(buildDefault(R"(<textField name="t" width="10" height="10" rotation="0"/>)"), std::invalid_argument);
}

TEST_F(GuiBuilderTest, ButtonTexturesFollowTheSpriteNames)
{
    // "lost" names a down region that doesn't exist. That is tolerated like a missing name,
    // whereas an up region that can't be found fails the build.
    const auto tree =
        buildDefault(R"(<uiButton name="same" upSprite="popup/A" downSprite="popup/A" hoverSprite="popup/A"/>
                                      <uiButton name="pair" upSprite="popup/A" downSprite="popup/B" hoverSprite="popup/B"/>
                                      <uiButton name="lost" upSprite="popup/A" downSprite="popup/none"/>)");
    auto* same = dynamic_cast<button::UIButton*>(tree.at("same").get())->button();
    EXPECT_EQ(same->downState(), textures->regions["popup/A"]);  // none given: falls back to up
    // The scale of 0.9 marks a button without a down texture of its own, which has to show a press
    // in some other way.
    EXPECT_DOUBLE_EQ(same->scaleWhenDown(), 0.9);
    EXPECT_EQ(same->overState(), textures->regions["popup/A"]);
    auto* pair = dynamic_cast<button::UIButton*>(tree.at("pair").get())->button();
    EXPECT_EQ(pair->downState(), textures->regions["popup/B"]);
    EXPECT_EQ(pair->overState(), textures->regions["popup/B"]);
    EXPECT_DOUBLE_EQ(dynamic_cast<button::UIButton*>(tree.at("lost").get())->button()->scaleWhenDown(), 0.9);
}

TEST_F(GuiBuilderTest, CustomButtonStatesAreBuiltAtTheirOffsetsAndKeptOutOfTheTree)
{
    // Nested state elements turn the uiButton into a custom button, and the empty upSprite is no
    // error in that case.
    const auto tree = buildDefault(R"(<uiButton name="custom" upSprite="" text="Go" x="100" y="50">
          <upState x="4" y="6"><uiElement name="upImage" texture="grid/board_1_1" x="10" y="1" width="40" height="30"/></upState>
          <downState y="2"><uiElement name="downImage" texture="grid/frame" x="3" y="3" width="20" height="30"/></downState>
        </uiButton>)");
    // Only the button is listed. "upImage" and "downImage" can't be looked up by name and have to
    // be reached through the button's states.
    EXPECT_EQ(tree.size(), 1u);
    auto* custom = dynamic_cast<button::UICustomButton*>(tree.at("custom").get());
    ASSERT_NE(custom, nullptr);
    EXPECT_DOUBLE_EQ(custom->x(), 100);
    EXPECT_EQ(custom->text(), "Go");
    auto* upImage = custom->upState()->getChildAt(0);
    // The state's offset is added to its child's position: 4 + 10 = 14 across and 6 + 1 = 7 down.
    EXPECT_DOUBLE_EQ(upImage->x(), 14);
    EXPECT_DOUBLE_EQ(upImage->y(), 7);
    EXPECT_DOUBLE_EQ(custom->downState()->getChildAt(0)->x(), 3);  // a state without x is at 0
    // No hover state is given, so the button uses the very same down object for it.
    EXPECT_EQ(custom->hoverState(), custom->downState());
}

TEST_F(GuiBuilderTest, ADuplicateNameKeepsTheLastControlAndBothStayOnDisplay)
{
    const auto tree = buildDefault(R"(<uiElement name="twin" x="1"/><uiElement name="twin" x="2"/>)");
    // The second control replaces the first in the tree, so the first can only be reached through
    // the display list.
    EXPECT_DOUBLE_EQ(tree.at("twin")->x(), 2);
    EXPECT_EQ(root->numChildren(), 2);
}

TEST_F(GuiBuilderTest, AMissingRegionFailsTheBuildButKeepsWhatWasBuilt)
{
    ASSERT_TRUE(doc.load_string(R"(<ui><layout layoutName="default">
          <uiElement name="first" texture="grid/frame" width="20" height="30"/>
          <uiElement name="broken" texture="grid/missing"/>
          <uiElement name="never"/></layout></ui>)"));
    // Handed in by the caller because a returned tree would be lost with the exception. Entries
    // made before the failure stay readable here.
    IGuiBuilder::ControlTree tree;
    EXPECT_THROW(builder.buildUI(doc, *root, tree), std::invalid_argument);
    EXPECT_TRUE(tree.contains("first"));
    EXPECT_FALSE(tree.contains("never"));
    // Only "first" is on display: "broken" failed before it was added, and "never" wasn't reached.
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_THROW(buildDefault(R"(<uiButton name="b" upSprite="grid/missing"/>)"), std::invalid_argument);
    // A button with neither an up sprite nor nested states fails like one with an unknown region.
    EXPECT_THROW(buildDefault(R"(<uiButton name="b"/>)"), std::invalid_argument);
}

TEST_F(GuiBuilderTest, ALayoutDeeperThanTheBoundIsRefusedBeforeAnythingIsBuilt)
{
    // "top" comes before the nest on purpose. If the depth were only checked while building, "top"
    // would already be on the root when the exception came.
    const auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += "<uiElement>";
            close += "</uiElement>";
        }
        return R"(<uiElement name="top"/>)" + open + close;
    };
    // The larger depth would put a heavy load on a recursive walk, and the other is the first one
    // over the limit of 64.
    for (int levels : {10000, GuiBuilder::MAX_DEPTH + 1}) {
        try {
            buildDefault(nested(levels));
            // Records the failure without leaving the test, so the other depth is still tried.
            ADD_FAILURE() << levels << " levels built";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "GuiBuilder: the layout nests deeper than 64 elements");
        }
        EXPECT_EQ(root->numChildren(), 0) << levels;
    }
    // Exactly 64 levels are allowed. The tree has two entries, "top" and a single one shared by
    // the 64 nameless elements, each of which replaces the one before.
    EXPECT_EQ(buildDefault(nested(GuiBuilder::MAX_DEPTH)).size(), 2u);
}

TEST_F(GuiBuilderTest, AValueThatIsNotANumberFallsBackWithAWarning)
{
    support::base::TraceLines capture;
    auto& lines = capture.lines;
    // "12px" isn't read as 12: a value with trailing characters falls back as a whole, here to 0
    // for a position and 1 for a scale. Each bad attribute gives its own warning, hence two lines.
    const auto tree = buildDefault(R"(<uiElement name="g" x="12px" scaleX="big"/>)");
    EXPECT_DOUBLE_EQ(tree.at("g")->x(), 0);
    EXPECT_DOUBLE_EQ(tree.at("g")->scaleX(), 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Warning :: ")) << lines[0];
}

TEST(GuiModule, PublishesTheBuilderUnderItsInterface)
{
    GuiModule module;
    EXPECT_EQ(module.getModuleInfo()->getName(), "GUI MODULE");
    EXPECT_EQ(module.getModuleInfo()->getVersion(), "1.0.1 Dev");
    // The vectors are compared in order, so swapping the two dependencies would fail this too.
    EXPECT_EQ(module.getModuleInfo()->getDependencies(),
              (std::vector<std::string>{"EventBusModule", "LocalizationModule"}));
    EXPECT_EQ(module.getInterfaces(), std::vector<std::string>{GuiModule::INTERFACE_GUI_BUILDER});
    EXPECT_EQ(GuiModule::INTERFACE_GUI_BUILDER, "core::ui::guiSystem::IGuiBuilder");
}

namespace {

// A text source backed by a plain map that the test fills. Only getString does any work, and the
// other methods are there because the interface demands them.
class FakeTexts : public core::localization::ILocalizationManager {
public:
    std::map<std::string, std::string> texts;

    void init() override {}
    void addXMLLanguageData(const pugi::xml_node&, const std::string&) override {}
    // An unknown id gives no value at all, which differs from an id whose text is empty. The
    // default text and the flag are ignored.
    std::optional<std::string> getString(const std::string& id, const std::string& = "", bool = false) override
    {
        const auto it = texts.find(id);
        return it == texts.end() ? std::nullopt : std::optional(it->second);
    }
    void defineSubstitution(const std::string&, const std::string&) override {}
    const std::string& currentLanguage() const override { return language; }
    void setCurrentLanguage(const std::string&) override {}
    // The interface returns a reference, so it needs a string that lives as long as the object,
    // and the language member serves for that.
    const std::string& replacementSeparator() const override { return language; }
    void setReplacementSeparator(const std::string&) override {}
    bool initialized() const override { return true; }
    void setInitialized(bool) override {}
    void destroy() override {}

    std::string language = "en-US";
};

}  // namespace

TEST_F(GuiBuilderTest, LocalizeUIGivesButtonsAndTextsTheirTextsByName)
{
    auto texts = std::make_shared<FakeTexts>();
    // "group" has a text but names a control that is neither a button nor a text, so the entry
    // must have no effect. "empty" is known but blank.
    texts->texts = {{"play", "Play"}, {"title", "Tavvix"}, {"group", "ignored"}, {"empty", ""}};
    GuiBuilder localized(nullptr, textures, texts);
    ASSERT_TRUE(doc.load_string(R"(<ui><layout layoutName="default">
          <uiElement name="group"><uiButton name="play" upSprite="popup/A"/></uiElement>
          <textField name="title" text="Build time" width="10" height="10" rotation="0" align="left"/>
          <textField name="empty" text="Kept" width="10" height="10" rotation="0" align="left"/>
        </layout></ui>)"));
    const auto tree = localized.buildUI(doc, *root);
    EXPECT_EQ(dynamic_cast<UIText*>(tree.at("title").get())->text(),
              "Build time");  // nothing is localised at build time
    // Walks the display tree from the root and not the returned tree. "play" lies inside "group",
    // so the walk has to go down through controls it doesn't change itself.
    localized.localizeUI(*root);
    EXPECT_EQ(dynamic_cast<button::UIButton*>(tree.at("play").get())->text(), "Play");
    EXPECT_EQ(dynamic_cast<UIText*>(tree.at("title").get())->text(), "Tavvix");
    // A blank text counts as none, and the field keeps what the layout gave it.
    EXPECT_EQ(dynamic_cast<UIText*>(tree.at("empty").get())->text(), "Kept");
}
