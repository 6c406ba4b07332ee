#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Mix-in that keeps every live instance of T in a list, in creation order, so the renderer and
// Camera::main() find them without walking the scene. Instances of every engine share the list;
// users filter by engine where several may be alive.
template <class T>
class Registered {
  public:
    static const std::vector<T*>& All() { return List(); }
    // Grows with every instance ever created: the last tie-breaker of drawing order.
    uint64_t creationSerial() const { return serial_; }

  protected:
    Registered() : serial_(++Counter()) { List().push_back(static_cast<T*>(this)); }
    ~Registered() { std::erase(List(), static_cast<T*>(this)); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

  private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
    static uint64_t& Counter() {
        static uint64_t counter = 0;
        return counter;
    }
    uint64_t serial_;
};

}  // namespace engine
