#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

// Shared by the fuzz targets: cutting one input into the values a target needs, and stopping the
// run loudly when a property of the code under test does not hold.

// Ends the run so that the fuzzer keeps the input; assert() would be compiled out in release
// builds, where the corpus is replayed as a test.
[[noreturn]] inline void propertyBroken(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            propertyBroken(#condition, __FILE__, __LINE__);                                        \
    } while (false)

// Reads an input front to back. Whatever runs short reads as zero bytes or an empty part, so every
// input means something and small mutations keep most of their meaning.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_rest(reinterpret_cast<const char *>(data), size)
    {}

    // An integer from the next sizeof(T) bytes, little-endian.
    template<typename T> T takeInteger()
    {
        static_assert(std::is_integral_v<T>);
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(T) && !m_rest.empty(); ++i) {
            value |= Unsigned(Unsigned(static_cast<unsigned char>(m_rest.front())) << (8 * i));
            m_rest.remove_prefix(1);
        }
        return static_cast<T>(value);
    }

    // A part of at most 255 bytes, its length in the byte before it.
    std::string_view takeShortPart()
    {
        const std::size_t wanted = takeInteger<std::uint8_t>();
        const std::string_view part = m_rest.substr(0, wanted);
        m_rest.remove_prefix(part.size());
        return part;
    }

    std::string_view takeRest()
    {
        const std::string_view rest = m_rest;
        m_rest = {};
        return rest;
    }

private:
    std::string_view m_rest;
};
