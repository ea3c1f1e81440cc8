// Golden vectors: text files in tests/data written by the generators in tools/golden. Lines starting
// with '#' are comments (the first names the command that made the file); every other line is
//   <function> <argument bits in hex> [<second argument bits>] <result bits>
// with doubles as 16 hex digits and floats as 8.
#ifndef VXKIT_TESTS_SUPPORT_GOLDEN_HPP
#define VXKIT_TESTS_SUPPORT_GOLDEN_HPP

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vxtest {

struct GoldenCase {
    std::string function;
    std::uint64_t args[2] = {0, 0};
    int argCount = 0;
    std::uint64_t result = 0;
    int line = 0;
};

inline std::string dataPath(const std::string& name) { return std::string(VXKIT_TEST_DATA_DIR) + "/" + name; }

inline std::vector<GoldenCase> loadGolden(const std::string& name) {
    std::ifstream in(dataPath(name));
    if (!in) throw std::runtime_error("cannot open " + dataPath(name));
    std::vector<GoldenCase> cases;
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        GoldenCase c;
        c.line = lineNo;
        fields >> c.function;
        std::vector<std::uint64_t> words;
        std::string w;
        while (fields >> w) words.push_back(std::stoull(w, nullptr, 16));
        if (words.size() < 2 || words.size() > 3) throw std::runtime_error(name + ": bad line " + text);
        c.argCount = static_cast<int>(words.size()) - 1;
        for (int i = 0; i < c.argCount; ++i) c.args[i] = words[i];
        c.result = words.back();
        cases.push_back(c);
    }
    return cases;
}

}  // namespace vxtest

#endif
