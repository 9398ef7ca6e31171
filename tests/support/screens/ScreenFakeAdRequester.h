#pragma once

#include "ui/adrequester/IAdRequester.h"

#include <string>
#include <vector>

namespace support::screens {

// Writes "ad" into the given list at each request, so that a test sees it among the sounds.
class ScreenFakeAdRequester : public ::ui::adrequester::IAdRequester {
public:
    explicit ScreenFakeAdRequester(std::vector<std::string>& log) : _log(log) {}

    bool requestMidrollAd() override
    {
        _log.push_back(AD);
        return false;
    }
    void requestAdRefresh() override {}

    static inline const std::string AD = "ad";

private:
    std::vector<std::string>& _log;
};

}  // namespace support::screens
