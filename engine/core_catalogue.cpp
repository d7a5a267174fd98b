#include "core_catalogue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "numeric_rules.h"

namespace otcalc {

namespace {

// Copied from the printed table, reading its decimal commas as points.
constexpr std::array<ShellCore, 30> kShellCores{{
    {"УШ 10×10", 0.90, 1.17, 6.5, 18.0, 36, 31.0, 5.66, 5.85},
    {"УШ 10×15", 1.35, 1.17, 6.5, 18.0, 36, 31.0, 5.66, 6.85},
    {"УШ 10×20", 1.80, 1.17, 6.5, 18.0, 36, 31.0, 5.66, 7.85},
    {"УШ 12×12", 1.30, 1.76, 8.0, 22.0, 44, 38.0, 6.74, 7.00},
    {"УШ 12×18", 1.95, 1.76, 8.0, 22.0, 44, 38.0, 6.74, 8.20},
    {"УШ 12×24", 2.60, 1.76, 8.0, 22.0, 44, 38.0, 6.74, 9.40},
    {"УШ 14×14", 1.76, 2.25, 9.0, 25.0, 50, 43.0, 7.92, 8.24},
    {"УШ 14×21", 2.64, 2.25, 9.0, 25.0, 50, 43.0, 7.92, 9.64},
    {"УШ 14×28", 3.52, 2.25, 9.0, 25.0, 50, 43.0, 7.92, 11.00},
    {"УШ 16×16", 2.30, 2.80, 10.0, 28.0, 56, 48.0, 9.03, 9.28},
    {"УШ 16×24", 3.45, 2.80, 10.0, 28.0, 56, 48.0, 9.03, 10.90},
    {"УШ 16×32", 4.60, 2.80, 10.0, 28.0, 56, 48.0, 9.03, 12.50},
    {"УШ 19×19", 3.26, 4.02, 12.0, 33.5, 67, 57.5, 10.6, 11.00},
    {"УШ 19×28", 4.79, 4.02, 12.0, 33.5, 67, 57.5, 10.6, 12.80},
    {"УШ 19×38", 6.52, 4.02, 12.0, 33.5, 67, 57.5, 10.6, 14.80},
    {"УШ 22×22", 4.36, 5.46, 14.0, 39.0, 78, 67.0, 12.4, 13.00},
    {"УШ 22×33", 6.54, 5.46, 14.0, 39.0, 78, 67.0, 12.4, 15.20},
    {"УШ 22×44", 8.72, 5.46, 14.0, 39.0, 78, 67.0, 12.4, 17.40},
    {"УШ 26×26", 6.08, 7.99, 17.0, 47.0, 94, 81.0, 14.7, 15.40},
    {"УШ 26×39", 9.12, 7.99, 17.0, 47.0, 94, 81.0, 14.7, 18.00},
    {"УШ 26×52", 12.16, 7.99, 17.0, 47.0, 94, 81.0, 14.7, 20.60},
    {"УШ 30×30", 8.10, 10.10, 19.0, 53.0, 106, 91.0, 16.9, 17.60},
    {"УШ 30×45", 12.15, 10.10, 19.0, 53.0, 106, 91.0, 16.9, 20.60},
    {"УШ 30×60", 16.20, 10.10, 19.0, 53.0, 106, 91.0, 16.9, 23.60},
    {"УШ 35×35", 11.00, 13.50, 22.0, 61.5, 123, 105.5, 19.8, 20.40},
    {"УШ 35×52", 16.40, 13.50, 22.0, 61.5, 123, 105.5, 19.8, 23.80},
    {"УШ 35×70", 22.0, 13.50, 22.0, 61.5, 123, 105.5, 19.8, 27.40},
    {"УШ 40×40", 14.40, 18.70, 26.0, 72.0, 144, 124.0, 26.4, 22.40},
    {"УШ 40×60", 21.60, 18.70, 26.0, 72.0, 144, 124.0, 26.4, 26.20},
    {"УШ 40×80", 28.80, 18.70, 26.0, 72.0, 144, 124.0, 26.4, 31.50},
}};

bool readsBackAs(const std::string& text, float stored)
{
    return static_cast<float>(ParseNumber(text)) == stored;
}

}  // namespace

std::span<const ShellCore> shellCores()
{
    return kShellCores;
}

std::string pointText(double value)
{
    if (!std::isfinite(value)) return {};
    const float stored = static_cast<float>(value);
    if (!std::isfinite(stored)) return {};
    // The shortest fixed text of the float reads back to it when the reader
    // rounds correctly. ParseNumber rounds to double and the store rounds
    // again to float, so the text is checked and, in the rare case of a
    // double rounding, more digits are tried.
    std::array<char, 128> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), stored, std::chars_format::fixed);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    for (int decimals = 1; !readsBackAs(text, stored) && decimals <= 60; ++decimals) {
        auto [more, moreError] =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(stored),
                          std::chars_format::fixed, decimals);
        text.assign(buffer.data(), moreError == std::errc() ? more : buffer.data());
    }
    return text;
}

bool isSufficient(std::size_t row, double requiredSection)
{
    if (row >= kShellCores.size() || std::isnan(requiredSection)) return false;
    return static_cast<float>(kShellCores[row].section) >= static_cast<float>(requiredSection);
}

std::optional<std::size_t> smallestSufficientCore(double requiredSection)
{
    std::optional<std::size_t> best;
    for (std::size_t row = 0; row < kShellCores.size(); ++row) {
        if (isSufficient(row, requiredSection) &&
            (!best || kShellCores[row].section < kShellCores[*best].section))
            best = row;
    }
    return best;
}

}  // namespace otcalc
