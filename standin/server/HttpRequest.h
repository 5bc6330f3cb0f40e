#pragma once

#include <string>
#include <string_view>

// One HTTP request as it arrived at a LoopbackServer. Nothing in it is decoded.
struct HttpRequest
{
    std::string method;
    std::string target;  // The path and query of the request line.
    std::string headers; // The header lines, each ending in CR LF.
    std::string body;

    // The value of the first header of that name, whatever its case; empty when there is none.
    [[nodiscard]] std::string GetHeader(std::string_view name) const;
};
