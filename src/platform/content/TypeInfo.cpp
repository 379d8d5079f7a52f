/*
 * Finds the cast from a described type to the class that declares a member, and throws when that
 * class is outside the parent chain.
 */
#include "platform/content/TypeInfo.h"

#include <stdexcept>

namespace platform {

TypeInfo::Cast TypeInfo::CastTo(std::type_index type, const std::string& member) const {
    for (const ChainLink& link : chain)
        if (link.type == type) return link.cast;
    throw std::logic_error("'" + member + "' belongs to a class off the parent chain of " +
                           chain.front().type.name() + "; name the parent with `using Super`");
}

} // namespace platform
