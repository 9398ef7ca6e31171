/*
 * Sets the contract for reading and changing portal settings, which can also be filled in one call
 * from a dictionary of untyped values.
 */
#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

namespace core::duskel {

// A web game portal's configuration. Declared only: the desktop game has no portal.
class IConfiguration {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~IConfiguration() = default;

    // An any_cast must name the exact stored type: a value put in as a string literal is a const
    // char*, not a std::string.
    virtual void initializeFrom(const std::unordered_map<std::string, std::any>& dictionary) = 0;

    // Unsigned, so a negative number given to the setter wraps to a large one.
    virtual unsigned int callbackExpirationTime() const = 0;
    virtual void setCallbackExpirationTime(unsigned int value) = 0;
    virtual std::string playId() const = 0;
    virtual void setPlayId(const std::string& value) = 0;
    // Returned by value, so editing the result changes nothing here until it goes through
    // setGameEvents.
    virtual std::vector<std::any> gameEvents() const = 0;
    virtual void setGameEvents(const std::vector<std::any>& value) = 0;
    virtual std::string gameSecret() const = 0;
    virtual void setGameSecret(const std::string& value) = 0;
    virtual bool isShowGameEnd() const = 0;
    virtual void setIsShowGameEnd(bool value) = 0;
    // This flag and the next three have no setter in the interface.
    virtual bool duskelWithRegistration() const = 0;
    virtual bool userIsRegistered() const = 0;
    virtual bool isStore() const = 0;
    virtual bool isData() const = 0;
    virtual std::string language() const = 0;
    virtual void setLanguage(const std::string& value) = 0;
    virtual std::string deviceType() const = 0;
    virtual void setDeviceType(const std::string& value) = 0;
    virtual std::string duskelName() const = 0;
    virtual void setDuskelName(const std::string& value) = 0;
    virtual std::string userId() const = 0;
    virtual void setUserId(const std::string& value) = 0;
    virtual std::string userName() const = 0;
    virtual void setUserName(const std::string& value) = 0;
    virtual std::string gameName() const = 0;
    virtual void setGameName(const std::string& value) = 0;
    virtual bool duskelWithGameProtocol() const = 0;
    virtual void setDuskelWithGameProtocol(bool value) = 0;

    virtual std::string toString() const = 0;
};

}  // namespace core::duskel
