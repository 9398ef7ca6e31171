/*
 * Starts an application context holding just the encryption module and asks it for the manager the
 * module provides. With a key parameter the manager can encrypt at once. Without one the module
 * still starts, and the missing key shows only as a CryptoError on use.
 */
#include "core/crypto/EncryptionModule.h"
#include "core/ApplicationContext.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"

#include <gtest/gtest.h>

#include <random>

using core::crypto::EncryptionModule;
using core::crypto::IEncryptionManager;

namespace {

std::shared_ptr<IEncryptionManager> startWith(core::ApplicationContext& context,
                                              std::shared_ptr<core::modules::ModuleParameters> params)
{
    // The module has to be added before initialize, which hands it the parameters; the manager is
    // asked for afterwards.
    context.addModule(std::make_shared<EncryptionModule>());
    context.initialize(std::move(params));
    return context.getRealization<IEncryptionManager>();
}

}  // namespace

TEST(EncryptionModule, TakesTheKeyFromItsParameter)
{
    std::random_device device;
    platform::crypto::Bytes key(32);
    for (auto& byte : key) byte = static_cast<uint8_t>(device());
    auto params = std::make_shared<core::modules::ModuleParameters>();
    params->set(EncryptionModule::PARAM_KEY, platform::crypto::Base64::encode(key));

    core::ApplicationContext context;
    auto manager = startWith(context, params);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->type(), "aes-256-ecb");
    EXPECT_EQ(manager->decrypt(manager->encrypt("idle but ready")), "idle but ready");
    context.destroy();
}

TEST(EncryptionModule, StartsIdleWithoutAKey)
{
    core::ApplicationContext context;
    auto manager = startWith(context, std::make_shared<core::modules::ModuleParameters>());
    ASSERT_NE(manager, nullptr);
    EXPECT_THROW(manager->encrypt("text"), platform::crypto::CryptoError);

    auto module = context.getModule(EncryptionModule::MODULE_NAME);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->getModuleInfo()->getVersion(), "1.0.0");
    EXPECT_TRUE(module->getModuleInfo()->getDependencies().empty());
    // A module answers an unknown realization name with an empty optional, not with an exception.
    EXPECT_FALSE(module->getRealization("other").has_value());
    context.destroy();
}
