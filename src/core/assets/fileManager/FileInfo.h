#pragma once

#include "core/assets/fileManager/IFileInfo.h"

namespace core::assets::fileManager {

class FileInfo : public IFileInfo {
public:
    static constexpr int UNDEFINED_TYPE = 0;
    static constexpr int IMAGE_TYPE = 1;
    static constexpr int STRING_TYPE = 2;
    static constexpr int BINARY_TYPE = 3;
    static constexpr int ZIP_TYPE = 4;

    // A type of 0 takes the kind from the name's suffix; an asked type other than image or
    // text gives a binary file, so only the suffix ".zip" makes an archive.
    explicit FileInfo(std::string name, int type = UNDEFINED_TYPE, bool useVersion = true);

    int type() const override { return _type; }
    const std::string& name() const override { return _name; }
    const std::string& url() const override { return _url; }
    const std::string& extension() const override { return _extension; }
    bool useVersion() const override { return _useVersion; }

    void addRootPath(const std::string& root) override;

private:
    std::string _name;
    std::string _url;
    std::string _extension;
    int _type;
    bool _useVersion;
};

}  // namespace core::assets::fileManager
