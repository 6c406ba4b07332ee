#include "engine/core/ObjectTag.h"

#include <ostream>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

ObjectTag& ObjectTag::operator=(std::string_view tag) {
    if (value_ == tag)
        return *this;
    std::string previous = std::exchange(value_, std::string(tag));
    if (owner_.inScene_)
        owner_.engine().scene().Retag(owner_, previous);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) {
    return out << tag.str();
}

}  // namespace engine
