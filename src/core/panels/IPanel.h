#pragma once

#include <any>
#include <string>

namespace core::panels {

// A screen as the panel manager and its callers see it.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual const std::string& name() const = 0;
    virtual bool isInitialized() const = 0;
    virtual int layer() const = 0;
    virtual const std::any& data() const = 0;
    virtual void setData(std::any value) = 0;
    virtual int panelWidth() const = 0;
    virtual int panelHeight() const = 0;
    virtual void close() = 0;
};

}  // namespace core::panels
