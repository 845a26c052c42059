#pragma once
// Names for the cases of parameterized tests, so that a failing case reads
// "BonusMinus60" instead of a dump of its bytes:
//
//   INSTANTIATE_TEST_SUITE_P(Fields, ShipStore, ::testing::Values(...),
//                            namedBy([](const auto& p, long long i) { return caseName(p.what); }));
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

// Letters and digits of text, each word capitalised and joined: "bonus -60" ->
// "BonusMinus60", "1.50" -> "1_50".
inline std::string caseName(std::string_view text) {
    std::string out;
    bool upper = true;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto u = static_cast<unsigned char>(text[k]);
        const bool digitNext =
            k + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[k + 1]));
        if (std::isalnum(u)) {
            out += upper ? static_cast<char>(std::toupper(u)) : static_cast<char>(u);
            upper = false;
        } else if (u == '-' && digitNext) {
            out += "Minus";
        } else if (u == '.' && digitNext && !out.empty() &&
                   std::isdigit(static_cast<unsigned char>(out.back()))) {
            out += '_';
        } else {
            upper = true;
        }
    }
    return out.empty() ? std::string("Empty") : out;
}

inline std::string caseName(long long number) {
    return number < 0 ? "Minus" + std::to_string(-number) : std::to_string(number);
}

// Several parts joined with "_": caseName("ShipType", 35) -> "ShipType_35".
template <class First, class Second, class... Rest>
std::string caseName(const First& first, const Second& second, const Rest&... rest) {
    std::string out = caseName(first) + "_" + caseName(second);
    ((out += "_" + caseName(rest)), ...);
    return out;
}

// Words of a command line as one text.
inline std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

// A name generator from a function of the case and its index.
template <class F> auto namedBy(F name) {
    return
        [name](const auto& info) { return name(info.param, static_cast<long long>(info.index)); };
}
