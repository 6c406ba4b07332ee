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
    // A snapshot: hooks may create or destroy instances while the caller walks it.
    static std::vector<T*> All() {
        std::vector<T*> out;
        out.reserve(List().size());
        for (Registered* r : List())
            out.push_back(static_cast<T*>(r));
        return out;
    }
    // Grows with every instance ever created: the last tie-breaker of drawing order.
    uint64_t creationSerial() const { return serial_; }

  protected:
    // The list holds the base: inside these the object is not (or no longer) a T.
    Registered() : serial_(++Counter()) { List().push_back(this); }
    ~Registered() { std::erase(List(), this); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

  private:
    static std::vector<Registered*>& List() {
        static std::vector<Registered*> list;
        return list;
    }
    static uint64_t& Counter() {
        static uint64_t counter = 0;
        return counter;
    }
    uint64_t serial_;
};

}  // namespace engine
