#pragma once

#include "text.h"

#include <QByteArrayView>

#include <string>
#include <string_view>

// The plain std::string_view model that the fuzz targets check the program's byte handling
// against: written independently of Text, so that the two would have to be wrong alike for a
// fault to pass.

constexpr auto npos = std::string_view::npos;

inline std::string_view bytesOf(const Text &text)
{
    return {text.toBytes().constData(), std::size_t(text.size())};
}

inline QByteArrayView viewOf(std::string_view bytes)
{
    return {bytes.data(), qsizetype(bytes.size())};
}

// Every occurrence of needle, left to right and not overlapping, replaced; an empty needle
// replaces nothing.
inline std::string modelReplaceAll(std::string_view bytes, std::string_view needle,
                                   std::string_view replacement)
{
    if (needle.empty())
        return std::string(bytes);
    std::string result;
    std::size_t from = 0;
    for (std::size_t hit = bytes.find(needle); hit != npos; hit = bytes.find(needle, from)) {
        result.append(bytes.substr(from, hit - from));
        result.append(replacement);
        from = hit + needle.size();
    }
    result.append(bytes.substr(from));
    return result;
}
