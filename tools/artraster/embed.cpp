// artembed --out FILE.cpp --include HEADER --namespace NS NAME=SOURCE.svg@SCALE ...
// Draws each SVG at SCALE pixels a design unit and writes FILE.cpp, which defines for every
// NAME the span NAME_PNG (declared in HEADER, inside NS) over the picture's PNG bytes: the
// program then carries pictures of our own art without reading a file.
#include "SvgRasterizer.h"

#include "atlaspacker/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

struct Entry {
    std::string name, source;
    double scale;
};

Entry parse(const std::string& argument)
{
    const auto equals = argument.find('='), at = argument.rfind('@');
    if (equals == std::string::npos || at == std::string::npos || at < equals)
        throw std::invalid_argument("expected NAME=SOURCE.svg@SCALE, got " + argument);
    return {argument.substr(0, equals), argument.substr(equals + 1, at - equals - 1),
            std::stod(argument.substr(at + 1))};
}

void writeArray(std::ostream& out, const Entry& entry)
{
    const auto images = tools::artraster::rasterize(entry.source, entry.name, entry.scale);
    if (images.size() != 1) throw std::runtime_error(entry.source + " is a frame animation");
    const auto& bytes = images.front().png;
    out << "\nconst unsigned char " << entry.name << "_BYTES[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) out << (i % 24 ? "" : "\n    ") << int(bytes[i]) << ',';
    out << "\n};\nconst std::span<const unsigned char> " << entry.name << "_PNG{" << entry.name << "_BYTES};\n";
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const tools::atlaspacker::CommandLine line(argc, argv, {"--out", "--include", "--namespace"});
        const std::string out = line.get("--out"), include = line.get("--include"), ns = line.get("--namespace");
        if (out.empty() || include.empty() || ns.empty() || line.arguments.empty()) {
            std::cerr << "usage: artembed --out FILE.cpp --include HEADER --namespace NS NAME=SOURCE.svg@SCALE ...\n";
            return 2;
        }
        std::filesystem::create_directories(std::filesystem::path(out).parent_path());
        std::ofstream file(out, std::ios::trunc);
        file << "// Drawn by artembed from the game's art when the program is built.\n#include \"" << include
             << "\"\n\nnamespace " << ns << " {\n";
        for (const std::string& argument : line.arguments) writeArray(file, parse(argument));
        file << "\n}  // namespace " << ns << "\n";
        if (!file) throw std::runtime_error("cannot write " + out);
    } catch (const std::exception& e) {
        std::cerr << "artembed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
