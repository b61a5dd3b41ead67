#pragma once

#include <array>
#include <cstdint>

// A given name the workbench may offer: its characters, and for a name from a list of names
// (the classics) where in that list it stands.
struct GivenName
{
    std::array<char32_t, 3> characters{};
    int length = 0;
    std::uint32_t origin = 0;

    friend bool operator==(const GivenName &, const GivenName &) = default;
};
