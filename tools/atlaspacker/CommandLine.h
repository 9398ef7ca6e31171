/*
 * Splits argv into options that take one value each and plain arguments in their given order,
 * throwing std::invalid_argument on an unknown option or a missing value.
 */
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools::atlaspacker {

// "--name value" options and the plain arguments around them, for the build's generators.
struct CommandLine {
    std::map<std::string, std::string> options;
    std::vector<std::string> arguments;

    CommandLine(int argc, char** argv, const std::set<std::string>& known)
    {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (!arg.starts_with("--")) {
                arguments.push_back(arg);
                continue;
            }
            if (!known.contains(arg)) throw std::invalid_argument("unknown option " + arg);
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            // The next word is the value even if it starts with "--", and a repeated option keeps
            // its last value.
            options[arg] = argv[++i];
        }
    }

    std::string get(const std::string& name, const std::string& fallback = "") const
    {
        const auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
};

}  // namespace tools::atlaspacker
