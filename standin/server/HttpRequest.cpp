/*
 * Finds a header by walking the header text line by line; getline stops at the CR, and ignore then
 * drops the LF.
 */
#include "standin/server/HttpRequest.h"

#include <algorithm>
#include <cstring>
#include <sstream>

std::string HttpRequest::GetHeader(std::string_view name) const
{
    std::istringstream lines(headers);
    for (std::string line; std::getline(lines, line, '\r'); lines.ignore())
    {
        // Checking the colon's place first rules out longer names with the same beginning. A
        // header with no value yields empty text, as the start is capped at the line's size.
        if (line.find(':') == name.size() && ::_strnicmp(line.c_str(), name.data(), name.size()) == 0)
            return line.substr(std::min(line.find_first_not_of(' ', name.size() + 1), line.size()));
    }
    return {};
}
