// Ownership of libical's components and of the strings it hands to the caller.
#pragma once

#include <libical/ical.h>
#include <memory>

namespace exchange {

struct IcalComponentFree
{
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

struct IcalBufferFree
{
    void operator()(char *s) const { icalmemory_free_buffer(s); }
};
using IcalString = std::unique_ptr<char, IcalBufferFree>;

} // namespace exchange
