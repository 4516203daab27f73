#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace TestSupport {

// Puts the process in a time zone (a POSIX TZ text such as "XYZ-9", which
// needs no zone database) for the object's life, then back in the one it had:
// what shows the device's day must not pass only on machines near UTC.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* was = std::getenv("TZ"))
            _saved = was;
        Set(zone);
    }
    ~TimeZone()
    {
        if (_saved)
            ::setenv("TZ", _saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    void Set(const char* zone)
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

private:
    std::optional<std::string> _saved;
};

} // namespace TestSupport
