/*
 * Pins the inheritance between the display and communication interfaces at compile time, so a lost
 * base class stops the build, and checks the text of two qualified names at run time.
 */
#include "core/common/api/IDisplayObject.h"
#include "core/common/api/IEventDispatcher.h"
#include "core/duskel/ICommunicationManager.h"
#include "platform/base/QualifiedName.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace core;

// Pointer conversion also fails for a private or ambiguous base, so this asks for more than mere
// derivation.
static_assert(std::is_convertible_v<platform::display::Sprite*, common::api::IDisplayObject*>);
static_assert(std::is_convertible_v<common::api::IDisplayObject*, common::api::IEventDispatcher*>);
static_assert(std::is_abstract_v<duskel::ICommunicationManager>);
static_assert(std::is_convertible_v<duskel::ICommunicationManager*, common::api::IEventDispatcher*>);

// The screen flow looks the portal up by this name and must find nothing under any other.
TEST(InterfacesTest, PortalNamesAreQualified)
{
    EXPECT_EQ(platform::base::qualifiedName<duskel::ICommunicationManager>(), "core::duskel::ICommunicationManager");
    EXPECT_EQ(platform::base::qualifiedName<duskel::IConfiguration>(), "core::duskel::IConfiguration");
}
